/*
 * Builds the widgets that the effect pages share and turns what the user does with them into calls
 * of the page's store callback. The gallery canvas draws its thumbnails in short timer slices,
 * maps a click to a cell number and passes it to `picked`, which the page base connects to
 * storeValue. Each control built by the page base connects its change signal to storeValue in the
 * same way, and storeValue drops the value while loading_ is set. The setters at the end put a
 * record's values into the controls and go through the same signals, so a page must hold a Loading
 * object around them. Captions follow the language through a list of callbacks that setLanguage
 * runs again.
 */
#include "mainwindow/ui/EffectPanelWidgets.h"

#include "foundation/PictureDrawing.h"
#include "foundation/Strings.h"
#include "platform/PictureFile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QComboBox>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace px {

namespace {

constexpr int CellGap = 5;
const QColor SelectionYellow(255, 255, 0);

} // namespace

// KeyGalleryCanvas

KeyGalleryCanvas::KeyGalleryCanvas(KeyGallery gallery, const Paths& paths, QWidget* parent)
    : QWidget(parent), gallery_(gallery), paths_(paths), shape_(keyGalleryShape(gallery))
{
    // A negative count would turn into a huge size here, so it is raised to 0. The vector starts
    // with null images, and null means "not drawn yet" throughout this class.
    thumbs_.resize(std::size_t(std::max(0, shape_.count)));
    QRect all;
    for (int i = 0; i < count(); ++i)
        all |= cellRect(i);
    // Room for the selection frame round the last row and column.
    setFixedSize(all.isEmpty() ? QSize(1, 1) : QSize(all.right() + 4, all.bottom() + 4));
    setCursor(Qt::PointingHandCursor);
    drawTimer_ = new QTimer(this);
    // An interval of 0 fires as soon as the event loop has handled its pending events, so input
    // and painting get their turn between slices.
    drawTimer_->setInterval(0);
    connect(drawTimer_, &QTimer::timeout, this, [this] { drawSome(); });
}

KeyGalleryCanvas::~KeyGalleryCanvas() = default;

// An empty gallery counts as drawn, because none_of is true for an empty range. The timer is then
// not started for it.
bool KeyGalleryCanvas::drawn() const
{
    return std::none_of(thumbs_.begin(), thumbs_.end(), [](const QImage& t) { return t.isNull(); });
}

// Runs the slices back to back without the event loop. The loop ends because the last slice leaves
// no null image behind.
void KeyGalleryCanvas::drawAll()
{
    while (!drawn())
        drawSome();
}

// Draws one slice. The drawer is created on the first slice and kept between slices, so that each
// one carries on where the last stopped, and it is released once it is done.
void KeyGalleryCanvas::drawSome()
{
    if (!drawer_)
        drawer_ = std::make_unique<KeyGalleryDrawer>(gallery_, paths_);
    QElapsedTimer clock;
    clock.start();
    // A slice of about a frame's time, then back to the event loop.
    while (!drawer_->done() && clock.elapsed() < 12) {
        // The number is read before drawNext, so that it belongs to the picture which that call
        // returns.
        const int i = drawer_->next();
        const Surface s = drawer_->drawNext();
        if (i < 0 || i >= count())
            continue;
        QImage t = s.isNull() ? QImage() : toQImage(s);
        // A picture that could not be made is replaced by a black one. Left null, it would still
        // count as not drawn and show the grey placeholder.
        if (t.isNull()) {
            t = QImage(shape_.picture, QImage::Format_RGB32);
            t.fill(Qt::black);
        }
        thumbs_[std::size_t(i)] = t;
    }
    if (drawer_->done()) {
        // The timer has to stop before the drawer goes, also when drawAll did the work while the
        // timer was running. Another tick would create a new drawer and start the gallery again.
        drawTimer_->stop();
        drawer_.reset();
        // Whatever the drawer did not give stays dark.
        for (QImage& t : thumbs_)
            if (t.isNull()) {
                t = QImage(shape_.picture, QImage::Format_RGB32);
                t.fill(Qt::black);
            }
    }
    update();
}

// Starts the drawing on the first showing. The timer is not tied to visibility, so a gallery
// hidden halfway continues to fill, and a later showing finds it either drawn or still active.
void KeyGalleryCanvas::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!drawn() && !drawTimer_->isActive())
        drawTimer_->start();
}

