// The background layer: window index by phase and direction, every
// placement method on a strip whose windows have their own colours (the
// 288-column zone included), the rays, and strips the layer cannot use.
#include "LayerFixtures.h"

#include "layers/BackgroundLayer.h"

using namespace px;
using namespace px::layertest;

namespace {

// Pins how the strip is cut into windows and which one a phase selects. Half the phase, rounded
// down, taken modulo the window count gives the forward index; reverse 1 counts the same steps
// back from the last window. Reverse 2 behaves as forward: at phase 17 it gives 0, where counting
// back would give 3.
TEST(BackgroundWindow, IndexByPhaseAndDirection)
{
    struct Case {
        int stripH, winH;
        double phase;
        int reverse, expected;
    };
    // At phase 5.9, floor(2.95) = 2, so a four-window strip gives window 2 forwards and 4 - 1 - 2
    // = 1 in reverse. The answer -1 means there is no window to draw, which also covers a zero
    // window height and an empty strip.
    const Case cases[] = {
        {512, 128, 0, 0, 0},     {512, 128, 0, 1, 3},  {512, 128, 5.9, 0, 2}, {512, 128, 5.9, 1, 1},
        {512, 128, 8, 0, 0},     {512, 128, 17, 2, 0}, // floor(8.5) = 8, 8 mod 4 = 0
        {16256, 8, 0, 1, 2031},  {320, 128, 0, 0, 0},   // 2.5 windows: n = 2
        {320, 128, 0, 1, 1},     // nearest(2.5 - 1 - 0) = 2, past the strip: clamped to 1
        {40, 128, 3, 0, -1},     // fewer than half a window
        {512, 0, 0, 0, -1},      {0, 128, 0, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(backgroundWindowIndex(c.stripH, c.winH, c.phase, c.reverse), c.expected)
            << c.stripH << "/" << c.winH << " phase " << c.phase << " reverse " << c.reverse;
}

// One placement method on one board. An empty `lit` list means that the layer must stay black.
struct PlaceCase {
    const char* what;
    int k;
    int W, H, winW, winH;
    std::vector<Rect> lit;   // where the window's colour lands
};

class Placement : public ::testing::TestWithParam<PlaceCase> {};

// Draws one window with the given method and compares the entire layer, so a pixel outside the
// expected rectangles fails as well as a missing one.
TEST_P(Placement, WindowLandsInItsRectangles)
{
    const PlaceCase c = GetParam();
    // Three windows, so that the chosen one has a differently coloured neighbour above and below;
    // reading the strip a row too high or too low changes the picture.
    const PictureBox strip = [&] {
        PictureBox b;
        b.load(windowStrip(c.winW, c.winH, 3));
        return b;
    }();
    PictureBox window(c.winW, c.winH);
    PictureBox layer(c.W, c.H);
    // Phase 2.5: window 1.
    const BackgroundInput in{c.W, c.H, c.k, 0, 1, 0, 2.5};
    ShowBackground(in, strip, window, layer);
    // The selected window is also left in the `window` box, and its size is what tells the layer
    // how tall a window is.
    EXPECT_EQ(window.image.pixel(0, 0), windowColour(1));
    const Surface expected = expectedLayer(c.W, c.H, c.lit, windowColour(1));
    // The equality below already implies this count, but on a failure the two numbers show how
    // much is missing or extra.
    EXPECT_EQ(litCount(layer.image), litCount(expected));
    EXPECT_TRUE(layer.image == expected) << "lit box " << ::testing::PrintToString(boxOf(layer.image, windowColour(1)));
}

// Centring rounds halves to even: (33 - 16) / 2 = 8.5 gives row 8 and (101 - 64) / 2 = 18.5 gives
// column 18. On boards wider than 288 the zone methods centre 288 columns: (320 - 288) / 2 = 16
// and (640 - 288) / 2 = 176. The square takes the shorter board side, so 100 x 32 gives 32 x 32 at
// column 34. The column method stacks whole windows only: 40 rows hold two of 16 and leave 8 dark,
// and 12 rows hold none.
INSTANTIATE_TEST_SUITE_P(
    Methods, Placement,
    ::testing::Values(
        PlaceCase{"none", 0, 100, 32, 64, 16, {}}, PlaceCase{"none above 80", 81, 100, 32, 64, 16, {}},
        PlaceCase{"none below 0", -1, 100, 32, 64, 16, {}}, PlaceCase{"none 59", 59, 100, 32, 64, 16, {}},
        PlaceCase{"bottom row", 1, 100, 32, 64, 16, {{0, 16, 100, 16}}},
        PlaceCase{"bottom row, width a multiple", 64, 128, 32, 64, 16, {{0, 16, 128, 16}}},
        PlaceCase{"middle row", 11, 100, 32, 64, 16, {{0, 8, 100, 16}}},
        PlaceCase{"middle row, half to even", 23, 100, 33, 64, 16, {{0, 8, 100, 16}}},
        PlaceCase{"top centred", 8, 100, 32, 64, 16, {{18, 0, 64, 16}}},
        PlaceCase{"bottom centred", 6, 101, 32, 64, 16, {{18, 16, 64, 16}}},
        PlaceCase{"centred", 35, 100, 32, 64, 16, {{18, 8, 64, 16}}},
        PlaceCase{"full height", 9, 100, 32, 64, 16, {{0, 0, 100, 32}}},
        PlaceCase{"full height, 288 wide", 18, 288, 32, 64, 16, {{0, 0, 288, 32}}},
        PlaceCase{"full height, zone", 19, 320, 32, 64, 16, {{16, 0, 288, 32}}},
        PlaceCase{"band, wide window, narrow board", 5, 100, 32, 300, 16, {{0, 8, 100, 16}}},
        PlaceCase{"band, wide window, wide board", 14, 320, 32, 400, 16, {{16, 8, 288, 16}}},
        PlaceCase{"band, narrow window, narrow board", 15, 100, 32, 64, 16, {{0, 8, 100, 16}}},
        PlaceCase{"band, narrow window, 288 board", 22, 288, 32, 64, 16, {{0, 8, 288, 16}}},
        PlaceCase{"band, narrow window, wide board", 80, 640, 32, 64, 16, {{176, 8, 288, 16}}},
        PlaceCase{"square, wide board", 17, 100, 32, 64, 16, {{34, 0, 32, 32}}},
        PlaceCase{"square, tall board", 36, 32, 64, 64, 16, {{0, 16, 32, 32}}},
        PlaceCase{"crop, narrow board", 26, 50, 32, 64, 16, {{0, 8, 50, 16}}},
        PlaceCase{"crop, wide board", 27, 100, 32, 64, 16, {{0, 8, 100, 16}}},
        PlaceCase{"copy", 30, 100, 32, 64, 16, {{0, 0, 64, 16}}},
        PlaceCase{"column", 31, 100, 40, 64, 16, {{0, 0, 100, 32}}},
        PlaceCase{"column, wide window", 31, 50, 32, 64, 16, {{0, 0, 50, 32}}},
        PlaceCase{"column, window taller than the board", 31, 50, 12, 64, 16, {}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) {
        // googletest accepts only letters, digits and underscores in these names and needs them
        // unique. The index in front keeps two descriptions apart even if they become equal after
        // the replacement, as in "4_bottom_row".
        std::string name = std::to_string(info.index) + "_";
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(BackgroundLayer, ReverseStartsFromTheLastWindow)
{
    PictureBox strip;
    strip.load(windowStrip(64, 16, 4));
    PictureBox window(64, 16), layer(64, 32);
    // Method 1 fills the bottom row of windows, so row 31 shows the chosen colour. The second call
    // draws over the same layer and must replace window 3 by window 0.
    ShowBackground(BackgroundInput{64, 32, 1, 1, 1, 0, 0.0}, strip, window, layer);
    EXPECT_EQ(layer.image.pixel(0, 31), windowColour(3));
    ShowBackground(BackgroundInput{64, 32, 1, 0, 1, 0, 0.0}, strip, window, layer);
    EXPECT_EQ(layer.image.pixel(0, 31), windowColour(0));
}

// The layer starts in a colour that is almost black but not quite, so a black pixel that was
// painted can be told from one that was skipped.
TEST(BackgroundLayer, BlackWindowPixelsAreTransparentExceptForTheCopy)
{
    PictureBox strip;
    strip.load(Surface(64, 16));
    strip.image.fillRect(0, 0, 8, 16, colors::White);
    for (int k : {1, 30}) {
        // Window and layer have the same size, so both methods cover column 20, where the strip is
        // black. Method 1 leaves the old colour there and method 30 overwrites it.
        PictureBox window(64, 16), layer(64, 16, makePixel(1, 2, 3));
        ShowBackground(BackgroundInput{64, 16, k, 0, 1, 0, 0.0}, strip, window, layer);
        EXPECT_EQ(layer.image.pixel(0, 0), colors::White);
        EXPECT_EQ(layer.image.pixel(20, 0), k == 30 ? colors::Black : makePixel(1, 2, 3)) << k;
    }
}

TEST(BackgroundLayer, UnusableStripsDrawNothing)
{
    // Three reasons to draw nothing: a window without width, one without height, and one of 128
    // rows against a 40-row strip, where 40 / 128 rounds to zero windows.
    PictureBox window0(0, 16), windowFlat(64, 0), window(64, 128);
    PictureBox strip;
    strip.load(windowStrip(64, 40, 1)); // shorter than half a 128-row window
    for (PictureBox* w : {&window0, &windowFlat, &window})
        for (int k : {1, 11, 31, 5, 9}) {
            // A fresh layer for each pair, so that a lit pixel belongs to the method named in the
            // failure message.
            PictureBox layer(64, 32);
            ShowBackground(BackgroundInput{64, 32, k, 0, 1, 0, 3.0}, strip, *w, layer);
            EXPECT_EQ(litCount(layer.image), 0) << k;
        }
}

TEST(BackgroundRays, ColoursByCodeAndModel)
{
    const Pixel red = makePixel(255, 0, 0), blue = makePixel(0, 0, 255), cyan = makePixel(0, 255, 255),
                green = makePixel(0, 255, 0), magenta = makePixel(255, 0, 255);
    const Pixel sequence[] = {red, blue, cyan, green, magenta, red, blue};
    // Seven rays run past the five colours and show the sequence starting again with red. With 0
    // as the second argument each channel drops to a third, 255 to 85.
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(rayColor(8, 5, r), sequence[r]) << r;
        EXPECT_EQ(rayColor(8, 0, r), makePixel(pixelRed(sequence[r]) / 3, pixelGreen(sequence[r]) / 3,
                                               pixelBlue(sequence[r]) / 3))
            << r;
    }
    EXPECT_EQ(rayColor(4, 5, 3), makePixel(255, 255, 0));
    EXPECT_EQ(rayColor(7, 1, 0), makePixel(85, 85, 85));
}

TEST(BackgroundRays, FanFromTheMiddleOfTheLeftEdge)
{
    PictureBox strip;
    // The strip is black, so the colours seen below can only come from the rays. Its 16256 rows
    // make 2032 windows of 8 rows.
    strip.load(Surface(8, 16256));
    PictureBox window(40, 8), layer(64, 32, colors::White);
    // Window 0: the first ray runs from (W, 0) to (0, H / 2).
    ShowBackground(BackgroundInput{64, 32, 4, 0, 1, 5, 0.0}, strip, window, layer);
    // Three points of the same line: near its start, at its end, and halfway at (32, 8).
    EXPECT_EQ(layer.image.pixel(63, 0), makePixel(255, 0, 0));
    EXPECT_EQ(layer.image.pixel(0, 16), makePixel(255, 0, 0));
    EXPECT_EQ(layer.image.pixel(32, 8), makePixel(255, 0, 0));
    // The layer was cleared first: most of the board is dark.
    EXPECT_EQ(layer.image.pixel(63, 31), colors::Black);
    // A thin line across 64 columns lights about 64 pixels, so more than 100 needs further rays
    // besides the first.
    EXPECT_GT(litCount(layer.image), 100);

    // Another window turns the fan.
    PictureBox turned(64, 32);
    // Phase 40 selects window 20.
    ShowBackground(BackgroundInput{64, 32, 4, 0, 1, 5, 40.0}, strip, window, turned);
    EXPECT_FALSE(turned.image == layer.image);
}

} // namespace
