#pragma once
// The number rules the program's arithmetic relies on: rounding half to even
// (as whole-number conversions round), the text-to-number reading of `Val`,
// and 16-bit wrap-around.
#include <QString>

#include <cmath>
#include <cstdint>

namespace px {

// Rounds to the nearest whole number, halves to the even neighbour
// (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -1.5 -> -2).
inline double roundHalfEven(double v)
{
    return std::nearbyint(v); // the default rounding mode is to nearest, ties to even
}

// Whole-number conversion with half-to-even rounding, clamped to the range.
std::int64_t toWhole(double v);
std::int16_t toInt16Clamped(double v);
std::int32_t toInt32Clamped(double v);

// The low 16 bits as a signed value (65535 -> -1, 32768 -> -32768).
constexpr std::int16_t wrap16(std::int64_t v)
{
    return std::int16_t(std::uint16_t(std::uint64_t(v) & 0xFFFFu));
}

// Reads the number at the start of a text as `Val` does: blanks, tabs and
// line feeds are skipped everywhere, an optional sign, digits with at most one
// decimal point, an optional exponent (E or D), or &H / &O for hexadecimal and
// octal. Reading stops at the first character that does not fit; a text with
// no number gives 0.
double Val(const QString& text);

// Floor and truncation of the whole-number functions.
inline double vbInt(double v) { return std::floor(v); }
inline double vbFix(double v) { return std::trunc(v); }

// Decimal digits of a value of 0 or more, with leading zeros up to `width`
// digits; a value that already has that many digits comes back unchanged.
QString PadZero(std::int32_t value, int width);

} // namespace px
