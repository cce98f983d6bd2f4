/*
 * Fills the encoders' lookup tables: a fixed segment order chosen by module type, and a computed
 * count of 0 bits for each byte value.
 */
#include "foundation/ModuleTables.h"

namespace px {

void CreateMajolTable(CodeTables& tables, std::uint8_t majolType)
{
    static constexpr std::array<ChainSegment, 8> leftHalfFirst{
        {{0, 12}, {0, 8}, {0, 4}, {0, 0}, {8, 12}, {8, 8}, {8, 4}, {8, 0}}};
    static constexpr std::array<ChainSegment, 8> halvesInPairs{
        {{0, 12}, {0, 8}, {8, 12}, {8, 8}, {0, 4}, {0, 0}, {8, 4}, {8, 0}}};
    switch (majolType) {
    case 0:
    case 2:
        tables.MajolTable = leftHalfFirst;
        tables.Int_ClockStep = 8;
        break;
    case 1:
        tables.MajolTable = halvesInPairs;
        tables.Int_ClockStep = 16;
        break;
    // After makeCodeTables() with an unknown type, the chain entries and the clock step are
    // therefore still 0.
    default:
        break;
    }
}

void CreateLitCountTable(CodeTables& tables)
{
    for (int i = 0; i < 256; ++i) {
        int rest = i;
        int ones = 0;
        // Splits off the bits from 128 downwards. For i = 5 ones ends at 2, so the entry is 6.
        for (int weight = 128; weight >= 1; weight /= 2) {
            ones += rest / weight;
            rest %= weight;
        }
        tables.LitCountTable[std::size_t(i)] = std::uint8_t(8 - ones);
    }
}

CodeTables makeCodeTables(std::uint8_t majolType)
{
    CodeTables t;
    CreateMajolTable(t, majolType);
    CreateLitCountTable(t);
    return t;
}

} // namespace px
