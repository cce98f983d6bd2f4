// The module chain table, the clock grid and the lit-count table.
#include "foundation/ModuleTables.h"

#include <gtest/gtest.h>

#include <bit>

using namespace px;

namespace {

// Flattens the chain into (x, row) pairs in stored order, so comparing against a list checks the
// sequence and the length as well as the positions.
std::vector<std::pair<int, int>> segments(const CodeTables& t)
{
    std::vector<std::pair<int, int>> out;
    for (const ChainSegment& s : t.MajolTable)
        out.emplace_back(s.x, s.row);
    return out;
}

// Rows run from 12 down to 0 within x 0 before x 8 begins, while the other list changes halves
// after every two segments.
const std::vector<std::pair<int, int>> leftHalfFirst{{0, 12}, {0, 8}, {0, 4}, {0, 0},
                                                     {8, 12}, {8, 8}, {8, 4}, {8, 0}};
const std::vector<std::pair<int, int>> halvesInPairs{{0, 12}, {0, 8}, {8, 12}, {8, 8},
                                                     {0, 4},  {0, 0}, {8, 4},  {8, 0}};

} // namespace

TEST(ModuleTables, ChainTableFollowsTheModuleType)
{
    CodeTables t;
    // The step starts at 0, so the 8 below can only come from the call.
    EXPECT_EQ(t.Int_ClockStep, 0);
    CreateMajolTable(t, 0);
    EXPECT_EQ(segments(t), leftHalfFirst);
    EXPECT_EQ(t.Int_ClockStep, 8);
    CreateMajolTable(t, 1);
    EXPECT_EQ(segments(t), halvesInPairs);
    EXPECT_EQ(t.Int_ClockStep, 16);
    // An unknown module type keeps what was there.
    CreateMajolTable(t, 7);
    EXPECT_EQ(segments(t), halvesInPairs);
    EXPECT_EQ(t.Int_ClockStep, 16);
    // Going from type 1 to type 2 shows that a call replaces the eight earlier segments instead of
    // appending to them.
    CreateMajolTable(t, 2);
    EXPECT_EQ(segments(t), leftHalfFirst);
    EXPECT_EQ(t.Int_ClockStep, 8);
}

TEST(ModuleTables, LitCountIsTheNumberOfZeroBits)
{
    CodeTables t;
    CreateLitCountTable(t);
    EXPECT_EQ(t.LitCountTable[0], 8);
    EXPECT_EQ(t.LitCountTable[255], 0);
    // 0xFE has seven one bits and a single zero bit, hence 1.
    EXPECT_EQ(t.LitCountTable[0xFE], 1);
    EXPECT_EQ(t.LitCountTable[0x0F], 4);
    EXPECT_EQ(t.LitCountTable[0xAA], 4);
    for (unsigned i = 0; i < 256; ++i)
        ASSERT_EQ(t.LitCountTable[i], 8 - std::popcount(i)) << i;
}
