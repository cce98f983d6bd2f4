// The horizontal scroller: where the strip stands and when the item ends,
// styles that draw nothing, the lower half of a two-part item, and every
// style on a few board sizes under the sanitizers.
#include "RenderRig.h"

#include "model/EffectNumbers.h"
#include "renderers/HorizontalScroller.h"
#include "renderers/RendererSteps.h"

#include <gtest/gtest.h>

using namespace px;
using namespace px::rendertest;

namespace {

struct PlaceCase {
    int startTxt;
    int leftRight;
    double p;
    int x;
    bool ends;
};

} // namespace

// Board 64 x 32 (work pictures 96 wide, margin 16), strip 200 wide.
TEST(HorizontalPlace, PositionAndEndByStartAndDirection)
{
    const PlaceCase cases[] = {
        {1, 1, 1, 31, false},     // left edge at board column 15
        {1, 1, 232, -200, false}, // 96 + 200 - 64 = 232 is not past the end
        {1, 1, 233, -201, true},  // the first pass past it ends the item
        {0, 1, 1, 63, false},     // board column 47
        {0, 1, 296, -232, false},
        {0, 1, 297, -233, true},
        {0, 0, 1, -199, false},   // left to right: the right end enters after W / 4
        {0, 0, 216, 16, false},   // the left edge reaches board column 0
        {0, 0, 297, 97, true},
        {1, 0, 1, -167, false},
        {1, 0, 233, 65, true},    // the strip's left part still on the board at 0.75 W
        {7, 1, 1, 31, false},     // any start value other than 0 counts as 1
        {255, 0, 233, 65, true},
    };
    for (const PlaceCase& c : cases) {
        const HorizontalPlace at = horizontalPlace(64, 96, 200, std::uint8_t(c.startTxt), std::uint8_t(c.leftRight), c.p);
        EXPECT_EQ(at.m, 16);
        EXPECT_EQ(at.x, c.x) << c.startTxt << " " << c.leftRight << " " << c.p;
        EXPECT_EQ(at.ends, c.ends) << c.startTxt << " " << c.leftRight << " " << c.p;
    }
}

TEST(BlinkFrameIndex, SpeedsAndTheirCycle)
{
    EXPECT_EQ(blinkFrameIndex(3, 400), 0);     // d = 2, repeats after 100 passes
    EXPECT_EQ(blinkFrameIndex(3, 3), 1);
    EXPECT_EQ(blinkFrameIndex(-3, 15), 1);    // d = 8
    EXPECT_EQ(blinkFrameIndex(-3, 399), 49);
    EXPECT_EQ(blinkFrameIndex(0, 2.5), 0);     // nearest(2.5) = 2
    // Speeds above 4 play as 4; every result stays a frame of the set.
    EXPECT_EQ(blinkFrameIndex(5, 7), 7);
    EXPECT_EQ(blinkFrameIndex(6, 7), 7);
    EXPECT_EQ(blinkFrameIndex(32767, 49), 49);
    for (int s : {-32768, -3, 0, 4, 5, 6, 32767})
        for (double n : {-5.0, 0.0, 1e12, -1e12}) {
            const int f = blinkFrameIndex(std::int16_t(s), n);
            EXPECT_GE(f, 0);
            EXPECT_LT(f, 50);
        }
}

TEST(HorizontalScroller, StyleOutOfRangeDrawsNothingButEndsOnTime)
{
    for (int style : {HorizontalStyleCount, -1, 32767}) {
        Surface text(64, 16, makePixel(255, 0, 0));
        RenderRig rig(64, 16, ItemKind::TextH, text);
        rig.item().KeyHorizantal = std::int16_t(style);
        rig.item().HorizantalLeftRight = 1;
        int passes = 0;
        do {
            rig.horizontalPass(1.0);
            ++passes;
            EXPECT_EQ(litCount(rig.pics().Pic_EffectEnd.image), 0) << style;
        } while (rig.phases().ItemProgress != EndOfItem && passes < 1000);
        // Ends on the first p past 1.5 x 64 + 64 = 160.
        EXPECT_EQ(passes, 161) << style;
        EXPECT_EQ(rig.phases().ItemFrameNo, 0);
    }
}

