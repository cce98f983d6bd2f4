// The side films of the classic border: square and rounded corners.
#include "BorderRig.h"

#include <gtest/gtest.h>

using namespace px;
using namespace px::test;

namespace {

// The films of a side strip T wide made from a tile Wt x T.
struct Films {
    PictureBox crate, left, strip, mask;
    std::vector<Surface> right, leftList;

    Films(const Surface& tile, int H, std::uint8_t rr)
    {
        BorderRig r;
        r.H = H;
        r.useTile(tile);
        r.item.FrameRR = rr;
        r.item.ColorCharchob = 8;
        r.build();
        right = r.pictures.ImgLst_FrameRight;
        leftList = r.pictures.ImgLst_FrameLeft;
        left = r.left2;
        strip = r.right;
    }
};

bool sameTurned(const Surface& a, const Surface& b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(a.width() - 1 - x, a.height() - 1 - y))
                return false;
    return true;
}

// A tile whose columns differ, so that consecutive steps differ.
Surface stripedTile(int w, int h)
{
    Surface t(w, h, colors::Black);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x + 2 * y) % 3 == 0)
                t.setPixel(x, y, Red);
    return t;
}

} // namespace

TEST(SquareCorners, FiveRowTileEightWide)
{
    const int H = 32;
    Films f(Surface(8, 5, Red), H, 0);
    ASSERT_EQ(f.right.size(), 10u);
    ASSERT_EQ(f.leftList.size(), 10u);
    for (std::size_t j = 0; j + 1 < f.right.size(); ++j) {
        const Surface& s = f.right[j];
        ASSERT_EQ(s.width(), 5);
        ASSERT_EQ(s.height(), H);
        // Row k keeps the first 5 - k pixels in the key colour, row H - k the first 5 - k.
        for (int k = 0; k < 5; ++k)
            for (int x = 0; x < 5; ++x) {
                EXPECT_EQ(s.pixel(x, k) == Key, x < 5 - k) << j << ": " << x << "," << k;
                if (k > 0)
                    EXPECT_EQ(s.pixel(x, H - k) == Key, x < 5 - k) << j << ": " << x << "," << H - k;
            }
        EXPECT_EQ(s.pixel(0, 10), Red);
        EXPECT_TRUE(sameTurned(s, f.leftList[j])) << j;
    }
    // The off picture is all black.
    const Surface& off = f.right.back();
    EXPECT_EQ(off, Surface(5, H, colors::Black));
    EXPECT_EQ(f.leftList.back(), off);
    EXPECT_EQ(f.left.width(), 5);
}

TEST(SquareCorners, StepsMoveOneRowDownAndTheFirstEqualsTheLast)
{
    const Surface tile = stripedTile(6, 3);
    Films f(tile, 32, 15);   // 15 is still square
    ASSERT_EQ(f.right.size(), 8u);
    EXPECT_EQ(f.right.front().width(), 3);
    EXPECT_EQ(f.right[0], f.right[6]);   // steps 1 and Wt + 1
    EXPECT_NE(f.right[0], f.right[1]);
    // Step j shows strip row o = Wt - (j - 1) at its row 10.
    for (int j = 1; j <= 7; ++j)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(f.right[std::size_t(j - 1)].pixel(x, 10), f.strip.image.pixel(x, 6 - (j - 1) + 10));
}

TEST(RoundedCorners, RadiusEightOnA32RowBoard)
{
    // Roundness 50 on 32 rows: r = 8, pad 0, pieces 8 x 32.
    const Surface tile = stripedTile(6, 3);
    Films f(tile, 32, 50);
    ASSERT_EQ(f.right.size(), 8u);
    for (const Surface& s : f.right) {
        EXPECT_EQ(s.width(), 8);
        EXPECT_EQ(s.height(), 32);
    }
    EXPECT_EQ(f.left.width(), 8);
    EXPECT_EQ(f.right[0], f.right[6]);
    for (std::size_t j = 0; j < f.right.size(); ++j)
        EXPECT_TRUE(sameTurned(f.right[j], f.leftList[j])) << j;
    // The straight part: the strip in the right-most 3 columns, row d from strip row o + d.
    for (int d = 9; d < 22; ++d)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(f.right[0].pixel(5 + i, d), f.strip.image.pixel(i, 6 + d)) << i << "," << d;
    // Inside the band (left of it, between the corners) the key colour shows.
    EXPECT_EQ(f.right[0].pixel(0, 16), Key);
    EXPECT_EQ(f.right[0].pixel(3, 16), Key);
}

TEST(RoundedCorners, PaddedPieceAndTheSilhouetteAsOffPicture)
{
    // Roundness 60 on 32 rows with a 5-row tile: r = 9.6, rw 10, pad 6, pieces 16 wide.
    Films f(Surface(8, 5, Red), 32, 60);
    ASSERT_EQ(f.right.size(), 10u);
    for (const Surface& s : f.right) {
        ASSERT_EQ(s.width(), 16);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 6; ++x)
                ASSERT_EQ(s.pixel(x, y), Key) << x << "," << y;
    }
    // The off picture: the black band and corners, the key colour elsewhere; no lit pixel.
    const Surface& off = f.right.back();
    int black = 0, key = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x) {
            EXPECT_NE(off.pixel(x, y), Red);
            black += off.pixel(x, y) == colors::Black;
            key += off.pixel(x, y) == Key;
        }
    EXPECT_GT(black, 5 * 20);
    EXPECT_GT(key, 6 * 32);
    EXPECT_EQ(off.pixel(15, 16), colors::Black);   // the band along the right edge
    // A lit step lights the band.
    EXPECT_EQ(f.right[0].pixel(15, 16), Red);
    EXPECT_EQ(f.right[0].pixel(6, 0), Red);        // the top ring meets the top edge at the pad
}

TEST(RoundedCorners, SmallCornersOnA16RowBoardStayInside)
{
    // r below the tile's height: negative inner radius; every write is bounds-checked.
    for (int rr = 20; rr <= 100; rr += 5) {
        Films f(Surface(9, 5, Red), 16, std::uint8_t(rr));
        ASSERT_EQ(f.right.size(), 11u) << rr;
        EXPECT_EQ(f.right.front().height(), 16);
        EXPECT_EQ(f.right.front().width() % 8, 0);
    }
}

TEST(RoundedCorners, DamagedRoundnessFallsBackOrStaysBounded)
{
    // A roundness above 100 only comes from a damaged project: still a bounded, total build.
    Films f(Surface(8, 2, Red), 128, 255);
    EXPECT_EQ(f.right.size(), 10u);
    EXPECT_EQ(f.right.front().height(), 128);
}

TEST(RoundedCorners, AnAngleStepOfZeroOrLessDrawsSquareCorners)
{
    // r = 2.55 x 256 = 652.8: the angle step 32 / r - 0.1 is below zero.
    PictureBox crate, left, strip, mask;
    strip.image = Surface(3, 512 + 6, Red);
    std::vector<Surface> right, leftList;
    CreateGabAnimation(crate, left, strip, mask, 255, 512, Key, right, leftList);
    ASSERT_EQ(right.size(), 8u);
    EXPECT_EQ(right.front().width(), 3);
    EXPECT_EQ(right.front().pixel(0, 0), Key);   // the square corner's cut
    EXPECT_EQ(left.width(), 3);
}
