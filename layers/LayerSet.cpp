#include "layers/LayerSet.h"

namespace px {

LayerSet::LayerSet(LayerContext context) : c_(std::move(context)) {}

const LstItem* LayerSet::selected() const
{
    const int sel = c_.list.Int_Select_Item;
    if (sel < 0 || sel >= c_.list.count())
        return nullptr;
    return &c_.list.record(sel);
}

void LayerSet::ShowBackground(const PictureBox&, PictureBox&, PictureBox&) {}

void LayerSet::ShowForGround(PictureBox&, const PictureBox&) {}

void LayerSet::ShowAnimation(const PictureBox&, const PictureBox& layered, PictureBox& finished)
{
    finished.image = layered.image;
}

// ---------------------------------------------------------------------------
// Border frames. Each method hands over to the border frame's own files.

void LayerSet::Create_Gab_FixImage()
{
    if (const LstItem* item = selected())
        borders().Create_Gab_FixImage(*item, c_.settings.Width, c_.settings.Height, c_.surfaces);
}

void LayerSet::ShowGabFixImage(const PictureBox& fixed, PictureBox& finished)
{
    if (const LstItem* item = selected())
        px::ShowGabFixImage(*item, c_.settings.Width, c_.settings.Height, c_.phases.FramePhase, fixed, finished);
}

void LayerSet::Create_Gab_Dor()
{
    if (const LstItem* item = selected())
        borders().Create_Gab_Dor(*item, c_.settings.Width, c_.settings.Height, c_.surfaces, c_.colorKey.toPixel());
}

// The strips and films are the border layer's own; the pictures passed are
// the same surfaces.
void LayerSet::ShowGabDor(const PictureBox&, const PictureBox&, const PictureBox&, const PictureBox&,
                          const PictureBox&, const PictureBox&, PictureBox& finished)
{
    if (const LstItem* item = selected())
        borders().ShowGabDor(*item, c_.settings.Width, c_.settings.Height, c_.phases.FramePhase, animationWidth_,
                             c_.surfaces, finished, c_.colorKey.toPixel());
}

} // namespace px
