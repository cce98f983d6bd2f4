/*
 * Implements custom-painted widgets that keep copies of what they are given, repaint when it
 * changes and report mouse input through std::function members. A callback may be left unset, so
 * each is tested before it is called. Surfaces pass through imageOf(), which gives the slots and
 * the preview pixels of their own.
 */
#include "mainwindow/ui/MainWidgets.h"

#include <QFontMetrics>

#include <algorithm>

#include "model/StripRules.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace px {

QImage imageOf(const Surface& s)
{
    if (s.isNull())
        return QImage();
    // This constructor merely wraps the surface's memory, with rows of width * 4 bytes and no
    // padding; copy() is what makes the result independent of the surface's lifetime.
    QImage img(reinterpret_cast<const uchar*>(s.data()), s.width(), s.height(), s.width() * 4, QImage::Format_RGB32);
    return img.copy();
}

ImgButton::ImgButton(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and hovered would not
    // fire for a passing pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void ImgButton::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void ImgButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Drawing into rect() scales the picture to the widget's size.
    if (!picture_.isNull())
        p.drawImage(rect(), picture_);
    else
        p.fillRect(rect(), QColor(40, 40, 40));
    if (!text_.isEmpty()) {
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, text_);
    }
    if (bordered_) {
        p.setPen(down_ ? QColor(20, 20, 20) : QColor(160, 160, 160));
        // A 1-pixel outline extends one pixel beyond the rectangle's width and height, so
        // shrinking by 1 keeps the right and bottom lines visible.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ImgButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    down_ = true;
    update();
    if (pressed)
        pressed();
}

void ImgButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // Remembered before down_ is cleared, so the callbacks already find the button up. released
    // runs wherever the pointer is; clicked also needs a press that began here and a release
    // inside.
    const bool wasDown = down_;
    down_ = false;
    update();
    if (released)
        released();
    if (wasDown && rect().contains(e->position().toPoint()) && clicked)
        clicked();
}

// Qt delivers the second press as this event instead of a press. Without forwarding, down_ would
// stay false and the second release would not click.
void ImgButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A double click runs the command as a click does.
    mousePressEvent(e);
}

void ImgButton::mouseMoveEvent(QMouseEvent*)
{
    if (hovered)
        hovered();
}

SlotBox::SlotBox(int index, QWidget* parent) : QWidget(parent), index_(index)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

// Fills the slot with an entry; unlike QWidget::show() it does not change visibility.
void SlotBox::show(const QString& caption, bool highlighted, const Surface& thumb)
{
    caption_ = caption;
    highlighted_ = highlighted;
    thumb_ = imageOf(thumb);
    // The enabled state doubles as the mark of an occupied slot: painting and the mouse handlers
    // test it.
    setEnabled(true);
    setToolTip(thumb_.isNull() ? QString() : thumbTooltip(thumb_.width(), thumb_.height()));
    update();
}

void SlotBox::showEmpty()
{
    caption_.clear();
    highlighted_ = false;
    thumb_ = QImage();
    setEnabled(false);
    setToolTip(QString());
    update();
}

QRect SlotBox::thumbRect() const
{
    const Point p = thumbPlace(width(), height(), CaptionHeight, thumb_.width(), thumb_.height());
    return QRect(p.x, p.y, thumb_.width(), thumb_.height());
}

void SlotBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(64, 64, 64));
    if (!isEnabled())
        return;
    p.save();
    p.setClipRect(rect());
    // Drawn before the caption bar, so a thumbnail tall enough to reach the top is covered by the
    // bar.
    p.drawImage(thumbRect().topLeft(), thumb_);
    p.restore();
    const QRect bar(0, 0, width(), CaptionHeight);
    p.fillRect(bar, highlighted_ ? QColor(128, 128, 255) : QColor(224, 224, 224));
    p.setPen(Qt::black);
    p.drawText(bar, Qt::AlignCenter, caption_);
}

