#pragma once
// The frame encoders: a composed board frame (or a clock-area picture) coded
// into the controller's byte format and appended to the frame list.
//
// Row layout (controller models 0 to 4): four coded scan rows, highest first;
// scan row k carries board rows k, k + 4, k + 8, ... Each column byte holds
// eight bands of one column (bit b = row 16b + k + the segment's row offset),
// the bytes follow the module chain table, and each scan row is run-length
// coded and closed by 0xFF 0xFD t 0xFF 0xFC k, t being the frame's time byte.
// Column layout (model 5): uncompressed 13-byte column records, right to left.
//
// Every encoder reads only the red byte of its picture, codes exactly one
// entry and hands it to the frame list (AddFrameCode). It returns false when
// the list refused the entry (the list's error() says why).
#include "foundation/BoardValues.h"
#include "foundation/Settings.h"
#include "pipeline/FrameList.h"
#include "model/FramePlan.h"
#include "foundation/ModuleTables.h"
#include "platform/Surface.h"

#include <cstdint>

namespace px {

// Everything an encoder reads besides its picture: the board settings, the
// values derived from them (lit and dark bit values, supply and LED current)
// and the code tables.
struct EncoderContext {
    const TabloSettings& settings;
    const BoardValues& values;
    const CodeTables& tables;
};

// The low nibble of the value above the run length: one byte of the one-byte
// run code.
constexpr std::uint8_t PackRunNibble(std::uint8_t run, std::uint8_t value)
{
    return std::uint8_t(((value & 15) * 16) | (run & 15));
}

// Run codes of a sequence of column bytes, appended to `out`.
// Pairs: each run of equal bytes (at most `limit` long) gives 255 - run, value.
void runCodePairs(const std::uint8_t* bytes, std::size_t n, int limit, FrameBytes& out);
// One byte a run (at most 14 long): PackRunNibble(run, value).
void runCodeNibbles(const std::uint8_t* bytes, std::size_t n, FrameBytes& out);

// The time byte: the base weight, limited by the power ratio when power
// protection is on, then scaled by the brightness in percent, each step
// truncated, in 64-bit floating point.
std::uint8_t timeByte(double weight, const TabloSettings& settings, double powerRatio);
// The brightness step alone (split frames have no power step).
std::uint8_t brightnessStep(double weight, const TabloSettings& settings);

// Whole-frame row encoders (board width from the settings). Plane mask 128 or
// 64; power flag -1 computes the power ratio from this frame, 0 reuses the
// last one.
bool CreateCodeRunPair(CodeState& st, const EncoderContext& cx, const Surface& source, std::uint8_t mask,
                       std::int16_t powerFlag);
bool CreateCodeRunPairMono(CodeState& st, const EncoderContext& cx, const Surface& source, std::uint8_t mask,
                           std::int16_t powerFlag);
bool CreateCodeRunNibble(CodeState& st, const EncoderContext& cx, const Surface& source, std::uint8_t mask,
                         std::int16_t powerFlag);
bool CreateCodeRunNibble2RGB(CodeState& st, const EncoderContext& cx, const Surface& source, std::uint8_t mask,
                             std::int16_t powerFlag);
bool CreateCodeRunNibble2RGBMono(CodeState& st, const EncoderContext& cx, const Surface& source, std::uint8_t mask,
                                 std::int16_t powerFlag);
bool CreateCodeRunNibbleMono(CodeState& st, const EncoderContext& cx, const Surface& source, std::uint8_t mask,
                             std::int16_t powerFlag);

// Split row encoders of clock items (width from the source picture): every
// scan row carries 0xFF and the digit of k + 1 after its first `split` column
// bytes, where the controller puts its clock area.
bool CreateCodeSplitRunNibble(CodeState& st, const EncoderContext& cx, const Surface& source, std::uint8_t mask,
                              std::int16_t split);
bool CreateCodeSplitRunPair(CodeState& st, const EncoderContext& cx, const Surface& source, std::uint8_t mask,
                            std::int16_t split);

// Model 5: the columns of the board, rightmost first, then 0xFF 0xFC.
bool CreateCodeColumns(CodeState& st, const EncoderContext& cx, const Surface& source);
// Model 5 for clock items: 0xFF "1" after the columns right of the clock area.
bool CreateCodeSplitColumns(CodeState& st, const EncoderContext& cx, const Surface& source,
                            std::int16_t clockPosition);

// One 112-column clock-area picture, appended to whatever Str_FrameCode holds
// (the clock table's header travels with the first picture). Model 5 boards
// get the column layout.
bool CreateCodeClock(CodeState& st, const EncoderContext& cx, const Surface& clockPicture);
bool CreateCodeClockColumns(CodeState& st, const Surface& clockPicture);

// The frames a card creation run codes for one composed frame of a non-clock
// item, by controller model, module type and plane count, with the frame
// repetition and the plane toggle of that pass. A model-5 board under two
// planes codes nothing (the run then switches to one plane). False when the
// frame list refused an entry.
// Codes the frame once with the given whole-frame encoder.
bool encodeFrame(FrameEncoder encoder, CodeState& st, const EncoderContext& cx, const Surface& frame,
                 std::uint8_t mask, std::int16_t powerFlag);

bool codeComposedFrame(CodeState& st, const EncoderContext& cx, const Surface& frame, std::int16_t frameRepeat,
                       bool planeToggle);

} // namespace px
