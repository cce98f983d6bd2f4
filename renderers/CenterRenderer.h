#pragma once
// The centred text and the upper half of a two-part item.
#include "renderers/RenderContext.h"

namespace px {

void ShowEffectCenter(const RenderContext& ctx, PictureBox& target, PictureBox& work, PictureBox& work2,
                      PictureBox& content, PictureBox& depth);

} // namespace px
