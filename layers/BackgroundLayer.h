#pragma once
// The background layer: once a frame the window of the strip that belongs to
// the background phase is cut out of the loaded strip and placed on the
// board-size layer by the method of the item's background number (rows,
// centred copies, stretched full-height and band zones, squares, crops,
// columns), or a fan of rotating rays is drawn for background 4.
#include "platform/PictureBox.h"

#include <cstdint>

namespace px {

enum class BackgroundMethod {
    None,
    BottomRow,
    MiddleRow,
    TopCentred,
    BottomCentred,
    Centred,
    FullHeight,
    Band,
    Square,
    Crop,
    Copy,
    Column,
    Rays,
};

// The placement of background number k (every k above 80 or below 0: None).
BackgroundMethod backgroundMethod(int k);

// Boards this wide or wider keep the full-height and band methods to a zone
// of this width in their middle.
constexpr int BackgroundZoneWidth = 288;

struct BackgroundInput {
    int W = 0;
    int H = 0;
    int key = 0;              // LstItem.KeyBackgrund
    int reverse = 0;          // LstItem.BackgruondHarakatType (1 plays backwards)
    int color = 0;            // LstItem.ColorBackground: the rays' colour
    int mainBoard = 0;        // TabloSettings.MainBoard: model 5 draws the rays at full intensity
    double phase = 0;         // BackgroundPhase
};

// The window of the strip for the phase: floor(phase / 2) mod n, counted
// from the last window when reversed (clamped to the strip). -1 when the
// strip holds no whole window (no window height, or fewer than half a window).
int backgroundWindowIndex(int stripHeight, int windowHeight, double phase, int reverse);

// ShowBackground: cuts the window into `window` and draws onto `target`.
// A strip or window of no size draws nothing.
void ShowBackground(const BackgroundInput& in, const PictureBox& strip, PictureBox& window, PictureBox& target);

// The colour of ray r (from 0) of background 4.
Pixel rayColor(int color, int mainBoard, int ray);

} // namespace px
