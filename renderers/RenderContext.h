#pragma once
// What a renderer reads and writes on one pass: the board size, the selected
// item's members, the phase counters, the blink frame sets with their frame 0
// and depth twin, the depth factor, the colour key, the corner points of the
// perspective warp, the random source and the mask strips. A renderer reads
// nothing else: no window, no global.
#include "foundation/Settings.h"
#include "model/LstItem.h"
#include "model/FrameState.h"
#include "renderers/BlinkFrames.h"
#include "renderers/Perspective.h"
#include "renderers/RandomSource.h"

#include <cstdint>

namespace px {

struct MaskStrips;

// One blink frame set as the renderers play it.
struct BlinkSource {
    const BlinkFrameSet* set = nullptr;
    const Surface* frame0 = nullptr;   // the item picture
    const Surface* twin0 = nullptr;    // its half-bright depth twin (twins never blink)

    BlinkFrameView frame(int f, Pixel colorKey) const
    {
        static const Surface none;
        static const BlinkFrameSet empty;
        return blinkFrameView(set ? *set : empty, frame0 ? *frame0 : none, f, colorKey);
    }
    BlinkFrameView twin(Pixel colorKey) const
    {
        BlinkFrameView v;
        v.base = twin0;
        v.blankColor = colorKey;
        return v;
    }
    const Surface& picture() const
    {
        static const Surface none;
        return frame0 ? *frame0 : none;
    }
};

struct RenderContext {
    int W = 0;                      // board width and height in LEDs
    int H = 0;
    const TabloSettings* board = nullptr;
    const LstItem* item = nullptr;  // the selected item
    ItemKind kind = ItemKind::Unknown;
    FramePhases* phases = nullptr;
    double Depth3D = 0;             // depth factor of the item's 3D setting
    Pixel colorKey = makePixel(40, 40, 40);
    BlinkSource horizontal;         // PicOrginalFrameHorizantal and its twins
    BlinkSource center;             // PicOrginalFrameCenter and its twins
    CornerPoints* corners = nullptr;
    RandomSource* random = nullptr;
    const MaskStrips* masks = nullptr;

    bool usable() const { return W > 0 && H > 0 && board && item && phases && corners && random; }
};

} // namespace px
