#pragma once
// The main window's own state: its flags and counters, and the hidden work
// pictures through which the frame loop, the renderers and the editors hand
// pictures to each other. None of these is a widget; the window only shows
// the magnified preview that is drawn into Pic_Zoom.
#include "foundation/ModuleState.h"
#include "platform/PictureBox.h"
#include "model/LastTextFont.h"

#include <QString>

#include <array>
#include <cstdint>

namespace px {

// Number of elements of each blink frame set.
constexpr int BlinkFrameCount = 50;

// The hidden picture boxes of the main window that are not the frame loop's
// work pictures (those live with the frame loop): the blink frame sets, the
// preview and its grid, and the hand-over and scratch pictures.
struct MainSurfaces {
    PictureBox Pic_Animation2;      // cutting board of the gallery thumbnails
    PictureBox Pic_Temp_Frame, Pic_FrameRightCrate;
    PictureBox Pic_FrameFixImageOrginal;
    PictureBox Pic_Frame_Zoom, Pic_Frame1;

    // Blink frame sets and their half-bright twins; element 0 holds the
    // selected item's source picture.
    std::array<PictureBox, BlinkFrameCount> PicOrginalFrameHorizantal;
    std::array<PictureBox, BlinkFrameCount> PicOrginalFrameHorizantal3D;
    std::array<PictureBox, BlinkFrameCount> PicOrginalFrameCenter;
    std::array<PictureBox, BlinkFrameCount> PicOrginalFrameCenter3D;
    PictureBox Picture_ImageListPicEffect;
    PictureBox PicClockDigit;

    // Magnified preview and its LED grid (shown inside Pic_Play_Box).
    PictureBox Pic_Zoom;
    PictureBox Pic_Zoom_Lines;

    // Hand-over and scratch pictures.
    PictureBox Pic_TXT;             // the picture an editor leaves for the item
    PictureBox PicTempShowOrginalFrame;
    PictureBox PicSave;
    PictureBox PicCopy;
};

// Members of the main window that belong to no other subsystem.
struct MainState {
    Flag16 Bol_ButtonPressed = FlagFalse;    // a mouse button held on a command button
    Flag16 Bol_OpenEditor = FlagFalse;       // an editor opened from the list is open
    Flag16 Bol_Change_Project = FlagFalse;   // unsaved changes
    std::int16_t Int_Zaman_Maks_Avalyeh = 10; // pause given to new items
    std::int16_t Int_Tab_Select = 1;         // effect tab showing, 0..8
    std::int16_t Int_Zoom = 1;               // screen pixels per LED in the preview
    QString lastProjectFolder;               // the folder of the last project file chosen in a dialog
    LastTextFont TxtOldFont;                 // the last font used in a text editor

    MainSurfaces surfaces;
};

} // namespace px
