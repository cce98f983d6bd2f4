/*
 * Edits a picture in memory through two surfaces: a committed one and a working one that is
 * rebuilt from it. Pointer positions in picture pixels go through mouseDown, mouseMove and
 * mouseUp; a move resets the working surface and draws the stroke afresh, and a release normally
 * copies the result back and pushes it to the undo ring. A floating selection works alike:
 * ShowPicSelect redraws it over the committed picture and dropSelection makes it permanent. Free
 * functions draw the shapes, the palette and the magnified view, and map key codes to the commands
 * that key() runs. open() comes first, since it fills both surfaces, the palette and the scroll
 * axes.
 */
#include "painter/PaintDocument.h"

#include "platform/System.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace px {

namespace {

// Pointer positions may lie far outside the picture while a button is held;
// they are kept within a range that no pointer reaches, so that a shape
// dragged wildly costs no more than a large one.
constexpr double PositionLimit = 4.0 * Surface::MaxSide;

int nearestInt(double v)
{
    // Only NaN differs from itself. It would pass through the clamp unchanged, and converting it
    // to int is undefined, so it becomes 0 here.
    if (!(v == v))
        return 0;
    // The clamp comes before the cast because a double outside the range of int has no defined
    // conversion. In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and
    // 3.5 gives 4.
    return int(std::nearbyint(std::clamp(v, -PositionLimit, PositionLimit)));
}

int floorInt(double v)
{
    if (!(v == v))
        return 0;
    // Rounds down rather than toward zero, so -0.5 gives -1 and a pointer just left of the picture
    // is not taken for column 0.
    return int(std::floor(std::clamp(v, -PositionLimit, PositionLimit)));
}

void plot4(Surface& dst, int cx, int cy, std::int64_t x, std::int64_t y, Pixel p)
{
    // The sums are 64-bit so that a far centre plus a large radius cannot overflow before the
    // bounds test. When x or y is 0 the mirrored points coincide and the same pixel is simply
    // written again.
    const std::int64_t xs[2] = {cx + x, cx - x};
    const std::int64_t ys[2] = {cy + y, cy - y};
    for (std::int64_t xx : xs)
        for (std::int64_t yy : ys)
            if (xx >= 0 && yy >= 0 && xx < dst.width() && yy < dst.height())
                dst.setPixel(int(xx), int(yy), p);
}

} // namespace

PaintKey paintKeyFor(int keyCode, bool shift, bool ctrl, bool alt)
{
    // The modifiers must match exactly: the plain keys need all three released and the letters
    // need Ctrl alone, so any combination with Shift or Alt ends as None.
    if (!shift && !ctrl && !alt) {
        switch (keyCode) {
        case 13: return PaintKey::Drop;
        case 27: return PaintKey::Escape;
        case 37: return PaintKey::NudgeLeft;
        case 38: return PaintKey::NudgeUp;
        case 39: return PaintKey::NudgeRight;
        case 40: return PaintKey::NudgeDown;
        case 46: return PaintKey::Discard;
        case 187: return PaintKey::ZoomIn;
        case 189: return PaintKey::ZoomOut;
        default: return PaintKey::None;
        }
    }
    if (ctrl && !shift && !alt) {
        switch (keyCode) {
        case 'A': return PaintKey::SelectAll;
        case 'C': return PaintKey::Copy;
        case 'I': return PaintKey::Invert;
        case 'V': return PaintKey::Paste;
        case 'X': return PaintKey::Cut;
        case 'Y': return PaintKey::Redo;
        case 'Z': return PaintKey::Undo;
        default: return PaintKey::None;
        }
    }
    return PaintKey::None;
}

int fitZoom(int w, int h)
{
    // z only goes down, first until the width fits and then until the height does, so the result
    // satisfies both. For 200 x 100, 5 * 200 = 1000 exceeds 802 but 4 * 200 = 800 fits, and 4 *
    // 100 = 400 is within 493, giving 4. A picture too large even at 3 still gets 3 and is
    // scrolled.
    int z = 5;
    while (z > 0 && std::int64_t(z) * w > PaintView::Width)
        --z;
    while (z > 0 && std::int64_t(z) * h > PaintView::Height)
        --z;
    return std::max(z, 3);
}

