#pragma once
// The multi-page text: a strip of board-high pages shown one after another,
// each replaced by the next through one of the page-change effects.
#include "renderers/RenderContext.h"

namespace px {

void ShowEffectMultiLine(const RenderContext& ctx, PictureBox& target, PictureBox& cur, PictureBox& prev,
                         PictureBox& cur3, PictureBox& prev3, PictureBox& front, PictureBox& depth);

} // namespace px
