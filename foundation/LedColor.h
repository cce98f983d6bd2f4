#pragma once
// Turning pictures into LED colours. Codes 1 to 7 are red, green, blue,
// yellow, magenta, cyan and white; 8 and every other value keep the picture's
// own colours. A pixel's brightness is the bitwise OR of its three bytes.
#include "platform/PictureBox.h"

#include <cstdint>

namespace px {

// A byte taken to the nearest lower of the four LED brightness levels:
// 0, 64, 128 or 255.
constexpr std::uint8_t level4(int v)
{
    return v >= 192 ? 255 : v >= 128 ? 128 : v >= 64 ? 64 : 0;
}

enum LedColorCode : std::int16_t {
    LedRed = 1,
    LedGreen = 2,
    LedBlue = 3,
    LedYellow = 4,
    LedMagenta = 5,
    LedCyan = 6,
    LedWhite = 7,
    LedMulti = 8,
};

// The pixel a brightness v shows in LED colour `code` (1..7).
Pixel ledPixel(int code, std::uint8_t v);
// One pixel recoloured; codes outside 1..7 give the pixel back.
Pixel recolorPixel(Pixel p, int code, bool negative);

// Recolours the box in place (see LedColor.cpp for the steps). The box's
// picture ends widened to a multiple of 8; its size is as before.
void ChangPicColor(PictureBox& box, int code);
void ChangPicColorNegativ(PictureBox& box, int code);

// Rounds the box's width and height up to multiples of 8 (the added strip in
// the background colour) and freezes it.
void RoundPicTo8(PictureBox& box);

// The next multiple of 8 at or above n.
constexpr int roundUpTo8(int n)
{
    return n % 8 == 0 ? n : (n / 8 + 1) * 8;
}

} // namespace px