TEST(HorizontalScroller, PlainStyleShowsTheStripAtItsPlace)
{
    // A strip with one lit column at 5; right to left, start half a board in.
    Surface text(40, 16);
    text.fillRect(5, 0, 1, 16, makePixel(255, 0, 0));
    RenderRig rig(64, 16, ItemKind::TextH, text);
    rig.item().HorizantalLeftRight = 1;
    rig.item().StartTxt = 1;
    rig.item().Effectl3D = 0;
    rig.horizontalPass(1.0);
    // x = 64 - 33 = 31, board column x - 16 = 15, the lit column at 20.
    const Surface& out = rig.pics().Pic_EffectEnd.image;
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(out.pixel(20, y), makePixel(255, 0, 0)) << y;
        EXPECT_EQ(out.pixel(19, y), colors::Black) << y;
        EXPECT_EQ(out.pixel(21, y), colors::Black) << y;
    }
}

TEST(HorizontalScroller, TwoPartItemDrawsOnlyTheLowerHalf)
{
    Surface text(64, 16, makePixel(255, 0, 0));
    RenderRig rig(64, 16, ItemKind::TextCH, text);
    rig.item().HorizantalLeftRight = 1;
    rig.item().StartTxt = 1;
    rig.item().KeyHorizantal = 0;
    rig.phases().ItemProgress = 31;   // x = 64 - 32 - 32 = 0: the strip from board column -16
    rig.horizontalPass(1.0);
    const Surface& out = rig.pics().Pic_EffectEnd.image;
    for (int y = 0; y < 16; ++y)
        EXPECT_EQ(out.pixel(10, y), y >= 8 ? makePixel(255, 0, 0) : colors::Black) << y;
}

TEST(HorizontalScroller, BobMovesTheWindowByAtMostAnEighthOfTheHeight)
{
    Surface text(200, 32, makePixel(255, 0, 0));
    RenderRig rig(64, 32, ItemKind::TextH, text);
    rig.item().KeyHorizantal = 1;
    rig.item().HorizantalLeftRight = 1;
    rig.item().Effectl3D = 0;
    rig.phases().ItemProgress = 100;
    rig.horizontalPass(0);    // x = 64 - 100 = -36: b = sin(-3.6) x 4 = 1.77, two rows down
    const Surface& out = rig.pics().Pic_EffectEnd.image;
    EXPECT_EQ(out.pixel(0, 1), colors::Black);
    EXPECT_EQ(out.pixel(0, 2), makePixel(255, 0, 0));
}

// Every style on boards of odd and even heights up to the widest, with 3D,
// blinking and both directions: no read or write outside a surface.
TEST(HorizontalScroller, EveryStyleOnSeveralBoards)
{
    const struct {
        int W, H;
    } boards[] = {{33, 17}, {64, 16}, {128, 32}, {16, 128}, {1024, 16}};
    for (const auto& b : boards) {
        Surface text(3 * b.W / 2 + 8, b.H, makePixel(255, 255, 255));
        text.fillRect(2, 2, 5, b.H / 2, makePixel(255, 0, 0));
        for (int style = 0; style < HorizontalStyleCount; ++style) {
            RenderRig rig(b.W, b.H, ItemKind::TextH, text, 3);
            rig.values.BaseDepth3D = 40;
            rig.item().KeyHorizantal = std::int16_t(style);
            rig.item().Effectl3D = 3;
            rig.item().HorizantalLeftRight = std::uint8_t(style % 2);
            rig.item().HorizantalSpeedCheshmak = 3;
            rig.renderers->CreateCheshmak(3, 0, 0);
            int lit = 0;
            for (int pass = 0; pass < 24; ++pass) {
                rig.horizontalPass(b.W / 12.0 + 1);
                lit += litCount(rig.pics().Pic_EffectEnd.image);
            }
            EXPECT_GT(lit, 0) << b.W << "x" << b.H << " style " << style;
        }
    }
}
