#pragma once
// The item renderers of the program behind the frame loop's ItemRenderers
// seam: the blink frame sets, the renderer of each text kind and of input
// files, and the outline of the item layer. Each pass builds the renderers'
// context from the selected item, the board and the phase counters and hands
// it to the renderer of the item's kind; each renderer lives in its own file.
#include "foundation/BoardValues.h"
#include "foundation/Settings.h"
#include "model/ItemList.h"
#include "model/MainState.h"
#include "model/FrameInterfaces.h"
#include "model/FrameState.h"
#include "renderers/BlinkFrames.h"
#include "renderers/MaskStrips.h"
#include "renderers/Perspective.h"
#include "renderers/RandomSource.h"
#include "renderers/RenderContext.h"

#include <cstdint>

namespace px {

struct ItemRendererParts {
    const ItemList& list;            // the selected item
    const TabloSettings& settings;   // board size and colour planes
    const BoardValues& values;       // BaseDepth3D
    const MainSurfaces& main;        // frame 0 of the blink sets and their twins
    FramePhases& phases;
    ColorRef colorKey = RGB(40, 40, 40);  // Int_ColorKey
    std::uint32_t randomSeed = DefaultRandomSeed;  // the shake of the page changes
    // The mask strips of the page changes: these when given, else read from
    // maskFolder when first needed (none drawn when it is empty).
    const MaskStrips* masks = nullptr;
    // The frame loop's flags: the random source starts again from its seed
    // whenever a card run starts, so two runs of a project give one card.
    const FrameFlags* flags = nullptr;
    QString maskFolder;
};

class ItemRendererSet final : public ItemRenderers {
public:
    explicit ItemRendererSet(ItemRendererParts parts);

    void CreateCheshmak(std::uint8_t mode, std::uint8_t kind, std::uint8_t set) override;
    void ShowEffectHorizantal(PictureBox& target, PictureBox& work, PictureBox& work3D,
                              PictureBox& work3DBoard) override;
    void ShowEffectVertical(PictureBox& target, PictureBox& work, PictureBox& work3D,
                            PictureBox& work3DBoard) override;
    void ShowEffectCenter(PictureBox& target, PictureBox& work, PictureBox& work2, PictureBox& work3D,
                          PictureBox& work3DBoard) override;
    void ShowEffectMultiLine(PictureBox& target, PictureBox& work, PictureBox& work2, PictureBox& work3,
                             PictureBox& work4, PictureBox& work3D, PictureBox& work3DBoard) override;
    void ShowEffectInputFile(PictureBox& target) override;
    void CreateOutline(PictureBox& picture, PictureBox& work) override;

    // The context of a pass: the selected item, the board, the counters and
    // the sets. Not usable() when nothing is selected or the board has no size.
    RenderContext context();

    const BlinkFrameSet& horizontalSet() const { return horizontalSet_; }
    const BlinkFrameSet& centerSet() const { return centerSet_; }
    const CornerPoints& corners() const { return corners_; }

private:
    ItemRendererParts p_;
    BlinkFrameSet horizontalSet_;
    BlinkFrameSet centerSet_;
    CornerPoints corners_;
    SeededRandom random_;
    bool creating_ = false;
    MaskStrips ownMasks_;
};

} // namespace px
