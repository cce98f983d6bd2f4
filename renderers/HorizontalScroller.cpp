/*
 * Draws one pass of a strip moving sideways. The item's progress becomes a strip column, the strip
 * and its half-bright twin go into the content and depth pictures, the depth copies are added, and
 * the chosen style carries the result to the target. The order matters, because each step works on
 * what the one before left in the content picture. The moving styles take their phase from the
 * strip's column, so they keep no animation state of their own.
 */
#include "renderers/HorizontalScroller.h"

#include "renderers/Depth3D.h"
#include "renderers/RenderMath.h"
#include "renderers/RendererSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace px {

using namespace render;

// With W = 128, a work width of 192 and a strip of 200, m is 32. If off is 0, a non-zero leftRight
// moves the strip left from x = 128, and zero moves it right from x = -200. The limit on p is then
// 192 + 200 = 392; an offset of 64 lowers it by twice that, to 264.
HorizontalPlace horizontalPlace(int W, int workWidth, int stripW, std::uint8_t startTxt, std::uint8_t leftRight,
                                double p)
{
    HorizontalPlace h;
    h.m = nearest((workWidth - W) / 2.0);
    // Any start value other than 0 starts half a board in.
    h.off = startTxt != 0 ? nearest(W / 2.0) : 0;
    h.x = leftRight != 0 ? nearest(W - (h.off + p)) : nearest(h.off + p - stripW);
    h.ends = p > 1.5 * W + stripW - 2.0 * h.off;
    return h;
}

namespace {

// The points go in the order top left, top right, bottom left, bottom right.
void warp(PictureBox& target, const Surface& c, CornerPoints& corners, Point p, Point q, Point r, Point s)
{
    corners.set(p, q, r, s);
    PicPerspective(target, c, corners);
}

// One column of c (1 x H from row 0) at (i, y), stretched to height h when
// it differs from H; black left out unless `opaque`.
void placeColumn(Surface& dst, const Surface& c, int srcX, int i, int y, int h, int H, bool opaque)
{
    if (h <= 0)
        return;
    // The two surfaces must differ here, since copying a picture downwards onto itself row by row
    // would read rows already overwritten.
    if (h == H && &dst != &c) {
        // An unstretched column: the clipped one-pixel-wide copy, pixel by
        // pixel, black left out unless opaque.
        if (i < 0 || i >= dst.width() || srcX < 0 || srcX >= c.width())
            return;
        // Clipping the row range once spares a test per pixel, and 64 bits keep a large y from
        // overflowing. For y = -3 with H and both heights 64, j runs from 3 to 63 and fills rows 0
        // to 60.
        const std::int64_t j0 = std::max<std::int64_t>(0, -std::int64_t(y));
        const std::int64_t j1 = std::min<std::int64_t>({std::int64_t(H), std::int64_t(dst.height()) - y,
                                                        std::int64_t(c.height())});
        if (opaque) {
            for (std::int64_t j = j0; j < j1; ++j)
                dst.row(int(y + j))[i] = c.row(int(j))[srcX];
        } else {
            for (std::int64_t j = j0; j < j1; ++j) {
                const Pixel p = c.row(int(j))[srcX];
                if (p != colors::Black)
                    dst.row(int(y + j))[i] = p;
            }
        }
        return;
    }
    if (opaque)
        stretchBlt(dst, i, y, 1, h, c, srcX, 0, 1, H);
    else
        transparentBlt(dst, i, y, 1, h, c, srcX, 0, 1, H, colors::Black);
}

// The drum: the whole work picture, margins included, pressed into the board
// width along a cubic curve, ends pressed together, the middle at scale.
// Every pixel is copied (black too), so later columns cover earlier ones; a
// white text stays visible.
void drum(Surface& dst, const Surface& c, int W, int H, bool bulge)
{
    const double step = 1.0 / (1.5 * W);
    int n = 0;
    for (double t = 0; t <= 1.0; t += step) {
        ++n;
        const double u = 1 - t;
        // The curve is flat at both ends and advances one column a step in the middle. For W =
        // 128, t = 0.25 gives X = 20, so the first 48 steps share about 20 columns, while t = 0.5
        // gives 64.
        const int X = floorInt(3 * t * t * u * W + t * t * t * W);
        if (!bulge) {
            placeColumn(dst, c, n, X, 0, H, H, true);
            continue;
        }
        // A positive Y shortens the column and a negative one lengthens it, evenly about the
        // centre line. For H = 64 the ends get Y = 4 and height 56, the middle Y = -4 and height
        // 72.
        const int Y = floorInt(u * u * u * H / 15.0 - 3 * t * u * u * H / 10.0 - 3 * t * t * u * H / 10.0
                               + t * t * t * H / 15.0);
        placeColumn(dst, c, n, X, Y, H - 2 * Y, H, true);
    }
}

} // namespace

