/*
 * Draws the layers of a frame for the selected item and keeps what they share between calls.
 * ShowBackground has to come first in a pass, because it brings the layer pictures in line with
 * the item, which the foreground and side animation calls do not do themselves. ShowAnimation then
 * leaves its strip width behind for ShowGabDor. Without a selected item the drawing calls do
 * nothing, except that ShowAnimation still passes the layered picture on.
 */
#include "layers/LayerSet.h"

#include "layers/BackgroundLayer.h"
#include "layers/BackgroundStrip.h"
#include "layers/ForegroundLayer.h"
#include "layers/SideAnimation.h"
#include "model/BoardLayout.h"

namespace px {

LayerSet::LayerSet(LayerContext context) : c_(std::move(context)) {}

const LstItem* LayerSet::selected() const
{
    const int sel = c_.list.Int_Select_Item;
    if (sel < 0 || sel >= c_.list.count())
        return nullptr;
    return &c_.list.record(sel);
}

void LayerSet::refreshLayerPictures()
{
    const LstItem* item = selected();
    if (!item)
        return;
    const TabloSettings& board = c_.settings;
    FrameSurfaces& s = c_.surfaces;
    const auto boardKey = std::make_tuple(board.Width, board.Height, board.Clasic, board.MainBoard);
    // An empty optional compares unequal to any key, so clearing the three forces the checks below
    // to load again even when the item is unchanged.
    if (boardLoaded_ != boardKey) {
        boardLoaded_ = boardKey;
        backgroundLoaded_.reset();
        foregroundLoaded_.reset();
        animationLoaded_.reset();
    }
    const auto background = std::make_tuple(item->KeyBackgrund, item->ColorBackground, item->BackgruondNegativ);
    if (backgroundLoaded_ != background) {
        backgroundLoaded_ = background;
        ++loads_.background;
        Load_PicBackground(*item, board, c_.paths.share(QStringLiteral("Nimaz")), s.PIC_Load_Bagrund,
                           s.Pic_BackgruondStart);
    }
    const auto foreground = std::make_tuple(item->KeyForeGround, item->ForeGroundColor, item->ForeGroundNegativ);
    if (foregroundLoaded_ != foreground) {
        // The key is stored before the load, so a sheet that cannot be read is not tried again on
        // each pass, but only after the item's foreground settings or the board change.
        foregroundLoaded_ = foreground;
        ++loads_.foreground;
        Load_PicForGround(*item, board.Height, c_.paths.shareDir, s.PicForGround);
    }
    const auto animation = std::make_tuple(item->Animation, item->NegativeAniamtion);
    if (animationLoaded_ != animation) {
        // The key is recorded for Animation 0 too, so going from strip 3 to 0 and back to 3 loads
        // strip 3 twice.
        animationLoaded_ = animation;
        // Without a side animation the strip stays as it was.
        if (item->Animation >= 1) {
            ++loads_.animation;
            LoadAnimationStrip(*item, board, c_.paths.shareDir, s.Pic_Animation1);
        }
    }
}

EffectListSizes LayerSet::effectListSizes()
{
    const TabloSettings& board = c_.settings;
    const auto boardKey = std::make_tuple(board.Width, board.Height, board.Clasic, board.MainBoard);
    // The gallery folder is listed only when the board key changes, so strips added to it in the
    // meantime are not counted until then. The library sizes are read on each call.
    if (galleryBoard_ != boardKey) {
        galleryBoard_ = boardKey;
        galleryStrips_ =
            int(animationStripFiles(animationFolder(c_.paths.shareDir, board.Clasic, board.Height)).size());
    }
    const FrameTileLibrary& library = borders().library();
    return EffectListSizes{int(library.ImgComboCharChob.size()), int(library.ImgComboCharChob_Fix.size()),
                           galleryStrips_};
}

void LayerSet::ShowBackground(const PictureBox& strip, PictureBox& window, PictureBox& target)
{
    // The first layer of a pass: the layer pictures follow the item first.
    refreshLayerPictures();
    const LstItem* item = selected();
    if (!item)
        return;
    const BackgroundInput in{c_.settings.Width, c_.settings.Height, item->KeyBackgrund, item->BackgruondHarakatType,
                             item->ColorBackground, c_.settings.MainBoard, c_.phases.BackgroundPhase};
    // The px:: is needed: inside the class the bare name finds this member, not the free function
    // that draws.
    px::ShowBackground(in, strip, window, target);
}

void LayerSet::ShowForGround(PictureBox& target, const PictureBox& foreground)
{
    const LstItem* item = selected();
    if (!item)
        return;
    const ForegroundInput in{c_.settings.Width, c_.settings.Height, item->KeyForeGround, c_.phases.ForegroundPhase};
    px::ShowForGround(in, foreground, target);
}

void LayerSet::ShowAnimation(const PictureBox& strip, const PictureBox& layered, PictureBox& finished)
{
    const LstItem* item = selected();
    if (!item) {
        // The finished picture must still receive the layers drawn so far, or it would keep what
        // it held before.
        finished.image = layered.image;
        return;
    }
    const SideAnimationInput in{c_.settings.Width, c_.settings.Height, item->TypeAnimation,
                                item->AnimationHarakatType, item->FitTextAnimation, c_.colorKey.toPixel()};
    // ShowGabDor hands this width to the border layer, so in a pass this call has to run before
    // it.
    animationWidth_ = px::ShowAnimation(in, strip, layered, finished, c_.phases.AnimationPhase);
}

// ---------------------------------------------------------------------------
// Border frames. Each method hands over to the border frame's own files.

void LayerSet::Create_Gab_FixImage()
{
    // Going through borders() prepares the border layer with the current paths each time, so the
    // border methods need no set-up call before them.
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
    // ShowGabDor passes the same colour key when it draws, so building and drawing the moving
    // frame work with one value.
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
