/*
 * Checks the values worked out from a board's settings: supply current, base depth, lit and dark
 * values, and the default scroll direction. The tests fill in a TabloSettings and compare what the
 * functions return or write into a BoardValues. The supply calculation can also correct the
 * settings it is given, so that test looks at both objects afterwards.
 */
#include "foundation/BoardValues.h"

#include <gtest/gtest.h>

using namespace px;

TEST(BoardValues, SupplyCurrentByRatingRow)
{
    struct Case { std::int16_t row; std::int16_t count; double amper; std::int16_t rowAfter; };
    // The expected current is the count times nine tenths of the row's rating. Rows 0 to 4 come
    // out at 36, 9, 18, 27 and 54 A for one supply, so row 4 with two supplies gives 108.
    const Case cases[] = {
        {4, 2, 108, 4}, {0, 1, 36, 0}, {1, 3, 27, 1}, {2, 1, 18, 2}, {3, 2, 54, 3},
        {7, 1, 36, 0}, {-1, 2, 72, 0},  // an invalid row is set to 0 and rated 40 A
    };
    for (const Case& c : cases) {
        TabloSettings s;
        s.PowerAmper = c.row;
        s.CountPower = c.count;
        BoardValues v;
        CreatAmperAmperAll(s, v);
        EXPECT_DOUBLE_EQ(v.AmperPower, c.amper) << c.row;
        EXPECT_EQ(s.PowerAmper, c.rowAfter) << c.row;
        EXPECT_DOUBLE_EQ(v.AmperLed, 0.00378);
    }
}

TEST(BoardValues, BaseDepthTable)
{
    struct Case { std::int16_t w, h; double depth; };
    // The depth follows no single formula. At height 32, widths 100 and 16 give the same 44.25 as
    // width 384, so a width without an entry of its own does not take its neighbour's depth.
    const Case cases[] = {
        {64, 16, 18},   {96, 16, 20},   {97, 16, 22},
        {32, 32, 18.75}, {64, 32, 18.75}, {96, 32, 21.75}, {320, 32, 41.25}, {384, 32, 44.25},
        {100, 32, 44.25}, {16, 32, 44.25},
        {352, 48, 32},  {96, 48, 15},   {320, 48, 30},
        {100, 64, 20},  {64, 64, 11},   {288, 64, 18},
        {96, 80, 8},    {128, 80, 10},
        {64, 96, 4},    {128, 96, 6},   {160, 96, 8},
        {64, 112, 3},   {128, 112, 4},  {192, 112, 6},
        {64, 128, 2},   {160, 128, 4},  {192, 128, 5},
        {256, 144, 5},  {32, 0, 2},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(baseDepthForBoard(c.w, c.h), c.depth) << c.w << 'x' << c.h;
}

TEST(BoardValues, OnePlaneHalvesTheDepthAndNewItemsStartFlat)
{
    TabloSettings s;
    s.Width = 384;
    s.Height = 32;
    BoardValues v;
    s.Clasic = 0;
    EXPECT_EQ(FindBoad3D(s, v), 2);
    EXPECT_DOUBLE_EQ(v.BaseDepth3D, 44.25);
    // Clasic 1 halves 44.25 to 22.125 and turns the returned value from 2 to 0.
    s.Clasic = 1;
    EXPECT_EQ(FindBoad3D(s, v), 0);
    EXPECT_DOUBLE_EQ(v.BaseDepth3D, 22.125);
}

TEST(BoardValues, LitAndDarkValuesAndScrollDirection)
{
    TabloSettings s;
    BoardValues v;
    struct Case { std::uint8_t polarity; std::uint8_t lit; std::uint8_t dark; };
    // Only a polarity of exactly 1 lights with 1; 2 and 255 count like 0, so this is no test for
    // nonzero.
    for (const Case& c : {Case{1, 1, 0}, Case{0, 0, 1}, Case{255, 0, 1}, Case{2, 0, 1}}) {
        s.DataPolarity = c.polarity;
        FindDataPolarity(s, v);
        EXPECT_EQ(v.Int_LitValue, c.lit) << int(c.polarity);
        EXPECT_EQ(v.Int_DarkValue, c.dark) << int(c.polarity);
    }
    // Indexed by Zaban: languages 1 to 3 give 1, languages 0 and 4 give 0.
    const std::uint8_t expected[] = {0, 1, 1, 1, 0};
    for (std::int16_t lang = 0; lang < 5; ++lang) {
        s.Zaban = lang;
        EXPECT_EQ(ChangDefaltLeft2Right(s), expected[lang]) << lang;
    }
}
