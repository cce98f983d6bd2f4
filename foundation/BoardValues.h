#pragma once
// Values that follow from the board settings and that the renderers and
// frame encoders read: the supply current, the current of one LED, the base
// depth of the 3D effect and the byte values of a lit and a dark LED. Each
// call recomputes its values completely from the record.
#include "foundation/Settings.h"

#include <cstdint>

namespace px {

struct BoardValues {
    double AmperPower = 0;           // usable current of all supplies in amperes
    double AmperLed = 0;             // current of one lit LED in amperes
    double BaseDepth3D = 0;          // base depth of the 3D effect for this board
    std::uint8_t Int_LitValue = 0;   // bit value written for a lit LED
    std::uint8_t Int_DarkValue = 0;  // bit value written for a dark LED
};

constexpr double LedCurrentAmperes = 0.00378;

// Supply current: 90 % of the rating of the supply row times the number of
// supplies. A rating row outside 0..4 is set to 0 in the record first.
void CreatAmperAmperAll(TabloSettings& s, BoardValues& v);

// Base 3D depth for the board size, halved for one-plane coding. Returns the
// 3D level that new items start with (0 "Non" for one plane, 2 "128 Level"
// otherwise); the caller puts it into the template item.
std::uint8_t FindBoad3D(const TabloSettings& s, BoardValues& v);

// The depth table before the coding-mode halving, for a board of w x h LEDs.
double baseDepthForBoard(std::int16_t w, std::int16_t h);

// Lit 1 and dark 0 for data polarity 1, the other way round for any other value.
void FindDataPolarity(const TabloSettings& s, BoardValues& v);

// The scroll direction new items start with for the interface language:
// 0 right to left for Farsi and Arabic, 1 left to right for the others. The
// caller puts it into the template item.
std::uint8_t ChangDefaltLeft2Right(const TabloSettings& s);

} // namespace px