// Styles that leave black out and do not clear the box let old pixels show through, so they need a
// target cleared beforehand; the warps clear it themselves.
void drawHorizontalStyle(int style, PictureBox& target, const Surface& c, int x, int W, int H, int m,
                         CornerPoints& corners)
{
    Surface& out = target.image;
    const int Ww = c.width();
    // One full swing takes about 63 columns of strip travel.
    const double sx = std::sin(x / 10.0);
    switch (style) {
    case 0: // plain
        clearBoxUnlessCovered(target, W, H, c, m, 0);
        bitBlt(out, 0, 0, W, H, c, m, 0);
        break;
    case 1: // bob
        transparentBlt(out, 0, nearest(sx * H / 8.0), W, H, c, m, 0, W, H, colors::Black);
        break;
    case 2: { // swing
        // k enters the top and bottom edges with opposite signs, so one narrows while the other
        // widens.
        const double k = sx * H / 2.0;
        const int px = nearest(k - m), rx = nearest(-k - m);
        clearBox(target);
        warp(target, c, corners, {px, 0}, {W - px + m, 0}, {rx, H}, {W - rx + m, H});
        break;
    }
    case 3: // column wave
        for (int i = 0; i < W; ++i) {
            // One whole wave spans the board and travels with x; for H = 64 the columns shift
            // between -4 and 12 rows.
            const double y = H / 16.0 - std::sin(double(x + i) / W * TwoPi) * H / 8.0;
            placeColumn(out, c, m + i, i, nearest(y), H, H, false);
        }
        break;
    case 4: // fixed ripple
        for (int i = 0; i < W; ++i) {
            // W cancels out, leaving a wave of 32 columns on any board, with shifts from -1 to 3
            // rows.
            const double y = 1 - 2 * std::sin((double(i) / W) * (W / 16.0 * Pi));
            placeColumn(out, c, m + i, i, nearest(y), H, H, false);
        }
        break;
    case 5: { // narrow top
        // For W = 128 and m = 32 the top edge runs from -6 to 134 and the bottom from -32 to 160.
        const int px = nearest(W / 5.0 - m);
        clearBox(target);
        warp(target, c, corners, {px, 0}, {W - px, 0}, {-m, H}, {clamp16(std::int64_t(W) + m), H});
        break;
    }
    case 6: { // narrow bottom
        const int rx = nearest(W / 5.0 - m);
        clearBox(target);
        warp(target, c, corners, {-m, 0}, {W + m, 0}, {rx, H}, {W - rx, H});
        break;
    }
    case 7: { // sway
        const double k = sx * H / 2.0;
        // Both edges stay W + H wide and slide in opposite directions. As k lies within H / 2
        // either way, px stays between -H and 0, so the slanted sides never enter the board.
        const int px = nearest(k - H / 2.0), rx = nearest(-k - H / 2.0);
        clearBox(target);
        warp(target, c, corners, {px, 0}, {px + W + H, 0}, {rx, H}, {rx + W + H, H});
        break;
    }
    case 8: { // pulse
        // On a 128 x 64 board with sx = 1, zx is 16 and zy is 8, so a 192 x 64 picture is drawn at
        // 160 x 48.
        const int zx = even(nearest(sx * W / 8.0));
        const int zy = even(nearest(sx * H / 8.0));
        transparentBlt(out, zx - m, zy, Ww - 2 * zx, H - 2 * zy, c, 0, 0, Ww, H, colors::Black);
        break;
    }
    case 9: { // tilt
        const double k = sx * H / 4.0;
        const int rx = nearest(k - m);
        // The bottom edge rises as it narrows, scaled by the board's shape: with 128 x 64 and k =
        // 16, ry is 56. The cast keeps the ratio from being cut to a whole number.
        const int ry = nearest(H - k / (double(W) / H));
        clearBox(target);
        warp(target, c, corners, {-m, 0}, {W + m, 0}, {rx, ry}, {W - rx, ry});
        break;
    }
    case 10: // arch
        for (int i = 0; i < W; ++i) {
            const double y = H / 8.0 - std::sin(double(i) / W * Pi) * H / 4.0;
            placeColumn(out, c, m + i, i, nearest(y), H, H, false);
        }
        break;
    case 11: // row wave
        for (int j = 0; j < H; ++j) {
            const double u = H / 16.0 - std::sin(double(x + j) / H * ThreeHalfPi) * H / 8.0;
            transparentBlt(out, nearest(u - m), j, Ww, 1, c, 0, j, Ww, 1, colors::Black);
        }
        break;
    case 12: // squeeze wave
        for (int i = 0; i < W; ++i) {
            // Taking y off both top and bottom keeps each column centred; for H = 64 the heights
            // range from 40 to 72.
            const int y = even(nearest(H / 16.0 + std::sin(double(x + i) / W * ThreePi) * H / 8.0));
            placeColumn(out, c, m + i, i, y, H - 2 * y, H, false);
        }
        break;
    case 13: // fixed squeeze
        for (int i = 0; i < W; ++i) {
            // The top stays at row 0 and only the height varies, with v serving both as angle and
            // as size.
            const double v = H / 16.0 + std::sin(double(i) / W * ThreePi) * H / 8.0;
            placeColumn(out, c, m + i, i, 0, nearest(H - std::sin(v) * v), H, false);
        }
        break;
    case 14: // drum
        drum(out, c, W, H, false);
        break;
    case 15: // drum with bulge
        drum(out, c, W, H, true);
        break;
    default: break;
    }
}

