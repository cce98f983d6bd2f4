/*
 * Keeps the strip's window, the selection, the effect tabs and the status line in step with the
 * item list. Selection by row goes through Select_LST, which aligns the window and then acts as a
 * press on the slot; pressSlot loads the item and tells the host. The list and the chosen tab live
 * in the shared AppState, while the tab visibility and status text are kept here.
 */
#include "mainwindow/ListStrip.h"

#include "model/EffectKeys.h"

#include <algorithm>

namespace px {

ItemKind ListStrip::selectedKind() const
{
    const ItemList& l = app_.items;
    return l.hasSelection() ? kindOf(l.LST_Add[l.ListIndex]) : ItemKind::Unknown;
}

void ListStrip::Select_LST()
{
    ItemList& l = app_.items;
    // Must come first, as the press below reads Int_Select_Slot.
    alignWindow(l);
    UpdatePicOrginalFrame();   // Scroll_List
    pressSlot(l.Int_Select_Slot);
    UpdatePicOrginalFrame();
    host_.stripChanged();
}

void ListStrip::pressSlot(int slot, int button, int x, int y)
{
    ItemList& l = app_.items;
    host_.hideContextMenu();
    if (l.hasSelection()) {
        // The px:: is needed: without it the name finds this member function instead of the free
        // one.
        px::pressSlot(l, slot);
        // The shown item's panel members are brought within their lists.
        activateEffectKeys(app_, currentEffectListSizes(app_));
        UpdatePicOrginalFrame();
        const KindTabs kt = kindTabs(selectedKind());
        tabs_ = kt.visible;
        // Set before tabsChanged and TxtInformation, which depend on the tab chosen here.
        app_.main.Int_Tab_Select = std::int16_t(tabAfterSelection(app_.main.Int_Tab_Select, kt));
        if (kt.cheshmak)
            app_.frame.flags.Bol_CreateCheshmak = FlagTrue;
        if (kt.cheshmakCenter)
            app_.frame.flags.Bol_CreateCheshmak_Center = FlagTrue;
        host_.tabsChanged();
    }
    // From here on the steps run without a selection too, so the host and the status line also
    // follow an emptied list.
    app_.frame.phases.ItemProgress = 0;
    host_.selectionLoaded();
    TxtInformation();
    host_.stripChanged();
    if (button == 2 && l.hasSelection())
        host_.showContextMenu(slot, x, y, selectedKind() != ItemKind::Input);
}

void ListStrip::scrollTo(int value)
{
    ItemList& l = app_.items;
    host_.hideContextMenu();
    // With 11 items and eight slots the maximum is 3, so a value of 5 becomes 3; with eight items
    // or fewer it is 0.
    l.Int_First_Item = std::int16_t(std::clamp(value, 0, scrollMaximum()));
    UpdatePicOrginalFrame();
    host_.stripChanged();
}

void ListStrip::SelectNext()
{
    if (px::selectNext(app_.items))
        Select_LST();
}

void ListStrip::GotoHomeSelect()
{
    if (px::gotoHomeSelect(app_.items))
        Select_LST();
}

void ListStrip::UpdatePicOrginalFrame()
{
    const ItemList& l = app_.items;
    if (!l.hasSelection())
        return;
    MainSurfaces& s = app_.main.surfaces;
    const Surface& pic = l.picture(l.ListIndex);
    s.PicOrginalFrameHorizantal[0].load(pic);
    s.PicOrginalFrameCenter[0].load(pic);
    app_.frame.flags.Bol_CreateCheshmak = FlagTrue;
    const Surface half = halfBright(pic);
    s.PicOrginalFrameHorizantal3D[0].load(half);
    s.PicOrginalFrameCenter3D[0].load(half);
}

SlotView ListStrip::slot(int i) const
{
    const ItemList& l = app_.items;
    SlotView v;
    v.visible = i >= 0 && i < StripSlots && i < l.count();
    if (!v.visible)
        return v;
    v.highlighted = l.hasSelection() && i == l.Int_Select_Slot;
    const int item = l.Int_First_Item + i;
    // A slot can be visible yet lie past the last item; it then keeps item -1 and an empty
    // thumbnail.
    if (item >= l.count())
        return v;
    v.item = item;
    v.caption = l.LST_Add[item];
    v.thumb = slotThumbnail(kindOf(v.caption), l.picture(item), app_.settings.Width, app_.settings.Height);
    return v;
}

void ListStrip::hideAllTabs()
{
    tabs_.fill(false);
    host_.tabsChanged();
}

void ListStrip::showTab(int tab)
{
    // A tab number out of range leaves the current tab as it is.
    if (tab < 0 || tab >= EffectTabCount)
        return;
    app_.main.Int_Tab_Select = std::int16_t(tab);
    host_.tabsChanged();
    TxtInformation();
}

void ListStrip::TxtInformation()
{
    information_ = statusLine(selectedKind(), app_.main.Int_Tab_Select, app_.settings.Zaban);
    host_.stripChanged();
}

} // namespace px
