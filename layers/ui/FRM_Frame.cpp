/*
 * Builds the tile editor window, draws its key and tab pictures in code, and passes keyboard
 * presses and mouse painting to the tile model. Input handlers change the model first and then
 * call Show_Frame, which redraws both the board preview and the magnified tile from it, so the
 * widgets hold no tile data of their own. The close key writes the tile, reloads the library and
 * records the outcome that runFrameTileEditor returns.
 */
#include "layers/ui/FRM_Frame.h"

#include "foundation/PictureDrawing.h"
#include "foundation/Strings.h"
#include "foundation/ui/WindowHelpers.h"
#include "layers/BorderLayer.h"
#include "platform/PictureFile.h"
#include "platform/System.h"

#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>

namespace px {

namespace {

constexpr int WindowW = 975, WindowH = 466;
const QColor Panel(86, 88, 94);
const QColor PanelEdge(130, 132, 140);
const QColor DarkArea(64, 64, 64);

QImage backgroundPicture()
{
    QImage img(WindowW, WindowH, QImage::Format_RGB32);
    img.fill(QColor(50, 50, 0));   // the colour key: see-through
    QPainter p(&img);
    // Smoothed edges would mix the panel with the key colour, and the mixed pixels would no longer
    // match the key.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(PanelEdge);
    p.setBrush(Panel);
    p.drawRoundedRect(QRect(2, 2, WindowW - 5, WindowH - 5), 16, 16);
    // The close mark at the top right, under the close key.
    p.setPen(Qt::NoPen);
    // This rectangle equals the geometry given to closeKey_ in the constructor and the size of
    // closeKeyPicture; move or resize them together.
    p.setBrush(QColor(150, 40, 40));
    p.drawRoundedRect(QRect(899, 4, 48, 19), 5, 5);
    return img;
}

QImage closeKeyPicture(bool down)
{
    QImage img(48, 19, QImage::Format_RGB32);
    img.fill(QColor(50, 50, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(down ? QColor(120, 30, 30) : QColor(190, 50, 50));
    p.drawRoundedRect(QRectF(0.5, 0.5, 47, 18), 5, 5);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(19, 5), QPointF(29, 14));
    p.drawLine(QPointF(29, 5), QPointF(19, 14));
    return img;
}

QImage tabPicture(const QString& caption, int lang, bool dots)
{
    QImage img(77, 22, QImage::Format_RGB32);
    img.fill(QColor(60, 62, 66));
    QPainter p;
    beginSmooth(p, img);
    // A small LED mark: a letter of dots, or a few dots.
    p.setPen(Qt::NoPen);
    // With `dots` the three marks lie in a row at y = 11; otherwise they step down a diagonal
    // through (6, 7), (10, 11) and (14, 15).
    p.setBrush(QColor(255, 40, 40));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(6 + 4 * i, dots ? 11 : 7 + 4 * i), 1.5, 1.5);
    // The caption keeps clear of the option button over the tab's right end.
    drawUiText(p, QRectF(17, 0, 42, 22), caption, lang, 11, QColor(235, 235, 235), TextPlace::Centre);
    return img;
}

QImage backspacePicture(bool down)
{
    QImage img(142, 27, QImage::Format_RGB32);
    // The corners outside the rounded key take the panel colour, so the key blends into the window
    // behind it.
    img.fill(Panel);
    QPainter p;
    beginSmooth(p, img);
    p.setPen(QPen(PanelEdge, 1));
    p.setBrush(down ? QColor(50, 52, 56) : QColor(70, 72, 78));
    p.drawRoundedRect(QRectF(0.5, 0.5, 141, 26), 4, 4);
    p.setPen(QPen(QColor(235, 235, 235), 2));
    p.drawLine(QPointF(12, 13.5), QPointF(34, 13.5));
    p.drawLine(QPointF(12, 13.5), QPointF(19, 7.5));
    p.drawLine(QPointF(12, 13.5), QPointF(19, 19.5));
    drawUiText(p, QRectF(40, 0, 98, 27), QStringLiteral("Backspace"), 1, 13, QColor(235, 235, 235),
               TextPlace::Centre);
    return img;
}

// A key of the letters page: its glyph's face stretched to the key, a border while a button is held.
class GlyphKey : public QWidget {
public:
    GlyphKey(int glyph, QWidget* parent, std::function<void()> press)
        : QWidget(parent), face_(toQImage(glyphKeyFace(glyph))), press_(std::move(press))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(rect(), face_);
        if (down_) {
            p.setPen(QColor(255, 255, 255));
            p.setBrush(Qt::NoBrush);
            // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so
            // it is shrunk to keep the right and bottom edges inside the key.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    // The key acts on the press, not on the release, and with whichever mouse button was used.
    void mousePressEvent(QMouseEvent*) override
    {
        down_ = true;
        update();
        press_();
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        down_ = false;
        update();
    }

private:
    QImage face_;
    std::function<void()> press_;
    bool down_ = false;
};

// Place of key k on the letters page.
QRect keyRect(int k)
{
    // Letters run seven to a row: key 25 is row 3, column 4, at (163, 105). The blank fills the
    // two places left in that row, hence its width of 76, two keys and the gap between them.
    if (k < 26) {
        const int row = k / 7, col = k % 7;
        return QRect(3 + 40 * col, 3 + 34 * row, 36, 30);
    }
    if (k == 26)
        return QRect(203, 105, 76, 30);   // the blank
    const int digit = k - 27;              // 0..9
    if (digit == 0)
        return QRect(352, 105, 36, 30);
    // Digits 1 to 9 form three rows from the top, with 0 under the middle column. Digit 5 gives i
    // = 4, so it sits at x = 352, y = 37.
    const int i = digit - 1;
    const int xs[3] = {311, 352, 393};
    return QRect(xs[i % 3], 3 + 34 * (i / 3), 36, 30);
}

} // namespace

// The magnified custom tile: mouse presses and drags paint.
class TilePaintView : public QWidget {
public:
    using Handler = std::function<void(QMouseEvent*)>;
    // The handlers are called without a test, so all three must be set. Mouse tracking stays off,
    // so Qt reports moves while a button is held.
    TilePaintView(QWidget* parent, Handler press, Handler move, Handler release)
        : QWidget(parent), press_(std::move(press)), move_(std::move(move)), release_(std::move(release))
    {
    }
    // The widget takes exactly the picture's size, so mouse positions are picture pixels and can
    // go to the model without scaling.
    void setPicture(const QImage& img)
    {
        picture_ = img;
        setFixedSize(img.size());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, picture_);
    }
    void mousePressEvent(QMouseEvent* e) override { press_(e); }
    void mouseMoveEvent(QMouseEvent* e) override { move_(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { release_(e); }

private:
    QImage picture_;
    Handler press_, move_, release_;
};

// Widgets are created before the first call that refreshes them: Show_Frame uses preview_ and
// customView_ without testing for null.
FRM_Frame::FRM_Frame(BorderLayer& borders, ModuleState& state, int W, int H, int language, QWidget* owner)
    : QDialog(owner, borderlessDialogFlags())
    , borders_(borders)
    , state_(state)
    , language_(validLanguage(language))
    , model_(W, H)
{
    setModal(true);
    setFixedSize(WindowW, WindowH);
    background_ = backgroundPicture();
    auto* back = new PictureView(this);
    back->setPicture(background_);
    back->setGeometry(0, 0, WindowW, WindowH);
    applyColorKey(this, background_, DialogColorKey);
    auto* drag = new DragByBackground(this, state_);
    drag->addBackground(back);

    // The preview area and the magnified board.
    previewArea_ = new QWidget(this);
    previewArea_->setGeometry(33, 36, tileeditor::PreviewAreaW, tileeditor::PreviewAreaH);
    // A plain child widget does not paint its own background by default; without this the dark
    // palette colour below would have no effect.
    previewArea_->setAutoFillBackground(true);
    QPalette pal = previewArea_->palette();
    pal.setColor(QPalette::Window, DarkArea);
    previewArea_->setPalette(pal);
    preview_ = new PictureView(previewArea_);

    // Page tabs and their options.
    const QString captions[2] = {uiText(QStringLiteral("TileEditor.LettersTab"), language_),
                                 uiText(QStringLiteral("TileEditor.DotsTab"), language_)};
    for (int i = 0; i < 2; ++i) {
        auto* tab = new PictureButton(this);
        tab->setPicture(tabPicture(captions[i], language_, i == 1));
        tab->setGeometry(33, 288 + 24 * i, 77, 22);
        options_[std::size_t(i)] = new QRadioButton(this);
        options_[std::size_t(i)]->setGeometry(94, 293 + 24 * i, 13, 13);
        options_[std::size_t(i)]->setFocusPolicy(Qt::NoFocus);
        // A tab click is passed on to its option button, so both ways lead to the same slot. That
        // slot listens to clicked, which setChecked does not emit, so setPage can check the button
        // without calling itself again.
        connect(tab, &QAbstractButton::clicked, this, [this, i] { options_[std::size_t(i)]->click(); });
        connect(options_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { setPage(i); });
    }

    // Letters page: the keyboard.
    letters_ = new QWidget(this);
    letters_->setGeometry(264, 295, 435, 139);
    for (int k = 0; k < GlyphCount; ++k) {
        // Glyph pictures are numbered from 1 and the model's keys from 0, hence k + 1 here and k
        // below. A refused key beeps.
        auto* key = new GlyphKey(k + 1, letters_, [this, k] {
            if (!model_.pressKey(k))
                beep();
            Show_Frame();
        });
        key->setGeometry(keyRect(k));
        // Key 2 shows "C", key 30 shows "3", and the blank has no hint.
        key->setToolTip(k < 26 ? QString(QChar('A' + k)) : k == 26 ? QString() : QString::number(k - 27));
        keys_[std::size_t(k)] = key;
    }
    backspace_ = new PictureButton(this);
    backspace_->setPicture(backspacePicture(false), backspacePicture(true));
    backspace_->setGeometry(704, 303, 142, 27);
    connect(backspace_, &QAbstractButton::clicked, this, [this] {
        model_.backspace();
        Show_Frame();
    });

    // Custom page: the painted tile and its size.
    custom_ = new QWidget(this);
    custom_->setGeometry(264, 295, 435, 139);
    // The left button lights LEDs; other buttons put them out.
    auto* view = new TilePaintView(
        custom_, [this](QMouseEvent* e) { paintPress(int(e->position().x()), int(e->position().y()), e->button() == Qt::LeftButton); },
        [this](QMouseEvent* e) { paintMove(int(e->position().x()), int(e->position().y())); },
        [this](QMouseEvent*) { paintRelease(); });
    customView_ = view;
    view->move(5, 5);
    heightLabel_ = new QLabel(custom_);
    heightLabel_->setGeometry(96, 115, 64, 20);
    widthLabel_ = new QLabel(custom_);
    widthLabel_->setGeometry(216, 115, 62, 21);
    for (QLabel* l : {heightLabel_, widthLabel_})
        l->setStyleSheet(QStringLiteral("color: rgb(235,235,235);"));
    height_ = new QSpinBox(custom_);
    height_->setRange(tileeditor::MinTileH, tileeditor::MaxTileH);
    height_->setGeometry(160, 113, 44, 22);
    width_ = new QSpinBox(custom_);
    width_->setRange(tileeditor::MinTileW, tileeditor::MaxTileW);
    width_->setGeometry(278, 113, 52, 22);
    // The start size is set before the signals are connected, so the model does not receive a
    // half-set size; the direct call below passes on 20 x 5 once.
    height_->setValue(5);
    width_->setValue(20);
    connect(height_, &QSpinBox::valueChanged, this, [this] { customSizeChanged(); });
    connect(width_, &QSpinBox::valueChanged, this, [this] { customSizeChanged(); });
    customSizeChanged();
    custom_->hide();

    closeKey_ = new PictureButton(this);
    closeKey_->setPicture(closeKeyPicture(false), closeKeyPicture(true));
    closeKey_->setGeometry(899, 4, 48, 19);
    closeKey_->setToolTip(QStringLiteral("Save the tile and close"));
    connect(closeKey_, &QAbstractButton::clicked, this, &FRM_Frame::saveAndClose);

    options_[0]->setChecked(true);
    setPage(0);
    centreWindow(this, owner);
}

// Defined here because the conversion to QWidget* needs the full TilePaintView class, which the
// header merely declares.
QWidget* FRM_Frame::customView() const
{
    return customView_;
}

// Also called once by the constructor, so the labels and the model agree with the boxes from the
// start.
void FRM_Frame::customSizeChanged()
{
    model_.setCustomSize(width_->value(), height_->value());
    heightLabel_->setText(QStringLiteral(" Height: ") + QString::number(height_->value()));
    widthLabel_->setText(QStringLiteral(" Width: ") + QString::number(width_->value()));
    Show_Frame();
}

// Any number other than 1 shows the letters page. The backspace key lies outside the letters_
// widget and must be shown and hidden separately.
void FRM_Frame::setPage(int i)
{
    const bool custom = i == 1;
    model_.setPage(custom ? TilePage::Custom : TilePage::Letters);
    letters_->setVisible(!custom);
    backspace_->setVisible(!custom);
    custom_->setVisible(custom);
    options_[std::size_t(custom ? 1 : 0)]->setChecked(true);
    Show_Frame();
}

void FRM_Frame::Show_Frame()
{
    const QImage zoomed = toQImage(model_.zoomedPreview());
    preview_->setPicture(zoomed);
    // The preview is centred in its area. A picture larger than the area gets a negative offset
    // and is clipped evenly on both sides by the parent.
    preview_->setGeometry((tileeditor::PreviewAreaW - zoomed.width()) / 2,
                          (tileeditor::PreviewAreaH - zoomed.height()) / 2, zoomed.width(), zoomed.height());
    TilePaintView* view = customView_;
    const QImage cells = toQImage(model_.zoomedCustom());
    view->setPicture(cells);
    // 435 is the width given to custom_, and the view is centred in it again because its size
    // follows the tile.
    view->move((435 - cells.width()) / 2, 5);
    update();
}

// The choice of lit or unlit is kept for the whole stroke, because a Qt move event does not name
// the button that began it.
void FRM_Frame::paintPress(int x, int y, bool lit)
{
    painting_ = true;
    paintLit_ = lit;
    model_.paintAtView(x, y, lit);
    Show_Frame();
}

void FRM_Frame::paintMove(int x, int y)
{
    // A move without a press in this view must not paint.
    if (!painting_)
        return;
    model_.paintAtView(x, y, paintLit_);
    Show_Frame();
}

void FRM_Frame::paintRelease()
{
    painting_ = false;
}

void FRM_Frame::saveAndClose()
{
    const FrameTileLibrary& lib = borders_.library();
    const QString folder = borders_.tileFolderPath();
    // Without a tile folder there is nowhere to save, so the window closes with the outcome still
    // unsaved.
    if (folder.isEmpty()) {
        accept();
        return;
    }
    const TileSave s = saveTileFile(model_.currentTile(), folder, lib.fileListCount());
    // On an error the window stays open, so the painted tile is kept and the user can try again.
    if (!s.error.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Pixora"),
                             QStringLiteral("The tile could not be saved:\n%1").arg(s.error));
        return;
    }
    if (s.saved) {
        // The library must be rebuilt before the number is looked up, since it was built before
        // the new file existed. When no file was written, both steps are skipped and the window
        // simply closes.
        borders_.reloadTiles();
        outcome_.saved = true;
        outcome_.fileName = s.fileName;
        outcome_.tileNumber = borders_.library().tileNumberOfFile(s.fileName);
    }
    accept();
}

// The result of exec is not needed, because the outcome tells whether a tile was saved. It is
// returned by value, so it outlives the window.
TileEditorOutcome runFrameTileEditor(QWidget* owner, BorderLayer& borders, ModuleState& state, int W, int H,
                                     int language)
{
    FRM_Frame window(borders, state, W, H, language, owner);
    window.exec();
    return window.outcome();
}

} // namespace px
