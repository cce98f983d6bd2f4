#pragma once
// One page of the effect panel under the preview: a 834 x 283 widget that
// shows a group of the selected item's members in its controls and hands
// every change to the panel through `store`. A page never writes the record
// itself; the panel stores through the effect rules (EffectKeys) and, when
// the rule asks for it, reloads every page from the record.
#include "model/EffectKeys.h"
#include "model/LstItem.h"

#include <QWidget>

#include <functional>

namespace px {

class EffectPanelPage : public QWidget {
public:
    static constexpr int PageWidth = 834;
    static constexpr int PageHeight = 283;

    explicit EffectPanelPage(QWidget* parent = nullptr) : QWidget(parent) { setFixedSize(PageWidth, PageHeight); }

    // Set by the panel: stores a control's value into the selected item.
    std::function<void(EffectControl control, int value)> store;

    // Shows `item` in the page's controls. Setting a control here never
    // stores (signals are blocked while the page loads).
    virtual void load(const LstItem& item) = 0;
    // The user-interface language 0..4 (captions and panel pictures).
    virtual void setLanguage(int language) { (void)language; }
};

} // namespace px