// The shift by (2, 2) leaves room for the selection frame to the left of the first column and
// above the first row. A row length below 1 is raised to 1 before the position is worked out.
QRect KeyGalleryCanvas::cellRect(int i) const
{
    if (i < 0 || i >= count())
        return QRect();
    const QPoint at = keyPicturePosition(i, std::max(1, shape_.rowLength), shape_.picture);
    return QRect(at + QPoint(2, 2), shape_.picture);
}

int KeyGalleryCanvas::cellAt(QPoint p) const
{
    for (int i = 0; i < count(); ++i)
        if (cellRect(i).contains(p))
            return i;
    return -1;
}

// Moves the frame without calling `picked`, so a selection set by code stores nothing. A number
// outside the gallery, such as -1, removes the frame, because cellRect is empty for it.
void KeyGalleryCanvas::setSelected(int i)
{
    if (i == selected_)
        return;
    selected_ = i;
    update();
}

// Growing by two pixels on each side makes the frame of a 40 by 30 picture 44 by 34.
QRect KeyGalleryCanvas::selectionFrame() const
{
    const QRect r = cellRect(selected_);
    return r.isEmpty() ? QRect() : r.adjusted(-2, -2, 2, 2);
}

void KeyGalleryCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    for (int i = 0; i < count(); ++i) {
        const QImage& t = thumbs_[std::size_t(i)];
        if (t.isNull())
            p.fillRect(cellRect(i), QColor(20, 20, 20));
        else
            p.drawImage(cellRect(i).topLeft(), t);
    }
    const QRect frame = selectionFrame();
    if (!frame.isEmpty()) {
        p.setPen(QPen(SelectionYellow, 2));
        p.setBrush(Qt::NoBrush);
        // The pen is two pixels wide and centred on its path, so the path runs one pixel inside
        // the frame. In a frame 44 wide the path goes from 1 to 43 and the strokes cover 0 to 2
        // and 42 to 44, which leaves the picture itself uncovered.
        p.drawRect(QRectF(frame).adjusted(1, 1, -1, -1));
    }
}

// Only reports the cell; selected_ stays as it is until someone calls setSelected. The event is
// accepted even between cells, so it does not travel on to the parent widget.
void KeyGalleryCanvas::mousePressEvent(QMouseEvent* e)
{
    const int cell = cellAt(e->position().toPoint());
    if (cell >= 0 && picked)
        picked(cell);
    e->accept();
}

// Shows the cell's number as its tooltip. Passing the cell's rectangle makes Qt hide the tip when
// the pointer leaves that cell, so the next cell can show its own number.
bool KeyGalleryCanvas::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const int cell = cellAt(help->pos());
        if (cell >= 0)
            QToolTip::showText(help->globalPos(), QString::number(cell), this, cellRect(cell));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

// KeyGalleryView

KeyGalleryView::KeyGalleryView(KeyGallery gallery, const Paths& paths, int maxHeight, QWidget* parent)
    : QScrollArea(parent), canvas_(new KeyGalleryCanvas(gallery, paths))
{
    // The canvas was created without a parent; setWidget makes the scroll area its owner.
    setWidget(canvas_);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setSingleStep(15);
    // The bar's width is added only when the canvas is too tall, so that the bar takes no room
    // from the thumbnails. With a limit of 271, a canvas 500 high gives a view 271 high plus the
    // bar, and one 200 high gives a view of 200 without it.
    const bool scrolls = canvas_->height() > maxHeight;
    const int bar = scrolls ? verticalScrollBar()->sizeHint().width() : 0;
    setFixedSize(canvas_->width() + bar, std::min(canvas_->height(), maxHeight));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
}

// PressPicture

PressPicture::PressPicture(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::NoFrame);
    setLineWidth(1);
    setCursor(Qt::PointingHandCursor);
}

// The held state and the border are set before the callback, so `pressed` already sees held() as
// true.
void PressPicture::mousePressEvent(QMouseEvent* e)
{
    held_ = true;
    setFrameShape(QFrame::Box);
    if (pressed)
        pressed();
    e->accept();
}

// Qt sends the release to the widget that took the press, even when the pointer has left it, so
// the border also goes when the button is let go elsewhere.
void PressPicture::mouseReleaseEvent(QMouseEvent* e)
{
    held_ = false;
    setFrameShape(QFrame::NoFrame);
    e->accept();
}

// EffectPageBase

