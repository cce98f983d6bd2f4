#include "renderers/VerticalScroller.h"

#include "renderers/Depth3D.h"
#include "renderers/RenderMath.h"
#include "renderers/RendererSteps.h"

#include <cmath>

namespace px {

using namespace render;

VerticalPlace verticalPlace(int H, int workHeight, int stripH, std::uint8_t startTxtVertical, std::uint8_t upDown,
                            double p)
{
    VerticalPlace v;
    v.mv = nearest((workHeight - H) / 2.0);
    v.off = nearest(clamp16(std::int64_t(startTxtVertical) * H) / 2.0);
    v.y = upDown != 0 ? nearest(v.off + p - stripH) : nearest(H - (v.off + p));
    // H plus the block height in 32 bits: a tall block cannot wrap the sum.
    v.ends = 2.0 * v.off + p > double(std::int64_t(H) + stripH);
    return v;
}

namespace {

// Column i of c (1 x Hh from row 0) at (i, y), black left out.
void placeColumn(Surface& dst, const Surface& c, int i, int y)
{
    transparentBlt(dst, i, y, 1, c.height(), c, i, 0, 1, c.height(), colors::Black);
}

} // namespace

void drawVerticalStyle(int style, PictureBox& target, const Surface& c, int y, int W, int H, int mv)
{
    Surface& out = target.image;
    const int Hh = c.height();
    switch (style) {
    case 0: // plain
        transparentBlt(out, 0, -mv, W, Hh, c, 0, 0, W, Hh, colors::Black);
        break;
    case 1: { // sideways bob
        const int b = nearest(std::sin(y / 10.0) * H / 8.0);
        transparentBlt(out, b, -mv, W, Hh, c, 0, 0, W, Hh, colors::Black);
        break;
    }
    case 2: // column wave: the phase moves 15 columns for every row the block moves
        for (int i = 0; i < W; ++i) {
            const double v = H / 16.0 - std::sin((i + 15.0 * y) / W * TwoPi) * H / 8.0;
            placeColumn(out, c, i, nearest(v - mv));
        }
        break;
    case 3: // row wave
        for (int j = 0; j < H; ++j) {
            const double u = H / 16.0 - std::sin(double(y + std::int64_t(j)) / H * Pi) * H / 8.0;
            transparentBlt(out, nearest(u), j, W, 1, c, 0, mv + j, W, 1, colors::Black);
        }
        break;
    case 4: { // pulse: the block only ever shrinks
        const double a = y / (H / 4.0);
        const double v = H / 16.0 + std::sin(a) * H / 16.0;
        const double u = W / 16.0 + std::sin(a) * W / 16.0;
        transparentBlt(out, nearest(u), nearest(v - mv), nearest(W - 2 * u), nearest(Hh - 2 * v), c, 0, 0, W, Hh,
                       colors::Black);
        break;
    }
    case 5: // arch: fixed, the ends lower and the middle higher
        for (int i = 0; i < W; ++i) {
            const double v = H / 8.0 - std::sin(double(i) / W * Pi) * H / 4.0;
            placeColumn(out, c, i, nearest(v - mv));
        }
        break;
    default: break;
    }
}

void ShowEffectVertical(const RenderContext& ctx, PictureBox& target, PictureBox& work, PictureBox& content,
                        PictureBox& depth)
{
    if (!ctx.usable())
        return;
    const LstItem& item = *ctx.item;
    FramePhases& ph = *ctx.phases;
    const int W = ctx.W, H = ctx.H;

    const int f = blinkFrameIndex(item.VerticalSpeedCheshmak, ph.ItemFrameNo);
    const int stripH = ctx.horizontal.picture().height();
    const VerticalPlace at =
        verticalPlace(H, content.height(), stripH, item.StartTxtVertical, item.UpDownVertical, ph.ItemProgress);

    clearAndPlaceStrip(content, depth, ctx.horizontal, f, ctx.colorKey, 0, at.y, 0, 0, W, stripH);
    // The plain, bobbing and row-wave styles read the board's rows of the
    // picture and nothing else; the column wave moves each column by -H/16
    // to 3H/16 rows, so it reads as far beyond them (with rows to spare).
    const int style = item.KeyVertical;
    const bool windowOnly = style == 0 || style == 1 || style == 3;
    std::pair<int, int> rows{0, Surface::MaxSide};
    if (windowOnly)
        rows = {at.mv, H};
    else if (style == 2)
        rows = {at.mv - (3 * H + 15) / 16 - 2, H + (3 * H + 15) / 16 + (H + 15) / 16 + 4};
    Create3DVertical(content, depth, work, W, H, ctx.Depth3D, rows);
    drawVerticalStyle(item.KeyVertical, target, content.image, at.y, W, H, at.mv);

    if (at.ends)
        endSignal(ph, true);
}

} // namespace px
