/*
 * Supplies the editor's canvas, palette and image buttons, and draws the tool and command icons.
 * The canvas and palette turn mouse events into calls on a shared PaintDocument, repaint from its
 * state and tell the window through callbacks. A canvas press picks a stroke or a selection drag,
 * and mode_ holds that choice for the moves and the release that follow. Buttons know nothing of
 * the document: they show an icon and a frame, and report press, click, hover and leave through
 * optional callbacks.
 */
#include "painter/ui/PaintWidgets.h"

#include "platform/PictureFile.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace px {

namespace {

// Buttons other than left, right and middle become None, which is still passed on to the document.
MouseButton buttonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::None;
    }
}

// The dotted frame: every other pixel along the edges is inverted.
void dottedFrame(Surface& s, int x0, int y0, int w, int h)
{
    // XOR with 0xFFFFFF flips all three colour channels, so the dots contrast with most colours
    // beneath. Pixels outside the surface are skipped, which lets the frame hang over an edge.
    auto inv = [&](int x, int y) {
        if (s.contains(x, y) && ((x + y) & 1) == 0)
            s.setPixel(x, y, s.pixel(x, y) ^ 0xFFFFFFu);
    };
    // Sizes below 1 count as 1, so a frame is at least one pixel. For x0 = 4 and w = 3 the last
    // column is 6.
    const int x1 = x0 + std::max(w, 1) - 1, y1 = y0 + std::max(h, 1) - 1;
    // Clamping the loop to the surface keeps a long frame at high zoom from stepping through
    // thousands of unseen pixels.
    for (int x = std::max(x0, -1); x <= std::min(x1, s.width()); ++x) {
        inv(x, y0);
        // A frame one pixel high has a single row; inverting it twice would restore the pixels and
        // hide it.
        if (y1 != y0)
            inv(x, y1);
    }
    // Starts below the top row and stops above the bottom one, since the corners were already
    // inverted by the first loop.
    for (int y = std::max(y0 + 1, -1); y <= std::min(y1 - 1, s.height()); ++y) {
        inv(x0, y);
        if (x1 != x0)
            inv(x1, y);
    }
}

} // namespace

// --- the view ----------------------------------------------------------------------

PaintCanvas::PaintCanvas(PaintDocument& doc, QWidget* parent)
    : QWidget(parent)
    , doc_(doc)
{
    setObjectName(QStringLiteral("Pic_Back"));
    setFixedSize(PaintView::Width, PaintView::Height);
    setMouseTracking(true);
    setToolTip(QStringLiteral("(Left click to ON LED)         (Right click to OFF LED)"));
    // Tells Qt not to clear the background first, which avoids flicker. It holds only as long as
    // render() fills the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Builds the view from scratch: white ground, then the visible part of the zoomed picture, then
// the selection frame on top. The document is only read, so the frame never becomes part of the
// picture.
QImage PaintCanvas::render() const
{
    QImage img(width(), height(), QImage::Format_RGB32);
    img.fill(Qt::white);
    const int zoom = doc_.ZoomLevel();
    // The offsets give the zoomed picture's top left corner in view pixels: positive when there is
    // a margin, negative when scrolled.
    const std::int64_t zx = doc_.HScroll1().offset, zy = doc_.VScroll1().offset;
    // Widened to 64 bits before multiplying; the results go back to int only after clipping to the
    // view.
    const std::int64_t zw = std::int64_t(doc_.pictureWidth()) * zoom, zh = std::int64_t(doc_.pictureHeight()) * zoom;
    const int ix0 = int(std::max<std::int64_t>(0, zx)), iy0 = int(std::max<std::int64_t>(0, zy));
    const int ix1 = int(std::min<std::int64_t>(width(), zx + zw)), iy1 = int(std::min<std::int64_t>(height(), zy + zh));
    // Nothing of the picture is in view, so a surface of zero or negative size is never created.
    if (ix1 <= ix0 || iy1 <= iy0)
        return img;
    Surface part(ix1 - ix0, iy1 - iy0, colors::White);
    // The two differences say where in the zoomed picture the part begins. In a view 800 wide,
    // with zx = -50 and a zoomed width of 1000, ix0 is 0, ix1 is 800 and the part starts at zoomed
    // column 50.
    renderZoomed(doc_.PicShow(), zoom, int(ix0 - zx), int(iy0 - zy), part);
    const SelectFrame& f = doc_.frame();
    if (f.shown) {
        // Frame coordinates are in picture pixels and are moved to the part's own origin. With f.x
        // = 2.5, zoom 3 and zx = ix0 = 10, the sum 17.5 rounds to 18 and fx becomes 8.
        const int fx = int(std::lround(zx + f.x * zoom)) - ix0, fy = int(std::lround(zy + f.y * zoom)) - iy0;
        dottedFrame(part, fx, fy, int(std::lround(f.w * zoom)), int(std::lround(f.h * zoom)));
    }
    QPainter p(&img);
    p.drawImage(ix0, iy0, toQImage(part));
    return img;
}

QImage PaintCanvas::grabView() const
{
    return render();
}

void PaintCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, render());
}

