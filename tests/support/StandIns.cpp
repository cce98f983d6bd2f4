/*
 * Draws an item's layer as its unchanged source picture and ends the item at a fixed length. Each
 * effect copies the picture first and only then tests the shared phase counters, so the step that
 * ends an item is still drawn. No effect advances a counter itself.
 */
#include "support/StandIns.h"

namespace px {

void StandInItemRenderers::drawSource(PictureBox& target) const
{
    const Surface& src = surfaces_.PicOrginalFrameCenter[0].image;
    bitBlt(target.image, 0, 0, src.width(), src.height(), src, 0, 0);
}

void StandInItemRenderers::endAtLength(bool resetFrameNo)
{
    if (phases_.ItemProgress >= StandInLength) {
        phases_.ItemProgress = EndOfItem;
        if (resetFrameNo)
            phases_.ItemFrameNo = 0;
    }
}

void StandInItemRenderers::ShowEffectHorizantal(PictureBox& target, PictureBox&, PictureBox&, PictureBox&)
{
    drawSource(target);
    endAtLength(true);
}

void StandInItemRenderers::ShowEffectVertical(PictureBox& target, PictureBox&, PictureBox&, PictureBox&)
{
    drawSource(target);
    endAtLength(true);
}

void StandInItemRenderers::ShowEffectCenter(PictureBox& target, PictureBox&, PictureBox&, PictureBox&, PictureBox&)
{
    drawSource(target);
    // This effect runs on CenterProgress. A selected TextC item gets that value in ItemProgress
    // too, EndOfItem included; for another kind, or a selection outside the list, ItemProgress
    // stays as it was.
    if (phases_.CenterProgress >= StandInLength)
        phases_.CenterProgress = EndOfItem;
    const int sel = list_.Int_Select_Item;
    if (sel >= 0 && sel < list_.count() && kindOf(list_.record(sel)) == ItemKind::TextC)
        phases_.ItemProgress = phases_.CenterProgress;
}

void StandInItemRenderers::ShowEffectMultiLine(PictureBox& target, PictureBox&, PictureBox&, PictureBox&,
                                               PictureBox&, PictureBox&, PictureBox&)
{
    drawSource(target);
    endAtLength(true);
}

void StandInItemRenderers::ShowEffectInputFile(PictureBox& target)
{
    drawSource(target);
    endAtLength(false);
}

} // namespace px
