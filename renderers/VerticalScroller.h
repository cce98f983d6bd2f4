#pragma once
// The vertically scrolling text block.
#include "renderers/RenderContext.h"

namespace px {

void ShowEffectVertical(const RenderContext& ctx, PictureBox& target, PictureBox& work, PictureBox& content,
                        PictureBox& depth);

} // namespace px
