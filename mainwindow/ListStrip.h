#pragma once
// The item list strip of the main window: eight slots showing the items F to
// F + 7 with their labels and thumbnails, the highlight on the selected slot,
// the scroll bar, the effect tabs of the selected item's kind and the status
// line. Selecting runs here; the list data itself is the ItemList's.
#include "model/AppState.h"
#include "mainwindow/MainHost.h"
#include "model/StripRules.h"

#include <QString>

#include <array>

namespace px {

struct SlotView {
    bool visible = false;      // caption and thumbnail shown, slot enabled
    bool highlighted = false;  // the selected slot's caption bar
    QString caption;
    Surface thumb;             // empty when the slot shows no item
    int item = -1;
};

class ListStrip {
public:
    ListStrip(AppState& app, MainHost& host) : app_(app), host_(host) {}

    // Recomputes the window for the selected row (LST_Add.ListIndex), and
    // selects it as a press on its slot does.
    void Select_LST();
    // A press on slot `slot` (button 0 left, 2 right; x and y inside the slot).
    void pressSlot(int slot, int button = 0, int x = 0, int y = 0);
    // The scroll bar moved to `value`: the window scrolls, the selection stays.
    void scrollTo(int value);
    void SelectNext();
    void GotoHomeSelect();
    // Element 0 of the blink frame sets takes the selected item's picture,
    // the 3D twins a half-bright copy of it.
    void UpdatePicOrginalFrame();

    // What the window shows.
    SlotView slot(int i) const;
    bool scrollBarVisible() const { return app_.items.count() > StripSlots; }
    int scrollMaximum() const { return std::max(0, app_.items.count() - StripSlots); }
    int scrollValue() const { return app_.items.Int_First_Item; }
    const std::array<bool, EffectTabCount>& tabsVisible() const { return tabs_; }
    void hideAllTabs();
    void showTab(int tab);
    const QString& information() const { return information_; }
    void TxtInformation();

private:
    ItemKind selectedKind() const;

    AppState& app_;
    MainHost& host_;
    std::array<bool, EffectTabCount> tabs_{};
    QString information_ = QStringLiteral(" - - - ");
};

} // namespace px
