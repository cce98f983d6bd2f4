/*
 * Works out the numbers behind the item strip from plain arguments, keeping no state of its own.
 * After a selection, alignStripWindow settles which items are visible, kindTabs gives the tabs of
 * the item's kind, and its result feeds tabAfterSelection and packTabs. The tab finally showing
 * goes to statusLine together with the kind. The remaining functions place or prepare pictures and
 * menus and can be called in any order.
 */
#include "model/StripRules.h"

#include "foundation/Strings.h"

#include <algorithm>
#include <cmath>

namespace px {

// Keeps the selected slot where it is if the window can allow it. With N = 20, slot 3 and
// listIndex 18, the wanted start 15 is cut to 12, so the slot becomes 6. For a listIndex below N
// the slot ends up in 0..7.
void alignStripWindow(StripSelection& sel, int N, int listIndex)
{
    if (listIndex >= 0) {
        const int last = std::max(0, N - StripSlots);
        const int F = std::clamp(listIndex - int(sel.Int_Select_Slot), 0, last);
        sel.Int_First_Item = std::int16_t(F);
        sel.Int_Select_Slot = std::int16_t(listIndex - F);
    } else {
        sel.Int_First_Item = 0;
    }
    sel.Int_Select_Item = std::int16_t(sel.Int_First_Item + sel.Int_Select_Slot);
}

KindTabs kindTabs(ItemKind kind)
{
    KindTabs t;
    // Clears the whole set first, so tabs not listed are hidden. Each firstTab below must be among
    // the tabs listed for its kind, or a hidden tab would be chosen.
    auto show = [&](std::initializer_list<int> tabs) {
        t.visible.fill(false);
        for (int i : tabs)
            t.visible[std::size_t(i)] = true;
    };
    switch (kind) {
    case ItemKind::TextH: show({0, 1, 5, 6, 7}); t.firstTab = 1; t.cheshmak = true; break;
    case ItemKind::TextV: show({0, 2, 5, 6, 7}); t.firstTab = 2; t.cheshmak = true; break;
    case ItemKind::TextC: show({0, 3, 5, 6, 7}); t.firstTab = 3; t.cheshmakCenter = true; break;
    case ItemKind::TextCH:
        show({0, 1, 3, 5, 6, 7});
        t.firstTab = 3;
        t.cheshmak = t.cheshmakCenter = true;
        break;
    case ItemKind::Clock: show({0, 7}); t.firstTab = 0; break;
    case ItemKind::TextM: show({0, 4, 5, 6, 7}); t.firstTab = 4; t.cheshmakCenter = true; break;
    case ItemKind::Input: show({0, 5, 6, 7, 8}); t.firstTab = 8; break;
    // The -1 makes tabAfterSelection leave the showing tab alone.
    case ItemKind::Unknown: t.visible.fill(true); t.firstTab = -1; break;
    }
    return t;
}

int tabAfterSelection(int showingTab, const KindTabs& tabs)
{
    // The range test comes first because it guards the array index. For a TextV item, showing tab
    // 5 stays, while tab 1 is hidden and gives way to tab 2.
    const bool kept = showingTab >= 0 && showingTab < EffectTabCount && tabs.visible[std::size_t(showingTab)];
    return kept || tabs.firstTab < 0 ? showingTab : tabs.firstTab;
}

std::array<int, EffectTabCount> packTabs(const std::array<bool, EffectTabCount>& visible,
                                         const std::array<int, EffectTabCount>& widths, int left)
{
    std::array<int, EffectTabCount> lefts;
    lefts.fill(-1);
    int x = left;
    for (int t = 0; t < EffectTabCount; ++t) {
        // A hidden tab takes no width. With left = 10, widths of 50 and tabs 0, 2 and 5 visible,
        // the edges are 10, 60 and 110.
        if (!visible[std::size_t(t)])
            continue;
        lefts[std::size_t(t)] = x;
        x += widths[std::size_t(t)];
    }
    return lefts;
}

QString statusLine(ItemKind kind, int tab, int lang)
{
    const auto text = [lang](const char* key) { return uiText(QString::fromLatin1(key), lang); };
    QString name;
    switch (kind) {
    case ItemKind::TextH: name = text("Status.Name.TextH"); break;
    case ItemKind::TextV: name = text("Status.Name.TextV"); break;
    case ItemKind::TextC: name = text("Status.Name.TextC"); break;
    case ItemKind::TextCH: name = text("Status.Name.TextCH"); break;
    case ItemKind::TextM: name = text("Status.Name.TextM"); break;
    case ItemKind::Input: name = text("Status.Name.Input"); break;
    case ItemKind::Clock:
    case ItemKind::Unknown: break;
    }
    QString prefix;
    bool withName = true;
    switch (tab) {
    case 0: prefix = text("Status.Tab.0"); break;
    // The four text tabs share one prefix; the kind's name tells them apart.
    case 1:
    case 2:
    case 3:
    case 4: prefix = text("Status.Tab.1"); break;
    case 5: prefix = text("Status.Tab.5"); break;
    case 6: prefix = text("Status.Tab.6"); break;
    case 7: prefix = text("Status.Tab.7"); break;
    case 8: prefix = text("Status.Tab.8"); withName = false; break;
    default: withName = false; break;
    }
    // Prefix and name are joined without a separator, so any space between them must come from the
    // texts themselves.
    return QStringLiteral("[ ") + prefix + (withName ? name : QString()) + QStringLiteral(" ]");
}

Point thumbPlace(int slotW, int slotH, int captionH, int thumbW, int thumbH)
{
    // A 40 x 60 thumbnail in a 100 x 120 slot with a 20 high caption lands at (30, 40). One that
    // is 130 high gets y = 5, above the caption's lower edge, which thumbIsCut reports.
    return Point{(slotW - thumbW) / 2, (slotH - captionH - thumbH) / 2 + captionH};
}

bool thumbIsCut(Point place, int captionH)
{
    return place.y < captionH || place.x < 0;
}

Surface slotThumbnail(ItemKind kind, const Surface& picture, int W, int H)
{
    if (kind != ItemKind::Input)
        return picture;
    if (W <= 0 || H <= 0)
        return Surface();
    // Starts black, so whatever the copy below does not cover stays black.
    Surface first(W, H, colors::Black);
    bitBlt(first, 0, 0, W, H, picture, 0, 0);
    return first;
}

QString thumbTooltip(int w, int h)
{
    return QStringLiteral("%1W * %2H").arg(w).arg(h);
}

Point contextMenuPlace(int slotLeft, int slotTop, int stripTop, int stripWidth, int x, int y, int menuW, int menuH)
{
    int left = slotLeft + x;
    // At left = 780 with a menu 150 wide and a strip of 800, the menu moves to 650.
    if (left + menuW > stripWidth)
        left = stripWidth - menuW;
    return Point{left, stripTop + slotTop + y - menuH};
}

Point hoverPreviewPlace(int slotLeft, int slotTop, int stripTop, int x, int y, int previewH)
{
    return Point{slotLeft + x, stripTop + slotTop + y - previewH};
}

Surface halfBright(const Surface& src)
{
    Surface out = src;
    const std::size_t n = std::size_t(out.width()) * std::size_t(out.height());
    Pixel* p = out.data();
    // The shift pushes each byte's lowest bit into the byte below it, and the mask removes it
    // again: 0xFF8001 becomes 0x7FC000, then 0x7F4000.
    for (std::size_t i = 0; i < n; ++i)
        p[i] = (p[i] >> 1) & 0x007F7F7Fu;
    return out;
}

} // namespace px
