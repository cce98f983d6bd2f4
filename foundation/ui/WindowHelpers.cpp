#include "foundation/ui/WindowHelpers.h"

#include "foundation/SharedServices.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace px {

PictureView::PictureView(QWidget* parent)
    : QWidget(parent)
{
}

void PictureView::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PictureView::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

PictureButton::PictureButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::setPicture(const QImage& up, const QImage& down)
{
    up_ = up;
    down_ = down;
    if (!up_.isNull())
        resize(up_.size());
    update();
}

QSize PictureButton::sizeHint() const
{
    return up_.isNull() ? QSize(60, 24) : up_.size();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool sunk = isDown() || isChecked();
    if (sunk && !down_.isNull()) {
        p.drawImage(0, 0, down_);
        return;
    }
    p.drawImage(sunk ? 1 : 0, sunk ? 1 : 0, up_);
    if (sunk)
        p.fillRect(rect(), QColor(0, 0, 0, 40));
    if (!isEnabled())
        p.fillRect(rect(), QColor(128, 128, 128, 140));
}

DragByBackground::DragByBackground(QWidget* window, ModuleState& state)
    : QObject(window)
    , window_(window)
    , state_(state)
{
    window->installEventFilter(this);
}

void DragByBackground::addBackground(QWidget* w)
{
    backgrounds_.push_back(w);
    w->installEventFilter(this);
}

bool DragByBackground::isBackground(const QPointF& windowPos) const
{
    // A press that a child ignored reaches the window too: it counts only
    // where no control lies under it (a link label, a button, a field).
    QWidget* hit = window_->childAt(windowPos.toPoint());
    return !hit || std::find(backgrounds_.begin(), backgrounds_.end(), hit) != backgrounds_.end();
}

bool DragByBackground::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPointF p = w->mapTo(window_, e->position());
        if (e->button() == Qt::LeftButton && isBackground(p))
            dragPress(state_, float(p.x()), float(p.y()));
        return false;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        // No button held: whatever became of the release (a control took
        // it, a dialog opened), the drag is over.
        if (!(e->buttons() & Qt::LeftButton)) {
            dragRelease(state_);
            return false;
        }
        // From the screen position: a move that reaches both a background
        // and the window behind it then moves the window once.
        const QPointF p = window_->mapFromGlobal(e->globalPosition());
        if (const auto to = dragMove(state_, window_->x(), window_->y(), float(p.x()), float(p.y())))
            window_->move(int(to->left), int(to->top));
        return false;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        dragRelease(state_);
        return false;
    default:
        return false;
    }
}

void applyColorKey(QWidget* window, const QImage& picture, ColorRef key)
{
    const Pixel k = key.toPixel();
    const QColor keyColour(pixelRed(k), pixelGreen(k), pixelBlue(k));
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, keyColour);
    window->setPalette(pal);
    window->setAutoFillBackground(true);
    if (picture.isNull())
        return;
    // The mask covers the window; parts outside the picture are see-through too.
    QImage full(window->size(), QImage::Format_RGB32);
    full.fill(keyColour);
    {
        QPainter p(&full);
        p.drawImage(0, 0, picture);
    }
    // Key-coloured pixels are left out of the window's region.
    window->setMask(QBitmap::fromImage(full.createMaskFromColor(keyColour.rgb(), Qt::MaskInColor)));
}

void setTopMost(QWidget* window, bool topMost)
{
    const QRect g = window->geometry();
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    window->setGeometry(g);
    if (visible)
        window->show();
}

void centreWindow(QWidget* window, QWidget* owner)
{
    // The owner may be a control inside a window: centre over its window,
    // whose geometry is in screen coordinates, and keep the whole window on
    // the screen.
    QWidget* top = owner ? owner->window() : nullptr;
    QScreen* screen = top && top->screen() ? top->screen() : QGuiApplication::primaryScreen();
    const QRect screenArea = screen ? screen->availableGeometry() : QRect();
    QRect area = top && top->isVisible() ? top->frameGeometry() : screenArea;
    if (area.isNull())
        return;
    QPoint at = area.center() - QPoint(window->width() / 2, window->height() / 2);
    if (!screenArea.isNull()) {
        at.setX(std::clamp(at.x(), screenArea.left(), std::max(screenArea.left(), screenArea.right() + 1 - window->width())));
        at.setY(std::clamp(at.y(), screenArea.top(), std::max(screenArea.top(), screenArea.bottom() + 1 - window->height())));
    }
    window->move(at);
}

Qt::WindowFlags borderlessDialogFlags()
{
    return Qt::Dialog | Qt::FramelessWindowHint;
}

} // namespace px
