#pragma once
// The LED strip of the splash window: three LED pictures run from left to
// right across a 288-pixel track, three pixels a step near both ends and one
// in the middle stretch, and start again from the left once the last one has
// passed x = 300.
#include <cstdint>

namespace px {

struct SplashLedStepper {
    static constexpr std::int16_t StartA = -24;
    static constexpr std::int16_t StartB = -154;
    static constexpr std::int16_t StartC = -244;

    std::int16_t a = StartA;  // x of LED picture 1
    std::int16_t b = StartB;  // x of LED picture 2
    std::int16_t c = StartC;  // x of LED picture 3

    // One step of the animation: move, then wrap once c has passed 300.
    void step();
};

} // namespace px
