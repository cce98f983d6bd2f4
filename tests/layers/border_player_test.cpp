// The classic border's player: motion table, band and flash; the graphic
// border's player: the picture of the stack by the phase.
#include "BorderRig.h"

#include <gtest/gtest.h>

using namespace px;
using namespace px::test;

namespace {

// Differs from black and from the strip and step colours, so a pixel the player left alone can be
// told from one it painted black. Its green is 0, which step() reports as "no step here".
constexpr Pixel Board = makePixel(0, 0, 90);
// The column number sits in the low 16 bits, green as the high byte and blue as the low one.
// Column 137 gives green 0 and blue 137, and masking with 0xFFFF returns 137. stepColour keeps its
// number in green alone.
Pixel stripColumn(int x) { return makePixel(200, x / 256, x % 256); }
Pixel stepColour(int j) { return makePixel(100, j, 7); }

// Strips whose columns and step films whose pictures can be told apart:
// strip 138 x 2 (L = 10 on a 128-column board), 10 steps + 1 and the off picture, 3 wide.
struct PlayerRig : BorderRig {
    // The strip is 138 wide on a 128-column board, so an offset of 10 still ends on its last
    // column: 10 + 127 = 137. Steps counts pictures 1 to 11; the films hold a twelfth, the off
    // picture, so Steps + 1 is its number.
    static constexpr int T = 2, Ws = 3, Steps = 11;

    PlayerRig()
    {
        up.image = Surface(138, T);
        for (int x = 0; x < 138; ++x)
            up.image.fillRect(x, 0, 1, T, stripColumn(x));
        down.image = up.image;
        for (int j = 1; j <= Steps + 1; ++j) {
            pictures.ImgLst_FrameRight.push_back(Surface(Ws, H, stepColour(j)));
            pictures.ImgLst_FrameLeft.push_back(Surface(Ws, H, stepColour(j)));
        }
        left2.image = Surface(Ws, H);
    }
    // The test against Board is needed because the board's own low bits are 0x005A, which would
    // read as strip column 90.
    int topColumn(int x) const { return show.image.pixel(x, 0) == Board ? -1 : show.image.pixel(x, 0) & 0xFFFF; }
    int bottomColumn(int x) const { return show.image.pixel(x, H - 1) & 0xFFFF; }
    // Row 16 is half-way down the board, clear of the two-row strips at the top and bottom, so
    // only a side film or the board can be found there.
    int step(int x) const { return (show.image.pixel(x, 16) >> 8) & 0xFF; }
};

} // namespace

TEST(ClassicBorderPlayer, MotionTable)
{
    // At phase 3: forward column 3, reversed 10 - 3 = 7; forward step 4, reversed 10 - 3 = 7.
    struct Row {
        int type, top, bottom, left, right;
    };
    const Row rows[] = {
        {0, 3, 7, 7, 7},   // anticlockwise
        {1, 7, 3, 4, 4},   // clockwise
        {2, 3, 3, 7, 4},   // top and bottom to the left, both sides down
        {3, 7, 7, 4, 7},   // to the right, both sides up
        {4, 0, 0, 1, 1},   // still
        {5, 0, 0, 1, 1},   // flash, on half
    };
    for (const Row& r : rows) {
        PlayerRig g;
        g.item.HarakatCharchob = std::uint8_t(r.type);
        // 3.4 and 2.6 both round to 3, from opposite sides; cutting off the fraction would give 2
        // for the second and fail the table.
        g.play(r.type == 5 ? 3.4 : 2.6);   // nearest: 3
        // Screen column x shows strip column x plus the offset: for type 1 the top offset is 7, so
        // column 20 must show strip column 27. Column 20 is also clear of the three-wide side
        // films.
        EXPECT_EQ(g.topColumn(20), r.top + 20) << "type " << r.type;
        EXPECT_EQ(g.bottomColumn(20), r.bottom + 20) << "type " << r.type;
        EXPECT_EQ(g.step(0), r.left) << "type " << r.type;
        EXPECT_EQ(g.step(127), r.right) << "type " << r.type;
        EXPECT_EQ(g.step(124), 0) << "the board between the sides";
    }
}

