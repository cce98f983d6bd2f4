#pragma once
// The layer of an item kind whose renderer is not in the program yet: the
// item's picture unchanged at the top left, ending after StandInSteps steps
// of its counter as the real renderer ends its item.
#include "renderers/RenderContext.h"

namespace px {

constexpr double StandInSteps = 64.0;

inline void standInLayer(const RenderContext& ctx, PictureBox& target, double& progress, bool resetFrameNo)
{
    const Surface& src = ctx.center.picture();
    bitBlt(target.image, 0, 0, src.width(), src.height(), src, 0, 0);
    if (progress >= StandInSteps) {
        progress = EndOfItem;
        if (resetFrameNo)
            ctx.phases->ItemFrameNo = 0;
    }
}

} // namespace px
