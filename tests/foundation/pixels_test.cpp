/*
 * Checks copying between a Surface and the byte array ImageData, then recolouring and rounding up
 * of picture boxes. A Surface counts its rows from the top and ImageData from the bottom, so each
 * copy turns the picture over, and a round trip must give the original back. The box functions
 * work on image and freeze the result into picture, which is why both are compared.
 */
#include "foundation/FastDrawing.h"
#include "foundation/LedColor.h"

#include <gtest/gtest.h>

using namespace px;

TEST(FastDrawing, RowZeroIsTheBottomRow)
{
    // 8 x 2, bottom-left pure red, all else black.
    Surface s(8, 2, colors::Black);
    s.setPixel(0, 1, makePixel(255, 0, 0));
    ImageData d;
    FastDrawing::GetImageData(s, d);
    EXPECT_EQ(d.W, 8);
    EXPECT_EQ(d.H, 2);
    // The first index is the colour channel, with red at 2, then come column and row. Surface row
    // 1 of 2 is row 0 here.
    EXPECT_EQ(d(2, 0, 0), 255);
    EXPECT_EQ(d(0, 0, 0), 0);
    EXPECT_EQ(d(1, 0, 0), 0);
    EXPECT_EQ(d(2, 0, 1), 0);                  // the top-left pixel is row 1
    // Three bytes per pixel and no padding between rows: 1 + 6 + 24 = 31.
    EXPECT_EQ(d.index(1, 2, 1), 1u + 3 * 2 + 3 * 8 * 1);
}

TEST(FastDrawing, RoundTripAndReplace)
{
    Surface s(16, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 16; ++x)
            s.setPixel(x, y, makePixel(x * 10, y * 40, x + y));
    // The wrong size and the stray byte must both be gone after the read.
    ImageData d(3, 3);                          // sized for another picture
    d(0, 0, 0) = 99;
    FastDrawing::GetImageData(s, d);
    // 16 * 4 pixels of 3 bytes are 192.
    ASSERT_EQ(d.bytes.size(), 16u * 4u * 3u);
    Surface back(16, 4, colors::White);
    FastDrawing::SetImageData(back, FastDrawing::GetImageWidth(s), FastDrawing::GetImageHeight(s), d);
    EXPECT_EQ(back, s);
}

// Each source pixel fills a 2 x 2 block: the red one at 1, 0 covers columns 2 and 3 of rows 0 and
// 1.
TEST(FastDrawing, HalfSizeArrayIsDoubled)
{
    Surface small(4, 2);
    small.setPixel(1, 0, makePixel(255, 0, 0));
    ImageData d;
    FastDrawing::GetImageData(small, d);
    Surface big(8, 4);
    FastDrawing::SetImageData(big, 4, 2, d);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(big.pixel(x, y), small.pixel(x / 2, y / 2)) << x << ',' << y;
}

// Pixels the array does not hold keep their old colour, so the top right stays white.
TEST(FastDrawing, ArraySmallerThanClaimedIsNotOverrun)
{
    ImageData d(2, 2);
    Surface s(8, 8, colors::White);
    FastDrawing::SetImageData(s, 8, 8, d);     // claims 8 x 8, holds 2 x 2
    EXPECT_EQ(s.pixel(0, 7), colors::Black);   // bottom-left came from the array
    EXPECT_EQ(s.pixel(7, 0), colors::White);
}

TEST(FastDrawing, PictureBoxFreezesOnlyWhenItKeepsItsDrawing)
{
    PictureBox keep(8, 2);
    PictureBox window(8, 2);
    // Without autoRedraw the drawing goes to image only, and picture stays null.
    window.autoRedraw = false;
    ImageData d(8, 2);
    d(2, 0, 0) = 255;
    FastDrawing::SetImageData(keep, 8, 2, d);
    FastDrawing::SetImageData(window, 8, 2, d);
    EXPECT_EQ(keep.picture, keep.image);
    EXPECT_TRUE(window.picture.isNull());
}

struct RecolourCase {
    int code;
    bool negative;
    Pixel in;
    Pixel out;
};

void PrintTo(const RecolourCase& c, std::ostream* os)
{
    *os << "code " << c.code << (c.negative ? " negative" : "");
}

class Recolour : public ::testing::TestWithParam<RecolourCase> {};

