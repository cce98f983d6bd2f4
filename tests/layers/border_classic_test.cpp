/*
 * Builds the classic tiled border through BorderRig and checks the strips, the side pictures and
 * the rules for rebuilding them. The strip tests compare sizes and single pixels with the tile's
 * pattern. The cache tests paint a foreign pixel into a finished strip and build again: the pixel
 * survives only if the strip was left alone. Pictures and surfaces live in the rig, so successive
 * builds on one rig share them.
 */
#include "BorderRig.h"

#include <gtest/gtest.h>

#include <functional>

using namespace px;
using namespace px::test;

namespace {

// A tile whose every pixel is lit: the strips and steps show where it lies.
Surface litTile(int w, int h)
{
    return Surface(w, h, Red);
}

} // namespace

TEST(ClassicBorderStrips, Board128x32Tile2)
{
    BorderRig r;
    r.build();
    // The strip is longer than the board by 10: 128 + 10 = 138 here and 32 + 10 = 42 for the side.
    ASSERT_EQ(r.up.width(), 138);
    ASSERT_EQ(r.up.height(), 1);
    for (int x = 0; x < 138; ++x)
        EXPECT_EQ(r.up.image.pixel(x, 0), Red) << x;
    EXPECT_EQ(r.down.image, r.up.image);
    EXPECT_EQ(r.right.width(), 1);
    EXPECT_EQ(r.right.height(), 42);
    // Square corners: 10 steps and the off picture, each 1 x 32.
    EXPECT_EQ(r.pictures.ImgLst_FrameRight.size(), 12u);
    EXPECT_EQ(r.pictures.ImgLst_FrameLeft.size(), 12u);
    EXPECT_EQ(r.pictures.ImgLst_FrameRight[0].width(), 1);
    EXPECT_EQ(r.pictures.ImgLst_FrameRight[0].height(), 32);
    EXPECT_EQ(r.left2.width(), 1);
}

TEST(ClassicBorderStrips, TallBoardTile17)
{
    BorderRig r;
    r.W = 64;
    r.H = 128;
    r.item.CharChob = 17;
    r.build();
    // Both strips are 128 + 66 = 194 long, although the board is only 64 wide. The third copy, at
    // 132, is cut after 62 columns.
    EXPECT_EQ(r.up.width(), 194);
    EXPECT_EQ(r.up.height(), 9);
    EXPECT_EQ(r.right.width(), 9);
    EXPECT_EQ(r.right.height(), 194);
    // Copies at 0, 66 and 132: tile column 0 of row 4 is lit.
    for (int x : {0, 66, 132})
        EXPECT_EQ(r.up.image.pixel(x, 4), Red) << x;
    EXPECT_EQ(r.up.image.pixel(65, 4), Red);   // tile column 65, row 4
    EXPECT_EQ(r.up.image.pixel(1, 4), colors::Black);
}

TEST(ClassicBorderStrips, SideStripOrientationTile9)
{
    BorderRig r;
    r.item.CharChob = 9;
    r.build();
    ASSERT_EQ(r.right.width(), 2);
    ASSERT_EQ(r.right.height(), 42);
    for (int y = 0; y < 42; ++y) {
        // The tile is turned for the side: its rows become columns. With a period of 10, the outer
        // column is lit at 0, 10, 20, 30 and 40 and the inner one at 5, 15, 25 and 35.
        EXPECT_EQ(r.right.image.pixel(1, y) == Red, y % 10 == 0) << y;      // the tile's top row, outer edge
        EXPECT_EQ(r.right.image.pixel(0, y) == Red, y % 10 == 5) << y;      // its bottom row
    }
}

TEST(ClassicBorderStrips, ColourAndNegative)
{
    BorderRig r;
    r.item.ColorCharchob = 2;     // green
    r.item.CharChob = 3;          // ####....
    r.build();
    EXPECT_EQ(r.up.image.pixel(0, 0), makePixel(0, 255, 0));
    EXPECT_EQ(r.up.image.pixel(4, 0), colors::Black);
    // The same rig is built again, so the negative flag alone must bring about the new strip.
    r.item.FrameNegativ = 1;
    r.build();
    EXPECT_EQ(r.up.image.pixel(0, 0), colors::Black);
    EXPECT_EQ(r.up.image.pixel(4, 0), makePixel(0, 255, 0));
}

