// Virtual-pixel averaging of 2RGB modules.
#include "pipeline/VirtualPixel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace px;

namespace {

// A 2 x 2 picture in a 128-row array: values listed upper left, upper right,
// lower left, lower right (rows counted from the top).
struct Cell {
    // Members are int, not uint8_t, so that a failed comparison prints numbers; a stream would
    // show bytes as characters.
    int ul, ur, ll, lr;
};

// Fills planes 2 (red), 1 (green) and 0 (blue). Array rows count from the bottom, so the picture's
// top row is y = 127.
ImageData cellArray(Cell red, Cell green, Cell blue)
{
    ImageData d(2, 128);
    auto put = [&](int c, Cell v) {
        d(c, 0, 127) = std::uint8_t(v.ul);
        d(c, 1, 127) = std::uint8_t(v.ur);
        d(c, 0, 126) = std::uint8_t(v.ll);
        d(c, 1, 126) = std::uint8_t(v.lr);
    };
    put(2, red);
    put(1, green);
    put(0, blue);
    return d;
}

Cell redOf(const ImageData& d)
{
    return {d(2, 0, 127), d(2, 1, 127), d(2, 0, 126), d(2, 1, 126)};
}

// This and operator<< share a namespace with Cell, so argument-dependent lookup finds them from
// inside EXPECT_EQ.
bool operator==(Cell a, Cell b)
{
    return a.ul == b.ul && a.ur == b.ur && a.ll == b.ll && a.lr == b.lr;
}

std::ostream& operator<<(std::ostream& os, Cell c)
{
    return os << '(' << c.ul << ' ' << c.ur << ' ' << c.ll << ' ' << c.lr << ')';
}

} // namespace

// The upper red pair averages 127.5 and gives 128; green's mean 100 lands upper right, blue's 0
// lower left.
TEST(VirtualPixel, WorkedCellOfVariant0)
{
    ImageData d = cellArray({255, 0, 0, 0}, {100, 100, 100, 100}, {0, 0, 0, 0});
    AverageVirtualPixel(d, 2, 128, 0);
    EXPECT_EQ(redOf(d), (Cell{128, 100, 0, 0}));
}

// In the first case the red pairs average 0.5 and 1.5 and give 0 and 2; rounding half up would
// give 1 and 2. In the third, 2.5 gives 2 and 3.5 gives 4.
TEST(VirtualPixel, MeansRoundHalfToEven)
{
    struct Case {
        Cell red;
        Cell green;
        int pairUpper, pairLower, cellGreen;
    };
    const Case cases[] = {
        {{1, 0, 3, 0}, {1, 1, 0, 0}, 0, 2, 0},
        {{0, 0, 0, 0}, {1, 1, 1, 0}, 0, 0, 1},
        {{5, 0, 7, 0}, {255, 255, 255, 0}, 2, 4, 191},
        {{255, 255, 254, 255}, {2, 2, 2, 0}, 255, 254, 2},  // 254.5 -> 254; 1.5 -> 2
    };
    for (const Case& c : cases) {
        ImageData d = cellArray(c.red, c.green, {0, 0, 0, 0});
        AverageVirtualPixel(d, 2, 128, 0);
        EXPECT_EQ(redOf(d), (Cell{c.pairUpper, c.cellGreen, 0, c.pairLower})) << c.red << c.green;
    }
}

TEST(VirtualPixel, VariantsPlaceTheMeans)
{
    // Pair means 10 (upper) and 30 (lower), cell means 50 (green) and 70 (blue).
    const Cell red{0, 20, 20, 40}, green{50, 50, 50, 50}, blue{70, 70, 70, 70};
    // Variants 0 and 1 keep the pair means upper left and lower right, 2 and 3 upper right and
    // lower left; 1 and 3 swap green and blue. Mode 4 leaves red untouched.
    const Cell expected[] = {{10, 50, 70, 30}, {10, 70, 50, 30}, {50, 10, 30, 70}, {70, 10, 30, 50}, red};
    for (int mode = 0; mode <= 4; ++mode) {
        ImageData d = cellArray(red, green, blue);
        const ImageData before = d;
        AverageVirtualPixel(d, 2, 128, std::uint8_t(mode));
        EXPECT_EQ(redOf(d), expected[mode]) << "variant " << mode;
        // Blue and green are inputs only and must come out unchanged; the third byte of each
        // triple, red, is skipped.
        for (std::size_t i = 0; i < d.bytes.size(); i += 3) {
            ASSERT_EQ(d.bytes[i], before.bytes[i]);
            ASSERT_EQ(d.bytes[i + 1], before.bytes[i + 1]);
        }
    }
}

TEST(VirtualPixel, PureRedAndWhitePictures)
{
    ImageData red(8, 128), white(8, 128);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 128; ++y) {
            // The cast wraps: x = 7, y = 127 gives 337, stored as 81.
            red(2, x, y) = std::uint8_t(x * 30 + y);
            for (int c = 0; c < 3; ++c)
                white(c, x, y) = std::uint8_t(x * 30 + y);
        }
    const ImageData whiteBefore = white;
    AverageVirtualPixel(red, 8, 128, 0);
    AverageVirtualPixel(white, 8, 128, 0);
    for (int x = 0; x < 8; x += 2)
        for (int t = 0; t < 128; t += 2) {
            const int up = 127 - t, lo = 126 - t;
            EXPECT_EQ(red(2, x + 1, up), 0);
            EXPECT_EQ(red(2, x, lo), 0);
            double sum = 0;
            // With equal planes the green and blue means are red's own mean of four. At x = 0, t =
            // 0 the values 127, 157, 126 and 156 average 141.5, which nearbyint takes to 142 in
            // its default mode.
            for (int dx = 0; dx < 2; ++dx)
                for (int dy : {up, lo})
                    sum += whiteBefore(2, x + dx, dy) / 4.0;
            EXPECT_EQ(white(2, x + 1, up), std::uint8_t(std::nearbyint(sum)));
            EXPECT_EQ(white(2, x, lo), std::uint8_t(std::nearbyint(sum)));
        }
}
