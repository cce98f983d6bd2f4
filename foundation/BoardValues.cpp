/*
 * Derives electrical, 3D and polarity values from a settings record and puts them into a
 * BoardValues, or returns a starting choice for new items. The functions do not read each other's
 * results, so they can be called in any order, but must be called again when the record changes.
 * CreatAmperAmperAll alone may also alter the record.
 */
#include "foundation/BoardValues.h"

namespace px {

void CreatAmperAmperAll(TabloSettings& s, BoardValues& v)
{
    static const int factors[] = {36, 9, 18, 27, 54};  // 90 % of 40, 10, 20, 30, 60 A
    if (s.PowerAmper < 0 || s.PowerAmper > 4)
        s.PowerAmper = 0;
    // The row was brought into 0..4 above, so the index is valid. Two supplies of row 0 give 2 x
    // 36 = 72 A.
    v.AmperPower = double(s.CountPower) * factors[s.PowerAmper];
    v.AmperLed = LedCurrentAmperes;
}

namespace {

// Value by width for the heights whose table lists the widths 32 to 320 in
// steps of 32 (32 and 64 share the first value); `other` for any width not
// listed.
double byListedWidth(std::int16_t w, const double (&values)[9], double other)
{
    if (w == 32 || w == 64)
        return values[0];
    // Index 1 stands for width 96 and index 8 for 320. A width between the steps, such as 100,
    // gets `other`.
    for (int i = 1; i < 9; ++i)
        if (w == 64 + 32 * i)
            return values[i];
    return other;
}

} // namespace

double baseDepthForBoard(std::int16_t w, std::int16_t h)
{
    switch (h) {
    case 16:
        return w <= 64 ? 18 : w <= 96 ? 20 : 22;
    case 32: {
        static const double t[9] = {25, 29, 33, 37, 41, 43, 47, 51, 55};
        // The arithmetic is in double, so fractions survive: width 32 gives 25 x 3 / 4 = 18.75.
        return byListedWidth(w, t, 59) * 3 / 4;
    }
    case 48: {
        static const double t[9] = {14, 15, 18, 20, 22, 24, 26, 28, 30};
        return byListedWidth(w, t, 32);
    }
    case 64: {
        static const double t[9] = {11, 12, 13, 14, 15, 16, 17, 18, 19};
        return byListedWidth(w, t, 20);
    }
    case 80:
        return w <= 96 ? 8 : 10;
    case 96:
        return w <= 64 ? 4 : w <= 128 ? 6 : 8;
    case 112:
        return w <= 64 ? 3 : w <= 128 ? 4 : 6;
    default:
        return w <= 64 ? 2 : w <= 160 ? 4 : 5;
    }
}

std::uint8_t FindBoad3D(const TabloSettings& s, BoardValues& v)
{
    v.BaseDepth3D = baseDepthForBoard(s.Width, s.Height);
    if (s.Clasic == 1) {
        // A 384 x 64 board has depth 20 from the table and 10 after halving.
        v.BaseDepth3D /= 2;
        return 0;
    }
    return 2;
}

void FindDataPolarity(const TabloSettings& s, BoardValues& v)
{
    const bool high = s.DataPolarity == 1;
    v.Int_LitValue = high ? 1 : 0;
    v.Int_DarkValue = high ? 0 : 1;
}

std::uint8_t ChangDefaltLeft2Right(const TabloSettings& s)
{
    return (s.Zaban == LangFarsi || s.Zaban == LangArabic) ? 0 : 1;
}

} // namespace px
