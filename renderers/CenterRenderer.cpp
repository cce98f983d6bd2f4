/*
 * Draws one pass of a centred text: the current blink frame goes into an off-screen strip with
 * margins, a motion style redraws it shifted or stretched, depth copies are laid under it, and the
 * board's window of the result is added to the target. Strip and twin go through the same
 * rectangles, so the twin stays in register for the depth copies. CenterProgress is both the phase
 * of the motion and the clock of the run; it is read here and overwritten only to end the run.
 */
#include "renderers/CenterRenderer.h"

#include "renderers/Depth3D.h"
#include "renderers/RenderMath.h"
#include "renderers/RendererSteps.h"

#include <cmath>

namespace px {

using namespace render;

bool centerRunEnds(double centerProgress, std::int16_t centerSpeed, std::uint8_t centerMaks)
{
    // Speed 4 gives a step of 1.0, so a pause of 2 ends the run once progress is above 70. The sum
    // is cut back to 16 bits: speeds from 32764 up wrap to a negative step and take the fallback
    // below, as do speeds of -4 and less.
    double step = double(std::int16_t(centerSpeed + 4)) / 8.0;
    if (step <= 0)
        step = 1.0 / 8.0;
    return centerProgress / step > double(int(centerMaks) * 35);
}

namespace {

// Both placements of one rectangle: the strip and its twin alike, black left out.
struct Pair {
    const Surface& s1;
    Surface& d1;
    const Surface& s2;
    Surface& d2;

    void place(int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) const
    {
        transparentBlt(d1, dx, dy, dw, dh, s1, sx, sy, sw, sh, colors::Black);
        transparentBlt(d2, dx, dy, dw, dh, s2, sx, sy, sw, sh, colors::Black);
    }
};

} // namespace

void drawCenterStyle(int style, const Surface& s1, Surface& d1, const Surface& s2, Surface& d2, int F, int W, int H)
{
    const Pair p{s1, d1, s2, d2};
    const int Wc = s1.width();
    const int Hc = s1.height();
    const double f = F;
    switch (style) {
    case 0: // plain
        p.place(0, 0, Wc, Hc, 0, 0, Wc, Hc);
        break;
    case 1: { // orbit: the text circles with radius H / 8
        const double a = -f / 10.0;
        p.place(nearest(std::sin(a) * H / 8.0), nearest(std::cos(a) * H / 8.0), Wc, Hc, 0, 0, Wc, Hc);
        break;
    }
    case 2: // column wave
        for (int i = 0; i < Wc; ++i) {
            // One full wave spans W columns and travels 10 columns a phase; with H = 32 a column
            // shifts by at most 4 pixels.
            const double v = std::sin((10.0 * f + i) / W * TwoPi) * H / 8.0;
            p.place(i, nearest(v), 1, Hc, i, 0, 1, Hc);
        }
        break;
    case 3: // row wave
        for (int j = 0; j < Hc; ++j) {
            // The shift lies between -H / 16 and 3H / 16, so -2 to 6 pixels for H = 32.
            const double u = H / 16.0 - std::sin((2.0 * f + j) / H * Pi) * H / 8.0;
            p.place(nearest(u), j, Wc, 1, 0, j, Wc, 1);
        }
        break;
    case 4: { // swelling arch
        const double s = std::sin(f / 10.0);
        for (int i = 0; i < Wc; ++i) {
            // With H = 32 and s = 1 the column at W / 2 moves 8 + 2 = 10 pixels; a negative s
            // turns the arch over.
            const double v = std::sin(double(i) / W * Pi) * (H / 4.0) * s + (H / 16.0) * s;
            p.place(i, nearest(v), 1, Hc, i, 0, 1, Hc);
        }
        break;
    }
    case 5: { // breathing
        // gx and gy are insets taken off both opposite sides, which keeps the picture centred; a
        // negative inset enlarges it.
        const int gy = even(nearest(std::cos(f / (H / 4.0)) * Hc / 16.0 + Hc / 16.0 * std::tan((f + 1) / 50.0)));
        const int gx = even(nearest(std::sin(f / (H / 4.0)) * Wc / 16.0 + Wc / 16.0 * std::cos(f / 10.0)));
        p.place(gx, gy, Wc - 2 * gx, Hc - 2 * gy, 0, 0, Wc, Hc);
        break;
    }
    case 6: { // column squeeze
        const double s = std::sin(f / 2.0);
        for (int i = 0; i < Wc; ++i) {
            const int v = even(nearest(std::cos((10.0 * f + i) / W * (Pi / 2.0)) * (H / 8.0) * s));
            p.place(i, v, 1, Hc - 2 * v, i, 0, 1, Hc);
        }
        break;
    }
    case 7: { // cosine wave
        const double s = std::sin(f / 10.0);
        const double c = std::cos(f / 10.0);
        for (int i = 0; i < Wc; ++i) {
            const double v = std::cos(double(i) / W * Pi * 4.0) * (H / 4.0) * s + (H / 16.0) * c;
            // The height shrinks by the same v that moves the top, so the foot of each column
            // stays at Hc, give or take rounding.
            p.place(i, nearest(v), 1, nearest(Hc - v), i, 0, 1, Hc);
        }
        break;
    }
    default: break;
    }
}

void ShowEffectCenter(const RenderContext& ctx, PictureBox& target, PictureBox& work, PictureBox& work2,
                      PictureBox& content, PictureBox& depth)
{
    if (!ctx.usable())
        return;
    const LstItem& item = *ctx.item;
    FramePhases& ph = *ctx.phases;
    const int W = ctx.W, H = ctx.H;

    const int Wc = content.width();
    const int Hc = content.height();
    const int mx = nearest((Wc - W) / 2.0);
    const int my = nearest((Hc - H) / 2.0);
    const int F = nearest(ph.CenterProgress);
    const bool upperHalf = ctx.kind == ItemKind::TextCH;
    const int pw = upperHalf ? W : ctx.horizontal.picture().width();
    const int phh = upperHalf ? nearest(H / 2.0) : ctx.horizontal.picture().height();
    const int f = blinkFrameIndex(item.CenterSpeedCheshmak, ph.ItemFrameNo);

    // The strip and its twin at the margins. A blank blink frame holds the
    // key colour and so leaves the strip black; the twin never blinks, so
    // with 3D its half-bright copies still show on the blank frames.
    clearBox(work);
    clearBox(work2);
    placeStrip(work, work2, ctx.center, f, ctx.colorKey, mx, my, 0, 0, pw, phh, ctx.colorKey);

    // The styles leave black out, so the last pass would show through without this.
    clearBox(content);
    clearBox(depth);
    drawCenterStyle(item.KeyCenter, work.image, content.image, work2.image, depth.image, F, W, H);
    // Only the board's window of the picture is read.
    Create3DCenter(content, depth, work, W, H, ctx.Depth3D, {mx, W}, {my, H});
    boardWindow(target, content, mx, my, W, H, false);

    if (centerRunEnds(ph.CenterProgress, item.CenterSpeed, item.CenterMaks))
        ph.CenterProgress = EndOfItem;
    // Copied after the end test, so that EndOfItem reaches ItemProgress in the same pass.
    if (ctx.kind == ItemKind::TextC)
        ph.ItemProgress = ph.CenterProgress;
}

} // namespace px
