#pragma once
// The pseudo-random numbers of the renderers (the shake of a page change).
// Injected and seeded, so two card runs of the same project stay identical
// and tests can predict every value.
#include <cstdint>

namespace px {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // The next number in [0, 1), of single precision.
    virtual float next() = 0;
};

// A 24-bit linear congruential sequence: x = (x * 1140671485 + 12820163)
// mod 2^24, each number x / 2^24.
// The seed of the program's runs; tests pass their own.
constexpr std::uint32_t DefaultRandomSeed = 0x50F00D;

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed = DefaultRandomSeed) : x_(seed & 0xFFFFFFu) {}
    float next() override
    {
        x_ = std::uint32_t((std::uint64_t(x_) * 1140671485u + 12820163u) & 0xFFFFFFu);
        return float(x_) / float(1u << 24);
    }

private:
    std::uint32_t x_;
};

} // namespace px
