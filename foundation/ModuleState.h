#pragma once
// The state that the windows of the program share: folders, the hand-over
// words between dialogs, the flags that pass between windows, the colour key,
// the marker strings and the font list. One instance lives in the program
// object and is passed by reference; tests make their own.
#include "platform/Color.h"
#include "platform/Paths.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace px {

// Flags shared between windows hold 0 (false) or -1 (true).
using Flag16 = std::int16_t;
constexpr Flag16 FlagTrue = -1;
constexpr Flag16 FlagFalse = 0;

// Answers of the modal dialogs.
enum MsgResult : std::int16_t { MsgOk = 1, MsgCancel = 2, MsgYes = 6, MsgNo = 7 };

struct ModuleState {
    // Folders (set by FindPaths).
    Paths paths;
    QString Str_TempPath;     // the private scratch folder of this run
    QString Str_WorkPath;     // Str_TempPath + "VESMOR KELT/3D Display/", emptied at every start
    QString Str_DesktopPath;  // where the card file goes, no trailing separator
    QString Str_NimazPath;    // the background picture files, with a trailing separator

    // Window drag shared by the borderless dialogs.
    std::int32_t Int_ExStyle = 0;
    Flag16 Bol_FormDrag = FlagFalse;
    float DragX = 0;
    float DragY = 0;

    // Hand-over words and flags between windows.
    std::int16_t Int_MsgButtons = 0;
    std::int16_t Int_MsgNumber = 0;
    std::int16_t Int_MsgResult = 0;
    Flag16 Bol_FirstStart = FlagFalse;
    Flag16 Bol_SettingOpen = FlagFalse;
    Flag16 Bol_OpenPaint = FlagFalse;
    std::uint8_t Int_ExplainPage = 0;
    QString Str_SavePatch;    // path of the current project; empty = not saved yet

    // Set once while the main window loads.
    ColorRef Int_ColorKey = RGB(40, 40, 40);
    char Str_Chr252 = char(0xFC);
    char Str_Chr253 = char(0xFD);
    char Str_Chr254 = char(0xFE);
    QStringList FontList;     // installed font names, the last entry empty
    std::int16_t Int_FontCount = 0;
};

// The colour keys of the colour-keyed windows.
constexpr ColorRef SplashColorKey = RGB(50, 50, 50);
constexpr ColorRef DialogColorKey = RGB(50, 50, 0);

} // namespace px
