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

void LayerSet::Create_Gab_FixImage() {}

void LayerSet::ShowGabFixImage(const PictureBox&, PictureBox&) {}

void LayerSet::Create_Gab_Dor() {}

void LayerSet::ShowGabDor(const PictureBox&, const PictureBox&, const PictureBox&, const PictureBox&,
                          const PictureBox&, const PictureBox&, PictureBox&)
{
}

} // namespace px