EffectPageBase::EffectPageBase(const PanelPictures& pictures, QWidget* parent)
    : EffectPanelPage(parent), pictures_(pictures)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(34, 38, 52));
    pal.setColor(QPalette::WindowText, QColor(235, 235, 235));
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    setStyleSheet(QStringLiteral("QLabel, QCheckBox, QRadioButton, QGroupBox { color: rgb(235, 235, 235); }"
                                 "QGroupBox { border: 1px solid rgb(90, 96, 120); border-radius: 4px;"
                                 " margin-top: 8px; padding-top: 4px; }"
                                 "QGroupBox::title { subcontrol-origin: margin; left: 8px; right: 8px;"
                                 " padding: 0 3px; }"));
}

// The single gate between the controls and the panel. It also does nothing when no store callback
// has been set.
void EffectPageBase::storeValue(EffectControl control, int value)
{
    if (!loading_ && store)
        store(control, value);
}

// The callback stays in the list as long as the page lives, so whatever widget it captures must
// live as long too. The immediate call gives a new control its text without waiting for a change
// of language.
void EffectPageBase::onLanguage(std::function<void(int)> retitle)
{
    retitle(language_);
    retitles_.push_back(std::move(retitle));
}

void EffectPageBase::setLanguage(int language)
{
    language_ = validLanguage(language);
    setLayoutDirection(px::isRightToLeft(language_) ? Qt::RightToLeft : Qt::LeftToRight);
    setFont(uiFont(language_, 12));
    for (const auto& r : retitles_)
        r(language_);
}

QLabel* EffectPageBase::caption(PanelText text)
{
    auto* label = new QLabel(this);
    onLanguage([label, text](int lang) { label->setText(panelText(text, lang)); });
    return label;
}

QCheckBox* EffectPageBase::check(PanelText text, const QString& name, EffectControl control)
{
    auto* box = new QCheckBox(this);
    box->setObjectName(name);
    onLanguage([box, text](int lang) { box->setText(panelText(text, lang)); });
    connect(box, &QCheckBox::toggled, this, [this, control](bool on) { storeValue(control, on ? 1 : 0); });
    return box;
}

// The page owns both the box and the picture label; the label is handed back through `picture` for
// the caller to place.
QSpinBox* EffectPageBase::speedBox(const QString& name, const QString& pictureName, EffectControl control,
                                   QLabel** picture)
{
    auto* box = new QSpinBox(this);
    box->setObjectName(name);
    box->setRange(EffectSpeedMin, EffectSpeedMax);
    box->setSingleStep(1);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(52);
    auto* pic = new QLabel(this);
    pic->setObjectName(pictureName);
    pic->setFixedSize(pictures_.speed[1].size().expandedTo(QSize(1, 1)));
    *picture = pic;
    // A new spin box stands at 0, which lies within the range, so no signal has set the picture
    // yet.
    showSpeedPicture(pic, 0);
    // The picture follows the value even during loading; only the store is held back.
    connect(box, &QSpinBox::valueChanged, this, [this, pic, control](int v) {
        showSpeedPicture(pic, v);
        storeValue(control, v);
    });
    return box;
}

QComboBox* EffectPageBase::level3DList(const QString& name)
{
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    for (int i = 0; i < Level3DCount; ++i)
        list->addItem(level3DCaption(i));
    // Connected after the list is filled, because adding the first entry moves the index from -1
    // to 0 and would otherwise be stored as a user's choice.
    connect(list, &QComboBox::currentIndexChanged, this,
            [this](int i) { if (i >= 0) storeValue(EffectControl::Cmb_Effectl_3D, i); });
    return list;
}

QComboBox* EffectPageBase::colourList(const QString& name, EffectControl control)
{
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    list->setProperty("colourList", true);
    list->setIconSize(QSize(SwatchWidth / 2, SwatchHeight));
    for (int k = 0; k < SwatchCount; ++k) {
        const QImage swatch = pictures_.swatches[std::size_t(k)];
        list->addItem(QIcon(QPixmap::fromImage(swatch.scaled(SwatchWidth / 2, SwatchHeight))), QString(),
                      QStringLiteral("id%1").arg(k + 1));
    }
    // The stored colour number counts from 1: entry 0 stores 1 and entry 4 stores 5. An index of
    // -1 means that no entry is selected, and nothing is stored.
    connect(list, &QComboBox::currentIndexChanged, this,
            [this, control](int i) { if (i >= 0) storeValue(control, i + 1); });
    return list;
}

