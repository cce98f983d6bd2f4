#include "renderers/VerticalScroller.h"

#include "renderers/StandInRenderer.h"

namespace px {

void ShowEffectVertical(const RenderContext& ctx, PictureBox& target, PictureBox&, PictureBox&, PictureBox&)
{
    if (ctx.usable())
        standInLayer(ctx, target, ctx.phases->ItemProgress, true);
}

} // namespace px
