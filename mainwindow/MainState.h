#pragma once
// The main window's own state: its flags and counters, and the hidden work
// pictures through which the frame loop, the renderers and the editors hand
// pictures to each other. None of these is a widget; the window only shows
// the magnified preview that is drawn into Pic_Zoom.
#include "foundation/ModuleState.h"
#include "platform/PictureBox.h"

#include <array>
#include <cstdint>

namespace px {

// Number of elements of each blink frame set.
constexpr int BlinkFrameCount = 50;

// The hidden picture boxes of the main window. Board-size pictures are sized
// by the board layout (Chang_Size_Tablo); the others size themselves to what
// is put into them.
struct MainSurfaces {
    // Frame composition.
    PictureBox Pic_Show;            // the finished frame, W x H
    PictureBox Pic_EffectEnd;       // item layer, W x H
    PictureBox Pic_backgroundEnd;   // background layer and layers on it, W x H
    PictureBox Pic_BackgruondStart; // window of the background strip
    PictureBox PIC_Load_Bagrund;    // the item's recoloured background strip
    PictureBox PicForGround;        // the item's recoloured foreground
    PictureBox Pic_Animation1;      // the item's side-animation strip
    PictureBox Pic_Animation2;      // cutting board of the gallery thumbnails

    // Border frame.
    PictureBox Pic_FrameUP, Pic_FrameDown, Pic_FrameLeft, Pic_FrameRight, Pic_FrameLeft2, Pic_FrameRight2;
    PictureBox Pic_Temp_Frame, Pic_FrameRightCrate;
    PictureBox Pic_FrameFixImage, Pic_FrameFixImageOrginal;
    PictureBox Pic_Frame_Zoom, Pic_Frame1;

    // Blink frame sets and their half-bright twins.
    std::array<PictureBox, BlinkFrameCount> PicOrginalFrameHorizantal;
    std::array<PictureBox, BlinkFrameCount> PicOrginalFrameHorizantal3D;
    std::array<PictureBox, BlinkFrameCount> PicOrginalFrameCenter;
    std::array<PictureBox, BlinkFrameCount> PicOrginalFrameCenter3D;

    // Work pictures of the text renderers.
    PictureBox PicTemp_Horizantal, PicTemp_Vertical;
    PictureBox PicTemp_Center, PicTemp_Center2, PicTemp_Center3, PicTemp_Center4;
    PictureBox Pic3DHorizantal, Pic3DHorizantalBoad, Pic3DVertical, Pic3DVerticalBoad, Pic3DCenter, Pic3DCenterBoad;
    PictureBox Picture_ImageListPicEffect;
    PictureBox PicTemp;             // work picture of the outline effect

    // Encoders and clock layer.
    PictureBox PicCode, PicCode128Width, Pic_Show_Width128, PicClock, PicClock2, PicClockDigit;
    PictureBox Pic_Show_Crate;      // frame view of the card-creation panel

    // Magnified preview and its LED grid (shown inside Pic_Play_Box).
    PictureBox Pic_Zoom;
    PictureBox Pic_Zoom_Lines;

    // Hand-over and scratch pictures.
    PictureBox Pic_TXT;             // the picture an editor leaves for the item
    PictureBox PicTempShowOrginalFrame;
    PictureBox PicSave;
    PictureBox PicCopy;
};

// Members of the main window that other parts of the program read or set.
struct MainState {
    // Requests to rebuild the blink frame sets, consumed by the frame loop.
    Flag16 Bol_CreateCheshmak = FlagFalse;
    Flag16 Bol_CreateCheshmak_Center = FlagFalse;
    Flag16 Bol_EscKey = FlagFalse;           // Esc pressed; aborts a card run
    Flag16 Bol_ButtonPressed = FlagFalse;    // a mouse button held on a command button
    Flag16 Bol_CrateCode = FlagFalse;        // the card file is being created
    Flag16 Bol_CrateCode_Start = FlagFalse;  // a card run is requested
    Flag16 Bol_Change_Project = FlagFalse;   // unsaved changes
    Flag16 Bol_OpenEditor = FlagFalse;       // an editor opened from the list is open
    std::int16_t Int_Zaman_Maks_Avalyeh = 10; // pause given to new items
    std::int16_t Int_Tab_Select = 1;         // effect tab showing, 0..8
    std::int16_t Int_Zoom = 1;               // screen pixels per LED in the preview

    MainSurfaces surfaces;
};

} // namespace px
