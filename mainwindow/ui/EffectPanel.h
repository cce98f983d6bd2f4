#pragma once
// The effect panel under the preview: nine pages stacked at one place, one
// shown at a time (the tab Int_Tab_Select). The panel is built with all nine
// real pages, so no tab ever shows an empty page. Every change a page hands over is
// stored into the selected item through the effect rules; when the rule asks
// for it, every page is loaded again from the record (SetALL_EffectKey).
#include "model/EffectKeys.h"
#include "model/StripRules.h"
#include "mainwindow/ui/EffectPanelPictures.h"

#include <QWidget>

#include <array>
#include <functional>

namespace px {

struct AppState;
class EffectPanelPage;
class Frm_Main;

class EffectPanel : public QWidget {
public:
    static constexpr int PanelLeft = 175;
    static constexpr int PanelTop = 324;

    // The side-animation and border-frame pages work with `window`'s gallery
    // and border layer; the panel is a child of `parent`.
    EffectPanel(Frm_Main& window, QWidget* parent);

    // The page of `tab`; nullptr only for a tab outside 0..EffectTabCount-1.
    EffectPanelPage* page(int tab) const;
    const PanelPictures& pictures() const { return pictures_; }

    // Shows the page of `tab` when `visible`, else no page at all.
    void showTab(int tab, bool visible);
    int shownTab() const { return shown_; }

    // SetALL_EffectKey: the selected record is repaired and made the shown
    // one, then every page loads it. Nothing without a selection.
    void SetALL_EffectKey();
    // Every page loads the selected record again, `except` (a page) left as it is.
    void reload(const EffectPanelPage* except = nullptr);

    void setLanguage(int language);
    int language() const { return language_; }
    // The colour lists show only on boards with three colour planes.
    void setColourListsVisible(bool visible);

    // Runs before a page's change is stored (the window closes its slot menu).
    std::function<void()> touched;

private:
    void wire(int tab);
    void storeFrom(EffectPanelPage* page, EffectControl control, int value);

    AppState& app_;
    PanelPictures pictures_;
    std::array<EffectPanelPage*, EffectTabCount> pages_{};
    int shown_ = -1;
    int language_ = 0;
    bool colourLists_ = true;
};

} // namespace px