// The selection is tested before the picture because it can lie over it; otherwise a drag on it
// would start a stroke. A press that meets neither leaves mode_ alone and reports nothing.
void PaintCanvas::mousePressEvent(QMouseEvent* e)
{
    const QPointF v = e->position();
    const double x = doc_.viewToPictureX(v.x()), y = doc_.viewToPictureY(v.y());
    if (doc_.hitsSelection(x, y)) {
        mode_ = Mode::Selection;
        doc_.selectionMouseDown(x, y);
    } else if (doc_.onPicture(v.x(), v.y())) {
        mode_ = Mode::Stroke;
        doc_.mouseDown(x, y, buttonOf(e->button()));
    } else {
        return;
    }
    update();
    if (onChanged)
        onChanged();
}

// A drag repaints the view alone; onChanged, which refreshes the rest of the window, waits for the
// release. Moves without a drag matter only beside the picture, where they reset the button
// frames.
void PaintCanvas::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF v = e->position();
    const double x = doc_.viewToPictureX(v.x()), y = doc_.viewToPictureY(v.y());
    switch (mode_) {
    case Mode::Stroke:
        doc_.mouseMove(x, y);
        update();
        break;
    case Mode::Selection:
        doc_.selectionMouseMove(x, y);
        update();
        break;
    case Mode::None:
        if (!doc_.onPicture(v.x(), v.y()) && onIdleMove)
            onIdleMove();
        break;
    }
}

void PaintCanvas::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointF v = e->position();
    const Mode m = mode_;
    // Cleared before the document is called, so anything that call sets off already finds the
    // canvas idle.
    mode_ = Mode::None;
    if (m == Mode::Stroke)
        doc_.mouseUp(doc_.viewToPictureX(v.x()), doc_.viewToPictureY(v.y()), buttonOf(e->button()));
    else if (m == Mode::Selection)
        doc_.selectionMouseUp(buttonOf(e->button()));
    else
        return;
    update();
    if (onChanged)
        onChanged();
}

// Qt sends this in place of the second press. mode_ stays None, so the release that follows does
// nothing.
void PaintCanvas::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPointF v = e->position();
    if (doc_.hitsSelection(doc_.viewToPictureX(v.x()), doc_.viewToPictureY(v.y()))) {
        doc_.dropSelection();
        update();
        if (onChanged)
            onChanged();
    }
}

// --- the palette ---------------------------------------------------------------------

PaintPalette::PaintPalette(PaintDocument& doc, QWidget* parent)
    : QWidget(parent)
    , doc_(doc)
{
    setObjectName(QStringLiteral("PicColor"));
    setFixedSize(PaintView::PaletteSide, PaintView::PaletteSide);
    setCursor(Qt::CrossCursor);
}

void PaintPalette::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, toQImage(doc_.PicColor()));
    p.setPen(Qt::white);
    const Point m = doc_.marker();
    // The outline covers one pixel more than the given size, so MarkerSide - 1 makes the marker
    // exactly MarkerSide wide.
    p.drawRect(m.x, m.y, PaintView::MarkerSide - 1, PaintView::MarkerSide - 1);
}

// Any mouse button picks, and only on the press; onPicked runs after the document has the new
// colour, so the window can read it for the swatch.
void PaintPalette::mousePressEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    doc_.pickColor(at.x(), at.y());
    update();
    if (onPicked)
        onPicked();
}

// --- buttons -------------------------------------------------------------------------

PaintButton::PaintButton(const QImage& icon, QWidget* parent)
    : QWidget(parent)
    , icon_(icon)
{
    // The widget takes the icon's size, which is also the area where a release counts as a click.
    // An empty icon falls back to 34 by 34 so the button can still be hit.
    setFixedSize(icon.size().isEmpty() ? QSize(34, 34) : icon.size());
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void PaintButton::setFrame(Frame f)
{
    // Hovering calls this on each mouse move for a whole row of buttons; without the early return
    // each call would schedule a repaint.
    if (f == frame_)
        return;
    frame_ = f;
    update();
}

void PaintButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, icon_);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (frame_ == Frame::Thin) {
        p.setPen(QColor(160, 170, 190));
        p.drawRect(r);
    } else if (frame_ == Frame::Raised) {
        // Light upper and left edges with dark lower and right ones read as raised. The dark pair
        // is drawn last and so wins at the two corners it shares with the light pair.
        p.setPen(QPen(QColor(240, 240, 250), 2));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QPen(QColor(20, 20, 30), 2));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
}

