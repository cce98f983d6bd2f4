/*
 * Picks the blink frame of a pass and moves strips between the pictures of the item renderers. A
 * strip and its depth twin are placed in the content and depth pictures, and a board-sized window
 * is later copied out to the item layer. No state is kept here: it all lives in the boxes and
 * phases passed in.
 */
#include "renderers/RendererSteps.h"

#include "renderers/RenderMath.h"

namespace px {

using namespace render;

int blinkFrameIndex(std::int16_t s, double itemFrameNo, int n)
{
    if (n <= 0)
        return 0;
    const int speed = s > 4 ? 4 : s;
    const int d = 5 - speed;
    // With s = 3 and n = 4, d is 2 and the cycle 8 passes, so pass 13 leaves 5 and shows frame 2.
    // The 64-bit product, cut at 2^30, keeps a very negative speed from overflowing the divisor.
    const int f = idiv(imod(nearest(itemFrameNo), int(std::min<std::int64_t>(std::int64_t(n) * d, 1 << 30))), d);
    // The remainder takes the sign of the count, so a negative count can give a negative f.
    return f >= 0 && f < n ? f : 0;
}

void clearBox(PictureBox& box)
{
    box.picture = Surface();
    box.image.fill(box.backColor);
}

void clearBoxUnlessCovered(PictureBox& box, int w, int h, const Surface& src, int sx, int sy)
{
    const Surface& d = box.image;
    // The whole picture must exist in src from (sx, sy): a 128-wide picture read from sx = 10
    // needs 138 source columns.
    const bool covered = &d != &src && !d.isNull() && d.width() <= w && d.height() <= h && sx >= 0 && sy >= 0
                         && std::int64_t(sx) + d.width() <= src.width()
                         && std::int64_t(sy) + d.height() <= src.height();
    if (covered)
        box.picture = Surface();
    else
        clearBox(box);
}

void placeStrip(PictureBox& content, PictureBox& depth, const BlinkSource& source, int f, Pixel colorKey, int dx,
                int dy, int sx, int sy, int w, int h, Pixel key)
{
    placeBlinkFrame(content.image, dx, dy, w, h, source.frame(f, colorKey), sx, sy, key);
    placeBlinkFrame(depth.image, dx, dy, w, h, source.twin(colorKey), sx, sy, key);
}

void clearAndPlaceStrip(PictureBox& content, PictureBox& depth, const BlinkSource& source, int f, Pixel colorKey,
                        int dx, int dy, int sx, int sy, int w, int h)
{
    // Over black pictures, black left out is a plain copy, and what it
    // covers need not be cleared first.
    const auto place = [&](PictureBox& box, const BlinkFrameView& frame) {
        // Over any other back colour the black pixels must stay out, or they would hide it.
        const bool overBlack = pixelRgb(box.backColor) == colors::Black;
        if (overBlack) {
            box.picture = Surface();
            fillOutside(box.image, plainPlacementArea(box.image, dx, dy, w, h, frame, sx, sy), box.backColor);
        } else {
            clearBox(box);
        }
        placeBlinkFrame(box.image, dx, dy, w, h, frame, sx, sy, colors::Black, overBlack);
    };
    // Calling place twice on one picture would clear or refill it after the strip was drawn.
    if (&content == &depth) {
        // One picture for both: the twin lies over the strip.
        clearBox(content);
        const bool overBlack = pixelRgb(content.backColor) == colors::Black;
        placeBlinkFrame(content.image, dx, dy, w, h, source.frame(f, colorKey), sx, sy, colors::Black, overBlack);
        placeBlinkFrame(content.image, dx, dy, w, h, source.twin(colorKey), sx, sy, colors::Black, overBlack);
        return;
    }
    place(content, source.frame(f, colorKey));
    place(depth, source.twin(colorKey));
}

void boardWindow(PictureBox& target, const PictureBox& content, int mx, int my, int W, int H, bool opaque)
{
    if (opaque)
        bitBlt(target.image, 0, 0, W, H, content.image, mx, my);
    else
        transparentBlt(target.image, 0, 0, W, H, content.image, mx, my, W, H, colors::Black);
}

void endSignal(FramePhases& phases, bool resetFrameNo)
{
    phases.ItemProgress = EndOfItem;
    if (resetFrameNo)
        phases.ItemFrameNo = 0;
}

} // namespace px
