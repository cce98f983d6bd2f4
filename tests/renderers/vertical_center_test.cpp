#include "renderers/CenterRenderer.h"
#include "renderers/VerticalScroller.h"

#include "renderers/RenderRig.h"

#include <gtest/gtest.h>

using namespace px;
using px::rendertest::RenderRig;

namespace {

const Pixel Red = makePixel(255, 0, 0);
const Pixel Green = makePixel(0, 255, 0);
const Pixel Marker = makePixel(0, 0, 200);

// The rows of a surface's column x that are lit.
std::vector<int> litRows(const Surface& s, int x)
{
    std::vector<int> rows;
    for (int y = 0; y < s.height(); ++y)
        if (s.pixel(x, y) != colors::Black)
            rows.push_back(y);
    return rows;
}

const Surface& layer(RenderRig& rig)
{
    return rig.pics().Pic_EffectEnd.image;
}

// The vertical renderer on the cleared layer at the current counters.
void verticalDraw(RenderRig& rig)
{
    FrameSurfaces& s = rig.pics();
    clearPicture(s.Pic_EffectEnd);
    rig.renderers->ShowEffectVertical(s.Pic_EffectEnd, s.PicTemp_Vertical, s.Pic3DVertical, s.Pic3DVerticalBoad);
}

// One pass of a vertical item as the frame loop runs it.
void verticalPass(RenderRig& rig)
{
    if (rig.phases().ItemProgress <= 0)
        rig.phases().ItemFrameNo = 0;
    rig.phases().ItemFrameNo += 1;
    rig.phases().ItemProgress += phaseStep(rig.item().VerticalSpeed, 7);
    verticalDraw(rig);
}

// The centred renderer at the current counters; the layer is cleared first
// unless it already holds a two-part item's lower half.
void centerDraw(RenderRig& rig, bool clear = true)
{
    FrameSurfaces& s = rig.pics();
    if (clear)
        clearPicture(s.Pic_EffectEnd);
    rig.renderers->ShowEffectCenter(s.Pic_EffectEnd, s.PicTemp_Center, s.PicTemp_Center2, s.Pic3DCenter,
                                    s.Pic3DCenterBoad);
}

} // namespace

TEST(VerticalScroller, FirstAndLastPasses)
{
    // Board 64 x 32 (work pictures 48 high, margin 8), a block 100 rows high.
    struct Row {
        int start, down;
        double p;
        int y;
        bool ends;
    };
    const Row rows[] = {
        {0, 0, 1, 31, false},     // up: top row at board row 23
        {0, 0, 132, -100, false},
        {0, 0, 133, -101, true},  // the first p above 32 + 100 ends the item
        {0, 1, 1, -99, false},    // down: the bottom row sits at work row 0, above the board
        {0, 1, 133, 33, true},
        {1, 0, 1, 15, false},     // half a board in: top row at board row 7
        {1, 0, 100, -84, false},
        {1, 0, 101, -85, true},   // 2 x 16 + 101 > 132
        {1, 1, 1, -83, false},
        {2, 0, 1, -1, false},     // a damaged start value of 2 starts a whole board in
    };
    for (const Row& r : rows) {
        const VerticalPlace v = verticalPlace(32, 48, 100, std::uint8_t(r.start), std::uint8_t(r.down), r.p);
        EXPECT_EQ(v.mv, 8);
        EXPECT_EQ(v.y, r.y) << "start " << r.start << " down " << r.down << " p " << r.p;
        EXPECT_EQ(v.ends, r.ends) << "start " << r.start << " down " << r.down << " p " << r.p;
    }
}

TEST(VerticalScroller, ABlockRollsUpAndEndsOnItsLastDrawnPass)
{
    RenderRig rig(64, 32, ItemKind::TextV, Surface(64, 100, Red));
    rig.item().VerticalSpeed = 3;  // one row a pass
    int passes = 0;
    std::vector<int> firstRows;
    while (passes < 1000) {
        verticalPass(rig);
        ++passes;
        const std::vector<int> lit = litRows(layer(rig), 10);
        firstRows.push_back(lit.empty() ? -1 : lit.front());
        if (rig.phases().ItemProgress == EndOfItem)
            break;
    }
    EXPECT_EQ(passes, 133);
    EXPECT_EQ(firstRows.front(), 23);  // the first pass shows the block from board row 23
    EXPECT_EQ(firstRows.back(), -1);   // the last pass: gone above the board
    EXPECT_EQ(rig.phases().ItemFrameNo, 0);
    // Pass 120: y = -88, the block's bottom row is board row 3.
    EXPECT_EQ(litRows(layer(rig), 10), std::vector<int>{});
    EXPECT_EQ(firstRows[119], 0);
}