void PaintButton::mousePressEvent(QMouseEvent*)
{
    if (onPress)
        onPress();
}

// Qt sends the release to the button that was pressed even if the pointer has left it, so the
// position test lets the operator cancel by dragging off.
void PaintButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (rect().contains(e->position().toPoint()) && onClick)
        onClick();
}

// The move stays accepted and does not pass to the parent window, which is why leaving has to be
// reported separately.
void PaintButton::mouseMoveEvent(QMouseEvent*)
{
    if (onHover)
        onHover();
}

void PaintButton::leaveEvent(QEvent*)
{
    if (onLeave)
        onLeave();
}

// Qt replaces the second press by this event and still sends a release, so calling onPress here
// and onClick from the release makes quick repeated clicks count in full.
void PaintButton::mouseDoubleClickEvent(QMouseEvent*)
{
    // A second press followed by a second click.
    if (onPress)
        onPress();
    if (onDoubleClick)
        onDoubleClick();
}

// --- icons -----------------------------------------------------------------------------

namespace {

QImage blankIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared before anything is drawn over it.
    img.fill(Qt::transparent);
    return img;
}

// Also clears the brush, so shapes are outlines until an icon sets a fill.
void pen(QPainter& p, QColor c, double w = 2)
{
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

} // namespace

