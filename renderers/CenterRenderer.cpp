#include "renderers/CenterRenderer.h"

#include "renderers/StandInRenderer.h"

namespace px {

void ShowEffectCenter(const RenderContext& ctx, PictureBox& target, PictureBox&, PictureBox&, PictureBox&,
                      PictureBox&)
{
    if (!ctx.usable())
        return;
    standInLayer(ctx, target, ctx.phases->CenterProgress, false);
    if (ctx.kind == ItemKind::TextC)
        ctx.phases->ItemProgress = ctx.phases->CenterProgress;
}

} // namespace px