QButtonGroup* EffectPageBase::options(const QString& name, int count, EffectControl control,
                                      const std::function<QString(int, int)>& text, QWidget* parent)
{
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < count; ++i) {
        auto* b = new QRadioButton(parent);
        b->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(i));
        group->addButton(b, i);
        onLanguage([b, i, text](int lang) { b->setText(text(i, lang)); });
    }
    // A change of choice signals twice, once for the button that goes off and once for the one
    // that comes on. Only the latter is stored.
    connect(group, &QButtonGroup::idToggled, this, [this, control](int id, bool on) {
        if (on)
            storeValue(control, id);
    });
    return group;
}

KeyGalleryView* EffectPageBase::gallery(KeyGallery g, const QString& name, EffectControl control, int maxHeight)
{
    auto* view = new KeyGalleryView(g, pictures_.paths, maxHeight, this);
    view->setObjectName(name);
    // A pick goes to the store only. The yellow frame moves when the page calls
    // setGallerySelected.
    view->canvas()->picked = [this, control](int i) { storeValue(control, i); };
    return view;
}

QSlider* EffectPageBase::pauseSlider(const QString& name, const QString& labelName, QLabel** label)
{
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(name);
    slider->setRange(0, PauseMax);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    auto* l = new QLabel(pauseCaption(0), this);
    l->setObjectName(labelName);
    l->setMinimumWidth(56);
    *label = l;
    connect(slider, &QSlider::valueChanged, this, [this, l](int v) {
        l->setText(pauseCaption(v));
        storeValue(EffectControl::SliderCenterMaks, v);
    });
    return slider;
}

QSpinBox* EffectPageBase::repeatBox(const QString& name, const QString& labelName, EffectControl control,
                                    QLabel** label)
{
    auto* box = new QSpinBox(this);
    box->setObjectName(name);
    box->setRange(RepeatMin, RepeatMax);
    box->setSingleStep(1);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(52);
    auto* l = new QLabel(QStringLiteral("1"), this);
    l->setObjectName(labelName);
    *label = l;
    connect(box, &QSpinBox::valueChanged, this, [this, l, control](int v) {
        l->setText(QString::number(v));
        storeValue(control, v);
    });
    return box;
}

// The value is clamped first, so any number finds a picture. The picture's number is also kept as
// a property, since the pixmap does not tell it.
void EffectPageBase::showSpeedPicture(QLabel* picture, int value)
{
    const int n = speedPicture(std::clamp(value, EffectSpeedMin, EffectSpeedMax));
    picture->setPixmap(QPixmap::fromImage(pictures_.speedImage(n)));
    picture->setProperty("picture", n);
}

// setValue sends no signal when the value is unchanged, so the picture is set here as well. It is
// taken from box->value(), because the box limits what it is given: with a range up to 3, a 9
// shows the picture for 3.
void EffectPageBase::setSpeed(QSpinBox* box, QLabel* picture, int value)
{
    box->setValue(value);
    showSpeedPicture(picture, box->value());
}

void EffectPageBase::setChecked(QCheckBox* box, bool on)
{
    box->setChecked(on);
}

// An exclusive group does not let its checked button be unchecked, so exclusiveness is lifted
// while all of them are cleared and then put back.
void EffectPageBase::selectOption(QButtonGroup* group, int index)
{
    QAbstractButton* b = group->button(index);
    if (b) {
        b->setChecked(true);
        return;
    }
    // A value outside the buttons shows none of them.
    group->setExclusive(false);
    for (QAbstractButton* other : group->buttons())
        other->setChecked(false);
    group->setExclusive(true);
}

// An index outside the list becomes -1, which shows no entry and which the list handlers ignore.
void EffectPageBase::setListIndex(QComboBox* list, int index)
{
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

void EffectPageBase::setGallerySelected(KeyGalleryView* view, int index)
{
    view->canvas()->setSelected(index);
}

// The caption is written even if the slider did not move, and from the slider's own value after it
// has applied its range.
void EffectPageBase::setSliderValue(QSlider* slider, QLabel* label, int value)
{
    slider->setValue(value);
    label->setText(pauseCaption(slider->value()));
}

void EffectPageBase::setRepeat(QSpinBox* box, QLabel* label, int value)
{
    box->setValue(value);
    label->setText(QString::number(box->value()));
}

} // namespace px
