/*
 * Turns the background phase into one frame of a tall picture strip and paints that frame on the
 * board layer. ShowBackground asks backgroundWindowIndex for the frame number, stops on -1, and
 * then either draws a fan of rays turned by that number or cuts the frame into the window box and
 * places it from there. The window's height sets the frame height, so strip and window must be
 * sized beforehand, as Load_PicBackground does. The phase comes in with the input; no counter is
 * kept here.
 */
#include "layers/BackgroundLayer.h"

#include "foundation/Numeric.h"

#include <array>
#include <cmath>

namespace px {

namespace {

int nearest(double v)
{
    return int(toInt32Clamped(v));
}

// Transparent copy with black left out.
void put(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh)
{
    transparentBlt(dst, dx, dy, dw, dh, src, sx, sy, sw, sh, colors::Black);
}

void putNatural(Surface& dst, int dx, int dy, const Surface& src, int sx, int sy, int w, int h)
{
    put(dst, dx, dy, w, h, src, sx, sy, w, h);
}

// A line two pixels wide from (x0, y0) to (x1, y1), in fractional pixel
// coordinates, clipped to the surface.
void wideLine(Surface& dst, double x0, double y0, double x1, double y1, Pixel p)
{
    const double dx = x1 - x0, dy = y1 - y0;
    const double len = std::max(std::fabs(dx), std::fabs(dy));
    // Stepping along the longer axis moves at most one pixel at a time, so the line has no gaps. A
    // line of no length gives 0 steps and draws one block.
    const int steps = int(std::ceil(len));
    for (int s = 0; s <= steps; ++s) {
        const double t = steps == 0 ? 0.0 : double(s) / steps;
        // The half-pixel shift centres the 2 x 2 block on the point: 10.0 gives columns 9 and 10.
        const int x = int(std::floor(x0 + dx * t - 0.5));
        const int y = int(std::floor(y0 + dy * t - 0.5));
        dst.setPixel(x, y, p);
        dst.setPixel(x + 1, y, p);
        dst.setPixel(x, y + 1, p);
        dst.setPixel(x + 1, y + 1, p);
    }
}

void drawRays(const BackgroundInput& in, int index, Surface& layer)
{
    constexpr double Step = 0.2094;
    constexpr double Turn = 6.28318;
    layer.fill(colors::Black);
    const double a0 = index / 100.0;
    // Draws 31 rays, r = 0 to 30: 30 * 0.2094 = 6.282 is still within Turn, 31 * 0.2094 is not.
    // The last ray falls almost on the first.
    for (int r = 0;; ++r) {
        const double a = a0 + r * Step;
        if (a > a0 + Turn)
            break;
        wideLine(layer, in.W * std::cos(a), in.W * std::sin(a), 0.0, in.H / 2.0, rayColor(in.color, in.mainBoard, r));
    }
}

} // namespace

// Numbers 1 to 58 all have a method here. The higher ones listed have no row in the strip table,
// so Load_PicBackground brings no picture for them.
BackgroundMethod backgroundMethod(int k)
{
    using M = BackgroundMethod;
    switch (k) {
    case 1: case 2: case 3: case 7: case 10: case 20: case 21: case 24: case 28: case 29: case 33: case 47:
    case 50: case 56: case 64: case 65:
        return M::BottomRow;
    case 11: case 12: case 13: case 16: case 23:
        return M::MiddleRow;
    case 8:
        return M::TopCentred;
    case 6:
        return M::BottomCentred;
    case 35: case 57: case 58:
        return M::Centred;
    case 9: case 18: case 19: case 25: case 32: case 34: case 37: case 38: case 43: case 44: case 48: case 49:
    case 54: case 55: case 72:
        return M::FullHeight;
    case 5: case 14: case 15: case 22: case 39: case 40: case 41: case 42: case 45: case 46: case 51: case 53:
    case 66: case 67: case 68: case 69: case 70: case 74: case 80:
        return M::Band;
    case 17: case 36: case 52:
        return M::Square;
    case 26: case 27:
        return M::Crop;
    case 30:
        return M::Copy;
    case 31:
        return M::Column;
    case 4:
        return M::Rays;
    default:
        return M::None;
    }
}

Pixel rayColor(int color, int mainBoard, int ray)
{
    static constexpr std::array<Pixel, 5> Cycle = {makePixel(255, 0, 0), makePixel(0, 0, 255), makePixel(0, 255, 255),
                                                   makePixel(0, 255, 0), makePixel(255, 0, 255)};
    Pixel p = colors::Black;
    switch (color) {
    case 1: p = makePixel(255, 0, 0); break;
    case 2: p = makePixel(0, 255, 0); break;
    case 3: p = makePixel(0, 0, 255); break;
    // Ray 7 takes entry 7 % 5 = 2, which is (0, 255, 255).
    case 4: p = makePixel(255, 255, 0); break;
    case 5: p = makePixel(255, 0, 255); break;
    case 6: p = makePixel(0, 255, 255); break;
    case 7: p = makePixel(255, 255, 255); break;
    case 8: p = Cycle[std::size_t(ray % int(Cycle.size()))]; break;
    default: break;
    }
    // Other boards get a third of each channel, so 255 becomes 85.
    if (mainBoard != 5)
        p = makePixel(pixelRed(p) / 3, pixelGreen(p) / 3, pixelBlue(p) / 3);
    return p;
}

int backgroundWindowIndex(int stripHeight, int windowHeight, double phase, int reverse)
{
    if (stripHeight <= 0 || windowHeight <= 0)
        return -1;
    const double ratio = double(stripHeight) / windowHeight;
    const std::int64_t n = toWhole(ratio);
    if (n <= 0)
        return -1;
    // Two phase units show one window: with n = 10, phase 25 gives 12 % 10 = 2. A negative phase
    // leaves a negative remainder, so -1 becomes 9.
    std::int64_t i = toWhole(std::floor(phase / 2)) % n;
    if (i < 0)
        i += n;
    // The unrounded ratio can step outside the strip: with ratio 2.6, n is 3 and window 2 would
    // give -0.6, which the clamp brings to 0.
    if (reverse == 1)
        i = std::clamp<std::int64_t>(toWhole(ratio - 1 - double(i)), 0, n - 1);
    return int(i);
}

void ShowBackground(const BackgroundInput& in, const PictureBox& strip, PictureBox& window, PictureBox& target)
{
    const Surface& s = strip.image;
    const int winW = window.width();
    const int winH = window.height();
    const int i = backgroundWindowIndex(s.height(), winH, in.phase, in.reverse);
    if (i < 0)
        return;
    if (backgroundMethod(in.key) == BackgroundMethod::Rays) {
        // The rays follow the window index; no window is placed.
        drawRays(in, i, target.image);
        return;
    }
    // The row loop below advances by winW and would not end with a width of 0.
    if (winW <= 0)
        return;
    Surface& win = window.image;
    putNatural(win, 0, 0, s, 0, nearest(double(i) * winH), winW, winH);

    const int W = in.W;
    const int H = in.H;
    Surface& layer = target.image;
    const int zone = BackgroundZoneWidth;
    using M = BackgroundMethod;
    switch (backgroundMethod(in.key)) {
    case M::None:
        break;
    case M::BottomRow:
    case M::MiddleRow: {
        // With a window taller than the board y is negative, so the window's bottom rows still
        // meet the board's bottom edge: 32 - 128 = -96.
        const int y = backgroundMethod(in.key) == M::BottomRow ? H - winH : nearest((H - winH) / 2.0);
        for (int x = 0; x <= W; x += winW)
            putNatural(layer, x, y, win, 0, 0, winW, winH);
        break;
    }
    case M::TopCentred:
        putNatural(layer, nearest((W - winW) / 2.0), 0, win, 0, 0, winW, winH);
        break;
    case M::BottomCentred:
        putNatural(layer, nearest((W - winW) / 2.0), H - winH, win, 0, 0, winW, winH);
        break;
    case M::Centred:
        putNatural(layer, nearest((W - winW) / 2.0), nearest((H - winH) / 2.0), win, 0, 0, winW, winH);
        break;
    case M::FullHeight:
        // A board 320 wide gets the zone from column 16, (320 - 288) / 2; a narrower board than
        // the zone is filled across.
        if (W < zone)
            put(layer, 0, 0, W, H, win, 0, 0, winW, winH);
        else
            put(layer, nearest((W - zone) / 2.0), 0, zone, H, win, 0, 0, winW, winH);
        break;
    case M::Band: {
        const int y = nearest((H - winH) / 2.0);
        // A window wider than the board keeps its scale and loses its sides; one that fits is
        // scaled to the board or the zone. With W = 320 and winW = 400, source columns from 56 on
        // go to column 16.
        if (winW > W && W < zone)
            putNatural(layer, nearest((W - winW) / 2.0), y, win, 0, 0, winW, winH);
        else if (winW > W)
            putNatural(layer, nearest((W - zone) / 2.0), y, win, nearest((winW - zone) / 2.0), 0, zone, winH);
        else if (W < zone)
            put(layer, 0, y, W, winH, win, 0, 0, winW, winH);
        else
            put(layer, nearest((W - zone) / 2.0), y, zone, winH, win, 0, 0, winW, winH);
        break;
    }
    case M::Square:
        // The square's side is the shorter board side: 128 x 32 gives a 32 x 32 picture at column
        // 48.
        if (W > H)
            put(layer, nearest((W - H) / 2.0), 0, H, H, win, 0, 0, winW, winH);
        else
            put(layer, 0, nearest((H - W) / 2.0), W, W, win, 0, 0, winW, winH);
        break;
    case M::Crop:
        // Only the middle H rows of the window are used, from row 48 for a window of 128 on a
        // board of 32. Width is cropped when the window is wider, otherwise stretched to W.
        if (W < winW)
            putNatural(layer, 0, 0, win, nearest((winW - W) / 2.0), nearest((winH - H) / 2.0), W, H);
        else
            put(layer, 0, 0, W, H, win, 0, nearest((winH - H) / 2.0), winW, H);
        break;
    case M::Copy:
        layer.fill(colors::Black);
        bitBlt(layer, 0, 0, winW, winH, win, 0, 0);
        break;
    case M::Column:
        // Places whole windows only, so a window taller than the board draws nothing. winH is
        // above 0 here, since backgroundWindowIndex returns -1 otherwise.
        for (int y = 0; y <= H - winH; y += winH) {
            if (winW > W)
                putNatural(layer, 0, y, win, nearest((winW - W) / 2.0), 0, W, winH);
            else
                put(layer, 0, y, W, winH, win, 0, 0, winW, winH);
        }
        break;
    case M::Rays:
        break;
    }
}

} // namespace px