// Walks the pixels of `out` and looks up the picture pixel behind each one, so the cost follows
// the view's size and not the magnified picture's. Pixels of `out` beyond the picture are left as
// they were; the caller has to paint the background first.
void renderZoomed(const Surface& pic, int zoom, int x0, int y0, Surface& out)
{
    if (zoom < 1 || pic.isNull())
        return;
    const std::int64_t zw = std::int64_t(pic.width()) * zoom;
    const std::int64_t zh = std::int64_t(pic.height()) * zoom;
    const bool grid = zoom >= 3;
    for (int oy = 0; oy < out.height(); ++oy) {
        const std::int64_t my = std::int64_t(y0) + oy;
        if (my < 0 || my >= zh)
            continue;
        Pixel* dst = out.row(oy);
        // The first row and first column of each magnified cell belong to the grid, so at zoom 5 a
        // picture pixel shows as 4 x 4. A grid row needs no source row and is finished here.
        if (grid && my % zoom == 0) {
            for (int ox = 0; ox < out.width(); ++ox) {
                const std::int64_t mx = std::int64_t(x0) + ox;
                if (mx >= 0 && mx < zw)
                    dst[ox] = PaintView::GridColor;
            }
            continue;
        }
        const Pixel* src = pic.row(int(my / zoom));
        for (int ox = 0; ox < out.width(); ++ox) {
            const std::int64_t mx = std::int64_t(x0) + ox;
            if (mx < 0 || mx >= zw)
                continue;
            // At zoom 5, mx = 12 has remainder 2 and shows source column 2, while mx = 10 has
            // remainder 0 and is a grid line.
            dst[ox] = (grid && mx % zoom == 0) ? PaintView::GridColor : src[mx / zoom];
        }
    }
}

Pixel ledLevels(Pixel p)
{
    return makePixel(level4(pixelRed(p)), level4(pixelGreen(p)), level4(pixelBlue(p)));
}

Surface paintPalette(int colorCount)
{
    const int n = PaintView::PaletteSide;
    Surface s(n, n);
    if (colorCount == 1) {
        for (int y = 0; y < n; ++y)
            s.fillRect(0, y, n, 1, makePixel(4 * y, 0, 0));
        return s;
    }
    // Hues across; from black at the top through the full colour to white.
    for (int x = 0; x < n; ++x) {
        // The hue runs from 0 to just under 6, and its whole part picks one of six ramps between
        // neighbouring full colours. With n = 64, x = 16 gives 1.5: sector 1, f = 0.5, so r = 0.5
        // and g = 1. The last column, 63, gives about 5.9 and lands in the default case.
        const double hue = 6.0 * x / n;
        const int sector = int(hue);
        const double f = hue - sector;
        double r = 0, g = 0, b = 0;
        switch (sector) {
        case 0: r = 1; g = f; break;
        case 1: r = 1 - f; g = 1; break;
        case 2: g = 1; b = f; break;
        case 3: g = 1 - f; b = 1; break;
        case 4: r = f; b = 1; break;
        default: r = 1; b = 1 - f; break;
        }
        for (int y = 0; y < n; ++y) {
            double k, white;
            // The upper half scales the hue up from black and the lower half blends it toward
            // white. Dividing by n / 2 - 1 = 31 makes the ends exact: row 0 is black, rows 31 and
            // 32 are both the full colour, and row 63 is white.
            if (y < n / 2) {
                k = double(y) / (n / 2 - 1);
                white = 0;
            } else {
                k = 1;
                white = double(y - n / 2) / (n / 2 - 1);
            }
            auto ch = [&](double c) { return int(std::lround(255 * (c * k * (1 - white) + white))); };
            s.setPixel(x, y, makePixel(ch(r), ch(g), ch(b)));
        }
    }
    return s;
}

