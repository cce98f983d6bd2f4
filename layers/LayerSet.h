#pragma once
// The layers of a frame as the frame loop calls them: the background under
// the item, the foreground over it, the side animation strips at the board's
// edges and the border frame last. Each layer lives in its own file as a
// function of a context; LayerSet gathers them behind the frame loop's
// FrameLayers seam, keeps the state that the layers share between calls
// (the animation width, the loaded layer pictures and what they were loaded
// for) and loads the selected item's layer pictures when its settings differ
// from those of the last load.
#include "foundation/Settings.h"
#include "layers/BorderLayer.h"
#include "model/EffectKeys.h"
#include "model/ItemList.h"
#include "model/FrameInterfaces.h"
#include "model/FrameState.h"
#include "platform/Paths.h"

#include <cstdint>
#include <optional>
#include <tuple>

namespace px {

// What the layers read and draw into. The references outlive the LayerSet.
struct LayerContext {
    const ItemList& list;           // the selected item, LST(Int_Select_Item)
    const TabloSettings& settings;  // the board: Width, Height, Clasic, MainBoard
    FramePhases& phases;            // BackgroundPhase .. FramePhase; ShowAnimation resets AnimationPhase
    FrameSurfaces& surfaces;        // the layer pictures and the border work pictures
    Paths paths;                    // shareDir: strips, foregrounds, side animations; dataDir: user tiles
    ColorRef colorKey = RGB(40, 40, 40); // Int_ColorKey
};

// How often each layer picture was loaded (read from its file and recoloured).
struct LayerLoadCounts {
    int background = 0;
    int foreground = 0;
    int animation = 0;
};

class LayerSet final : public FrameLayers {
public:
    explicit LayerSet(LayerContext context);

    void ShowBackground(const PictureBox& strip, PictureBox& window, PictureBox& target) override;
    void ShowForGround(PictureBox& target, const PictureBox& foreground) override;
    void ShowAnimation(const PictureBox& strip, const PictureBox& layered, PictureBox& finished) override;

    // Border frames: the classic moving frame and the graphic fixed frame.
    void Create_Gab_FixImage() override;
    void ShowGabFixImage(const PictureBox& fixed, PictureBox& finished) override;
    void Create_Gab_Dor() override;
    void ShowGabDor(const PictureBox& up, const PictureBox& down, const PictureBox& left, const PictureBox& right,
                    const PictureBox& left2, const PictureBox& right2, PictureBox& finished) override;

    // The width of the side animation strip drawn last; the classic border
    // keeps clear of the strips with it.
    std::int16_t Int_AnimationWidth() const { return animationWidth_; }

    // Loads the selected item's background strip, foreground sheet and side
    // animation strip, each only when the item's settings for it differ from
    // those of its last load (the background number, colour and negative
    // flag; the foreground kind, colour and negative flag; the animation
    // number and negative flag). The layers call it at the start of every
    // pass, so an item's stored choices show without the effect panel.
    // Two items with equal settings share one load; an item without a side
    // animation (Animation 0) takes its settings as the last loaded ones but
    // leaves the strip as it was. A change of board size or coding mode
    // (Clasic, MainBoard) forgets what was loaded, since the files and their
    // placement depend on it.
    void refreshLayerPictures();
    const LayerLoadCounts& loadCounts() const { return loads_; }

    // The lists the effect panel's repairs check against: the tiles and
    // designs of the border library and the strips of the board's
    // side-animation gallery.
    EffectListSizes effectListSizes();

    const LayerContext& context() const { return c_; }

    // The border frames: the tile library (read on first use), the templates
    // and the border pictures.
    BorderLayer& borders()
    {
        borders_.prepare(c_.paths);
        return borders_;
    }

private:
    // The selected item, or null when the selection lies outside the list.
    const LstItem* selected() const;

    LayerContext c_;
    std::int16_t animationWidth_ = 0;
    // What the layer pictures were last loaded for.
    std::optional<std::tuple<std::int16_t, std::uint8_t, std::uint8_t>> backgroundLoaded_;
    std::optional<std::tuple<std::int16_t, std::uint8_t, std::int16_t>> foregroundLoaded_;
    std::optional<std::tuple<std::int16_t, std::uint8_t>> animationLoaded_;
    // The board the pictures above were loaded for.
    std::optional<std::tuple<std::int16_t, std::int16_t, std::int16_t, std::int16_t>> boardLoaded_;
    // The board whose gallery was counted, and its strip count.
    std::optional<std::tuple<std::int16_t, std::int16_t, std::int16_t, std::int16_t>> galleryBoard_;
    int galleryStrips_ = 0;
    LayerLoadCounts loads_;
    BorderLayer borders_;
};

} // namespace px
