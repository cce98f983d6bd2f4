#pragma once
// The input-file item: the cells of its frame sheet played one after another.
#include "renderers/RenderContext.h"

namespace px {

void ShowEffectInputFile(const RenderContext& ctx, PictureBox& target);

} // namespace px