void drawEllipseOutline(Surface& dst, int cx, int cy, int rx, int ry, Pixel p)
{
    if (rx < 0 || ry < 0 || dst.isNull())
        return;
    // With one semi-axis 0 these end points give a horizontal or vertical line, and with both 0 a
    // single point. The stepping below relies on both being positive.
    if (ry == 0 || rx == 0) {
        drawLine(dst, cx - rx, cy - ry, cx + rx, cy + ry, p, true);
        return;
    }
    // Midpoint ellipse, one quadrant mirrored four ways.
    const double rx2 = double(rx) * rx, ry2 = double(ry) * ry;
    // px and py hold 2 * ry2 * x and 2 * rx2 * y and are updated by addition as x and y step. d1
    // is the ellipse equation at the midpoint between the two candidate pixels: negative means the
    // midpoint is inside, so y stays. For rx = 2, ry = 1, d1 starts at -2 and the quadrant's
    // points are (0,1), (1,1) and (2,0).
    std::int64_t x = 0, y = ry;
    double px = 0, py = 2 * rx2 * y;
    double d1 = ry2 - rx2 * ry + 0.25 * rx2;
    plot4(dst, cx, cy, x, y, p);
    while (px < py) {
        ++x;
        px += 2 * ry2;
        if (d1 < 0) {
            d1 += ry2 + px;
        } else {
            --y;
            py -= 2 * rx2;
            d1 += ry2 + px - py;
        }
        plot4(dst, cx, cy, x, y, p);
    }
    // From here the outline is steeper than 45 degrees, so y takes the unit steps and x moves only
    // when needed. The decision value is computed anew because it now tests the midpoint (x + 0.5,
    // y - 1); a positive value means outside, so x stays.
    double d2 = ry2 * (x + 0.5) * (x + 0.5) + rx2 * double(y - 1) * double(y - 1) - rx2 * ry2;
    while (y > 0) {
        --y;
        py -= 2 * rx2;
        if (d2 > 0) {
            d2 += rx2 - py;
        } else {
            ++x;
            px += 2 * ry2;
            d2 += rx2 - py + px;
        }
        plot4(dst, cx, cy, x, y, p);
    }
}

void drawPaintCurve(Surface& dst, Point p0, Point p1, Point p2, Pixel p)
{
    for (double t = 0; t <= 1; t += 0.001) {
        const double u = 1 - t;
        // c and d both weigh p2, so at t = 0.5 the weights are 1/8 for p0, 3/8 for p1 and 1/2 for
        // p2. When p1 equals p2, as during the first drag of the curve tool, the curve is a
        // straight line.
        const double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
        const double x = a * p0.x + b * p1.x + c * p2.x + d * p2.x;
        const double y = a * p0.y + b * p1.y + c * p2.y + d * p2.y;
        dst.setPixel(nearestInt(x), nearestInt(y), p);
    }
}

// --- the document ---------------------------------------------------------

PaintDocument::PaintDocument(PaintSession& session, Surface& clipboard, int colorCount)
    : session_(session)
    , clipboard_(clipboard)
    , colorCount_(colorCount)
{
}

void PaintDocument::open(const Surface& picture)
{
    // A null picture is replaced by an 8 x 8 one, so the zoom, layout and tools have something to
    // work on.
    committed_ = picture.isNull() ? Surface(8, 8) : picture;
    working_ = committed_;
    // The order matters: layoutView multiplies the committed size by zoom_, and the cleared axes
    // make the view start at the top left. session_ is not touched, so the tool and the curve
    // points carry over.
    zoom_ = fitZoom(committed_.width(), committed_.height());
    h_ = ScrollAxis{};
    v_ = ScrollAxis{};
    layoutView();
    undo_.reset(committed_);
    palette_ = paintPalette(colorCount_);
    marker_ = {};
    swatch_ = makePixel(255, 0, 0);
    strokeActive_ = false;
    sel_ = FloatingSelection{};
    frame_ = SelectFrame{};
    opaque_ = false;
    dragging_ = false;
}

// --- view -------------------------------------------------------------------

void PaintDocument::layoutView()
{
    // A magnified size above the view gets a scroll range, and the offset is the negated value;
    // otherwise the picture is centred. Width 200 at zoom 5 is 1000, so max is 198; at zoom 3 it
    // is 600 and the offset is (802 - 600) / 2 = 101. Clamping the old value keeps it valid when
    // zooming out shrinks the range.
    auto axis = [](ScrollAxis& a, std::int64_t size, int view, int large) {
        if (size > view) {
            a.enabled = true;
            a.max = int(std::min<std::int64_t>(size - view, 1 << 30));
            a.largeStep = large;
            a.value = std::clamp(a.value, 0, a.max);
            a.offset = -a.value;
        } else {
            a.enabled = false;
            a.max = 0;
            a.value = 0;
            a.offset = int((view - size) / 2);
        }
    };
    axis(h_, std::int64_t(committed_.width()) * zoom_, PaintView::Width, PaintView::LargeStepH);
    axis(v_, std::int64_t(committed_.height()) * zoom_, PaintView::Height, PaintView::LargeStepV);
}

