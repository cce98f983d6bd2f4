/*
 * Runs a two-page import dialog whose state lives in a LogoImportModel. The crop view on page 1
 * passes mouse releases to the model, and when the model reports the crop complete, or Enter takes
 * the whole picture, openPage2 swaps the pages. On page 2 each control changes the model and asks
 * for a repaint, and syncSliders copies the model's values back to the controls under the syncing_
 * flag. Every close ends in done, which takes the placed picture from the model only if page 2 was
 * reached and Esc was not pressed.
 */
#include "painter/ui/FRM_LogoSelect.h"

#include "foundation/PictureDrawing.h"
#include "foundation/Strings.h"
#include "painter/ui/Frm_Paint.h"
#include "painter/ui/PaintWidgets.h"
#include "platform/PictureFile.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace px {

namespace {

// Used both where the strip is painted and where the preview is placed below it, so the two stay
// in step.
constexpr int StripHeight = 24;
constexpr int ToolsWidth = 850;
constexpr int ToolsHeight = 90;
// The close button: a 48 x 18 picture on a 51 x 19 button at the top right.
constexpr int CloseWidth = 51;
constexpr int CloseHeight = 19;
constexpr int CloseTop = 2;
// Shared by the dialog's page background and the placing view, so no edge shows between them.
const QColor PageGrey(128, 128, 128);

// Builds a slider with its range set before its value, since a value is forced into the range of
// the moment. Callers connect their handlers afterwards, so the starting value triggers none of
// them.
QSlider* slider(QWidget* parent, const char* name, int min, int max, int start, QPoint at)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(min, max);
    s->setSingleStep(1);
    s->setPageStep(1);
    s->setValue(start);
    s->setGeometry(at.x(), at.y(), 154, 25);
    // Without focus the sliders leave the keyboard to the dialog, which handles Enter and Esc.
    s->setFocusPolicy(Qt::NoFocus);
    return s;
}

// Draws the icon for fit button i: the word for 0, crossed arrows for 1, an upright arrow for 2
// and a level one for anything else.
QImage fitIcon(int i, int lang)
{
    QImage img(34, 33, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(70, 74, 90));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(240, 240, 250), 2));
    auto arrow = [&](QPointF a, QPointF b) {
        p.drawLine(a, b);
        // d is the unit vector from a to b and n stands at right angles to it. From (6, 16.5) to
        // (28, 16.5), d is (1, 0) and n is (0, 1), so the barbs at b end at (23, 20.5) and (23,
        // 12.5). The two points must differ, or the length divided by is zero.
        const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
        const QPointF n(-d.y(), d.x());
        p.drawLine(b, b - 5 * d + 4 * n);
        p.drawLine(b, b - 5 * d - 4 * n);
        p.drawLine(a, a + 5 * d + 4 * n);
        p.drawLine(a, a + 5 * d - 4 * n);
    };
    switch (i) {
    case 0:
        // The word shrinks to the button, so no language loses a letter.
        drawUiText(p, QRectF(img.rect()).adjusted(2, 2, -2, -2), uiText(QStringLiteral("Paint.Normal"), lang), lang, 11,
                   QColor(240, 240, 250), TextPlace::Centre, true);
        break;
    case 1:
        arrow({6, 16.5}, {28, 16.5});
        arrow({17, 5}, {17, 28});
        break;
    case 2: arrow({17, 4}, {17, 29}); break;
    default: arrow({4, 16.5}, {30, 16.5}); break;
    }
    return img;
}