TEST(VerticalScroller, AnUnknownStyleDrawsNothingAndStillEnds)
{
    RenderRig rig(64, 32, ItemKind::TextV, Surface(64, 16, Red));
    rig.item().KeyVertical = 6;
    rig.phases().ItemProgress = 49;  // 49 > 32 + 16
    verticalDraw(rig);
    EXPECT_EQ(layer(rig), Surface(64, 32));
    EXPECT_EQ(rig.phases().ItemProgress, EndOfItem);
}

TEST(VerticalScroller, StylesMoveTheBlockAsTheyShould)
{
    // A 64 x 8 bar standing at board rows 12..19 (p = 12 moving up: y = 20, margin 8).
    const auto draw = [](int style) {
        RenderRig rig(64, 32, ItemKind::TextV, Surface(64, 8, Red));
        rig.item().KeyVertical = std::int16_t(style);
        rig.phases().ItemProgress = 12;
        verticalDraw(rig);
        return layer(rig);
    };
    const std::vector<int> bar{12, 13, 14, 15, 16, 17, 18, 19};
    EXPECT_EQ(litRows(draw(0), 0), bar);
    // Arch: the ends sit H / 8 lower, the middle H / 8 higher.
    const Surface arch = draw(5);
    EXPECT_EQ(litRows(arch, 0).front(), 16);
    EXPECT_EQ(litRows(arch, 32).front(), 8);
    // Sideways bob at y = 20: sin(2) x 4 = 3.6, four columns to the right.
    const Surface bob = draw(1);
    EXPECT_EQ(litRows(bob, 3), std::vector<int>{});
    EXPECT_EQ(litRows(bob, 4), bar);
    // Pulse only shrinks the block: nothing outside the plain bar's rows.
    const Surface pulse = draw(4);
    for (int x = 0; x < 64; ++x)
        for (int y : litRows(pulse, x))
            EXPECT_TRUE(y >= 8 && y < 24) << x << ", " << y;
}

TEST(CenterRenderer, TheRunLastsThePauseFromZeroAndFromTheEndOfTheLast)
{
    for (const double start : {0.0, -1.0}) {
        RenderRig rig(64, 32, ItemKind::TextC, Surface(64, 32, Red));
        rig.item().CenterMaks = 10;
        rig.item().CenterSpeed = 0;  // half a step a pass
        rig.phases().CenterProgress = start;
        int passes = 0;
        bool followed = true;
        while (passes < 2000) {
            rig.phases().CenterProgress += phaseStep(rig.item().CenterSpeed, 8);
            centerDraw(rig);
            ++passes;
            followed = followed && rig.phases().ItemProgress == rig.phases().CenterProgress;
            if (rig.phases().CenterProgress == EndOfItem)
                break;
        }
        EXPECT_EQ(passes, start == 0 ? 351 : 353) << "from " << start;
        EXPECT_TRUE(followed);
        EXPECT_EQ(rig.phases().ItemProgress, EndOfItem);
    }
    // The end test on its own; a speed whose step is 0 counts as the slowest.
    EXPECT_FALSE(centerRunEnds(175.0, 0, 10));
    EXPECT_TRUE(centerRunEnds(175.5, 0, 10));
    EXPECT_FALSE(centerRunEnds(43.75, -4, 10));
    EXPECT_TRUE(centerRunEnds(43.875, -4, 10));
    EXPECT_TRUE(centerRunEnds(0.5, 3, 0));
}

TEST(CenterRenderer, TwoPartItemDrawsOnlyTheUpperHalfAndLeavesTheRest)
{
    // The two-part picture: the upper part (red, half the board high) above
    // the lower part (green).
    Surface picture(64, 32, Green);
    picture.fillRect(0, 0, 64, 16, Red);
    RenderRig rig(64, 32, ItemKind::TextCH, picture);
    rig.item().CenterMaks = 1;
    // What the horizontal scroller drew this pass.
    clearPicture(rig.pics().Pic_EffectEnd);
    rig.pics().Pic_EffectEnd.image.fillRect(0, 16, 64, 16, Marker);
    rig.phases().ItemProgress = 12.5;
    rig.phases().CenterProgress = 3;
    centerDraw(rig, false);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(layer(rig).pixel(x, y), y < 16 ? Red : Marker) << x << ", " << y;
    EXPECT_EQ(rig.phases().ItemProgress, 12.5);  // the horizontal part owns the item's end
    // After its pause the upper half ends its run and starts again.
    rig.phases().CenterProgress = 35.5;
    centerDraw(rig, false);
    EXPECT_EQ(rig.phases().CenterProgress, EndOfItem);
    EXPECT_EQ(rig.phases().ItemProgress, 12.5);
}