void PaintDocument::ZoomInc()
{
    if (zoom_ < PaintView::MaxZoom)
        ++zoom_;
    // The scroll value is kept in magnified pixels, not as a picture position: 100 is column 20 at
    // zoom 5 but about 16.7 at zoom 6.
    layoutView();
    ShowPicSelect();
}

void PaintDocument::ZoomDec()
{
    if (zoom_ > PaintView::MinZoom)
        --zoom_;
    layoutView();
    ShowPicSelect();
}

void PaintDocument::setScroll(int hValue, int vValue)
{
    // An axis without a scroll range ignores the request, which keeps the centring offset set by
    // layoutView.
    if (h_.enabled) {
        h_.value = std::clamp(hValue, 0, h_.max);
        h_.offset = -h_.value;
    }
    if (v_.enabled) {
        v_.value = std::clamp(vValue, 0, v_.max);
        v_.offset = -v_.value;
    }
}

bool PaintDocument::onPicture(double vx, double vy) const
{
    // Left and top edges count as inside, right and bottom ones do not, so an accepted point maps
    // to a pixel that exists.
    return vx >= h_.offset && vy >= v_.offset && vx < h_.offset + double(committed_.width()) * zoom_
           && vy < v_.offset + double(committed_.height()) * zoom_;
}

// --- undo -------------------------------------------------------------------

void PaintDocument::CreateUndoRedo()
{
    // Stores the picture as it stands after a change, so committed_ must be up to date before the
    // call. Within this class mouseUp is the caller; cuts, flips, inversions and dropped
    // selections change committed_ without a push.
    undo_.push(committed_);
}

bool PaintDocument::Undo()
{
    if (!undo_.undo(committed_)) {
        beep();
        return false;
    }
    // Needed even though ShowPicSelect resets the working picture too, because that returns at
    // once when nothing floats.
    working_ = committed_;
    // A floating selection stays in view over the restored picture.
    ShowPicSelect();
    return true;
}

bool PaintDocument::Redo()
{
    if (!undo_.redo(committed_)) {
        beep();
        return false;
    }
    working_ = committed_;
    ShowPicSelect();
    return true;
}

// --- palette ------------------------------------------------------------------

void PaintDocument::pickColor(int x, int y)
{
    const int n = PaintView::PaletteSide, m = PaintView::MarkerSide;
    // The marker's corner is set 5 back to centre its 10-pixel square on the click, then kept
    // inside the palette: a click at x = 62 gives 57, limited to 54. The colour is still read at
    // 62, since the clicked point is clamped separately.
    marker_ = {std::clamp(x - 5, 0, n - m), std::clamp(y - 5, 0, n - m)};
    swatch_ = ledLevels(palette_.pixel(std::clamp(x, 0, n - 1), std::clamp(y, 0, n - 1)));
}

// --- tools and strokes ----------------------------------------------------------

void PaintDocument::chooseTool(PaintTool t)
{
    session_.ToolIndex = t;
    // Choosing any tool, the curve tool included, abandons a curve whose end points were placed
    // but not yet bent.
    session_.CurvePhase = false;
    if (t == PaintTool::Text) {
        // What was floating is committed before typeText runs, so it stays in the picture even if
        // no text comes back.
        dropSelection();
        if (typeText)
            if (std::optional<Surface> text = typeText())
                placeText(*text);
        session_.ToolIndex = PaintTool::Select;
    }
}