// Runs each case through the single-pixel function and through a whole box, which must agree.
TEST_P(Recolour, EachCode)
{
    const RecolourCase c = GetParam();
    EXPECT_EQ(recolorPixel(c.in, c.code, c.negative), c.out);
    PictureBox box(8, 1);
    box.image.fill(c.in);
    if (c.negative)
        ChangPicColorNegativ(box, c.code);
    else
        ChangPicColor(box, c.code);
    EXPECT_EQ(box.image.pixel(3, 0), c.out);
}

const Pixel mixed = makePixel(0x80, 0x40, 0x00);   // red 0x80, green 0x40: brightness 0xC0
// Codes 1 to 7 choose the channels that receive the brightness; other codes leave the pixel alone,
// negative or not. The negative takes 255 - 0xC0 = 0x3F. White's channels add up to more than 255,
// so its brightness is held at 255 and its negative is black.
INSTANTIATE_TEST_SUITE_P(
    Table, Recolour,
    ::testing::Values(RecolourCase{1, false, mixed, makePixel(0xC0, 0, 0)},
                      RecolourCase{1, true, mixed, makePixel(0x3F, 0, 0)},
                      RecolourCase{2, false, mixed, makePixel(0, 0xC0, 0)},
                      RecolourCase{3, false, mixed, makePixel(0, 0, 0xC0)},
                      RecolourCase{4, false, mixed, makePixel(0xC0, 0xC0, 0)},
                      RecolourCase{5, false, mixed, makePixel(0xC0, 0, 0xC0)},
                      RecolourCase{6, false, mixed, makePixel(0, 0xC0, 0xC0)},
                      RecolourCase{7, false, mixed, makePixel(0xC0, 0xC0, 0xC0)},
                      RecolourCase{7, false, colors::Black, colors::Black},
                      RecolourCase{7, true, colors::Black, colors::White},
                      RecolourCase{3, true, colors::White, colors::Black},
                      RecolourCase{8, false, mixed, mixed}, RecolourCase{8, true, mixed, mixed},
                      RecolourCase{0, false, mixed, mixed}, RecolourCase{9, true, mixed, mixed},
                      RecolourCase{-1, false, mixed, mixed}));

// The width 21 is raised to 24, the next multiple of 8, for the work. The box gets its 21 back,
// but picture keeps the 24.
TEST(Recolour, NarrowBoxIsWorkedWidenedAndGivenBackItsWidth)
{
    PictureBox box(21, 2, makePixel(0, 0, 0));
    box.image.fill(makePixel(0, 0x10, 0));
    ChangPicColor(box, 1);
    EXPECT_EQ(box.width(), 21);
    EXPECT_EQ(box.picture.width(), 24);
    EXPECT_EQ(box.image.pixel(20, 1), makePixel(0x10, 0, 0));
    EXPECT_EQ(box.picture.pixel(23, 0), colors::Black);   // the widened strip: background colour

    // Already a multiple of 8, so nothing is widened.
    PictureBox wide(24, 1);
    ChangPicColor(wide, 8);
    EXPECT_EQ(wide.picture.width(), 24);
    EXPECT_EQ(wide.width(), 24);
}

TEST(RoundPicTo8, RoundsUpAndFreezes)
{
    // Width, height and the sizes expected: 13 becomes 16, 17 becomes 24, 1 becomes 8, and
    // multiples of 8 stay.
    for (auto [w, h, ew, eh] : {std::tuple{13, 16, 16, 16}, {17, 8, 24, 8}, {16, 8, 16, 8}, {1, 1, 8, 8}}) {
        PictureBox box(w, h, makePixel(1, 2, 3));
        box.image.fill(makePixel(200, 0, 0));
        RoundPicTo8(box);
        EXPECT_EQ(box.width(), ew);
        EXPECT_EQ(box.height(), eh);
        EXPECT_EQ(box.picture, box.image);
        EXPECT_EQ(box.image.pixel(0, 0), makePixel(200, 0, 0));
        // The far corner is new ground whenever the box grew, and then shows the background;
        // otherwise it is still part of the old picture.
        EXPECT_EQ(box.image.pixel(ew - 1, eh - 1), w == ew && h == eh ? makePixel(200, 0, 0) : makePixel(1, 2, 3));
    }
}