// A red cross on a dark plate, 48 x 18, on the button's 51 x 19.
QImage closeIcon()
{
    QImage img(CloseWidth, CloseHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A pen one pixel wide adds half a pixel on each side, so a 47 x 17 rectangle set on half
    // pixels covers 48 x 18 whole ones.
    const QRectF plate(1.5, 0.5, 47, 17);
    p.setPen(QColor(150, 40, 40));
    p.setBrush(QColor(60, 20, 20));
    p.drawRoundedRect(plate, 3, 3);
    p.setPen(QPen(QColor(235, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = plate.center();
    p.drawLine(c + QPointF(-5, -5), c + QPointF(5, 5));
    p.drawLine(c + QPointF(-5, 5), c + QPointF(5, -5));
    return img;
}

} // namespace

// Page 1: the preview with its cross-hairs.
class LogoCropView : public QWidget {
public:
    LogoCropView(LogoImportModel& m, QWidget* parent)
        : QWidget(parent)
        , m_(m)
    {
        setObjectName(QStringLiteral("PicSelect"));
        // Without tracking, moves arrive only while a button is held and the cross-hair would not
        // follow a free pointer.
        setMouseTracking(true);
        setCursor(Qt::CrossCursor);
    }
    // Receives the release point in this view's own coordinates. The view is sized to the preview,
    // so these are also preview pixels.
    std::function<void(double, double)> onRelease;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, toQImage(m_.PicSelect()));
        p.setPen(QColor(255, 0, 0));
        // The pointer's lines vanish when the mouse leaves, while those through the first corner
        // stay as long as the model reports one.
        if (pointer_) {
            p.drawLine(pointer_->x(), 0, pointer_->x(), height());
            p.drawLine(0, pointer_->y(), width(), pointer_->y());
        }
        if (m_.corners().Bol_FirstPoint) {
            p.drawLine(m_.corners().SelectX1, 0, m_.corners().SelectX1, height());
            p.drawLine(0, m_.corners().SelectY1, width(), m_.corners().SelectY1);
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        pointer_ = e->position().toPoint();
        update();
    }
    void leaveEvent(QEvent*) override
    {
        pointer_.reset();
        update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // The handler may switch to page 2 and hide this view. If it stays, the repaint shows the
        // new first corner.
        if (onRelease)
            onRelease(e->position().x(), e->position().y());
        update();
    }

private:
    LogoImportModel& m_;
    std::optional<QPoint> pointer_;
};

// Page 2: the result box of the edited picture's size, and around it the
// unadjusted crop at the placed size, framed in yellow.
class LogoPlaceView : public QWidget {
public:
    LogoPlaceView(LogoImportModel& m, QWidget* parent)
        : QWidget(parent)
        , m_(m)
    {
        setObjectName(QStringLiteral("PicEnd"));
    }

protected:
    // Paints in layers: the unadjusted crop, a yellow frame clipped to that crop, then the
    // finished box on top. The part of the crop inside the box is therefore covered by the
    // adjusted result.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), PageGrey);
        const int EW = m_.EW(), EH = m_.EH();
        // Small boards are shown magnified by a whole factor.
        const int k = std::clamp(std::min(width() / std::max(1, EW), height() / std::max(1, EH)), 1, 6);
        const QRect end((width() - EW * k) / 2, (height() - EH * k) / 2, EW * k, EH * k);
        const Rect r = m_.placement().rect();
        // The placement is in picture pixels relative to the box, so it is magnified by the same
        // factor and moved by the box's corner. It may reach beyond the box on any side.
        const QRect show(end.x() + r.x * k, end.y() + r.y * k, r.w * k, r.h * k);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(show, toQImage(m_.PicOrginal()));
        p.save();
        p.setClipRect(show);
        p.setBrush(QColor(255, 255, 0));
        p.setPen(QPen(QColor(255, 0, 0), 1, Qt::DotLine));
        // The rectangle stands out two pixels on every side, and the box drawn last covers the
        // rest, leaving just a rim.
        p.drawRect(end.adjusted(-2, -2, 1, 1));
        p.restore();
        p.drawImage(end, toQImage(m_.PicEnd()));
    }

private:
    LogoImportModel& m_;
};

FRM_LogoSelect::FRM_LogoSelect(const Surface& logo, int editedW, int editedH, int colorCount, int language,
                               QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
    , model_(logo, editedW, editedH, colorCount)
    , language_(language)
{
    setObjectName(QStringLiteral("FRM_LogoSelect"));
    setModal(true);
    // resizeEvent uses child widgets that are created further down. Qt holds back the resize event
    // of a hidden widget until it is shown, and by then they exist.
    resize(1024, 700);

    PicBack_ = new QWidget(this);
    PicBack_->setObjectName(QStringLiteral("PicBack"));
    select_ = new LogoCropView(model_, PicBack_);
    // release returns true when the crop is complete. After a first corner it returns false and
    // page 1 stays.
    select_->onRelease = [this](double x, double y) {
        if (model_.release(x, y))
            openPage2();
    };

    PicBack2_ = new QWidget(this);
    PicBack2_->setObjectName(QStringLiteral("PicBack2"));
    place_ = new LogoPlaceView(model_, PicBack2_);
    tools_ = new QWidget(PicBack2_);
    tools_->setObjectName(QStringLiteral("PicTools"));
    tools_->setFixedSize(ToolsWidth, ToolsHeight);
    tools_->setAutoFillBackground(true);
    tools_->setStyleSheet(QStringLiteral("#PicTools { background: rgb(60, 64, 80); } QLabel { color: white; }"
                                         " QCheckBox { color: white; }"));

    const char* rgbNames[3] = {"SliderRGB0", "SliderRGB1", "SliderRGB2"};
    const int rgbX[3] = {87, 280, 473};
    for (int i = 0; i < 3; ++i) {
        rgb_[std::size_t(i)] = slider(tools_, rgbNames[i], -100, 100, 0, {rgbX[i], 10});
        // The model may move the other colour sliders as well, so all of them are read back. The
        // flag stops those setValue calls from entering this handler again.
        connect(rgb_[std::size_t(i)], &QSlider::valueChanged, this, [this, i](int v) {
            if (syncing_)
                return;
            model_.setColorSlider(i, v);
            syncSliders();
            refreshPage2();
        });
    }
    light_ = slider(tools_, "SliderLight", -100, 100, 0, {666, 10});
    connect(light_, &QSlider::valueChanged, this, [this](int v) {
        if (!syncing_) {
            model_.setLight(v);
            refreshPage2();
        }
    });
    vozoh_ = slider(tools_, "SliderVozoh", 1, 255, 1, {667, 51});
    connect(vozoh_, &QSlider::valueChanged, this, [this](int v) {
        if (!syncing_) {
            model_.setThreshold(v);
            refreshPage2();
        }
    });
    const int sizeX[2] = {257, 466};
    for (int i = 0; i < 2; ++i) {
        size_[std::size_t(i)] = slider(tools_, i == 0 ? "SliderWidthHeight0" : "SliderWidthHeight1",
                                       LogoLimits::MinPercent, LogoLimits::MaxPercent, 100, {sizeX[i], 52});
        connect(size_[std::size_t(i)], &QSlider::valueChanged, this, [this] {
            if (syncing_)
                return;
            // Both values are passed whichever slider moved. The model has the last word, and
            // syncSliders shows what it settled on.
            model_.setSize(size_[0]->value(), size_[1]->value());
            syncSliders();
            refreshPage2();
        });
    }
    struct Caption {
        const char* key;
        int x, y;
    };
    for (const Caption& c :
         {Caption{"Paint.Red", 87, 0}, Caption{"Paint.Green", 280, 0}, Caption{"Paint.Blue", 473, 0},
          Caption{"Paint.Light", 666, 0}, Caption{"Paint.Width", 257, 39}, Caption{"Paint.Height", 466, 39},
          Caption{"Paint.Threshold", 667, 39}}) {
        auto* l = new QLabel(uiText(QLatin1String(c.key), language_), tools_);
        l->setFont(uiFont(language_, 10));
        l->setGeometry(c.x, c.y, 154, 12);
        l->setAlignment(Qt::AlignCenter);
    }
    checkRgb_ = new QCheckBox(QStringLiteral("RGB"), tools_);
    checkRgb_->setObjectName(QStringLiteral("CheckRGB"));
    checkRgb_->setGeometry(17, 17, 60, 16);
    checkRgb_->setFocusPolicy(Qt::NoFocus);
    // Only the model's flag changes here; no slider moves and nothing is repainted.
    connect(checkRgb_, &QCheckBox::toggled, this, [this](bool on) { model_.CheckRGB = on; });
    const int fitX[4] = {27, 62, 96, 130};
    for (int i = 0; i < 4; ++i) {
        auto* b = new PaintButton(fitIcon(i, language_), tools_);
        b->setObjectName(QStringLiteral("OptionFit%1").arg(i));
        b->move(fitX[i], 47);
        b->onClick = [this, i] { OptionFit_Click(i); };
        fit_[std::size_t(i)] = b;
    }
    PicBack2_->hide();

    // Closing acts like Alt+F4: from page 2 the placed result is handed back.
    close_ = new PaintButton(closeIcon(), this);
    close_->setObjectName(QStringLiteral("Cmd_Close"));
    close_->setToolTip(uiText(QStringLiteral("Button.Close"), language_));
    close_->onClick = [this] { Cmd_Close_Click(); };

    // Input is taken only after half a second.
    setEnabled(false);
    timer_ = new QTimer(this);
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, &FRM_LogoSelect::Timer1_Timer);
    timer_->start();
    // Comes last because it touches every slider and fit button, which must exist by now.
    syncSliders();
}

QWidget* FRM_LogoSelect::PicSelect() const
{
    return select_;
}

bool FRM_LogoSelect::page2Visible() const
{
    // The model stays on page 2 after Esc, so the flag is needed to tell a cancel from a normal
    // close.
    return model_.page2() && !escaped_;
}

void FRM_LogoSelect::Timer1_Timer()
{
    setEnabled(true);
    // Stopping the repeating timer here makes it fire just once.
    timer_->stop();
}

// Lays out both pages, including the hidden one, so that openPage2 has nothing to place. At 1024 x
// 700 the pages are 1000 x 672, the tools sit at (75, 582) within theirs and the close button is
// at x 922.
void FRM_LogoSelect::resizeEvent(QResizeEvent*)
{
    const QRect back(12, 14, width() - 24, height() - 28);
    PicBack_->setGeometry(back);
    PicBack2_->setGeometry(back);
    // Page 1: the preview fits the box under the instruction strip.
    const int bw = back.width(), bh = back.height() - StripHeight;
    // The model has to fit its preview to the new box first, because the view then takes its size
    // from that preview.
    model_.layout(bw, bh);
    const Surface& pre = model_.PicSelect();
    select_->setGeometry((bw - pre.width()) / 2, StripHeight + (bh - pre.height()) / 2, pre.width(), pre.height());
    // Page 2: the tool strip centred at the bottom, the result above it.
    tools_->move((back.width() - ToolsWidth) / 2, back.height() - ToolsHeight);
    place_->setGeometry(0, 0, back.width(), back.height() - ToolsHeight);
    // The close button over the frame's top edge, two widths from the right.
    close_->move(width() - 2 * CloseWidth, CloseTop);
    // The button reaches down over the top of the pages, so it must be above them to be seen and
    // clicked.
    close_->raise();
}

// Paints the metal, the page background and, on page 1, the instruction strip. The page widgets
// fill no background of their own, so the grey and the strip show through them.
void FRM_LogoSelect::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Brushed metal.
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor(175, 178, 184));
    g.setColorAt(1, QColor(120, 124, 132));
    p.fillRect(rect(), g);
    // Every third row gets a white line with an opacity from 0 to 22 that depends only on its y:
    // 19 at row 3, 15 at row 6. The pattern thus stays the same at each repaint.
    for (int y = 0; y < height(); y += 3)
        p.fillRect(0, y, width(), 1, QColor(255, 255, 255, (y * 37) % 23));
    const QRect back(12, 14, width() - 24, height() - 28);
    p.fillRect(back, PageGrey);
    p.setPen(Qt::black);
    p.drawRect(back.adjusted(-1, -1, 0, 0));
    if (!model_.page2()) {
        const QRect strip(back.x(), back.y(), std::min(800, back.width()), StripHeight);
        p.fillRect(strip, QColor(30, 34, 48));
        drawUiText(p, QRectF(strip.adjusted(6, 0, -6, 0)), uiText(QStringLiteral("Paint.Crop"), language_), language_, 13, Qt::white,
                   TextPlace::Start);
    }
}

