#include "renderers/InputFilePlayer.h"

#include "renderers/StandInRenderer.h"

namespace px {

void ShowEffectInputFile(const RenderContext& ctx, PictureBox& target)
{
    if (ctx.usable())
        standInLayer(ctx, target, ctx.phases->ItemProgress, false);
}

} // namespace px
