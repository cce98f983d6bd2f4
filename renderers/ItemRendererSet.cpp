/*
 * Connects the frame loop's drawing calls to the renderers of the text kinds and input files. Each
 * effect call builds a fresh context from the selected item and the board, while the blink sets,
 * corner points and random source live here and carry over between passes.
 */
#include "renderers/ItemRendererSet.h"

#include "renderers/CenterRenderer.h"
#include "renderers/Depth3D.h"
#include "renderers/HorizontalScroller.h"
#include "renderers/InputFilePlayer.h"
#include "renderers/MultiPageRenderer.h"
#include "renderers/Outline.h"
#include "renderers/VerticalScroller.h"

namespace px {

// p_ is declared first and so is filled first; the other members must read from p_, because parts
// has already been moved from.
ItemRendererSet::ItemRendererSet(ItemRendererParts parts)
    : p_(std::move(parts)), random_(p_.randomSeed), ownMasks_(p_.maskFolder)
{
}

// The result borrows the sets, corners and random source of this object, so it must not outlive
// it. An early return gives a context without board or item, which the renderers have to check
// for.
RenderContext ItemRendererSet::context()
{
    RenderContext c;
    const TabloSettings& board = p_.settings;
    const ItemList& list = p_.list;
    const int sel = list.Int_Select_Item;
    if (board.Width <= 0 || board.Height <= 0 || board.Width > Surface::MaxSide || board.Height > Surface::MaxSide
        || sel < 0 || sel >= list.count())
        return c;
    const LstItem& item = list.record(sel);
    const bool creating = p_.flags && p_.flags->Bol_CrateCode != FlagFalse;
    // Only the change from not creating to creating restarts the random source; reseeding on every
    // pass of a run would repeat the same first numbers.
    if (creating && !creating_)
        random_ = SeededRandom(p_.randomSeed);
    creating_ = creating;
    c.W = board.Width;
    c.H = board.Height;
    c.board = &board;
    c.item = &item;
    c.kind = kindOf(item);
    c.phases = &p_.phases;
    c.Depth3D = Find3DDepth(item.Effectl3D, p_.values.BaseDepth3D);
    c.colorKey = p_.colorKey.toPixel();
    const MainSurfaces& m = p_.main;
    c.horizontal = BlinkSource{&horizontalSet_, &m.PicOrginalFrameHorizantal[0].image,
                               &m.PicOrginalFrameHorizantal3D[0].image};
    c.center = BlinkSource{&centerSet_, &m.PicOrginalFrameCenter[0].image, &m.PicOrginalFrameCenter3D[0].image};
    c.corners = &corners_;
    c.random = &random_;
    c.masks = p_.masks ? p_.masks : &ownMasks_;
    return c;
}

void ItemRendererSet::CreateCheshmak(std::uint8_t mode, std::uint8_t kind, std::uint8_t set)
{
    // The second call of a rebuild fills the depth twins, which never blink:
    // every twin frame is twin frame 0, so there is nothing to build.
    if (set != 0)
        return;
    const MainSurfaces& m = p_.main;
    const BlinkBuildOptions options{p_.settings.ColorCount, p_.colorKey.toPixel()};
    // Kind 0 rebuilds the horizontal set and any other value the centre set, each from frame 0 of
    // its main picture. context() hands out these same two sets.
    if (kind == 0)
        buildBlinkFrames(horizontalSet_, m.PicOrginalFrameHorizantal[0].image, mode, options);
    else
        buildBlinkFrames(centerSet_, m.PicOrginalFrameCenter[0].image, mode, options);
}

// The px:: prefix is needed because the member of the same name hides the free function. work3D
// arrives there as the content picture and work3DBoard as the depth picture.
void ItemRendererSet::ShowEffectHorizantal(PictureBox& target, PictureBox& work, PictureBox& work3D,
                                           PictureBox& work3DBoard)
{
    px::ShowEffectHorizantal(context(), target, work, work3D, work3DBoard);
}

void ItemRendererSet::ShowEffectVertical(PictureBox& target, PictureBox& work, PictureBox& work3D,
                                         PictureBox& work3DBoard)
{
    px::ShowEffectVertical(context(), target, work, work3D, work3DBoard);
}

void ItemRendererSet::ShowEffectCenter(PictureBox& target, PictureBox& work, PictureBox& work2, PictureBox& work3D,
                                       PictureBox& work3DBoard)
{
    px::ShowEffectCenter(context(), target, work, work2, work3D, work3DBoard);
}

void ItemRendererSet::ShowEffectMultiLine(PictureBox& target, PictureBox& work, PictureBox& work2, PictureBox& work3,
                                          PictureBox& work4, PictureBox& work3D, PictureBox& work3DBoard)
{
    px::ShowEffectMultiLine(context(), target, work, work2, work3, work4, work3D, work3DBoard);
}

void ItemRendererSet::ShowEffectInputFile(PictureBox& target)
{
    px::ShowEffectInputFile(context(), target);
}

// This needs no context, so it works without a selected item.
void ItemRendererSet::CreateOutline(PictureBox& picture, PictureBox& work)
{
    px::CreateOutline(picture, work, p_.colorKey.toPixel());
}

} // namespace px
