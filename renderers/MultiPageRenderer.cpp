#include "renderers/MultiPageRenderer.h"

#include "renderers/StandInRenderer.h"

namespace px {

void ShowEffectMultiLine(const RenderContext& ctx, PictureBox& target, PictureBox&, PictureBox&, PictureBox&,
                         PictureBox&, PictureBox&, PictureBox&)
{
    if (ctx.usable())
        standInLayer(ctx, target, ctx.phases->ItemProgress, true);
}

} // namespace px
