#include "renderers/MultiPageRenderer.h"

#include "renderers/Depth3D.h"
#include "renderers/PageEffects.h"
#include "renderers/RenderMath.h"
#include "renderers/RendererSteps.h"

namespace px {

using namespace render;

MultiPageTiming multiPageTiming(const LstItem& item, int H, int stripH, double progress)
{
    MultiPageTiming m;
    m.p = nearest(progress);
    m.d = pageTransition(item.KeyMultiLine);
    m.stay = double(clamp16(std::int64_t(item.MultiLineSpeed) + 4)) / 7.0 * item.CenterMaks * 20.0;
    // A period of less than one step (only a speed below -4 gives one) is one step.
    m.T = std::max(1, clamp16(nearest(m.d + m.stay)));
    m.t = imod(m.p, m.T);
    m.n = H > 0 ? clamp16(stripH / H) : 0;
    m.k = m.n > 0 ? imod(idiv(m.p, m.T), m.n) : 0;
    // A strip lower than the board has no page: the item ends at once.
    m.ends = m.n <= 0 || idiv(m.p, m.T) > clamp16(std::int64_t(item.CountRepet) * m.n) - 1;
    return m;
}

void ShowEffectMultiLine(const RenderContext& ctx, PictureBox& target, PictureBox& cur, PictureBox& prev,
                         PictureBox& cur3, PictureBox& prev3, PictureBox& front, PictureBox& depth)
{
    if (!ctx.usable())
        return;
    const LstItem& item = *ctx.item;
    FramePhases& ph = *ctx.phases;
    PagePass pass;
    pass.W = ctx.W;
    pass.H = ctx.H;
    pass.Wc = front.width();
    pass.Hc = front.height();
    pass.mx = nearest((pass.Wc - pass.W) / 2.0);
    pass.my = nearest((pass.Hc - pass.H) / 2.0);

    const MultiPageTiming m = multiPageTiming(item, pass.H, ctx.horizontal.picture().height(), ph.ItemProgress);
    const int f = blinkFrameIndex(item.MultiLineSpeedEye, ph.ItemFrameNo);
    // The end test comes before any drawing: the last pass shows nothing.
    if (m.ends) {
        endSignal(ph, true);
        return;
    }
    pass.t = m.t;
    pass.T = m.T;
    pass.d = m.d;
    pass.stay = m.stay;

    for (PictureBox* b : {&cur, &prev, &cur3, &prev3})
        clearBox(*b);
    const int W = pass.W, H = pass.H;
    placeStrip(cur, cur3, ctx.center, f, ctx.colorKey, pass.mx, pass.my, 0, clamp16(std::int64_t(m.k) * H), W, H,
               ctx.colorKey);
    // The page before the first is not the last page: page 0 has none.
    if (m.k > 0)
        placeStrip(prev, prev3, ctx.center, f, ctx.colorKey, pass.mx, pass.my, 0,
                   clamp16(std::int64_t(m.k - 1) * H), W, H, ctx.colorKey);
    clearBox(front);
    clearBox(depth);

    const int e = item.KeyMultiLine;
    PagePictures pics{cur, cur3, prev, prev3, front, depth};
    drawPageEffect(e, pass, pics, *ctx.corners, *ctx.random, ctx.masks);
    Create3DCenter(front, depth, cur, W, H, ctx.Depth3D);
    clearBox(target);
    boardWindow(target, front, pass.mx, pass.my, W, H, false);
    overlayPageMask(e, pass, front, target, ctx.masks);
}

} // namespace px
