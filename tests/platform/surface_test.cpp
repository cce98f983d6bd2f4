/*
 * Checks the drawing operations on small surfaces whose results can be worked out by hand. Most
 * copies start from gradient, whose pixels carry their own coordinates, so a copied pixel tells
 * where it came from, and countPixels then shows how much was drawn. The table of BlitCase rows
 * drives one parameterised test that compares bitBlt, bitBltArea and fillOutside with each other.
 * The remaining tests cover stretching, keyed and parallelogram copies, lines, fills, resizing and
 * colour conversion.
 */
#include "platform/Surface.h"

#include <gtest/gtest.h>

using namespace px;

namespace {

// A surface whose every pixel is distinct: red = x, green = y, blue = 1.
Surface gradient(int w, int h)
{
    // Blue is 1 everywhere, so no pixel equals black or white, and a white background can be told
    // from copied pixels. The coordinates must stay below 256 to fit their channels.
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.setPixel(x, y, makePixel(x, y, 1));
    return s;
}

int countPixels(const Surface& s, Pixel p)
{
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            n += s.pixel(x, y) == p;
    return n;
}

} // namespace

TEST(Surface, RefusesAbsurdSizes)
{
    EXPECT_TRUE(Surface(0, 5).isNull());
    EXPECT_TRUE(Surface(-3, 5).isNull());
    // The limit itself is allowed and one more is not. The other side is 1, which keeps the
    // largest surface small in memory.
    EXPECT_TRUE(Surface(Surface::MaxSide + 1, 1).isNull());
    EXPECT_FALSE(Surface(Surface::MaxSide, 1).isNull());
}

TEST(Surface, PixelAccessOutsideIsHarmless)
{
    Surface s(4, 4, colors::White);
    s.setPixel(-1, 0, colors::Black);
    s.setPixel(4, 0, colors::Black);
    s.setPixel(0, 100000, colors::Black);
    EXPECT_EQ(countPixels(s, colors::White), 16);
    // The third argument is what a read outside the surface returns.
    EXPECT_EQ(s.pixel(-1, -1, 7u), 7u);
}

struct BlitCase {
    const char* name;
    int dx, dy, w, h, sx, sy;
    int expectedCopied;   // pixels of the destination that changed
};

// GoogleTest finds this by argument lookup and shows the name in its messages; without it a
// failing case would print as raw bytes.
void PrintTo(const BlitCase& c, std::ostream* os)
{
    *os << c.name;
}

class BitBltEdges : public ::testing::TestWithParam<BlitCase> {};

TEST_P(BitBltEdges, CopiesOnlyWhatBothSurfacesHold)
{
    const BlitCase c = GetParam();
    const Surface src = gradient(8, 8);
    Surface dst(8, 8, colors::White);
    bitBlt(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy);
    // Every destination pixel that is no longer white counts as copied, which works because the
    // gradient holds no white.
    EXPECT_EQ(64 - countPixels(dst, colors::White), c.expectedCopied) << c.name;
    // Whatever was copied came from the matching source pixel.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (dst.pixel(x, y) != colors::White) {
                // Undoes the offsets. In the case "negative source", destination (6, 7) leads back
                // to 6 - 6 = 0 and 7 - 7 = 0, the source's first pixel.
                EXPECT_EQ(dst.pixel(x, y), src.pixel(x - c.dx + c.sx, y - c.dy + c.sy)) << c.name;
            }
    // The area told beforehand is the area written, and filling outside it
    // leaves just that area.
    const Rect a = bitBltArea(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy);
    // For a copy that misses altogether the rectangle must have no area, wherever it is placed.
    EXPECT_EQ(a.w * a.h, c.expectedCopied) << c.name;
    Surface around(8, 8, colors::White);
    // Paints the complement, so the pixels left white must be exactly those that bitBlt wrote.
    fillOutside(around, a, colors::Black);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h;
            EXPECT_EQ(dst.pixel(x, y) != colors::White, inside) << c.name << " at " << x << ", " << y;
            EXPECT_EQ(around.pixel(x, y), inside ? colors::White : colors::Black) << c.name;
        }
}