// Expects the model to be on page 2 already, through a finished crop or takeWhole.
void FRM_LogoSelect::openPage2()
{
    PicBack_->hide();
    PicBack2_->show();
    syncSliders();
    refreshPage2();
    // Repaints the dialog itself, as the instruction strip is painted there and has to go.
    update();
}

// setValue emits valueChanged whenever a value differs, and the handlers would write half-updated
// values into the model. The flag makes them return early until all controls agree with it.
void FRM_LogoSelect::syncSliders()
{
    syncing_ = true;
    const LogoColors& c = model_.colors();
    rgb_[0]->setValue(c.red);
    rgb_[1]->setValue(c.green);
    rgb_[2]->setValue(c.blue);
    light_->setValue(c.light);
    vozoh_->setValue(c.threshold);
    size_[0]->setValue(model_.sizes().width);
    size_[1]->setValue(model_.sizes().height);
    // The button of the model's current preset gets the raised frame. If the preset matches none
    // of them, all four are plain.
    for (int i = 0; i < 4; ++i)
        fit_[std::size_t(i)]->setFrame(model_.fitPreset() == i ? PaintButton::Frame::Raised : PaintButton::Frame::None);
    syncing_ = false;
}

void FRM_LogoSelect::refreshPage2()
{
    place_->update();
}

