/*
 * Converts between numbers and text and narrows doubles to whole numbers without leaving the
 * target range. The 16-bit and 32-bit conversions go through toWhole(), which rounds first, and
 * then clamp its result. Val() strips blanks, then reads either a prefixed hexadecimal or octal
 * number or a decimal one.
 */
#include "foundation/Numeric.h"

#include <limits>

namespace px {

std::int64_t toWhole(double v)
{
    // NaN would fail both limit tests below and reach the cast.
    if (std::isnan(v))
        return 0;
    const double r = roundHalfEven(v);
    // The limit lies just under 2^63, about 9.22e18; casting a double beyond the 64-bit range is
    // undefined.
    if (r >= 9.2e18)
        return std::numeric_limits<std::int64_t>::max();
    if (r <= -9.2e18)
        return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(r);
}

std::int16_t toInt16Clamped(double v)
{
    // Rounding comes before the range test: 32767.5 becomes 32768 and is then clamped to 32767.
    const std::int64_t w = toWhole(v);
    if (w > 32767)
        return 32767;
    if (w < -32768)
        return -32768;
    return std::int16_t(w);
}

std::int32_t toInt32Clamped(double v)
{
    const std::int64_t w = toWhole(v);
    if (w > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (w < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(w);
}

double Val(const QString& text)
{
    // Blanks, tabs and line feeds are ignored wherever they stand.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            s.append(c);
    int i = 0;
    const int n = int(s.size());
    if (n >= 2 && s[0] == '&') {
        const QChar kind = s[1].toUpper();
        int base = 0;
        i = 2;
        if (kind == 'H')
            base = 16;
        else if (kind == 'O')
            base = 8;
        else if (kind.isDigit()) {
            // Without a letter the digits start right after the &, so &17 reads as octal and gives
            // 15.
            base = 8;
            i = 1;
        }
        if (base == 0)
            return 0.0;
        std::uint64_t acc = 0;
        int digits = 0;
        // Sixteen hexadecimal digits fill the 64 bits of acc; the limit keeps it from overflowing.
        for (; i < n && digits < 16; ++i) {
            const int d = QString(s[i]).toInt(nullptr, 16);
            // toInt() gives 0 for a character it cannot read, so this separate test is what ends
            // the number there.
            const bool isDigit = s[i].isDigit() || (base == 16 && QString("abcdefABCDEF").contains(s[i]));
            if (!isDigit || d >= base)
                break;
            acc = acc * std::uint64_t(base) + std::uint64_t(d);
            ++digits;
        }
        // Hexadecimal and octal values of up to 16 bits read as signed 16-bit,
        // up to 32 bits as signed 32-bit.
        if (acc <= 0xFFFFu && digits <= (base == 16 ? 4 : 6))
            return double(std::int16_t(std::uint16_t(acc)));
        // The digit count matters: &HFFFF returned -1 above, while &H0FFFF has five digits, comes
        // here and gives 65535.
        if (acc <= 0xFFFFFFFFu)
            return double(std::int32_t(std::uint32_t(acc)));
        return double(acc);
    }
    QString num;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        num.append(s[i++]);
    bool sawDigit = false, sawPoint = false;
    for (; i < n; ++i) {
        if (s[i].isDigit() && s[i].unicode() < 128) {
            num.append(s[i]);
            sawDigit = true;
        } else if (s[i] == '.' && !sawPoint) {
            num.append('.');
            sawPoint = true;
        } else {
            break;
        }
    }
    if (!sawDigit)
        return 0.0;
    if (i < n && (s[i].toUpper() == 'E' || s[i].toUpper() == 'D')) {
        QString exp = "e";
        int j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-'))
            exp.append(s[j++]);
        bool expDigit = false;
        for (; j < n && s[j].isDigit() && s[j].unicode() < 128; ++j) {
            exp.append(s[j]);
            expDigit = true;
        }
        if (expDigit)
            num.append(exp);
    }
    bool ok = false;
    const double v = num.toDouble(&ok);
    // An exponent too large for a double, as in 1E999, clears ok and gives 0.
    return ok ? v : 0.0;
}

QString PadZero(std::int32_t value, int width)
{
    // The text of a value of 0 or more carries one leading sign place.
    const QString digits = QString::number(value < 0 ? -std::int64_t(value) : std::int64_t(value));
    const int n = int(digits.size()) + 1;
    // The + 1 cancels the sign place counted in n: for value 7 and width 3, n is 2 and zeros is 2,
    // which gives 007.
    const int zeros = width - n + 1;
    return (zeros > 0 ? QString(zeros, '0') : QString()) + digits;
}

} // namespace px
