#pragma once
// The page changes of the multi-page text: the drawing step, which draws the
// current page (and for two effects the previous one) into the content and
// depth pictures as a function of the phase of the page period, and the mask
// overlay that effects 14 to 18 lay over the finished item layer.
#include "model/EffectNumbers.h"
#include "renderers/RenderContext.h"

namespace px {

// The transition length d of effect e.
int pageTransition(int e);

// What the drawing and overlay steps read on a pass.
struct PagePass {
    int W = 0, H = 0;     // board
    int Wc = 0, Hc = 0;   // work pictures
    int mx = 0, my = 0;   // their margins
    int t = 0;            // phase within the page period (-1 while a repeated item starts)
    int T = 1;            // page period
    int d = 1;            // transition length
    double stay = 0;      // stay time in clock steps
};

struct PagePictures {
    const PictureBox& cur;
    const PictureBox& cur3;
    const PictureBox& prev;
    const PictureBox& prev3;
    PictureBox& front;
    PictureBox& depth;
};

// Draws effect e (0..21) into front and depth, which arrive clear; any other
// e draws nothing. Writes the corner points for the perspective effects;
// effect 20 draws from the random source, effect 13 places mask 2.
void drawPageEffect(int e, const PagePass& pass, PagePictures& pics, CornerPoints& corners, RandomSource& random,
                    const MaskStrips* masks);

// The mask frame of effects 14 to 18 over the item layer out (effect 16
// redraws the page there first from the composed front). Any other e, or a
// phase without a mask, draws nothing.
void overlayPageMask(int e, const PagePass& pass, const PictureBox& front, PictureBox& out, const MaskStrips* masks);

} // namespace px