TEST(ClassicBorderCache, RebuildsOnlyForItsKeys)
{
    BorderRig r;
    r.build();
    const auto marked = [&] { return r.up.image.pixel(0, 0) == makePixel(1, 2, 3); };
    const auto mark = [&] { r.up.image.setPixel(0, 0, makePixel(1, 2, 3)); };

    // A second pass with the same item builds nothing; neither do the player's settings.
    mark();
    r.item.HarakatCharchob = 3;
    r.item.SpeedCharchop = 2;
    r.item.CharchobLeft = 0;
    r.item.FrameNoAnimation = 1;
    r.item.CharChobFix = 7;
    r.build();
    EXPECT_TRUE(marked());

    struct Change {
        const char* what;
        std::function<void(BorderRig&)> apply;
    };
    const Change changes[] = {
        {"roundness", [](BorderRig& b) { b.item.FrameRR = 40; }},
        {"colour", [](BorderRig& b) { b.item.ColorCharchob = 3; }},
        {"negative", [](BorderRig& b) { b.item.FrameNegativ = 1; }},
        {"tile", [](BorderRig& b) { b.item.CharChob = 4; }},
        {"kind", [](BorderRig& b) { b.item.MoveOrFixeFrame = 1; }},
        {"board width", [](BorderRig& b) { b.W = 160; }},
        {"board height", [](BorderRig& b) { b.H = 48; }},
        {"library", [](BorderRig& b) { ++b.library.generation; }},
    };
    for (const Change& c : changes) {
        // Each change gets its own rig; on a shared one, an earlier change could hide a key that
        // is not compared.
        BorderRig b;
        b.build();
        b.up.image.setPixel(0, 0, makePixel(1, 2, 3));
        c.apply(b);
        b.build();
        EXPECT_NE(b.up.image.pixel(0, 0), makePixel(1, 2, 3)) << c.what;
    }
}

TEST(ClassicBorderCache, AResizeGivesStripsOfTheNewBoard)
{
    BorderRig r;
    r.build();
    r.W = 192;
    r.build();
    EXPECT_EQ(r.up.width(), 10 + 192);
    r.H = 64;
    r.build();
    EXPECT_EQ(r.right.height(), 64 + 10);
    EXPECT_EQ(r.pictures.ImgLst_FrameRight.front().height(), 64);
}

TEST(ClassicBorderCache, AFixedBorderBuildMakesTheClassicRebuild)
{
    BorderRig r;
    r.build();
    r.up.image.setPixel(0, 0, makePixel(1, 2, 3));
    // The classic item stays untouched, as do board and library, so only the fixed build on the
    // shared pictures and surfaces can cause the rebuild below.
    LstItem fixedItem = r.item;
    fixedItem.MoveOrFixeFrame = 1;
    fixedItem.CharChobFix = 2;
    BorderSurfaces s = r.surfaces();
    Create_Gab_FixImage(BorderContext{fixedItem, r.W, r.H, Key}, FixedBorderTemplates(11), r.pictures, s);
    r.build();
    EXPECT_EQ(r.up.image.pixel(0, 0), Red);
}

TEST(ClassicBorderCache, ATileOutsideTheLibraryDrawsNothing)
{
    BorderRig r;
    // Beyond the built-in tiles, and the rig adds none here. Playing must cope with the null
    // strips and leave the board's own colour in row 0.
    r.item.CharChob = 40;
    r.build();
    EXPECT_TRUE(r.up.image.isNull());
    EXPECT_TRUE(r.pictures.ImgLst_FrameRight.empty());
    r.play(3);
    for (int x = 0; x < r.W; ++x)
        EXPECT_EQ(r.show.image.pixel(x, 0), makePixel(0, 0, 90));
}
