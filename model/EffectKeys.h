#pragma once
// The effect panel's rules, apart from its controls: how each control's value
// is stored into the selected item, the repairs made whenever an item is
// shown (by the list or by the frame loop moving on), the captions and
// picture numbers the panel shows, the colour swatches and the hit test of
// the side-animation gallery. The panel window only forwards to these, so
// the card run and the tests use the same rules without a window.
#include "model/LstItem.h"
#include "platform/Color.h"
#include "platform/Surface.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

namespace px {

struct AppState;
struct ItemList;
struct MainState;

// Ranges of the panel's controls.
constexpr int EffectSpeedMin = -3;
constexpr int EffectSpeedMax = 3;
constexpr int RepeatMin = 1;           // UpDown_MultiLineCountRepet, UpDwn_InputFileCountRepet
constexpr int RepeatMax = 10;
constexpr int FrameRRSliderMax = 20;   // Slider_FrameRR; the member is 5 x the slider
constexpr int PauseMax = 100;          // SliderCenterMaks, units of 0.2 s
constexpr int BlinkModeCount = 8;      // Option_*_Cheshmak(0..7)
constexpr int BorderMotionCount = 6;   // OpnHarakatCharchob(0..5)
constexpr int AnimationTypeCount = 3;  // Option_Type_Animation(0..2)
constexpr int AnimationMotionCount = 2;// OpnAnimationHarakatType(0..1)
constexpr int Level3DCount = 4;        // Cmb_Effectl_3D: "Non", "64 Level", "128 Level", "256 Level"
constexpr int SwatchCount = 8;         // ImgLstColorBackground: codes 1..8
constexpr int SwatchWidth = 200;
constexpr int SwatchHeight = 20;

// The key galleries' picture counts are those of keyGalleryShape().
constexpr int BackgroundMotionCount = 2; // OpnBackgruondHarakatType(0..1)

// The side-animation gallery's grid.
constexpr int GalleryCellWidth = 138;
constexpr int GalleryCellHeight = 74;
constexpr int GalleryColumns = 4;

// The live sizes of the lists that the repairs test against.
// A count of 0 (tiles, designs) or -1 (animations) means the list is not
// known yet (no tile library loaded): then only values below the list's
// first entry are repaired.
struct EffectListSizes {
    int tiles = 0;     // entries of the tile list ImgComboCharChob
    int designs = 0;   // entries of the graphic design list ImgComboCharChob_Fix
    int animations = -1; // strips of the side-animation gallery (cells 1..animations; 0 is none)
};

// The sizes that app.effectListSizes reports, or unknown sizes when the
// program has not set it (before the frame loop and its layers exist).
EffectListSizes currentEffectListSizes(const AppState& app);

// The panel's controls that store a value, one per row of the store table.
// An option array, a key gallery or a list is one control; its value is the
// button or picture index, or the 1-based entry of a list.
enum class EffectControl : int {
    CheckCharchobTop, CheckCharchobDown, CheckCharchobLeft, CheckCharchobRight,
    Chk_FrameNegativ,
    Chk_Frame_Animation,        // checked stores FrameNoAnimation 0, unchecked 1
    ChkBackgruondNegativ, CheckNegativeAniamtion,
    CheckFitTextAnimation,      // checked stores -1
    CheckStartTxt, CheckStartTxt_Vertical,
    OpnHarakatCharchob, OpnBackgruondHarakatType, OpnAnimationHarakatType, Option_Type_Animation,
    Option_Horizantal_Cheshmak, Option_Vertical_Cheshmak, Option_MultiLine_Cheshmak, Option_Center_Cheshmak,
    OptionMoveOrFixeFrame,
    Img_Key_Backgrund, Img_Key_Horizantal, Img_Key_Vertical, Img_Key_Center, Img_Key_MultiLine,
    Img_Key_ForeGround,
    Image_Animation,            // the gallery cell (see animationGalleryCell)
    ImgComboColorBackground, ImgCobForeGroundColor, ImgComboColorCharchob,
    ImgComboCharChob, ImgComboCharChob_Fix,
    Img_Ker_Horizantal_LeftRight, ImgKey_UpDownVertical,   // toggles; the value is not used
    Cmb_Effectl_3D,
    Slider_FrameRR,             // the slider value 0..20; the member takes 5 x it
    SliderCenterMaks,           // 0..100
    UpDown_BackgruondSpeed, UpDwn_Horizantal_Speed, UpDwn_Horizantal_Speed_Cheshmak,
    UpDwn_VerticalSpeed, UpDwn_Vertical_Speed_Cheshmak, UpDown_CenterSpeed, UpDown_CenterSpeedCheshmak,
    UpDown_MultiLineSpeed, UpDown_MultiLineSpeedEye, UpDownSpeedAnimation, UpDown_ForeGroundSpeed,
    UpDwnSpeedCharchop,
    UpDwn_InpuFile_Speed,       // shares HorizantalSpeed
    UpDown_MultiLineCountRepet, UpDwn_InputFileCountRepet,   // share CountRepet, 1..10
};

// What the panel does after a store.
struct EffectStoreResult {
    bool changed = false;   // the record took a new value (the project is marked changed)
    bool refresh = false;   // the row ends with a refresh: reload the panel from the record
};

// Stores `value` of `control` into the selected item of `app` with the
// conversion of its row, raises the blink rebuild flags of the blink rows,
// keeps a non-zero pause as the pause of new items (Int_Zaman_Maks_Avalyeh)
// and marks the project changed when the record changed. Values outside a
// control's range are clamped to it (the result then asks for a refresh so
// the control shows what was stored); a negative gallery cell (no thumbnail)
// stores nothing. The tile, design and gallery ranges are those of
// currentEffectListSizes(app). Without a selection nothing happens.
EffectStoreResult storeEffectValue(AppState& app, EffectControl control, int value);

// The record side of SetALL_EffectKey: repairs every index member of the
// item in place (out of range takes the repair value); true when a member
// was repaired.
bool repairEffectKeys(LstItem& item, const EffectListSizes& sizes);

// An item becomes the shown one (the list's selection or the frame loop's
// move to the next item): repairs the selected record, rounds FrameRR to the
// slider's multiple of 5 and keeps a non-zero pause as the pause of new
// items. Does not mark the project changed. Without a selection nothing.
void activateEffectKeys(AppState& app, const EffectListSizes& sizes);
// The same on the parts a run without a window has.
void activateEffectKeys(ItemList& items, MainState& main, const EffectListSizes& sizes);

// Captions and picture numbers.
int speedPicture(int speed);                    // ImgLst_Speed picture: speed + 4 (1..7)
int horizontalDirectionPicture(int leftRight);  // 9 when not 0, else 8
int verticalDirectionPicture(int upDown);       // 11 when not 0, else 10
int frameRRSlider(int frameRR);                 // FrameRR / 5 rounded to the nearest (0..20)
QString frameRRCaption(int frameRR);            // "0", or "35 %"
QString pauseCaption(int pause);                // "2.2 Sec", "2 Sec", "0 Sec"
QString level3DCaption(int level);              // "Non", "64 Level", "128 Level", "256 Level"
int tabPicture(int tab, int selectedTab);       // tab + 1 when selected, else tab + 10
ColorRef sideLineColour(bool on);               // RGB(32, 32, 32) on, RGB(57, 57, 57) off

// The side-animation gallery: the cell under (x, y) in gallery pixels, that
// is (y \ 74) x 4 + x \ 138 after rounding; -1 when no thumbnail lies there
// (left of or above the gallery, right of the fourth column, or a cell
// number of `cells` or more, where `cells` counts cell 0 too).
int animationGalleryCell(double x, double y, int cells);

// A key gallery's element i: x = (i mod n) x (w + 5), y = (i \ n) x (h + 5)
// for row length n and first picture size w x h.
QPoint keyPicturePosition(int i, int rowLength, QSize first);

// The outline round the tile or design list with a 5-pixel margin.
QRect frameListOutline(QRect list);

// CreateColorBackgroundAndCharchob: the eight 200 x 20 swatches, codes 1..8
// (element 0 is code 1, red; element 7 the multicolour one).
std::array<Surface, SwatchCount> CreateColorBackgroundAndCharchob();

} // namespace px
