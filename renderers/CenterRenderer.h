#pragma once
// The centred text and the upper half of a two-part item: the item picture
// with its current blink frame stands on the board and moves in place by one
// of eight styles; the style is applied to the strip and its depth twin
// first and the 3D depth copies are added afterwards. The run lasts the
// item's pause and is counted by CenterProgress.
#include "renderers/RenderContext.h"

namespace px {

// True when a run at `centerProgress` has lasted past the pause: the passes
// since the run stood at 0 (progress over the step) exceed pause x 35. A
// speed whose step is not above 0 counts as the slowest speed.
bool centerRunEnds(double centerProgress, std::int16_t centerSpeed, std::uint8_t centerMaks);

// One pass: adds to target (which it does not clear) through the strip,
// twin, content and depth pictures; may end the centred run, and for a
// "Text  C" item hands CenterProgress on to ItemProgress.
void ShowEffectCenter(const RenderContext& ctx, PictureBox& target, PictureBox& work, PictureBox& work2,
                      PictureBox& content, PictureBox& depth);

// The eight styles (0..7): s1 drawn into d1 and s2 into d2 with the same
// rectangles, at phase F. Any other style draws nothing.
void drawCenterStyle(int style, const Surface& s1, Surface& d1, const Surface& s2, Surface& d2, int F, int W, int H);

} // namespace px