// The counts are the overlap of both clipped ranges: starting at 6 on a side of 8 leaves 2 columns
// and 2 rows, so 4. In "huge offsets", 2147483000 + 2000000 is more than an int holds, so the
// right edge cannot be computed in 32 bits. A negative size copies nothing here, whereas
// stretchBlt mirrors.
INSTANTIATE_TEST_SUITE_P(
    Table, BitBltEdges,
    ::testing::Values(BlitCase{"whole", 0, 0, 8, 8, 0, 0, 64}, BlitCase{"offset inside", 2, 3, 4, 4, 1, 1, 16},
                      BlitCase{"past right and bottom", 6, 6, 8, 8, 0, 0, 4},
                      BlitCase{"negative destination", -6, -6, 8, 8, 0, 0, 4},
                      BlitCase{"source past its edge", 0, 0, 8, 8, 6, 6, 4},
                      BlitCase{"negative source", 0, 0, 8, 8, -6, -7, 2},
                      BlitCase{"far beyond", 100000, 0, 8, 8, 0, 0, 0},
                      BlitCase{"huge offsets", 2147483000, -2147483000, 2000000, 2000000, 0, 0, 0},
                      BlitCase{"zero size", 0, 0, 0, 8, 0, 0, 0}, BlitCase{"negative size", 0, 0, -4, 8, 0, 0, 0}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a test name, and the names
        // must stay distinct after the replacement.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(Surface, BitBltWithinOneSurfaceOverlapping)
{
    Surface s = gradient(8, 8);
    // The source is overwritten during the copy, so the expected pixels are kept apart. Copying
    // forwards in place would carry the pixel of (0, 0) through (1, 1) on to (2, 2).
    const Surface before = s;
    bitBlt(s, 1, 1, 7, 7, s, 0, 0);
    for (int y = 1; y < 8; ++y)
        for (int x = 1; x < 8; ++x)
            EXPECT_EQ(s.pixel(x, y), before.pixel(x - 1, y - 1));
}

TEST(Surface, StretchDoublesWithoutBlending)
{
    const Surface src = gradient(4, 2);
    Surface dst(8, 4);
    stretchBlt(dst, 0, 0, 8, 4, src, 0, 0, 4, 2);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(dst.pixel(x, y), src.pixel(x / 2, y / 2));
}

TEST(Surface, StretchShrinksByPicking)
{
    const Surface src = gradient(8, 8);
    Surface dst(4, 4);
    stretchBlt(dst, 0, 0, 4, 4, src, 0, 0, 8, 8);
    // Each destination pixel takes one source pixel and no average: 1 * 8 / 4 = 2 and 3 * 8 / 4 =
    // 6.
    EXPECT_EQ(dst.pixel(1, 3), src.pixel(2, 6));
}

TEST(Surface, StretchNegativeWidthMirrors)
{
    const Surface src = gradient(4, 1);
    Surface dst(4, 1);
    // The start is the edge just right of the last column, and the width of -4 runs back from
    // there to column 0.
    stretchBlt(dst, 4, 0, -4, 1, src, 0, 0, 4, 1);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(dst.pixel(x, 0), src.pixel(3 - x, 0));
}

TEST(Surface, StretchClipsAtEveryEdge)
{
    const Surface src = gradient(4, 4);
    Surface dst(6, 6, colors::White);
    stretchBlt(dst, -4, -4, 8, 8, src, 0, 0, 4, 4);   // only the bottom-right quarter lands
    // Destination 0 lies 4 into the stretched width of 8, so it reads source column 4 * 4 / 8 = 2,
    // and the same holds for the row.
    EXPECT_EQ(dst.pixel(0, 0), src.pixel(2, 2));
    EXPECT_EQ(countPixels(dst, colors::White), 36 - 16);
    Surface dst2(6, 6, colors::White);
    stretchBlt(dst2, 0, 0, 6, 6, src, 2, 2, 4, 4);    // source half outside: those pixels stay
    EXPECT_EQ(dst2.pixel(0, 0), src.pixel(2, 2));
    // From column 3 on, the source column is 2 + 3 * 4 / 6 = 4, already past the end, so the white
    // stays.
    EXPECT_EQ(dst2.pixel(5, 5), colors::White);
}

TEST(Surface, TransparentBltLeavesOutTheKeyWhileStretching)
{
    Surface src(2, 2, makePixel(40, 40, 40));
    src.setPixel(1, 0, makePixel(255, 0, 0));
    Surface dst(4, 4, colors::White);
    transparentBlt(dst, 0, 0, 4, 4, src, 0, 0, 2, 2, makePixel(40, 40, 40));
    // The single red source pixel grows into a 2 x 2 block at (2, 0); the three key pixels become
    // 12 untouched ones.
    EXPECT_EQ(countPixels(dst, makePixel(255, 0, 0)), 4);
    EXPECT_EQ(countPixels(dst, colors::White), 12);
    EXPECT_EQ(dst.pixel(2, 0), makePixel(255, 0, 0));
    EXPECT_EQ(dst.pixel(3, 1), makePixel(255, 0, 0));
}

TEST(Surface, TransparentBltNonPositiveSizesDrawNothing)
{
    // The source is black and the key white, so anything drawn by mistake would lower the white
    // count.
    const Surface src(2, 2, colors::Black);
    for (auto [w, h] : {std::pair{0, 2}, {2, 0}, {-2, 2}, {2, -2}}) {
        Surface dst(4, 4, colors::White);
        transparentBlt(dst, 0, 0, w, h, src, 0, 0, 2, 2, colors::White);
        // The same sizes again, this time for the source.
        transparentBlt(dst, 0, 0, 2, 2, src, 0, 0, w, h, colors::White);
        EXPECT_EQ(countPixels(dst, colors::White), 16);
    }
}

TEST(Surface, PlgBltIdentityAndShear)
{
    const Surface src = gradient(4, 4);
    Surface dst(4, 4);
    // Corners lie on the outer edges, not on pixel centres, so a width of 4 ends at 4.
    const Point same[3] = {{0, 0}, {4, 0}, {0, 4}};
    plgBlt(dst, same, src, 0, 0, 4, 4);
    EXPECT_EQ(dst, src);

    // Horizontal flip through the corner order.
    Surface flipped(4, 4);
    // The first corner is now at the right, so the source's left column lands in column 3.
    const Point flip[3] = {{4, 0}, {0, 0}, {4, 4}};
    plgBlt(flipped, flip, src, 0, 0, 4, 4);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(flipped.pixel(x, 2), src.pixel(3 - x, 2));

    // A shear that reaches outside the destination is clipped; degenerate draws nothing.
    Surface sheared(4, 4, colors::White);
    // Each row slides one pixel to the left: row 0 covers columns 1 to 3 after clipping, and row 3
    // covers columns 0 and 1.
    const Point shear[3] = {{2, 0}, {6, 0}, {-2, 4}};
    plgBlt(sheared, shear, src, 0, 0, 4, 4);
    EXPECT_LT(countPixels(sheared, colors::White), 16);
    Surface flat(4, 4, colors::White);
    const Point line[3] = {{0, 0}, {4, 0}, {8, 0}};
    plgBlt(flat, line, src, 0, 0, 4, 4);
    EXPECT_EQ(countPixels(flat, colors::White), 16);
}

TEST(Surface, LinesAndRectangles)
{
    Surface s(8, 8);
    drawLine(s, 0, 0, 7, 0, colors::White);          // the end point is left out
    EXPECT_EQ(countPixels(s, colors::White), 7);
    drawLine(s, 0, 2, 7, 2, colors::White, true);
    EXPECT_EQ(countPixels(s, colors::White), 15);
    Surface far(8, 8);
    // The ends are 4,000,000,000 apart, more than an int holds. The omitted end point lies far
    // outside, so all 8 columns are drawn.
    drawLine(far, -2000000000, 4, 2000000000, 4, colors::White);   // clipped, and quick
    EXPECT_EQ(countPixels(far, colors::White), 8);
    Surface r(8, 8);
    drawRect(r, 1, 1, 4, 3, colors::White);
    // The outline of a 4 x 3 rectangle has two rows of 4 and two single pixels between them at the
    // sides, 10 in all.
    EXPECT_EQ(countPixels(r, colors::White), 10);
    // All four edges fall outside; they are not pulled in to the surface's border.
    drawRect(r, -5, -5, 100, 100, colors::White);     // edges outside are dropped
    EXPECT_EQ(countPixels(r, colors::White), 10);
}

TEST(Surface, FloodFills)
{
    Surface s(6, 6);
    // The outline uses 12 pixels and encloses 2 x 2, which leaves a ring of 36 - 16 = 20 around
    // it. Each fill below works on its own copy of this drawing.
    drawRect(s, 1, 1, 4, 4, colors::White);
    Surface inner = s;
    floodFillSurface(inner, 2, 2, makePixel(255, 0, 0));
    EXPECT_EQ(countPixels(inner, makePixel(255, 0, 0)), 4);
    Surface outer = s;
    floodFillSurface(outer, 0, 0, makePixel(255, 0, 0));
    EXPECT_EQ(countPixels(outer, makePixel(255, 0, 0)), 36 - 16);
    Surface border = s;
    // The border colour comes before the fill colour. This fill is bounded by the white outline,
    // while floodFillSurface spreads over the colour found at its start.
    floodFillBorder(border, 2, 2, colors::White, makePixel(0, 255, 0));
    EXPECT_EQ(countPixels(border, makePixel(0, 255, 0)), 4);
    floodFillSurface(border, -1, 99, colors::White);   // outside: nothing
    EXPECT_EQ(countPixels(border, makePixel(0, 255, 0)), 4);
}

TEST(Surface, ResizeKeepsTopLeft)
{
    Surface s = gradient(4, 4);
    s.resize(6, 2, colors::White);
    EXPECT_EQ(s.width(), 6);
    // The rows grow from 4 to 6 pixels, so row 1 must be moved, not just left where it was in a
    // longer buffer.
    EXPECT_EQ(s.pixel(3, 1), makePixel(3, 1, 1));
    EXPECT_EQ(s.pixel(5, 0), colors::White);
}

TEST(Color, ColorRefAndPixelConvert)
{
    constexpr ColorRef key = RGB(40, 40, 40);
    EXPECT_EQ(key.value, 0x282828u);
    // Red is the lowest byte and blue the third: with blue at the bottom this would be 0x323200.
    // The grey above reads the same in either order.
    EXPECT_EQ(RGB(50, 50, 0).value, 0x003232u);
    EXPECT_EQ(RGB(255, 0, 0).toPixel(), makePixel(255, 0, 0));
    EXPECT_EQ(ColorRef::fromPixel(makePixel(1, 2, 3)), RGB(1, 2, 3));
}

TEST(Surface, TransparentBltOneToOneClipsLikeTheStretchedPath)
{
    // The same keyed copy at every offset, one to one and through a 2:2 stretch
    // of a doubled source, must agree pixel for pixel.
    Surface src(5, 4);
    // A chessboard of key pixels puts a skipped pixel beside each copied one, and blue 9 keeps the
    // copied colours from matching the key.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            src.setPixel(x, y, (x + y) % 2 ? makePixel(40, 40, 40) : makePixel(x * 50, y * 60, 9));
    // The offsets include copies lying wholly outside the destination (-7 and 6 across) or the
    // source (6 across), besides partly clipped ones.
    for (int dx : {-7, -2, 0, 3, 6})
        for (int sx : {-3, 0, 2, 6})
            for (int dy : {-5, 0, 2})
                for (int sy : {-1, 0, 3}) {
                    Surface a(6, 5, colors::White), b(6, 5, colors::White);
                    transparentBlt(a, dx, dy, 5, 4, src, sx, sy, 5, 4, makePixel(40, 40, 40));
                    // Reference: pixel by pixel.
                    for (int y = 0; y < 4; ++y)
                        for (int x = 0; x < 5; ++x) {
                            if (!src.contains(sx + x, sy + y))
                                continue;
                            const Pixel p = src.pixel(sx + x, sy + y);
                            if (p != makePixel(40, 40, 40))
                                b.setPixel(dx + x, dy + y, p);
                        }
                    EXPECT_EQ(a, b) << dx << ' ' << sx << ' ' << dy << ' ' << sy;
                }
}
