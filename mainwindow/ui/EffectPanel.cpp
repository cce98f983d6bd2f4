/*
 * Holds the effect pages, shows at most one of them and carries values between their controls and
 * the selected record. A page's change arrives in storeFrom, goes through storeEffectValue, and
 * its result decides whether all pages, all but the sender or none are loaded again. Without a
 * selected item nothing is stored or loaded.
 */
#include "mainwindow/ui/EffectPanel.h"

#include "model/AppState.h"
#include "mainwindow/ui/AnimationPage.h"
#include "mainwindow/ui/EffectPages.h"
#include "mainwindow/ui/EffectPanelPage.h"
#include "mainwindow/ui/FramePage.h"
#include "mainwindow/ui/Frm_Main.h"

#include <QSignalBlocker>

namespace px {

// pictures_ is built from app_, so app_ must stay declared before it. The index in pages_ is the
// tab number, and all pages must exist before any loop over them runs.
EffectPanel::EffectPanel(Frm_Main& window, QWidget* parent)
    : QWidget(parent), app_(window.app()), pictures_(makePanelPictures(app_.module.paths))
{
    setObjectName(QStringLiteral("EffectPanel"));
    setGeometry(PanelLeft, PanelTop, EffectPanelPage::PageWidth, EffectPanelPage::PageHeight);
    pages_[0] = makeBackgroundPage(pictures_, this);
    pages_[1] = makeHorizontalPage(pictures_, this);
    pages_[2] = makeVerticalPage(pictures_, this);
    pages_[3] = makeCentrePage(pictures_, this);
    pages_[4] = makeMultiLinePage(pictures_, this);
    pages_[5] = makeForegroundPage(pictures_, this);
    pages_[6] = makeAnimationPage(window, this);   // side animation
    pages_[7] = makeFramePage(window, this);       // border frame
    pages_[8] = makeInputFilePage(pictures_, this);
    for (int t = 0; t < EffectTabCount; ++t)
        wire(t);
    hide();
}

void EffectPanel::wire(int tab)
{
    EffectPanelPage* p = pages_[std::size_t(tab)];
    p->move(0, 0);
    p->hide();
    // language_ is 0 until setLanguage is called, and this replaces a language the page chose in
    // its own constructor.
    p->setLanguage(language_);
    p->store = [this, p](EffectControl control, int value) { storeFrom(p, control, value); };
}

EffectPanelPage* EffectPanel::page(int tab) const
{
    return tab >= 0 && tab < EffectTabCount ? pages_[std::size_t(tab)] : nullptr;
}

void EffectPanel::showTab(int tab, bool visible)
{
    // A tab out of range counts as a request for no page, which hides the panel too.
    const int want = visible && tab >= 0 && tab < EffectTabCount ? tab : -1;
    for (int t = 0; t < EffectTabCount; ++t)
        if (t != want)
            pages_[std::size_t(t)]->hide();
    shown_ = want;
    if (want >= 0) {
        pages_[std::size_t(want)]->show();
        pages_[std::size_t(want)]->raise();
    }
    setVisible(want >= 0);
}

void EffectPanel::SetALL_EffectKey()
{
    if (!app_.items.hasSelection())
        return;
    // Runs before the reload because it can alter the record the pages are about to show.
    activateEffectKeys(app_, currentEffectListSizes(app_));
    reload();
}

void EffectPanel::reload(const EffectPanelPage* except)
{
    if (!app_.items.hasSelection())
        return;
    const LstItem& item = app_.items.selectedRecord();
    for (EffectPanelPage* p : pages_) {
        if (p == except)
            continue;
        // This blocks the signals of the page object alone, not those of its child controls; a
        // page has to keep those from storing while it loads.
        const QSignalBlocker block(p);
        p->load(item);
    }
}

void EffectPanel::storeFrom(EffectPanelPage* page, EffectControl control, int value)
{
    // Called even when nothing is selected, and before the record changes.
    if (touched)
        touched();
    if (!app_.items.hasSelection())
        return;
    const EffectStoreResult r = storeEffectValue(app_, control, value);
    // A refresh includes the sending page, as the rule may have altered what it shows. Otherwise
    // the sender is skipped, since its control already holds the new value.
    if (r.refresh)
        SetALL_EffectKey();
    else if (r.changed)
        reload(page);   // members shared between pages (3D level, speeds, repeat) show everywhere
}

void EffectPanel::setLanguage(int language)
{
    language_ = language;
    for (EffectPanelPage* p : pages_)
        p->setLanguage(language);
}

void EffectPanel::setColourListsVisible(bool visible)
{
    colourLists_ = visible;
    // The search reaches nested widgets as well. A widget without the property reads as false and
    // is left alone.
    for (EffectPanelPage* p : pages_)
        for (QWidget* w : p->findChildren<QWidget*>())
            if (w->property("colourList").toBool())
                w->setVisible(visible);
}

} // namespace px