void PaintDocument::mouseDown(double x, double y, MouseButton b)
{
    strokeActive_ = true;
    PressX_ = nearestInt(x);
    PressY_ = nearestInt(y);
    // The right button draws in black, the colour a lifted area leaves behind; any other button
    // draws in the swatch colour.
    PenColor_ = b == MouseButton::Right ? colors::Black : swatch_;
    // Must happen before the stroke starts. The first move resets the working picture to the
    // committed one, and a selection not yet committed would vanish from it.
    if (sel_.shown)
        dropSelection();
    // Gives mouseUp a valid curve point when the button is released without a move.
    lastMove_ = {PressX_, PressY_};
    switch (session_.ToolIndex) {
    case PaintTool::Pencil: working_.setPixel(floorInt(x), floorInt(y), PenColor_); break;
    case PaintTool::Fill: PicFill(floorInt(x), floorInt(y)); break;
    case PaintTool::Curve:
        // On the second press the bend point keeps its earlier value until the pointer moves, so a
        // click without a drag finishes the curve as a straight line.
        if (session_.CurvePhase)
            lastMove_ = session_.CurveP1;
        else
            session_.CurveP0 = session_.CurveP1 = session_.CurveP2 = lastMove_;
        break;
    default: break;
    }
}

void PaintDocument::drawCurve()
{
    drawPaintCurve(working_, session_.CurveP0, session_.CurveP1, session_.CurveP2, PenColor_);
}

void PaintDocument::drawStroke(int x, int y)
{
    // Expects the working picture to equal the committed one, as mouseMove arranges. Cases that
    // draw only into working_ are previews, wiped by the next move; pencil and spray also commit,
    // so their marks add up along the drag.
    switch (session_.ToolIndex) {
    case PaintTool::Pencil:
        drawLine(working_, PressX_, PressY_, x, y, PenColor_, true);
        // The end of this segment becomes the start of the next, which joins the moves into one
        // unbroken line. Without the commit below, the next reset would erase the segment.
        PressX_ = x;
        PressY_ = y;
        committed_ = working_;
        break;
    case PaintTool::Line: drawLine(working_, PressX_, PressY_, x, y, PenColor_, true); break;
    case PaintTool::Curve:
        // The first drag sets both ends and the second moves only the bend point. lastMove_
        // remembers the position for mouseUp, which ends the curve there and not at the release
        // position.
        if (!session_.CurvePhase) {
            session_.CurveP0 = {PressX_, PressY_};
            session_.CurveP2 = {x, y};
        }
        session_.CurveP1 = {x, y};
        lastMove_ = {x, y};
        drawCurve();
        break;
    case PaintTool::Ellipse: {
        // The centre is the middle of the drag in whole pixels: a press at 10 and a pointer at 20
        // give cx = 15 and dx = 5. A drag with no width draws nothing, while one with no height
        // draws a flat line.
        const int cx = std::abs(PressX_ + x) / 2;
        const int cy = std::abs(PressY_ + y) / 2;
        const int dx = std::abs(x - cx), dy = std::abs(y - cy);
        if (dx != 0)
            drawEllipseOutline(working_, cx, cy, dx, dy, PenColor_);
        break;
    }
    case PaintTool::Rectangle:
        // The extra 1 includes both corner pixels: from 3 to 7 is 5 columns.
        drawRect(working_, std::min(PressX_, x), std::min(PressY_, y), std::abs(x - PressX_) + 1,
                 std::abs(y - PressY_) + 1, PenColor_);
        break;
    case PaintTool::Select:
        // Here the far edge is left out, unlike the rectangle tool: from 3 to 7 is 4 columns, 3 to
        // 6. PicSelectAll counts on this. Only the frame changes; nothing is drawn.
        frame_ = SelectFrame{true, double(std::min(PressX_, x)), double(std::min(PressY_, y)),
                             double(std::abs(x - PressX_)), double(std::abs(y - PressY_))};
        break;
    case PaintTool::Spray: {
        int n = 0;
        // Steps of 0.2 radians give 32 dots once round the circle. The two random factors are
        // independent, so a dot falls anywhere up to 5 pixels away on each axis; without a
        // generator both are 0.5.
        for (double a = 0; a <= 6.283 && n < 64; a += 0.2, ++n) {
            const double r1 = session_.random ? session_.random() : 0.5;
            const double r2 = session_.random ? session_.random() : 0.5;
            working_.setPixel(nearestInt(x + 5 * r1 * std::cos(a)), nearestInt(y - 5 * r2 * std::sin(a)),
                              PenColor_);
        }
        committed_ = working_;
        break;
    }
    case PaintTool::Fill:
    case PaintTool::Text: break;
    }
}