TEST(ClassicBorderPlayer, PhaseWrapsAfterATilePeriod)
{
    PlayerRig g;
    g.item.HarakatCharchob = 0;
    g.play(10);
    EXPECT_EQ(g.topColumn(20), 20);    // 10 mod 10
    EXPECT_EQ(g.step(0), 10);          // reversed: 10 - 0
    g.play(13);
    // 13 mod 10 = 3, so the top shows 20 + 3 = 23, while the reversed right side takes step 10 - 3
    // = 7.
    EXPECT_EQ(g.topColumn(20), 23);
    EXPECT_EQ(g.step(127), 7);
}

TEST(ClassicBorderPlayer, FlashOffHalfIsBlackAcrossTheWholeWidth)
{
    PlayerRig g;
    g.item.HarakatCharchob = 5;
    g.item.Animation = 1;
    g.item.TypeAnimation = 0;
    // With 16 columns set aside on the right, the border spans columns 0 to 111. Phase 4 falls in
    // the lit half of the flash and phase 5 in the dark half.
    g.play(4, 16);
    EXPECT_EQ(g.topColumn(20), 20);
    EXPECT_EQ(g.show.image.pixel(120, 0), Board);   // outside the band while on
    g.play(5, 16);
    for (int x : {0, 60, 120, 127}) {
        // Column 5 stands in for column 0, because the left film covers columns 0 to 2 and would
        // hide the black strip there.
        EXPECT_EQ(g.show.image.pixel(x == 0 ? 5 : x, 0), colors::Black) << x;
        EXPECT_EQ(g.show.image.pixel(x == 0 ? 5 : x, 1), colors::Black) << x;
        EXPECT_EQ(g.show.image.pixel(x == 0 ? 5 : x, 31), colors::Black) << x;
    }
    EXPECT_EQ(g.show.image.pixel(60, 2), Board);
    EXPECT_EQ(g.step(0), PlayerRig::Steps + 1);   // the off picture
    EXPECT_EQ(g.step(111), PlayerRig::Steps + 1);
}

TEST(ClassicBorderPlayer, BandWithAndWithoutSideAnimation)
{
    struct Row {
        int animation, type, noAnimation, left, right;   // columns the frame covers
    };
    const Row rows[] = {
        {1, 0, 0, 0, 111},
        {1, 0, 1, 0, 127},
        {0, 0, 0, 0, 127},
        {1, 1, 0, 16, 127},
        {1, 2, 0, 16, 111},
    };
    for (const Row& r : rows) {
        PlayerRig g;
        g.item.Animation = std::int16_t(r.animation);
        g.item.TypeAnimation = std::uint8_t(r.type);
        g.item.FrameNoAnimation = std::uint8_t(r.noAnimation);
        g.item.HarakatCharchob = 4;
        g.play(0, 16);
        EXPECT_EQ(g.step(r.left), 1) << r.type;
        EXPECT_EQ(g.step(r.right), 1) << r.type;
        // The right film covers r.right - 2 to r.right, so the column three to the left must be
        // board again: 108 when the band ends at 111.
        EXPECT_EQ(g.step(r.right - PlayerRig::Ws), 0) << r.type;
        if (r.left > 0)
            EXPECT_EQ(g.show.image.pixel(r.left - 1, 16), Board) << r.type;
        if (r.right < 127) {
            EXPECT_EQ(g.show.image.pixel(r.right + 1, 16), Board) << r.type;
            EXPECT_EQ(g.show.image.pixel(r.right + 1, 0), Board) << r.type;
        }
        // The strip starts at the band's left edge, not the board's. With the band starting at 16,
        // screen column 26 shows strip column 10.
        EXPECT_EQ(g.topColumn(r.left + 10), 10) << r.type;
    }
}