// The numbers must follow the order of PaintTool, because the window turns the same index into a
// tool. Coordinates are fractions of size, so 0.25 of a 36-pixel icon is 9. An unknown number
// gives a blank icon.
QImage paintToolIcon(int tool, int size)
{
    QImage img = blankIcon(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const QColor ink(230, 235, 245), accent(255, 80, 60);
    pen(p, ink);
    switch (tool) {
    case 0: // pencil
        p.setBrush(QColor(250, 200, 60));
        p.drawPolygon(QPolygonF{QPointF(s * 0.25, s * 0.62), QPointF(s * 0.62, s * 0.25), QPointF(s * 0.75, s * 0.38),
                                QPointF(s * 0.38, s * 0.75)});
        p.setBrush(ink);
        p.drawPolygon(QPolygonF{QPointF(s * 0.25, s * 0.62), QPointF(s * 0.38, s * 0.75), QPointF(s * 0.2, s * 0.8)});
        break;
    case 1: p.drawLine(QPointF(s * 0.2, s * 0.8), QPointF(s * 0.8, s * 0.2)); break;
    case 2: {
        QPainterPath path(QPointF(s * 0.18, s * 0.75));
        path.cubicTo(QPointF(s * 0.3, s * 0.1), QPointF(s * 0.6, s * 0.9), QPointF(s * 0.82, s * 0.25));
        p.drawPath(path);
        break;
    }
    case 3: p.drawEllipse(QRectF(s * 0.15, s * 0.28, s * 0.7, s * 0.44)); break;
    case 4: p.drawRect(QRectF(s * 0.18, s * 0.25, s * 0.64, s * 0.5)); break;
    case 5:
        p.setPen(QPen(ink, 1.5, Qt::DashLine));
        p.drawRect(QRectF(s * 0.18, s * 0.22, s * 0.64, s * 0.56));
        break;
    case 6: {
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(int(s * 0.6));
        f.setBold(true);
        p.setFont(f);
        p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case 7: // spray
        p.setBrush(ink);
        p.drawRect(QRectF(s * 0.52, s * 0.45, s * 0.22, s * 0.38));
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        // Nine dots in three rows of three, with odd ones slightly lower so the grid looks
        // scattered. Dot 5 has column 2, row 1 and sits at 0.32 and 0.28 of the size.
        for (int i = 0; i < 9; ++i)
            p.drawEllipse(QPointF(s * (0.18 + 0.07 * (i % 3)), s * (0.18 + 0.08 * (i / 3) + 0.02 * (i % 2))), 1.3, 1.3);
        break;
    case 8: { // fill
        p.setBrush(QColor(120, 180, 255));
        p.drawPolygon(QPolygonF{QPointF(s * 0.2, s * 0.45), QPointF(s * 0.5, s * 0.18), QPointF(s * 0.78, s * 0.45),
                                QPointF(s * 0.5, s * 0.78)});
        p.setBrush(accent);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(s * 0.82, s * 0.72), s * 0.07, s * 0.1);
        break;
    }
    default: break;
    }
    return img;
}

// Numbered like command() in the window; each picture must stay in step with the action behind it.
QImage paintCommandIcon(int command, int size)
{
    QImage img = blankIcon(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const QColor ink(230, 235, 245), accent(255, 80, 60);
    pen(p, ink);
    // One curve serves undo and redo: a is the tail side and b the head side, and swapping 0.25
    // and 0.75 mirrors the arrow.
    auto arrow = [&](bool left) {
        QPainterPath path;
        const double a = left ? 0.75 : 0.25, b = left ? 0.25 : 0.75;
        path.moveTo(s * a, s * 0.7);
        path.cubicTo(QPointF(s * a, s * 0.3), QPointF(s * b, s * 0.3), QPointF(s * b, s * 0.45));
        p.drawPath(path);
        p.drawLine(QPointF(s * b, s * 0.45), QPointF(s * (b + (left ? 0.1 : -0.1)), s * 0.35));
        p.drawLine(QPointF(s * b, s * 0.45), QPointF(s * (b + (left ? -0.1 : 0.1)), s * 0.37));
    };
    // Both zoom icons share the lens, handle and horizontal bar; the vertical stroke turns the
    // minus into a plus.
    auto glass = [&](bool plus) {
        p.drawEllipse(QPointF(s * 0.42, s * 0.42), s * 0.2, s * 0.2);
        p.drawLine(QPointF(s * 0.57, s * 0.57), QPointF(s * 0.8, s * 0.8));
        p.drawLine(QPointF(s * 0.32, s * 0.42), QPointF(s * 0.52, s * 0.42));
        if (plus)
            p.drawLine(QPointF(s * 0.42, s * 0.32), QPointF(s * 0.42, s * 0.52));
    };
    switch (command) {
    case 0: // cut
        p.drawEllipse(QPointF(s * 0.32, s * 0.72), s * 0.1, s * 0.1);
        p.drawEllipse(QPointF(s * 0.68, s * 0.72), s * 0.1, s * 0.1);
        p.drawLine(QPointF(s * 0.38, s * 0.63), QPointF(s * 0.7, s * 0.18));
        p.drawLine(QPointF(s * 0.62, s * 0.63), QPointF(s * 0.3, s * 0.18));
        break;
    case 1: // copy
        p.drawRect(QRectF(s * 0.2, s * 0.2, s * 0.4, s * 0.45));
        // The front sheet is filled so that it hides the corner of the sheet behind it.
        p.setBrush(QColor(60, 70, 95));
        p.drawRect(QRectF(s * 0.4, s * 0.35, s * 0.4, s * 0.45));
        break;
    case 2: // paste
        p.drawRect(QRectF(s * 0.22, s * 0.22, s * 0.56, s * 0.6));
        p.setBrush(ink);
        p.drawRect(QRectF(s * 0.38, s * 0.15, s * 0.24, s * 0.12));
        break;
    case 3: arrow(true); break;
    case 4: arrow(false); break;
    case 5: glass(false); break;
    case 6: glass(true); break;
    case 7: // flip horizontal
        p.drawLine(QPointF(s * 0.5, s * 0.15), QPointF(s * 0.5, s * 0.85));
        p.setBrush(ink);
        // The filled and outlined triangles mirror each other about the centre line: their x
        // values add up to 1, as with 0.42 and 0.58 or 0.15 and 0.85.
        p.drawPolygon(QPolygonF{QPointF(s * 0.42, s * 0.25), QPointF(s * 0.42, s * 0.75), QPointF(s * 0.15, s * 0.75)});
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(QPolygonF{QPointF(s * 0.58, s * 0.25), QPointF(s * 0.58, s * 0.75), QPointF(s * 0.85, s * 0.75)});
        break;
    case 8: // flip vertical
        p.drawLine(QPointF(s * 0.15, s * 0.5), QPointF(s * 0.85, s * 0.5));
        p.setBrush(ink);
        p.drawPolygon(QPolygonF{QPointF(s * 0.25, s * 0.42), QPointF(s * 0.75, s * 0.42), QPointF(s * 0.75, s * 0.15)});
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(QPolygonF{QPointF(s * 0.25, s * 0.58), QPointF(s * 0.75, s * 0.58), QPointF(s * 0.75, s * 0.85)});
        break;
    case 9: // invert
        p.setBrush(ink);
        // drawPie() counts in sixteenths of a degree, counter-clockwise from three o'clock, so
        // starting at 90 and sweeping 180 fills the left half; the full circle is then outlined
        // over it.
        p.drawPie(QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6), 90 * 16, 180 * 16);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6));
        break;
    default: break;
    }
    (void)accent;
    return img;
}

} // namespace px
