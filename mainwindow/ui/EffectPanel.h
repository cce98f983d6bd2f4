#pragma once
// The effect panel under the preview: nine pages stacked at one place, one
// shown at a time (the tab Int_Tab_Select). Every change a page hands over is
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

class EffectPanel : public QWidget {
public:
    static constexpr int PanelLeft = 175;
    static constexpr int PanelTop = 324;

    EffectPanel(AppState& app, QWidget* parent = nullptr);

    EffectPanelPage* page(int tab) const;
    // Puts `page` in place of the page of `tab` (the old one is deleted).
    void setPage(int tab, EffectPanelPage* page);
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

// A page with nothing on it, for a tab whose page is not there.
EffectPanelPage* makeEmptyPage(QWidget* parent);

} // namespace px
