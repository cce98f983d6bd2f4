#pragma once
// The border frame layer: the tile library, the graphic border templates and
// the pictures of both border kinds, with the builders and players the frame
// loop calls once per pass. The library and the templates are read on first
// use from the folders of `paths` (the user's tile folder below dataDir, the
// templates below shareDir); without a data folder there are no user tiles.
#include "layers/BorderFrames.h"
#include "model/FrameState.h"
#include "platform/Paths.h"

#include <memory>

namespace px {

class BorderLayer {
public:
    // Reads the library and the templates once.
    void prepare(const Paths& paths);
    // Rebuilds the tile library from the tile folder (Load_Image_Frame).
    void reloadTiles();

    FrameTileLibrary& library() { return library_; }
    const FixedBorderTemplates& templates() const { return *templates_; }
    BorderPictures& pictures() { return pictures_; }
    QString tileFolderPath() const { return folder_; }

    void Create_Gab_Dor(const LstItem& item, int W, int H, FrameSurfaces& s, Pixel colorKey);
    void ShowGabDor(const LstItem& item, int W, int H, double FramePhase, std::int16_t Int_AnimationWidth,
                    FrameSurfaces& s, PictureBox& finished, Pixel colorKey);
    void Create_Gab_FixImage(const LstItem& item, int W, int H, FrameSurfaces& s);

private:
    static BorderSurfaces surfacesOf(FrameSurfaces& s);

    bool prepared_ = false;
    QString folder_;
    FrameTileLibrary library_;
    // Read once and shared by every border layer of the same folder (the
    // card run's stacks in several threads).
    std::shared_ptr<const FixedBorderTemplates> templates_ = std::make_shared<const FixedBorderTemplates>();
    BorderPictures pictures_;
};

} // namespace px