void PaintDocument::mouseMove(double x, double y)
{
    if (!strokeActive_)
        return;
    // Wipes the preview of the previous move, so that a dragged shape shows once and not as a
    // trail.
    resetWorking();
    drawStroke(floorInt(x), floorInt(y));
}

void PaintDocument::mouseUp(double x, double y, MouseButton)
{
    if (!strokeActive_)
        return;
    const int xi = floorInt(x), yi = floorInt(y);
    if (session_.ToolIndex == PaintTool::Pencil) {
        working_.setPixel(xi, yi, PenColor_);
    } else if (session_.ToolIndex == PaintTool::Curve) {
        resetWorking();
        session_.CurveP1 = lastMove_;
        if (!session_.CurvePhase) {
            // The first drag places the end points and is shown, not kept.
            session_.CurveP2 = lastMove_;
            // The first release ends the stroke early: the straight preview stays in working_
            // only, and neither committed_ nor the undo ring sees it.
            session_.CurvePhase = true;
            drawCurve();
            strokeActive_ = false;
            return;
        }
        session_.CurvePhase = false;
        drawCurve();
    }
    // Line, ellipse and rectangle are not redrawn for the release position; what the last move
    // drew is what is kept.
    committed_ = working_;
    // The push comes before the lift below, so the ring receives the picture without the black
    // hole.
    CreateUndoRedo();
    strokeActive_ = false;
    // A drag without width or height lifts nothing. After a lift the working picture needs no
    // redraw, since the floating pixels over the black hole look just as before.
    if (session_.ToolIndex == PaintTool::Select && frame_.shown && frame_.w >= 1 && frame_.h >= 1) {
        // Lift the area into a floating selection, leaving black behind.
        const int l = int(frame_.x), t = int(frame_.y), w = int(frame_.w), h = int(frame_.h);
        sel_.pixels = Surface(w, h);
        bitBlt(sel_.pixels, 0, 0, w, h, committed_, l, t);
        committed_.fillRect(l, t, w, h, colors::Black);
        sel_.left = l;
        sel_.top = t;
        sel_.shown = true;
    }
}

void PaintDocument::PicFill(int x, int y)
{
    // Takes PenColor_ as the last mouseDown set it and changes only the working picture; the fill
    // is kept once mouseUp commits it.
    floodFillSurface(working_, x, y, PenColor_);
}

// --- selection -------------------------------------------------------------------

bool PaintDocument::hitsSelection(double x, double y) const
{
    return sel_.shown && x >= sel_.left && y >= sel_.top && x < sel_.left + sel_.width()
           && y < sel_.top + sel_.height();
}

void PaintDocument::setOpaque(bool keepBackground)
{
    opaque_ = keepBackground;
    ShowPicSelect();
}

void PaintDocument::ShowPicSelect()
{
    if (!sel_.shown)
        return;
    // Starting from the committed picture removes the selection from its old place, so this can be
    // called after every move, flip or change of mode.
    resetWorking();
    const int w = sel_.width(), h = sel_.height();
    // The stored position may be fractional after a paste, so it is rounded for drawing while the
    // frame keeps the exact value.
    const int x = nearestInt(sel_.left), y = nearestInt(sel_.top);
    // In the see-through mode black is the key colour: black pixels of the selection let the
    // picture beneath show.
    if (opaque_)
        bitBlt(working_, x, y, w, h, sel_.pixels, 0, 0);
    else
        transparentBlt(working_, x, y, w, h, sel_.pixels, 0, 0, w, h, colors::Black);
    frame_ = SelectFrame{true, sel_.left, sel_.top, double(w), double(h)};
}

void PaintDocument::dropSelection()
{
    if (!sel_.shown)
        return;
    // Takes over the working picture as a whole, so any change to the selection must have been
    // followed by ShowPicSelect, or the old state would be committed.
    committed_ = working_;
    sel_.shown = false;
    frame_.shown = false;
    dragging_ = false;
}

void PaintDocument::discardSelection()
{
    if (!sel_.shown)
        return;
    sel_.shown = false;
    frame_.shown = false;
    dragging_ = false;
    // The committed picture already has the black area left by a lift, so resetting to it makes
    // the discarded part disappear for good.
    resetWorking();
}

