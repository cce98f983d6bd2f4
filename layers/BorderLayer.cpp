/*
 * Owns the border data that outlives a pass and passes it, bundled with the frame loop's pictures,
 * to the free builders and players. prepare() has to run first, as it fills the templates and the
 * tile library; later calls return at once, even with other paths.
 */
#include "layers/BorderLayer.h"

#include "foundation/ReadOnce.h"

namespace px {

void BorderLayer::prepare(const Paths& paths)
{
    if (prepared_)
        return;
    prepared_ = true;
    folder_ = paths.dataDir.isEmpty() ? QString() : tileFolder(paths.dataDir);
    // Read once for all stacks that draw at the same time.
    const auto read = [](const QString& share) { return loadFixedBorderTemplates(share); };
    // Without a share folder the list still has one empty surface per design, so the number of
    // entries does not depend on the folder.
    templates_ = paths.shareDir.isEmpty() ? std::make_shared<const FixedBorderTemplates>(FixedDesignCount)
                                          : readOnceShared<FixedBorderTemplates>(paths.shareDir, read);
    // Made here because Load_Image_Frame leaves these previews alone; reloadTiles() can therefore
    // run again without losing them.
    library_.ImageList_Frame_Fix2 = fixedDesignPreviews(*templates_);
    reloadTiles();
}

void BorderLayer::reloadTiles()
{
    Load_Image_Frame(library_, folder_);
}

BorderSurfaces BorderLayer::surfacesOf(FrameSurfaces& s)
{
    return BorderSurfaces{s.Pic_FrameUP,    s.Pic_FrameDown,   s.Pic_FrameRight,
                          s.Pic_FrameLeft2, s.Pic_FrameRight2, s.Pic_FrameFixImage};
}

void BorderLayer::Create_Gab_Dor(const LstItem& item, int W, int H, FrameSurfaces& s, Pixel colorKey)
{
    BorderSurfaces b = surfacesOf(s);
    // The px:: is needed: inside the class the plain name finds this method, not the free
    // function.
    px::Create_Gab_Dor(BorderContext{item, W, H, colorKey}, library_, pictures_, b);
}

void BorderLayer::ShowGabDor(const LstItem& item, int W, int H, double FramePhase, std::int16_t Int_AnimationWidth,
                             FrameSurfaces& s, PictureBox& finished, Pixel colorKey)
{
    BorderSurfaces b = surfacesOf(s);
    px::ShowGabDor(BorderContext{item, W, H, colorKey}, FramePhase, Int_AnimationWidth, pictures_, b, finished);
}

void BorderLayer::Create_Gab_FixImage(const LstItem& item, int W, int H, FrameSurfaces& s)
{
    BorderSurfaces b = surfacesOf(s);
    px::Create_Gab_FixImage(BorderContext{item, W, H}, *templates_, pictures_, b);
}

} // namespace px
