#pragma once
// The arithmetic every renderer uses: positions and offsets in double
// precision, whole numbers by rounding half to even, truncating integer
// division and remainder (the remainder takes the sign of the dividend), and
// the decimal constants the motion formulas were tuned with. Every helper is
// total: a non-finite value or a zero divisor gives 0.
#include <cmath>
#include <cstdint>

namespace px::render {

// The motion formulas use these decimals, not the exact multiples of pi.
constexpr double Pi = 3.1415;
constexpr double TwoPi = 6.283;
constexpr double ThreeHalfPi = 4.71225;
constexpr double ThreePi = 9.4245;

// Nearest whole number, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2),
// clamped well inside 32 bits so that sums of a few of them cannot overflow.
inline int nearest(double v)
{
    if (!std::isfinite(v))
        return 0;
    constexpr double Limit = 1.0e9;
    if (v > Limit)
        return int(Limit);
    if (v < -Limit)
        return -int(Limit);
    return int(std::nearbyint(v));
}

// The largest whole number not above v, clamped like nearest().
inline int floorInt(double v)
{
    return nearest(std::floor(std::isfinite(v) ? v : 0.0));
}

// An integer made even by moving it toward zero (5 -> 4, -5 -> -4).
constexpr int even(int n)
{
    return 2 * (n / 2);
}

// Truncating quotient and remainder; 0 for a zero divisor.
constexpr int idiv(int a, int b)
{
    return b == 0 ? 0 : int(std::int64_t(a) / b);
}
constexpr int imod(int a, int b)
{
    return b == 0 ? 0 : int(std::int64_t(a) % b);
}

// Values the formulas take in 16-bit arithmetic stay within its range: a
// product that would overflow there is held at the nearest end instead of
// stopping the program.
constexpr int clamp16(std::int64_t v)
{
    return v > 32767 ? 32767 : (v < -32768 ? -32768 : int(v));
}

} // namespace px::render
