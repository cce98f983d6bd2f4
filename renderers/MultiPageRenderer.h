#pragma once
// The multi-page text: a strip of board-high pages shown one after another,
// each replaced by the next through one of the page-change effects.
#include "renderers/RenderContext.h"

namespace px {

// The page clock of a pass: p the clock step, d the transition length,
// stay the stay time, T the page period, t the phase within it, n the
// pages of the strip, k the page shown, and whether the pass ends the item.
struct MultiPageTiming {
    int p = 0;
    int d = 1;
    double stay = 0;
    int T = 1;
    int t = 0;
    int n = 0;
    int k = 0;
    bool ends = false;
};
MultiPageTiming multiPageTiming(const LstItem& item, int H, int stripH, double progress);

void ShowEffectMultiLine(const RenderContext& ctx, PictureBox& target, PictureBox& cur, PictureBox& prev,
                         PictureBox& cur3, PictureBox& prev3, PictureBox& front, PictureBox& depth);

} // namespace px
