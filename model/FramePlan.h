#pragma once
// What one composed frame becomes on the card: the encoder that the board's
// controller model and module type choose, and the planes it is coded in for
// the repetition count and the plane toggle of the pass.
#include "foundation/Settings.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace px {

// The whole-frame encoders a creation pass chooses from.
enum class FrameEncoder {
    RunNibbleMono,
    RunNibble2RGBMono,
    RunPairMono,
    RunNibble,
    RunNibble2RGB,
    RunPair,
    Columns,
};

struct EncoderChoice {
    std::optional<FrameEncoder> encoder;   // nothing: the pass codes no frame
    bool switchToOnePlane = false;         // a model-5 board under two planes
};

EncoderChoice chooseFrameEncoder(const TabloSettings& board);

// One coding of the frame: the plane mask and the power flag it goes with.
struct PlaneCoding {
    std::uint8_t mask;
    std::int16_t powerFlag;
};

// One plane: the frame `frameRepeat` times at full mask. Two planes: with one
// repetition a single coding chosen by the toggle, else frameRepeat - 1 pairs.
std::vector<PlaneCoding> planeCodings(bool onePlane, int frameRepeat, bool planeToggle);

} // namespace px