void SlotBox::mousePressEvent(QMouseEvent* e)
{
    if (isEnabled() && onPress)
        onPress(index_, e->button(), e->position().toPoint());
}

void SlotBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (isEnabled() && e->button() == Qt::LeftButton && onDoubleClick)
        onDoubleClick(index_);
}

void SlotBox::mouseMoveEvent(QMouseEvent* e)
{
    if (isEnabled() && onMove)
        onMove(index_, e->position().toPoint());
}

PreviewBox::PreviewBox(QWidget* parent) : QWidget(parent)
{
    // Promises Qt that paintEvent() covers every pixel, which makes the black fill there necessary
    // when the frame is smaller or null.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void PreviewBox::setFrame(const Surface& zoom)
{
    frame_ = imageOf(zoom);
    update();
}

void PreviewBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawImage(0, 0, frame_);
}

RightClickMenu::RightClickMenu(QWidget* parent) : QWidget(parent)
{
    static const char* captions[5] = {"Open", "Open With Graphic", "Delet ", "Move Left", "Move Right"};
    constexpr int TextLeft = 23;
    constexpr int Padding = 10;
    QFont bold = font();
    bold.setBold(true);
    // Wide enough for the longest entry in the font in use.
    int widest = 0;
    // Entry 0 is shown in bold and so measured in bold. A widest text of 120 gives 23 + 120 + 20 =
    // 163; one of 80 gives 123, which is raised to 127.
    for (int m = 0; m < 5; ++m)
        widest = std::max(widest, QFontMetrics(m == 0 ? bold : font()).horizontalAdvance(QString::fromLatin1(captions[m])));
    const int width = std::max(Size, TextLeft + widest + 2 * Padding);
    setFixedSize(width, Size);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(64, 64, 64));
    setPalette(pal);
    for (int m = 0; m < 5; ++m) {
        auto* l = new QLabel(QString::fromLatin1(captions[m]), this);
        // Rows are 25 apart but 24 high, so a dark line of the menu's background separates the
        // entries.
        l->setGeometry(TextLeft, m * 25, width - TextLeft - 1, 24);
        l->setContentsMargins(Padding / 2, 0, 0, 0);
        l->setAutoFillBackground(true);
        l->setMouseTracking(true);
        l->setFont(m == 0 ? bold : font());
        // The labels receive the mouse events, so the menu watches them through a filter.
        l->installEventFilter(this);
        labels_[std::size_t(m)] = l;
    }
    highlight(-1);
    hide();
}

// m must be 0..4, as the array access is unchecked.
void RightClickMenu::setEntryEnabled(int m, bool enabled)
{
    labels_[std::size_t(m)]->setEnabled(enabled);
}

bool RightClickMenu::entryEnabled(int m) const
{
    return labels_[std::size_t(m)]->isEnabled();
}

// A number that matches no entry, such as -1, clears the highlight.
void RightClickMenu::highlight(int m)
{
    for (int i = 0; i < 5; ++i) {
        QPalette pal = labels_[std::size_t(i)]->palette();
        pal.setColor(QPalette::Window, i == m ? QColor(0x80, 0x80, 0xFF) : QColor(0xE0, 0xE0, 0xE0));
        // Dark text on the light entries, whatever the window's own text colour.
        pal.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
        pal.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
        pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
        labels_[std::size_t(i)]->setPalette(pal);
    }
}

bool RightClickMenu::eventFilter(QObject* watched, QEvent* event)
{
    for (int m = 0; m < 5; ++m) {
        if (watched != labels_[std::size_t(m)])
            continue;
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            highlight(m);
        else if (event->type() == QEvent::MouseButtonRelease && labels_[std::size_t(m)]->isEnabled() && onClick)
            onClick(m);
        break;
    }
    // Events are observed and not consumed, so normal handling continues. The release test above
    // ignores which mouse button it was.
    return QWidget::eventFilter(watched, event);
}

} // namespace px