void PaintDocument::nudge(int dx, int dy)
{
    if (!sel_.shown)
        return;
    // Adds whole pixels, so a fractional position from a paste keeps its fraction.
    sel_.left += dx;
    sel_.top += dy;
    ShowPicSelect();
}

void PaintDocument::selectionMouseDown(double x, double y)
{
    if (!sel_.shown)
        return;
    // Keeps where inside the selection the pointer took hold, so it does not jump to the pointer.
    // With left = 10, a grab at 12.4 stores 2, and a move to 20.4 puts left at 18. Whether the
    // pointer is on the selection is not tested here; hitsSelection answers that.
    grabX_ = nearestInt(x - sel_.left);
    grabY_ = nearestInt(y - sel_.top);
    dragging_ = true;
}

void PaintDocument::selectionMouseMove(double x, double y)
{
    if (!dragging_ || !sel_.shown)
        return;
    sel_.left = nearestInt(x - grabX_);
    sel_.top = nearestInt(y - grabY_);
    ShowPicSelect();
}

void PaintDocument::selectionMouseUp(MouseButton b)
{
    dragging_ = false;
    // Releasing the right button fixes the selection in the picture; with any other button it goes
    // on floating.
    if (b == MouseButton::Right)
        dropSelection();
}

// --- clipboard and transforms ------------------------------------------------------

Surface& PaintDocument::clipboard()
{
    // The default is stored in the shared clipboard itself, so after a first paste its other users
    // find a 44 x 26 picture there too.
    if (clipboard_.isNull())
        clipboard_ = Surface(44, 26);
    return clipboard_;
}

void PaintDocument::placeSelection(Surface pixels, bool keepFractionY)
{
    // Commits the previous selection before sel_ is overwritten; otherwise its pixels would be
    // lost. `pixels` is held by value, so this cannot affect it.
    dropSelection();
    const int w = pixels.width(), h = pixels.height();
    const double W = committed_.width(), H = committed_.height();
    // On a scrolled axis the selection goes to the visible edge, otherwise to the middle of the
    // picture. A scroll value of 198 at zoom 5 gives 39.6. The result is negative when the pixels
    // are larger than the picture.
    const double x = h_.enabled ? double(-h_.offset) / zoom_ : (W - w) / 2;
    double y = v_.enabled ? double(-v_.offset) / zoom_ : (H - h) / 2;
    // Only y is rounded, and only on request: a height of 10 in a picture of 33 gives 11.5, stored
    // as 12 or left as 11.5 for text.
    if (!keepFractionY)
        y = std::nearbyint(y);
    sel_.pixels = std::move(pixels);
    sel_.left = x;
    sel_.top = y;
    sel_.shown = true;
    ShowPicSelect();
}

void PaintDocument::PicCut()
{
    // The lift has already blackened the area in the committed picture, so cutting a selection
    // only has to stop showing it. Without a selection the whole picture is taken and blackened.
    if (sel_.shown) {
        clipboard_ = sel_.pixels;
        sel_.shown = false;
        frame_.shown = false;
        dragging_ = false;
        resetWorking();
        return;
    }
    clipboard_ = committed_;
    committed_.fill(colors::Black);
    resetWorking();
}

void PaintDocument::PicCopy()
{
    if (sel_.shown) {
        clipboard_ = sel_.pixels;
        // Copying also ends the floating state: the selection is written into the picture where it
        // stands.
        dropSelection();
        return;
    }
    clipboard_ = committed_;
}

void PaintDocument::PicPast()
{
    placeSelection(clipboard(), false);
}

void PaintDocument::PicShowLogo(const Surface& logo)
{
    placeSelection(logo, false);
}