void ShowEffectHorizantal(const RenderContext& ctx, PictureBox& target, PictureBox& work, PictureBox& content,
                          PictureBox& depth)
{
    if (!ctx.usable())
        return;
    const LstItem& item = *ctx.item;
    FramePhases& ph = *ctx.phases;
    const int W = ctx.W, H = ctx.H;
    const bool lowerHalf = ctx.kind == ItemKind::TextCH;
    const int y0 = lowerHalf ? nearest(H / 2.0) : 0;
    const int h = lowerHalf ? nearest(H / 2.0) : H;

    const int f = blinkFrameIndex(item.HorizantalSpeedCheshmak, ph.ItemFrameNo);
    const int stripW = ctx.horizontal.picture().width();
    const HorizontalPlace at =
        horizontalPlace(W, content.width(), stripW, item.StartTxt, item.HorizantalLeftRight, ph.ItemProgress);

    clearAndPlaceStrip(content, depth, ctx.horizontal, f, ctx.colorKey, at.x, y0, 0, y0, stripW, h);
    // The styles that take the board's window of the picture column by column
    // read nothing else of it.
    const int style = item.KeyHorizantal;
    // A style that reads the margins must stay off this list, or the letters there would lack
    // their depth copies.
    const bool windowOnly = style == 0 || style == 1 || style == 3 || style == 4 || style == 10 || style == 12
                            || style == 13;
    Create3DHorizantal(content, depth, work, W, H, ctx.Depth3D,
                       windowOnly ? std::pair{at.m, W} : std::pair{0, Surface::MaxSide});
    drawHorizontalStyle(item.KeyHorizantal, target, content.image, at.x, W, H, at.m, *ctx.corners);

    // The signal comes after the drawing, so the last pass still shows its picture.
    if (at.ends)
        endSignal(ph, true);
}

} // namespace px