void FRM_LogoSelect::OptionFit_Click(int i)
{
    if (!model_.page2())
        return;
    // A preset may change the width and height percentages, so the sliders are read back before
    // the repaint.
    model_.chooseFit(i);
    syncSliders();
    refreshPage2();
}

void FRM_LogoSelect::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
        // Set before close(), because closing runs done at once and done checks it through
        // page2Visible.
        escaped_ = true;
        PicBack2_->hide();
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (model_.page2()) {
            // Closing from page 2 is how the result is accepted; done picks it up.
            close();
        } else {
            model_.takeWhole();
            openPage2();
        }
        return;
    default: QDialog::keyPressEvent(e);
    }
}

// close() reaches this through QDialog's reject(), so r does not tell success from cancel. result_
// does: it stays empty unless page 2 was showing.
void FRM_LogoSelect::done(int r)
{
    if (page2Visible())
        result_ = model_.PicEnd();
    QDialog::done(r);
}

std::optional<Surface> runLogoSelect(const Surface& logo, int editedW, int editedH, int colorCount, int language,
                                     QWidget* owner)
{
    FRM_LogoSelect dlg(logo, editedW, editedH, colorCount, language, owner);
    dlg.setWindowState(Qt::WindowMaximized);
    dlg.exec();
    // Returns a copy, as the dialog and its result end with this function.
    return dlg.result();
}

} // namespace px
