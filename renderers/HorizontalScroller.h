#pragma once
// The horizontally scrolling text: the item picture with its current blink
// frame placed at the scroll position, its 3D depth copies, one of sixteen
// motion styles, and the end signal once the text has run through. Also the
// lower half of a two-part item.
#include "renderers/RenderContext.h"

namespace px {

// Where the strip stands on a pass: its left column x in work-picture
// coordinates (the board shows columns m .. m + W - 1) and whether this pass
// ends the item.
struct HorizontalPlace {
    int m = 0;        // margin of the 1.5 W work pictures on each side
    int off = 0;      // 0, or W / 2 when the text starts half a board in
    int x = 0;
    bool ends = false;
};
HorizontalPlace horizontalPlace(int W, int workWidth, int stripW, std::uint8_t startTxt, std::uint8_t leftRight,
                                double progress);

// One pass: draws into target (the cleared item layer) through the work,
// content and depth pictures; may end the item.
void ShowEffectHorizantal(const RenderContext& ctx, PictureBox& target, PictureBox& work, PictureBox& content,
                          PictureBox& depth);

// The sixteen styles (0..15) drawn from the composed work picture c into the
// target; x is the strip position. Any other style draws nothing.
void drawHorizontalStyle(int style, PictureBox& target, const Surface& c, int x, int W, int H, int m,
                         CornerPoints& corners);

} // namespace px
