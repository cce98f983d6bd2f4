#pragma once
// The display list of a project: three stores kept in step (the labels of
// the hidden list box, the item records and the items' source pictures),
// the serial counters of the item kinds and the selection in the strip of
// eight slots. Everything here is data; the strip's window side shows it and
// calls these functions.
#include "foundation/ModuleState.h"
#include "foundation/Settings.h"
#include "model/LstItem.h"
#include "model/MainState.h"
#include "model/StripRules.h"
#include "platform/Surface.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace px {

// The selection (Int_First_Item, Int_Select_Slot, Int_Select_Item) is the
// strip's; Int_Select_Item = Int_First_Item + Int_Select_Slot after every
// selection.
struct ItemList : StripSelection {
    static constexpr int RecordCount = 257;     // records 0..256
    static constexpr int TemplateRecord = 256;  // copied into every new item
    static constexpr int PictureCount = 256;    // pictures 1..256, the last the blank template
    static constexpr int MaxItems = 100;        // the records a project file keeps
    static constexpr int CounterCount = 20;     // elements 0..6 belong to the kinds
    static constexpr int SlotCount = StripSlots;

    // Records in list order; LST[TemplateRecord] is the template.
    std::vector<LstItem> LST = std::vector<LstItem>(RecordCount);
    // Row k = label of item k; ListIndex the selected row, -1 for none.
    QStringList LST_Add;
    int ListIndex = -1;
    // Element k is picture k + 1 of the image list: the source picture of
    // item k. Always PictureCount pictures, the last a blank 32 x 32.
    std::vector<Surface> ImgLst_ALL_Item_OrginalPic;
    // Serial counters of the kinds.
    std::array<std::uint8_t, CounterCount> Byt_Count_Item{};

    ItemList();

    int count() const { return int(LST_Add.size()); }
    bool hasSelection() const { return ListIndex >= 0 && ListIndex < count(); }
    LstItem& templateRecord() { return LST[TemplateRecord]; }
    const LstItem& templateRecord() const { return LST[TemplateRecord]; }
    // The record and picture of item k (0-based).
    LstItem& record(int k) { return LST[std::size_t(k)]; }
    const LstItem& record(int k) const { return LST[std::size_t(k)]; }
    const Surface& picture(int k) const { return ImgLst_ALL_Item_OrginalPic[std::size_t(k)]; }
    // The selected item's record, LST(Int_Select_Item).
    LstItem& selectedRecord() { return LST[std::size_t(selectedIndexClamped())]; }

private:
    int selectedIndexClamped() const;
};

// The picture every new item starts with: black, 32 x 32.
Surface blankItemPicture();

// Initial values of every record and picture: all four border sides on,
// start option 1, 3D level 2, everything else zero; 256 blank pictures; the
// hand-off picture Pic_TXT blank at 32 x 32; tab 1 and the pause 10. The
// list itself is not touched.
void MegdarAvalieh(ItemList& list, MainState& main);

// Adds an item of `kind` after the selected one (first when nothing is
// selected) from the template, labelled with the kind and its next serial
// number, and selects it. A clock item first takes the last province and
// city chosen in the clock editor into the template. Refused with a beep
// (nothing changes) when the list holds MaxItems items or the kind's counter
// stands at 255. Marks the project changed (main.Bol_Change_Project); the new
// item takes the pause main.Int_Zaman_Maks_Avalyeh.
bool addItem(ItemList& list, MainState& main, ItemKind kind, const TabloSettings& settings);

// Inserts an item with `label` after the selected one, as addItem does once
// the counter has been raised. Refused with a beep when the list is full.
bool insertItem(ItemList& list, MainState& main, const QString& label);

// The selection after the list or the selection changed: the window start
// follows the selected item, keeping its slot where the list allows, and
// Int_Select_Item follows (the data side of Select_LST).
void alignWindow(ItemList& list);

// A press on slot `slot` when something is selected: the slot and the item in
// it become the selection. Nothing happens with an empty selection.
void pressSlot(ItemList& list, int slot);

// The next item becomes selected; false (nothing changed) at the last item or
// with nothing selected.
bool selectNext(ItemList& list);
// The first item becomes selected, shown in slot 0; false on an empty list.
bool gotoHomeSelect(ItemList& list);

// Deletes item `index` (already confirmed): its label, record and picture go,
// the selection stays on the same row or the new last one. False with a beep
// on an empty list; false for an index outside the list.
bool deleteItem(ItemList& list, int index);

// Moves item `index` one place towards the end; the last item exchanges
// places with the first. False with a beep on an empty list.
bool moveItemTowardsEnd(ItemList& list, int index);
// Moves item `index` one place towards the start; the first item goes to the
// end, the others moving down. False with a beep on an empty list.
bool moveItemTowardsStart(ItemList& list, int index);

// The picture an editor handed back becomes item `index`'s source picture.
void replaceItemPicture(ItemList& list, int index, const Surface& picture);

// Empties the list (labels and selection); records and pictures stay.
void emptyList(ItemList& list);

// The label of an item of `kind` with serial `number` ("Text  H" and "1").
QString itemLabel(ItemKind kind, int number);

} // namespace px