bool PaintDocument::placeText(const Surface& rendered)
{
    const int w = rendered.width(), h = rendered.height();
    // The box starts inside out, so the first lit pixel sets all four sides, and right still being
    // -1 means nothing was lit. Lit columns 3 to 9 give a width of 9 - 3 + 1 = 7.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const Pixel* r = rendered.row(y);
        for (int x = 0; x < w; ++x)
            if (pixelRgb(r[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return false;
    Surface lit(right - left + 1, bottom - top + 1);
    bitBlt(lit, 0, 0, lit.width(), lit.height(), rendered, left, top);
    placeSelection(std::move(lit), true);
    return true;
}

void PaintDocument::PicSelectAll()
{
    // Plays a full select drag through the mouse methods, so the lift and the undo push happen
    // just as by hand. The end point (W, H) lies one past the last pixel, which yields a frame of
    // exactly W x H. Afterwards the committed picture is black and all of it floats.
    chooseTool(PaintTool::Select);
    const int W = committed_.width(), H = committed_.height();
    mouseDown(0, 0, MouseButton::None);
    mouseMove(W, H);
    mouseUp(W, H, MouseButton::None);
}

namespace {

Surface mirrored(const Surface& s, bool leftRight)
{
    const int w = s.width(), h = s.height();
    // Writes to a new surface because reversing in place would overwrite pixels still to be read;
    // callers can therefore assign the result back to its source.
    Surface out(w, h);
    for (int y = 0; y < h; ++y) {
        const Pixel* src = s.row(leftRight ? y : h - 1 - y);
        Pixel* dst = out.row(y);
        for (int x = 0; x < w; ++x)
            dst[x] = src[leftRight ? w - 1 - x : x];
    }
    return out;
}

} // namespace

void PaintDocument::FlipHorizantal()
{
    // Only the floating pixels are mirrored; their position and the picture beneath stay the same.
    if (sel_.shown) {
        sel_.pixels = mirrored(sel_.pixels, true);
        ShowPicSelect();
        return;
    }
    committed_ = mirrored(committed_, true);
    resetWorking();
}

void PaintDocument::FlipVertical()
{
    if (sel_.shown) {
        sel_.pixels = mirrored(sel_.pixels, false);
        ShowPicSelect();
        return;
    }
    committed_ = mirrored(committed_, false);
    resetWorking();
}

void PaintDocument::PicInvert()
{
    // Only the planes the board has are complemented.
    Pixel mask = 0;
    // XOR with 255 turns a byte v into 255 - v, and planes outside the mask stay unchanged. With
    // two planes (200, 10, 7) becomes (55, 245, 7); a second inversion restores it.
    if (colorCount_ >= 1)
        mask |= makePixel(255, 0, 0);
    if (colorCount_ >= 2)
        mask |= makePixel(0, 255, 0);
    if (colorCount_ >= 3)
        mask |= makePixel(0, 0, 255);
    Surface& s = sel_.shown ? sel_.pixels : committed_;
    Pixel* p = s.data();
    // Treats the pixels as one run of width times height, which requires rows to be stored without
    // gaps.
    const std::size_t n = s.isNull() ? 0 : std::size_t(s.width()) * std::size_t(s.height());
    for (std::size_t i = 0; i < n; ++i)
        p[i] ^= mask;
    // Inversion also changes what is see-through: black areas of the selection become visible, and
    // on three planes white ones turn black and vanish unless opaque_ is set.
    if (sel_.shown)
        ShowPicSelect();
    else
        resetWorking();
}

// --- keys ---------------------------------------------------------------------------

bool PaintDocument::key(PaintKey k)
{
    switch (k) {
    case PaintKey::None: break;
    case PaintKey::Drop: dropSelection(); break;
    case PaintKey::Escape:
        // Escape asks to close only when nothing floats, so with a selection it takes a second
        // press to leave the editor.
        if (!sel_.shown)
            return true;
        dropSelection();
        break;
    case PaintKey::NudgeLeft: nudge(-1, 0); break;
    case PaintKey::NudgeRight: nudge(1, 0); break;
    case PaintKey::NudgeUp: nudge(0, -1); break;
    case PaintKey::NudgeDown: nudge(0, 1); break;
    case PaintKey::Discard: discardSelection(); break;
    case PaintKey::ZoomIn: ZoomInc(); break;
    case PaintKey::ZoomOut: ZoomDec(); break;
    case PaintKey::SelectAll: PicSelectAll(); break;
    case PaintKey::Copy: PicCopy(); break;
    case PaintKey::Invert: PicInvert(); break;
    case PaintKey::Paste: PicPast(); break;
    case PaintKey::Cut: PicCut(); break;
    case PaintKey::Redo: Redo(); break;
    case PaintKey::Undo: Undo(); break;
    }
    return false;
}

} // namespace px
