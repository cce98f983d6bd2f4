// The perspective warp, the 3D depth copies, the outline and the byte tables.
#include "renderers/Depth3D.h"
#include "renderers/Outline.h"
#include "renderers/Perspective.h"

#include <gtest/gtest.h>

#include <set>

using namespace px;

namespace {

Surface pattern(int w, int h)
{
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.setPixel(x, y, makePixel(x * 7 % 256, y * 13 % 256, (x + y) % 2 ? 255 : 1));
    return s;
}

} // namespace

TEST(PicPerspective, RectangleReproducesTheSource)
{
    const Surface src = pattern(24, 8);
    PictureBox dst(24, 8, makePixel(9, 9, 9));
    CornerPoints c;
    c.set({0, 0}, {24, 0}, {0, 8}, {24, 8});
    PicPerspective(dst, src, c);
    EXPECT_EQ(dst.image, src);
}

TEST(PicPerspective, BandsRunningRightToLeftMirrorTheRows)
{
    // Left and right corners exchanged: with both ends on one row a band
    // starts on the p-r edge, which now lies on the right, and runs to the
    // left: each row lands mirrored, and the one-pixel step at right angles
    // to the band points one row up instead of down.
    const Surface src = pattern(16, 4);
    PictureBox dst(16, 4);
    CornerPoints c;
    c.set({16, 0}, {0, 0}, {16, 4}, {0, 4});
    PicPerspective(dst, src, c);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(dst.image.pixel(x, y), src.pixel(15 - x, y + 1)) << x << "," << y;
}

TEST(PicPerspective, NarrowTopMapsTheTopRowOntoItsWidth)
{
    // Style 5 on a 64 x 32 board: the 96-wide source row 0 lands on 70
    // columns from -3, the last row on 96 from -16.
    Surface src(96, 32);
    src.fillRect(0, 0, 96, 1, makePixel(255, 0, 0));
    src.fillRect(0, 31, 96, 1, makePixel(0, 255, 0));
    PictureBox dst(64, 32);
    CornerPoints c;
    c.set({-3, 0}, {67, 0}, {-16, 32}, {80, 32});
    PicPerspective(dst, src, c);
    for (int x = 0; x < 64; ++x) {
        EXPECT_EQ(dst.image.pixel(x, 0), makePixel(255, 0, 0)) << x;
        EXPECT_EQ(dst.image.pixel(x, 31), makePixel(0, 255, 0)) << x;
    }
    EXPECT_EQ(dst.image.pixel(0, 16) == makePixel(255, 0, 0), false);
}

TEST(PicPerspective, CornersFarOutsideAndDegenerateBandsAreHarmless)
{
    const Surface src = pattern(10, 3);
    const Pixel back = makePixel(9, 9, 9);
    const Surface blank(8, 8, back);
    PictureBox dst(8, 8, back);
    CornerPoints c;

    // Corners a million pixels out across: every row of the picture shows
    // the middle of the source magnified, one source column over the whole
    // width (source x = 5), each row from a source row.
    c.set({-1000000, 0}, {1000000, 0}, {-1000000, 8}, {1000000, 8});
    PicPerspective(dst, src, c);
    ASSERT_EQ(dst.image.width(), 8);
    ASSERT_EQ(dst.image.height(), 8);
    const std::set<Pixel> middle = {src.pixel(5, 0), src.pixel(5, 1), src.pixel(5, 2)};
    for (int y = 0; y < 8; ++y) {
        const Pixel row = dst.image.pixel(0, y);
        EXPECT_TRUE(row == back || middle.count(row)) << y;
        for (int x = 1; x < 8; ++x)
            EXPECT_EQ(dst.image.pixel(x, y), row) << x << "," << y;
    }
    EXPECT_NE(dst.image, blank);

    // A million out both ways: the bands lie a hundred thousand rows apart,
    // none crosses the picture, which is left cleared to its back colour.
    c.set({-1000000, -5}, {1000000, -5}, {-1000000, 2000000}, {1000000, 2000000});
    PicPerspective(dst, src, c);
    EXPECT_EQ(dst.image, blank);

    // All four corners on one point: every band is a point and nothing is drawn.
    dst.image.fill(makePixel(200, 0, 0));
    c.set({3, 3}, {3, 3}, {3, 3}, {3, 3});
    PicPerspective(dst, src, c);
    EXPECT_EQ(dst.image, blank);
}

TEST(Depth3D, DepthBySetting)
{
    EXPECT_EQ(Find3DDepth(0, 40), 0);
    EXPECT_EQ(Find3DDepth(1, 40), 20);
    EXPECT_EQ(Find3DDepth(2, 40), 40);
    EXPECT_EQ(Find3DDepth(3, 40), 80);
    EXPECT_EQ(Find3DDepth(7, 40), 40);
}

