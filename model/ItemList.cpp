/*
 * Edits the display list so that index k names the same item among the labels, the records and the
 * source pictures. Insert, delete and move change these stores and ListIndex, then call
 * alignWindow, which derives the strip's window, slot and Int_Select_Item from it. The item count
 * comes from the labels alone; the other two stores keep a fixed size, with spare places after the
 * last item and a template at the end.
 */
#include "model/ItemList.h"

#include "platform/System.h"

#include <algorithm>
#include <utility>

namespace px {

namespace {

// The counters are 8 bits wide, so addItem refuses a kind at 255 before the increment could wrap
// to 0 and repeat serial numbers.
constexpr std::uint8_t CounterMax = 255;

// Leaving out one store here would pair a label with another item's record or picture.
void swapItems(ItemList& list, int a, int b)
{
    list.LST_Add.swapItemsAt(a, b);
    std::swap(list.LST[std::size_t(a)], list.LST[std::size_t(b)]);
    std::swap(list.ImgLst_ALL_Item_OrginalPic[std::size_t(a)], list.ImgLst_ALL_Item_OrginalPic[std::size_t(b)]);
}

} // namespace

ItemList::ItemList() : ImgLst_ALL_Item_OrginalPic(std::size_t(PictureCount), blankItemPicture()) {}

// Keeps selectedRecord inside the vector whatever Int_Select_Item holds; the record it yields need
// not belong to a listed item.
int ItemList::selectedIndexClamped() const { return std::clamp(int(Int_Select_Item), 0, RecordCount - 1); }

Surface blankItemPicture() { return Surface(32, 32, colors::Black); }

void MegdarAvalieh(ItemList& list, MainState& main)
{
    // The loop reaches the template record too, so items added later inherit these values.
    for (LstItem& r : list.LST) {
        r = LstItem{};
        r.CharchobLeft = 1;
        r.CharchobRight = 1;
        r.CharchobTop = 1;
        r.CharchobDown = 1;
        r.StartTxt = 1;
        r.Effectl3D = 2;
    }
    main.Int_Tab_Select = 1;
    PictureBox& txt = main.surfaces.Pic_TXT;
    txt.backColor = colors::Black;
    txt.picture = Surface();
    txt.setSize(32, 32);
    txt.clear();
    list.ImgLst_ALL_Item_OrginalPic.assign(std::size_t(ItemList::PictureCount), txt.image);
    main.Int_Zaman_Maks_Avalyeh = 10;
}

QString itemLabel(ItemKind kind, int number) { return kindLabel(kind) + QString::number(number); }

bool addItem(ItemList& list, MainState& main, ItemKind kind, const TabloSettings& settings)
{
    const int k = int(kind);
    if (k < 0 || k >= ItemKindCount || list.count() >= ItemList::MaxItems
        || list.Byt_Count_Item[std::size_t(k)] >= CounterMax) {
        beep();
        return false;
    }
    // This has to happen before insertItem, which copies the template.
    if (kind == ItemKind::Clock) {
        list.templateRecord().City = settings.LastCity;
        list.templateRecord().Ostan = settings.LastOstan;
    }
    const int number = ++list.Byt_Count_Item[std::size_t(k)];
    return insertItem(list, main, itemLabel(kind, number));
}

bool insertItem(ItemList& list, MainState& main, const QString& label)
{
    if (list.count() >= ItemList::MaxItems) {
        beep();
        return false;
    }
    const int c = list.hasSelection() ? list.ListIndex + 1 : 0;
    list.LST_Add.insert(c, label);
    list.ListIndex = c;
    const int n = list.count();

    // Records c .. n-2 move up one place; the new one is the template.
    for (int j = n - 1; j > c; --j)
        list.LST[std::size_t(j)] = list.LST[std::size_t(j - 1)];
    // With at most 100 items the shift ends at record 99, so the template at 256 is still intact
    // here.
    list.LST[std::size_t(c)] = list.templateRecord();
    list.LST[std::size_t(c)].setItemName(label);

    if (list.Int_Select_Slot < ItemList::SlotCount - 1)
        ++list.Int_Select_Slot;

    // A blank picture at the new place; the one in front of the template goes,
    // so the image list keeps its size with the template last.
    auto& pics = list.ImgLst_ALL_Item_OrginalPic;
    // The insertion makes 257 pictures with the template at 256; erasing element 255 brings it
    // back to 255. The erased element lies beyond the 100 possible items, so no item loses its
    // picture.
    pics.insert(pics.begin() + c, pics.back());
    pics.erase(pics.end() - 2);

    alignWindow(list);
    main.Bol_Change_Project = FlagTrue;
    // Must follow alignWindow, because selectedRecord goes by Int_Select_Item and not by
    // ListIndex.
    list.selectedRecord().CenterMaks = std::uint8_t(main.Int_Zaman_Maks_Avalyeh);
    return true;
}

void alignWindow(ItemList& list)
{
    if (!list.hasSelection())
        list.ListIndex = -1;
    alignStripWindow(list, list.count(), list.ListIndex);
    pressSlot(list, list.Int_Select_Slot);
}

void pressSlot(ItemList& list, int slot)
{
    if (!list.hasSelection() || slot < 0 || slot >= ItemList::SlotCount || list.Int_First_Item + slot >= list.count())
        return;
    // With Int_First_Item 3, slot 2 selects item 5.
    list.Int_Select_Slot = std::int16_t(slot);
    list.Int_Select_Item = std::int16_t(list.Int_First_Item + slot);
    list.ListIndex = list.Int_Select_Item;
}

bool selectNext(ItemList& list)
{
    if (!list.hasSelection() || list.ListIndex >= list.count() - 1)
        return false;
    ++list.ListIndex;
    if (list.Int_Select_Slot < ItemList::SlotCount - 1 && list.Int_Select_Slot + 1 < list.count())
        ++list.Int_Select_Slot;
    alignWindow(list);
    return true;
}

bool gotoHomeSelect(ItemList& list)
{
    if (list.count() == 0)
        return false;
    list.ListIndex = 0;
    list.Int_First_Item = 0;
    list.Int_Select_Slot = 0;
    alignWindow(list);
    return true;
}

bool deleteItem(ItemList& list, int index)
{
    if (list.count() == 0) {
        beep();
        return false;
    }
    if (index < 0 || index >= list.count())
        return false;
    list.LST_Add.removeAt(index);
    // n is the count after the removal. Deleting item 1 of 4 gives n = 3 and copies records 2 and
    // 3 to places 1 and 2; record 3 keeps its old content as a spare.
    const int n = list.count();
    for (int j = index; j < n; ++j)
        list.LST[std::size_t(j)] = list.LST[std::size_t(j + 1)];

    auto& pics = list.ImgLst_ALL_Item_OrginalPic;
    // The blank goes in behind the items, so index still names the deleted item's picture when it
    // is erased.
    pics.insert(pics.end() - 1, pics.back());
    pics.erase(pics.begin() + index);

    // Deleting the only item gives n = 0 and ListIndex -1, which means no selection.
    list.ListIndex = index < n ? index : n - 1;
    alignWindow(list);
    return true;
}

namespace {

// A move needs an item at `index`; an empty list refuses with a beep.
bool canMove(const ItemList& list, int index)
{
    if (list.count() == 0) {
        beep();
        return false;
    }
    return index >= 0 && index < list.count();
}

} // namespace

bool moveItemTowardsEnd(ItemList& list, int index)
{
    if (!canMove(list, index))
        return false;
    const int n = list.count();
    // Moving D in A B C D gives D B C A: the ends trade places and the middle stays.
    const int other = index < n - 1 ? index + 1 : 0;
    swapItems(list, index, other);
    list.ListIndex = other;
    alignWindow(list);
    return true;
}

bool moveItemTowardsStart(ItemList& list, int index)
{
    if (!canMove(list, index))
        return false;
    const int n = list.count();
    if (index > 0) {
        swapItems(list, index, index - 1);
        list.ListIndex = index - 1;
    } else {
        // The first item goes to the end, the others move down one place.
        std::rotate(list.LST_Add.begin(), list.LST_Add.begin() + 1, list.LST_Add.begin() + n);
        // A B C D becomes B C D A. Each range stops at n, which leaves the spare places and the
        // template where they are.
        std::rotate(list.LST.begin(), list.LST.begin() + 1, list.LST.begin() + n);
        auto& pics = list.ImgLst_ALL_Item_OrginalPic;
        std::rotate(pics.begin(), pics.begin() + 1, pics.begin() + n);
        list.ListIndex = n - 1;
    }
    alignWindow(list);
    return true;
}

void replaceItemPicture(ItemList& list, int index, const Surface& picture)
{
    // The limit is the item count, not the vector size, so the blank template picture cannot be
    // replaced.
    if (index >= 0 && index < list.count())
        list.ImgLst_ALL_Item_OrginalPic[std::size_t(index)] = picture;
}

void emptyList(ItemList& list)
{
    // The kind counters are left alone, so serial numbers continue from where they stood.
    list.LST_Add.clear();
    list.ListIndex = -1;
    alignWindow(list);
}

} // namespace px
