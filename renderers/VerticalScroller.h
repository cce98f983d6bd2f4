#pragma once
// The vertically scrolling text block: the item picture (a block of lines as
// wide as the board) with its current blink frame placed at the scroll
// position, its 3D depth copies, one of six motion styles, and the end
// signal once the block has passed the board.
#include "renderers/RenderContext.h"

namespace px {

// Where the block stands on a pass: its top row y in work-picture
// coordinates (the board shows rows mv .. mv + H - 1) and whether this pass
// ends the item.
struct VerticalPlace {
    int mv = 0;       // margin of the 1.5 H work pictures above and below the board
    int off = 0;      // 0, or H / 2 when the text starts half a board in
    int y = 0;
    bool ends = false;
};
VerticalPlace verticalPlace(int H, int workHeight, int stripH, std::uint8_t startTxtVertical, std::uint8_t upDown,
                            double progress);

// One pass: draws into target (the cleared item layer) through the work,
// content and depth pictures; may end the item.
void ShowEffectVertical(const RenderContext& ctx, PictureBox& target, PictureBox& work, PictureBox& content,
                        PictureBox& depth);

// The six styles (0..5) drawn from the composed work picture c (W x Hh) into
// the target; y is the block position. Any other style draws nothing.
void drawVerticalStyle(int style, PictureBox& target, const Surface& c, int y, int W, int H, int mv);

} // namespace px