TEST(Depth3D, HorizontalCopiesOfTheWorkedExample)
{
    // Board 128 x 16, depth 22, work pictures 192 x 16: s0 = 97.8.
    const std::vector<Rect> r = depthCopiesHorizantal(192, 16, 128, 22);
    const std::vector<Rect> expected = {{2, 0, 187, 15}, {2, 0, 188, 15}, {1, 0, 189, 15}, {1, 0, 190, 15}};
    EXPECT_EQ(r, expected);
}

TEST(Depth3D, CenterCopiesOfTheWorkedExample)
{
    // Board 64 x 32, depth 18.75, work pictures 84 x 52: s0 = 85, 30 copies.
    const std::vector<Rect> r = depthCopiesCenter(84, 52, 64, 32, 18.75);
    ASSERT_EQ(r.size(), 30u);
    EXPECT_EQ(r.front(), (Rect{6, 4, 71, 44}));
    EXPECT_TRUE(depthCopiesCenter(84, 52, 64, 32, 0).empty());
    // A huge depth only skips copies that would draw nothing.
    const std::vector<Rect> deep = depthCopiesCenter(84, 52, 16, 128, 1e9);
    EXPECT_LE(deep.size(), 202u);
}

TEST(Depth3D, CopiesLieBehindTheLayer)
{
    // Content: one lit column in the middle; depth its half-bright twin.
    PictureBox content(96, 16), depth(96, 16), work(96, 16);
    content.image.fillRect(10, 0, 4, 16, makePixel(255, 0, 0));
    depth.image.fillRect(10, 0, 4, 16, makePixel(127, 0, 0));
    const Surface layer = content.image;
    Create3DHorizantal(content, depth, work, 64, 16, 40);
    EXPECT_EQ(work.image, Surface(96, 16));
    for (int x = 10; x < 14; ++x)
        EXPECT_EQ(content.image.pixel(x, 5), makePixel(255, 0, 0));
    // The copies shrink towards the middle, so they show to the right of the column.
    EXPECT_EQ(content.image.pixel(14, 5), makePixel(127, 0, 0));
    EXPECT_EQ(content.image.pixel(9, 5), colors::Black);

    PictureBox flat(96, 16), flatDepth(96, 16), flatWork(96, 16);
    flat.image = layer;
    Create3DHorizantal(flat, flatDepth, flatWork, 64, 16, 0);
    EXPECT_EQ(flat.image, layer);
}

TEST(Outline, OneLitPixelGetsItsSixShadows)
{
    const Pixel key = makePixel(40, 40, 40);
    PictureBox layer(11, 11), work;
    layer.image.setPixel(5, 5, makePixel(255, 40, 40));
    CreateOutline(layer, work, key);
    const Surface& o = layer.image;
    EXPECT_EQ(o.pixel(5, 5), makePixel(255, 40, 40));
    for (Point p : {Point{3, 3}, Point{7, 7}, Point{7, 3}, Point{3, 7}, Point{5, 3}, Point{5, 7}})
        EXPECT_EQ(o.pixel(p.x, p.y), makePixel(0, 40, 40)) << p.x << "," << p.y;
    for (Point p : {Point{3, 5}, Point{7, 5}, Point{4, 5}, Point{6, 6}, Point{5, 4}, Point{0, 0}})
        EXPECT_EQ(o.pixel(p.x, p.y), key) << p.x << "," << p.y;
    EXPECT_EQ(work.image, layer.image);
}

TEST(Outline, DimPixelsKeyPixelsAndEdges)
{
    const Pixel key = makePixel(40, 40, 40);
    PictureBox layer(6, 6), work;
    layer.image.setPixel(0, 0, makePixel(30, 0, 0));   // bytes below 50 keep their colour
    layer.image.setPixel(5, 5, key);                    // a key pixel stays transparent
    CreateOutline(layer, work, key);
    EXPECT_EQ(layer.image.pixel(2, 2), makePixel(30, 0, 0));
    EXPECT_EQ(layer.image.pixel(0, 2), makePixel(30, 0, 0));
    EXPECT_EQ(layer.image.pixel(5, 5), key);
    EXPECT_EQ(layer.image.pixel(3, 3), key);

    PictureBox empty(4, 3), w2;
    CreateOutline(empty, w2, key);
    EXPECT_EQ(empty.image, Surface(4, 3, key));
    PictureBox none, w3;
    CreateOutline(none, w3, key);
    EXPECT_TRUE(none.image.isNull());
}

TEST(LookupTables, SpotValues)
{
    const LookupTables& t = lookupTables();
    EXPECT_EQ(t.HalfTable[255], 127);
    EXPECT_EQ(t.HalfTable[1], 0);
    EXPECT_EQ(t.HalfTable[128], 64);
    EXPECT_EQ(t.Level4Table[63], 0);
    EXPECT_EQ(t.Level4Table[64], 64);
    EXPECT_EQ(t.Level4Table[191], 128);
    EXPECT_EQ(t.Level4Table[192], 255);
    EXPECT_EQ(t.OutlineTable[49], 49);
    EXPECT_EQ(t.OutlineTable[50], 0);
    EXPECT_EQ(t.OutlineTable[40], 40);
    EXPECT_EQ(t.OutlineTable[255], 0);
}
