#pragma once
// The rules of the item list strip that need no list: the window of eight
// visible items, which effect tabs each item kind shows, the status line,
// where thumbnails, the hover preview and the context menu go.
#include "model/LstItem.h"
#include "foundation/Settings.h"
#include "platform/Surface.h"

#include <QString>

#include <array>
#include <cstdint>

namespace px {

constexpr int StripSlots = 8;
constexpr int EffectTabCount = 9;

// Caption bar colours of the slots.
constexpr Pixel SlotSelectedColor = makePixel(128, 128, 255);
constexpr Pixel SlotNormalColor = makePixel(224, 224, 224);
constexpr Pixel SlotBackColor = makePixel(64, 64, 64);

// Which item shows in slot 0, which slot is selected, which item is selected.
struct StripSelection {
    std::int16_t Int_First_Item = 0;   // F
    std::int16_t Int_Select_Slot = 0;  // S
    std::int16_t Int_Select_Item = 0;  // I = F + S after every selection
};

// The window step of Select_LST: with an item selected (listIndex >= 0),
// F = I - S limited to 0 .. max(0, N - 8), then S = I - F; with nothing
// selected F = 0 and S keeps its value. Int_Select_Item becomes F + S.
void alignStripWindow(StripSelection& sel, int N, int listIndex);

// Effect tabs: 0 background, 1 horizontal, 2 vertical, 3 centred, 4 multi-page,
// 5 foreground, 6 side animation, 7 border frame, 8 input file.
struct KindTabs {
    std::array<bool, EffectTabCount> visible{};
    int firstTab = 0;
    bool cheshmak = false;         // raises Bol_CreateCheshmak
    bool cheshmakCenter = false;   // raises Bol_CreateCheshmak_Center
};
KindTabs kindTabs(ItemKind kind);

// The tab to show after selecting an item: the showing tab when the kind
// keeps it, else the kind's first tab.
int tabAfterSelection(int showingTab, const KindTabs& tabs);

// Left edges of the visible tabs packed from `left`, in tab order; hidden tabs
// keep -1.
std::array<int, EffectTabCount> packTabs(const std::array<bool, EffectTabCount>& visible,
                                         const std::array<int, EffectTabCount>& widths, int left);

// The status line "[ prefix name ]" for the selected item's kind and the tab
// showing (nothing selected: kind Unknown).
QString statusLine(ItemKind kind, int tab, int lang = LangFarsi);

// Left and top of a thumbnail in its slot, centred below the caption bar, and
// whether the slot cuts it.
Point thumbPlace(int slotW, int slotH, int captionH, int thumbW, int thumbH);
bool thumbIsCut(Point place, int captionH);

// The slot thumbnail of an item picture: an input-file item shows the first
// W x H frame of its sheet, any other item its picture itself.
Surface slotThumbnail(ItemKind kind, const Surface& picture, int W, int H);

// The size tooltip of a thumbnail: "<w>W * <h>H".
QString thumbTooltip(int w, int h);

// The context menu at a right press (x, y) inside a slot: its left edge at the
// pointer, moved left so that it ends at the strip's right edge, its bottom at
// the pointer. Coordinates of the window.
Point contextMenuPlace(int slotLeft, int slotTop, int stripTop, int stripWidth, int x, int y, int menuW,
                       int menuH);

// The hover preview of a slot: its left edge at the pointer, bottom at the pointer.
Point hoverPreviewPlace(int slotLeft, int slotTop, int stripTop, int x, int y, int previewH);

// Half brightness: every colour byte halved and rounded down.
Surface halfBright(const Surface& src);

} // namespace px
