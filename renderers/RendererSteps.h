#pragma once
// The steps every item renderer shares: the blink frame index, clearing,
// transparent placement and opaque copy, the 3D composition, the board
// window and the end signal. Placement and copy are the surface operations
// (platform/Surface.h): a rectangle outside a picture is clipped, a zero or
// negative size draws nothing, and a stretched copy repeats or drops pixels
// by the one rule written there.
#include "model/FrameState.h"
#include "platform/PictureBox.h"
#include "renderers/RenderContext.h"

#include <cstdint>

namespace px {

// Blink frame f of a set of n frames for blink speed s: every frame stays
// for d = 5 - s passes and the set repeats every n x d passes. Speeds above
// 4 are taken as 4, so d is at least 1; f is always 0 to n - 1.
int blinkFrameIndex(std::int16_t s, double itemFrameNo, int n = BlinkSetSize);

// The box's back colour everywhere (black for every work picture).
void clearBox(PictureBox& box);

// clearBox, left out where a plain copy of w x h pixels from (sx, sy) of src
// to the box's corner is about to cover the whole picture anyway.
void clearBoxUnlessCovered(PictureBox& box, int w, int h, const Surface& src, int sx, int sy);

// The rectangle (sx, sy, w, h) of a blink frame and of its depth twin at
// (dx, dy) of the content and depth pictures, pixels equal to `key` left out.
void placeStrip(PictureBox& content, PictureBox& depth, const BlinkSource& source, int f, Pixel colorKey, int dx,
                int dy, int sx, int sy, int w, int h, Pixel key);
// clearBox of both pictures, then placeStrip with black left out.
void clearAndPlaceStrip(PictureBox& content, PictureBox& depth, const BlinkSource& source, int f, Pixel colorKey,
                        int dx, int dy, int sx, int sy, int w, int h);

// The W x H window at (mx, my) of a work picture into the item layer at
// (0, 0): opaquely or with black transparent.
void boardWindow(PictureBox& target, const PictureBox& content, int mx, int my, int W, int H, bool opaque);

// Ends the item: ItemProgress = -1.0 exactly, and ItemFrameNo = 0 for the
// scrollers and the multi-page renderer.
void endSignal(FramePhases& phases, bool resetFrameNo);

} // namespace px
