#pragma once
// The frame loop's own state: the seven phase counters shared with the
// renderers and layers, the flags that pass between the loop, the commands
// and the list, and the hidden work pictures of a frame. One FrameLoopState
// lives in the application object; the renderers and layers take references
// to its parts.
#include "foundation/ModuleState.h"
#include "platform/PictureBox.h"

#include <cstdint>

namespace px {

// Phase counters, 0 at program start. ItemProgress == -1.0 exactly means the
// item has ended.
struct FramePhases {
    double ItemProgress = 0;
    double CenterProgress = 0;
    double ItemFrameNo = 0;
    double BackgroundPhase = 0;
    double FramePhase = 0;
    double AnimationPhase = 0;
    double ForegroundPhase = 0;
};

constexpr double EndOfItem = -1.0;

// Layer phases carry on across an item change up to this value; above it they
// start again from 0 at the next item start.
constexpr double PhaseRestartAbove = 1280.0;

struct FrameFlags {
    Flag16 Bol_CrateCode = FlagFalse;             // a card creation run is in progress
    Flag16 Bol_CrateCode_Start = FlagFalse;       // request: start a run on the next pass
    Flag16 Bol_EscKey = FlagFalse;                // Esc was pressed
    Flag16 Bol_CreateCheshmak = FlagFalse;        // rebuild the horizontal blink frame sets
    Flag16 Bol_CreateCheshmak_Center = FlagFalse; // rebuild the centred blink frame sets
    Flag16 Bol_PlaneToggle = FlagFalse;           // plane of two-plane coding with one repetition
    Flag16 CheckSetTime = FlagFalse;              // "Time Set" on the creation panel
};

// The work pictures of a frame. The board-size layout sizes them
// (sizeWorkPictures); the layers size their own inputs.
struct FrameSurfaces {
    // Composition.
    PictureBox Pic_Show;            // the finished frame, W x H
    PictureBox Pic_EffectEnd;       // item layer
    PictureBox Pic_backgroundEnd;   // background, then item, foreground and clock on it
    PictureBox Pic_BackgruondStart; // current window of the background strip
    PictureBox PicTemp;             // work picture of the outline effect

    // Layer inputs, loaded when an item is selected.
    PictureBox PIC_Load_Bagrund;    // the item's recoloured background strip
    PictureBox PicForGround;        // the item's recoloured foreground
    PictureBox Pic_Animation1;      // the item's side-animation strip
    PictureBox Pic_FrameUP, Pic_FrameDown, Pic_FrameLeft, Pic_FrameRight, Pic_FrameLeft2, Pic_FrameRight2;
    PictureBox Pic_FrameFixImage;

    // Work pictures of the text renderers.
    PictureBox PicTemp_Horizantal, Pic3DHorizantal, Pic3DHorizantalBoad;
    PictureBox PicTemp_Vertical, Pic3DVertical, Pic3DVerticalBoad;
    PictureBox PicTemp_Center, PicTemp_Center2, PicTemp_Center3, PicTemp_Center4, Pic3DCenter, Pic3DCenterBoad;

    // Clock layer and clock coding (112 x 128 each).
    PictureBox PicClock;            // one clock picture
    PictureBox PicClock2;           // the clock picture placed in the clock area
    PictureBox Pic_Show_Width128;   // a narrow board's frame moved to end at column 112

    // Creation run.
    PictureBox PicCode;             // W x 128, the encoders' work picture
    PictureBox PicCode128Width;     // 128 x 128
    PictureBox Pic_Show_Crate;      // the frame shown on the creation panel
};

struct FrameLoopState {
    FramePhases phases;
    FrameFlags flags;
    FrameSurfaces surfaces;
};

// Increment of a counter: (speed + 4) as a 16-bit integer, over the divisor.
inline double phaseStep(std::int16_t speed, int divisor)
{
    return double(std::int16_t(speed + 4)) / double(divisor);
}

// "Gets an empty picture and shows its back colour".
inline void clearPicture(PictureBox& p)
{
    p.picture = Surface();
    p.image.fill(p.backColor);
}

} // namespace px
