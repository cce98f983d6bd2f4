#pragma once
// A decoder for the tests: turns coded frames back into lit LEDs, checking
// the structure on the way (run lengths, markers, scan-row numbers, lengths).
#include "foundation/ModuleTables.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace px::test {

enum class RunScheme { Pairs, Nibbles };

struct DecodedFrame {
    std::string error;       // empty when the frame was well formed
    int width = 0;           // columns
    int rows = 0;            // rows the format carries (64 for one-byte runs)
    std::uint8_t time = 0;   // the time byte (row layout)
    int split[4] = {-1, -1, -1, -1};  // column byte of the split marker per scan row
    std::vector<std::uint8_t> lit;    // width x rows, 1 = lit, row-major from the top

    bool ok() const { return error.empty(); }
    bool at(int x, int r) const { return lit[std::size_t(r) * std::size_t(width) + std::size_t(x)] != 0; }
};

// A row-layout frame (models 0 to 4) of `width` columns; `maxRun` is the
// longest run the encoder may emit (254 or 14).
DecodedFrame decodeRowFrame(std::span<const std::uint8_t> bytes, RunScheme scheme, int maxRun, int width,
                            const CodeTables& tables, std::uint8_t litValue);

// A model-5 frame: column records right to left, 0xFF 0xFC; a split frame
// has 0xFF "1" between two records (its position, in records, is split[0]).
DecodedFrame decodeColumnFrame(std::span<const std::uint8_t> bytes, int width);

// The 896 bytes of a clock-area picture, row layout (112 x 64 LEDs).
DecodedFrame decodeClockRows(std::span<const std::uint8_t> bytes, const CodeTables& tables, std::uint8_t litValue);
// The 896 bytes of a clock-area picture, column layout (112 x 64 LEDs).
DecodedFrame decodeClockColumns(std::span<const std::uint8_t> bytes);

} // namespace px::test
