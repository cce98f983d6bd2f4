#include "layers/BorderLayer.h"

#include <map>
#include <mutex>

namespace px {

namespace {

// The templates of a share folder, read once while any layer holds them.
std::shared_ptr<const FixedBorderTemplates> sharedTemplates(const QString& shareDir)
{
    static std::mutex mutex;
    static std::map<QString, std::weak_ptr<const FixedBorderTemplates>> read;
    const std::lock_guard<std::mutex> lock(mutex);
    if (auto kept = read[shareDir].lock())
        return kept;
    auto templates = std::make_shared<const FixedBorderTemplates>(loadFixedBorderTemplates(shareDir));
    read[shareDir] = templates;
    return templates;
}

} // namespace

void BorderLayer::prepare(const Paths& paths)
{
    if (prepared_)
        return;
    prepared_ = true;
    folder_ = paths.dataDir.isEmpty() ? QString() : tileFolder(paths.dataDir);
    templates_ = paths.shareDir.isEmpty() ? std::make_shared<const FixedBorderTemplates>(FixedDesignCount)
                                          : sharedTemplates(paths.shareDir);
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
