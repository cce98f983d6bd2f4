// The parallelogram copy and the stretches against straight per-pixel
// versions of their rules (every destination pixel tested on its own, no
// narrowing or run walking): random rectangles and corners, mirrored sizes,
// clipped and far-out placements, one-row and taller sources.
#include "platform/Surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace px;

namespace {

// Maps each destination pixel back into the source. pts[0], pts[1] and pts[2] receive the source's
// top left, top right and bottom left corners, and u and v say how far the pixel's centre lies
// along the two edges. With corners (0,0), (4,0), (0,4) and a 4 x 4 source, pixel (1,2) has its
// centre at (1.5, 2.5), so u = 0.375 and v = 0.625, which pick column 1 and row 2.
void referencePlgBlt(Surface& dst, const Point pts[3], const Surface& src, int sx, int sy, int sw, int sh)
{
    if (sw <= 0 || sh <= 0 || dst.isNull() || src.isNull())
        return;
    const double ax = pts[1].x - pts[0].x, ay = pts[1].y - pts[0].y;
    const double bx = pts[2].x - pts[0].x, by = pts[2].y - pts[0].y;
    // The signed area of the parallelogram; zero means the corners lie on one line and nothing is
    // drawn. The widest corners used below differ by at most 2^22, so the products stay exact in a
    // double and the comparison with zero is reliable.
    const double det = ax * by - ay * bx;
    if (det == 0.0)
        return;
    for (int y = 0; y < dst.height(); ++y)
        for (int x = 0; x < dst.width(); ++x) {
            const double rx = x + 0.5 - pts[0].x, ry = y + 0.5 - pts[0].y;
            const double u = (rx * by - ry * bx) / det;
            const double v = (ax * ry - ay * rx) / det;
            // Zero is inside and one is outside, because u = 1 would name the column after the
            // last one.
            if (u < 0.0 || u >= 1.0 || v < 0.0 || v >= 1.0)
                continue;
            const std::int64_t cx = std::int64_t(sx) + std::int64_t(std::floor(u * sw));
            const std::int64_t cy = std::int64_t(sy) + std::int64_t(std::floor(v * sh));
            // A cell outside the source leaves the destination pixel as it was.
            if (cx >= 0 && cy >= 0 && cx < src.width() && cy < src.height())
                dst.setPixel(x, y, src.pixel(int(cx), int(cy)));
        }
}

void referenceStretch(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw,
                      int sh, bool keyed, Pixel key)
{
    // A negative destination size mirrors a plain stretch but makes a keyed one draw nothing.
    if (dw == 0 || dh == 0 || sw <= 0 || sh <= 0 || (keyed && (dw < 0 || dh < 0)))
        return;
    const std::int64_t nw = std::llabs(dw), nh = std::llabs(dh);
    // A negative width reaches leftwards from dx, which is itself left out: dx = 4 with dw = -4
    // covers columns 0 to 3.
    const std::int64_t left = dw < 0 ? std::int64_t(dx) + dw : dx;
    const std::int64_t top = dh < 0 ? std::int64_t(dy) + dh : dy;
    for (std::int64_t j = 0; j < nh; ++j)
        for (std::int64_t i = 0; i < nw; ++i) {
            const std::int64_t x = left + i, y = top + j;
            if (x < 0 || y < 0 || x >= dst.width() || y >= dst.height())
                continue;
            const std::int64_t ci = dw < 0 ? nw - 1 - i : i, cj = dh < 0 ? nh - 1 - j : j;
            // Picks one source cell by integer division, without blending: stretching 4 columns to
            // 8, column 5 reads 5 * 4 / 8 = 2. The start is added after the division, so a
            // negative sx does not change the rounding.
            const std::int64_t c = sx + ci * sw / nw, r = sy + cj * sh / nh;
            if (c < 0 || r < 0 || c >= src.width() || r >= src.height())
                continue;
            const Pixel p = src.pixel(int(c), int(r));
            if (!keyed || p != pixelRgb(key))
                dst.setPixel(int(x), int(y), p);
        }
}

// A fixed seed makes the case number in a failure message enough to find the same case again in
// the same build. Each test starts its own generator.
struct Lcg {
    std::uint32_t s = 2024;
    // The unsigned product wraps by definition. The low bits of such a generator repeat after
    // short periods, so eight are dropped before the remainder is taken; n must be positive.
    int next(int n) { return s = s * 1664525u + 1013904223u, int((s >> 8) % std::uint32_t(n)); }
    // Both ends are included, so range(-1, 1) gives -1, 0 or 1.
    int range(int lo, int hi) { return lo + next(hi - lo + 1); }
};

// About a third of the pixels keep the colour of a fresh surface, and green takes just four
// values, so the picture mixes plain and varied spots.
Surface noise(Lcg& g, int w, int h)
{
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (g.next(3) != 0)
                s.setPixel(x, y, makePixel(g.next(256), g.next(4) * 60, 9));
    return s;
}

TEST(SurfaceReference, ParallelogramCopyMatchesThePerPixelRule)
{
    Lcg g;
    const Surface src = noise(g, 37, 11);
    for (int n = 0; n < 3000; ++n) {
        Surface dst(g.range(1, 60), g.range(1, 40), makePixel(1, 2, 3));
        // Both copies start from the same pixels, so the comparison also catches a write outside
        // the parallelogram.
        Surface ref = dst;
        // The test for 9 has to come first, since such an n also leaves 4 when divided by 5. One
        // case in ten is far out, one in ten is medium and the rest stay near the surface.
        const int spread = n % 10 == 9 ? 1 << 21 : n % 5 == 4 ? 400 : 70;
        Point pts[3];
        for (Point& p : pts)
            p = {g.range(-spread, spread) + 20, g.range(-spread, spread) + 15};
        if (n % 3 == 0) {  // a one-pixel band as the perspective draws it
            // The offset can come out as (0, 0), which gives a parallelogram without area that
            // must draw nothing.
            pts[2] = {pts[0].x + g.range(-1, 1), pts[0].y + g.range(0, 1)};
        }
        const int sy = g.range(-2, 11), sh = n % 2 == 0 ? 1 : g.range(1, 14);
        const int sx = g.range(-3, 5), sw = g.range(1, 45);
        plgBlt(dst, pts, src, sx, sy, sw, sh);
        referencePlgBlt(ref, pts, src, sx, sy, sw, sh);
        ASSERT_TRUE(dst == ref) << "case " << n;
    }
    // Long bands over a wide row: band lengths that divide the row width
    // (the column falls on whole numbers) and lengths that do not.
    const Surface wide = noise(g, 700, 3);
    for (int n = 0; n < 300; ++n) {
        Surface dst(g.range(200, 720), g.range(2, 6));
        Surface ref = dst;
        // With a level band 350 long and a source width of 700, pixel x reads at (x + 0.5) * 2 =
        // 2x + 1, right on a cell boundary, where the slightest rounding difference picks another
        // column.
        const int len = n % 3 == 0 ? 700 / g.range(1, 7) : g.range(-720, 720);
        const int x0 = g.range(-30, 30), y0 = g.range(0, 3);
        const Point pts[3] = {{x0, y0}, {x0 + len, y0 + g.range(-1, 1)}, {x0 + g.range(-1, 1), y0 + 1}};
        const int sw = n % 2 == 0 ? 700 : g.range(1, 700);
        const int sx = g.range(-2, 2), sy = g.range(0, 2);
        plgBlt(dst, pts, wide, sx, sy, sw, 1);
        referencePlgBlt(ref, pts, wide, sx, sy, sw, 1);
        ASSERT_TRUE(dst == ref) << "case " << n;
        ASSERT_TRUE(dst == ref) << "case " << n;
    }
}

TEST(SurfaceReference, StretchesMatchThePerPixelRule)
{
    Lcg g;
    const Surface src = noise(g, 29, 17);
    for (int n = 0; n < 3000; ++n) {
        Surface dst = noise(g, g.range(1, 50), g.range(1, 30));
        Surface ref = dst;
        const int dw = g.range(-60, 60), dh = g.range(-35, 35);
        const int dx = g.range(-40, 60), dy = g.range(-30, 40);
        // Starts and sizes run past both ends of the 29 x 17 source, and sizes of zero or less are
        // included.
        const int sx = g.range(-8, 30), sy = g.range(-8, 20), sw = g.range(-2, 40), sh = g.range(-2, 25);
        const bool keyed = n % 2 == 0;
        // Taking the key from the source ensures that at least one source pixel matches it.
        const Pixel key = g.next(2) ? colors::Black : src.pixel(3, 3);
        if (keyed)
            transparentBlt(dst, dx, dy, dw, dh, src, sx, sy, sw, sh, key);
        else
            stretchBlt(dst, dx, dy, dw, dh, src, sx, sy, sw, sh);
        referenceStretch(ref, dx, dy, dw, dh, src, sx, sy, sw, sh, keyed, key);
        ASSERT_TRUE(dst == ref) << "case " << n << " keyed " << keyed;
    }
    // Wide rows shrunk to between half and all of their width, as the side
    // animation squeezes the board, and widened, as backgrounds are: whole
    // runs of eight pixels and the source row's right end.
    const Surface wide = noise(g, 300, 6);
    for (int n = 0; n < 600; ++n) {
        // Two cases in three shrink and the third widens. Keying alternates by two, so both kinds
        // of copy meet both directions.
        const int sw = g.range(40, 300), dw = n % 3 == 2 ? g.range(sw + 1, 3 * sw) : g.range(sw / 2, sw - 1);
        // The destination may be as narrow as half the band, so the right end is often clipped.
        Surface dst = noise(g, g.range(std::min(dw, 320) / 2, 320), 6);
        Surface ref = dst;
        // The source range may start up to four columns early or end up to four late.
        const int dx = g.range(-20, 20), sx = g.range(-4, 300 - sw + 4), sy = g.range(-1, 1);
        const bool keyed = n % 2 == 0;
        const Pixel key = g.next(2) ? colors::Black : wide.pixel(3, 3);
        if (keyed)
            transparentBlt(dst, dx, 0, dw, 6, wide, sx, sy, sw, 6, key);
        else
            stretchBlt(dst, dx, 0, dw, 6, wide, sx, sy, sw, 6);
        referenceStretch(ref, dx, 0, dw, 6, wide, sx, sy, sw, 6, keyed, key);
        ASSERT_TRUE(dst == ref) << "shrink case " << n << " keyed " << keyed;
    }
}

} // namespace
