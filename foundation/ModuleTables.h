#pragma once
// The two lookup tables of the frame encoders: the module chain table, which
// says in which order the eight 8-column segments of a 16-column block appear
// in a scan row and which rows of a 16-row band each carries, and the
// lit-count table (number of 0 bits of every byte value).
#include <array>
#include <cstdint>

namespace px {

// One chain segment: first column within its 16-column block (0 or 8) and
// row within its 16-row band for scan row 0 (0, 4, 8 or 12).
struct ChainSegment {
    std::int16_t x = 0;
    std::int16_t row = 0;
};

struct CodeTables {
    // Segments 1 to 8 of the chain are entries 0 to 7.
    std::array<ChainSegment, 8> MajolTable{};
    // The grid on which a clock area may start: 8 or 16 (0 until the chain
    // table has been made).
    std::int16_t Int_ClockStep = 0;
    // Entry i is the number of 0 bits of i.
    std::array<std::uint8_t, 256> LitCountTable{};
};

// Fills the chain table and the clock grid for a module type: 0 and 2 list
// all segments of a block's left half first, 1 alternates the halves in pairs.
// Any other module type leaves both as they were.
void CreateMajolTable(CodeTables& tables, std::uint8_t majolType);

void CreateLitCountTable(CodeTables& tables);

// Both tables for a module type, ready for the encoders.
CodeTables makeCodeTables(std::uint8_t majolType);

} // namespace px