TEST(CenterRenderer, StylesAtKnownPhases)
{
    // A 64 x 32 board; the item picture lights only the pixel (20, 10).
    const auto draw = [](int style, double progress) {
        Surface picture(64, 32);
        picture.setPixel(20, 10, Red);
        RenderRig rig(64, 32, ItemKind::TextC, picture);
        rig.item().KeyCenter = std::int16_t(style);
        rig.item().CenterMaks = 10;
        rig.phases().CenterProgress = progress;
        centerDraw(rig);
        std::vector<Point> lit;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                if (layer(rig).pixel(x, y) != colors::Black)
                    lit.push_back({x, y});
        return lit;
    };
    EXPECT_EQ(draw(0, 5), (std::vector<Point>{{20, 10}}));
    // Orbit at F = 0: H / 8 below; at F = 31 nearly H / 8 above (sin(-3.1) ~ -0.04).
    EXPECT_EQ(draw(1, 0), (std::vector<Point>{{20, 14}}));
    EXPECT_EQ(draw(1, 31), (std::vector<Point>{{20, 6}}));
    // Nothing of an unknown style shows.
    EXPECT_TRUE(draw(8, 5).empty());
    EXPECT_TRUE(draw(-1, 5).empty());
}

// The layer a renderer drew keeps the board's size and shows only what the
// red-on-black source gives (red, its 3D shades, black): nothing from
// outside the source's pictures.
::testing::AssertionResult boardLayerOfTheSource(const Surface& s, int W, int H)
{
    if (s.width() != W || s.height() != H)
        return ::testing::AssertionFailure() << "layer " << s.width() << "x" << s.height();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (pixelGreen(s.pixel(x, y)) != 0 || pixelBlue(s.pixel(x, y)) != 0)
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is not of the source";
    return ::testing::AssertionSuccess();
}

TEST(Renderers, EveryStyleOnSeveralBoardsStaysInsideItsPictures)
{
    const std::pair<int, int> boards[] = {{32, 16}, {64, 32}, {96, 16}, {384, 64}, {8, 8}};
    const double progresses[] = {-1.0, 0, 0.5, 17, 78.5, 1e7};
    for (const auto& [W, H] : boards) {
        Surface block(W, H * 3, Red);
        block.fillRect(0, H, W / 2, H / 2, colors::Black);
        for (const std::uint8_t level : {std::uint8_t(0), std::uint8_t(3)}) {
            for (int style = -1; style <= 8; ++style) {
                for (const double p : progresses) {
                    RenderRig v(W, H, ItemKind::TextV, block);
                    v.values.BaseDepth3D = 4;
                    v.item().Effectl3D = level;
                    v.item().KeyVertical = std::int16_t(style);
                    v.item().VerticalSpeedCheshmak = 6;  // a damaged blink speed
                    v.item().UpDownVertical = std::uint8_t(style & 1);
                    v.phases().ItemProgress = p;
                    v.phases().ItemFrameNo = p;
                    verticalDraw(v);
                    ASSERT_TRUE(boardLayerOfTheSource(layer(v), W, H)) << "vertical " << style << " " << p;

                    for (const ItemKind kind : {ItemKind::TextC, ItemKind::TextCH}) {
                        RenderRig c(W, H, kind, block);
                        c.values.BaseDepth3D = 4;
                        c.item().Effectl3D = level;
                        c.item().KeyCenter = std::int16_t(style);
                        c.item().CenterSpeedCheshmak = 5;
                        c.item().CenterSpeed = std::int16_t(style - 4);
                        c.item().CenterMaks = 255;
                        c.phases().CenterProgress = p;
                        centerDraw(c);
                        ASSERT_TRUE(boardLayerOfTheSource(layer(c), W, H))
                            << int(kind) << " " << style << " " << p << " board " << W << "x" << H;
                    }
                }
            }
        }
    }
}