TEST(ClassicBorderPlayer, RightSideUsesTheCommonStepWidthWithTheLeftOff)
{
    PlayerRig g;
    g.item.CharchobLeft = 0;
    g.item.HarakatCharchob = 4;
    g.play(0);
    EXPECT_EQ(g.step(0), 0);
    // The right film still starts at 128 - 3 = 125 although the left side is switched off, so its
    // place must not depend on a left film having been drawn.
    EXPECT_EQ(g.step(125), 1);
    EXPECT_EQ(g.step(124), 0);
}

TEST(ClassicBorderPlayer, TallBoardWrapsAfterTileAndHeightLessWidth)
{
    BorderRig r;
    r.W = 64;
    r.H = 128;
    r.item.CharChob = 2;
    r.item.HarakatCharchob = 0;
    r.build();
    EXPECT_EQ(r.up.width(), 10 + 128);   // L = 10 + 128 - 64 = 74
    r.play(74);
    // Copied by value, because the next play() draws into the same r.show.
    PictureBox first = r.show;
    r.play(0);
    EXPECT_EQ(first.image, r.show.image);
}

TEST(ClassicBorderPlayer, BuiltBorderOnAFullBoard)
{
    BorderRig r;
    r.item.CharChob = 15;
    r.item.FrameRR = 50;
    r.build();
    r.play(7);
    // Lit border pixels at the top edge and the right edge, the board untouched in the middle.
    int litTop = 0, litRight = 0;
    for (int x = 0; x < r.W; ++x)
        litTop += r.show.image.pixel(x, 0) == Red;
    for (int y = 0; y < r.H; ++y)
        litRight += r.show.image.pixel(r.W - 1, y) == Red;
    EXPECT_GT(litTop, 20);
    EXPECT_GT(litRight, 5);
    EXPECT_EQ(r.show.image.pixel(64, 16), Board);
}

TEST(FixedBorderPlayer, StackPictureByPhase)
{
    const int W = 16, H = 8;
    PictureBox stack(W, 3 * H, colors::White);
    for (int k = 0; k < 3; ++k)
        stack.image.fillRect(0, k * H, 2, H, makePixel(10 * (k + 1), 0, 0));
    LstItem item;
    item.CharChobFix = 4;
    // Captures by reference, so the later changes to stack and item take effect without a new
    // lambda. Picture k carries red 10 * (k + 1), hence the division and the - 1; if nothing is
    // drawn the board's red of 0 gives -1, which matches no picture.
    const auto shown = [&](double phase) {
        PictureBox show(W, H, Board);
        ShowGabFixImage(item, W, H, phase, stack, show);
        EXPECT_EQ(show.image.pixel(5, 5), Board);   // white is transparent
        return pixelRed(show.image.pixel(0, 0)) / 10 - 1;
    };
    EXPECT_EQ(shown(0), 0);
    EXPECT_EQ(shown(0.99), 0);
    EXPECT_EQ(shown(1), 1);
    EXPECT_EQ(shown(1.9), 1);
    EXPECT_EQ(shown(2), 2);
    // Past the end the last picture stays: phase 500 still gives index 2 of the three, with no
    // wrap to the first.
    EXPECT_EQ(shown(500), 2);

    // Designs 9 and 10 take turns every 10 units.
    PictureBox two(W, 2 * H, colors::White);
    two.image.fillRect(0, 0, 2, H, makePixel(10, 0, 0));
    two.image.fillRect(0, H, 2, H, makePixel(20, 0, 0));
    stack = two;
    item.CharChobFix = 9;
    // The expected values fit phase / 10 rounded to nearest with ties to even, then taken modulo
    // 2: 5 gives 0.5 and so 0, 15 gives 1.5 and so 2, which is picture 0, and 26 gives 2.6 and so
    // 3, which is picture 1. The phases next to 5 and 15 pin the edges.
    const double phases[] = {0, 5, 5.125, 14.875, 15, 25, 26};
    const int expected[] = {0, 0, 1, 1, 0, 0, 1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(shown(phases[i]), expected[i]) << phases[i];
}
