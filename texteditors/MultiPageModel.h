#pragma once
// The multi-page editor's model: twenty pages, each text entry p of the
// item with its own text, font and colours, laid out as a centred text on a
// W x H page. The controls are one centred-editor model that shows the
// current page; every change renders the page into its band of the page
// sheet and stores it. Closing stacks the ticked pages that have a text.
#include "texteditors/TextEditorModel.h"

#include <array>

namespace px {

class MultiPageModel {
public:
    static constexpr int PageCount = LstItem::TextCount;

    MultiPageModel(const TextEditorEnv& env, LastTextFont& last);

    // Opens on `item` (kept until close) whose picture is `stack`: the
    // controls start from the last font, the bands of the stored stack go
    // back to their pages, and page 0 is shown. A stack that does not match
    // the board or the ticked pages is not cut up: those pages are drawn
    // again from their texts when the editor closes.
    void open(LstItem& item, const Surface& stack);

    TextEditorModel& controls() { return c_; }
    const TextEditorModel& controls() const { return c_; }
    int current() const { return current_; }
    bool ready() const { return ready_; }

    // The page list: the entry's text (" " and the page's text) and its tick.
    QString entryText(int p) const;
    bool ticked(int p) const { return p >= 0 && p < PageCount && tick_[std::size_t(p)]; }
    void setTicked(int p, bool on);

    // Shows page p: loads its entry into the controls (a fresh page takes
    // the controls as they stand), stores it, and draws it again only when
    // loading changed it or its band is missing.
    void showPage(int p);
    // A control changed: the current page is drawn and stored.
    void changed();
    // The text box changed: drawn, stored, and the page ticked when the
    // text is not empty.
    void textChanged(const QString& text);

    // The current page's band of the sheet, magnified.
    Surface preview() const;
    const Surface& band(int p) const { return sheet_[std::size_t(std::clamp(p, 0, PageCount - 1))]; }
    bool hasBand(int p) const { return p >= 0 && p < PageCount && hasBand_[std::size_t(p)]; }

    // Writes the ticks, remembers the last font and returns the stack of the
    // ticked pages with a text (one black page when there is none), rounded
    // to multiples of 8 and thresholded.
    Surface close();

private:
    void renderCurrent();
    Surface renderFromRecord(int p) const;

    TextEditorEnv env_;
    LastTextFont& last_;
    TextEditorModel c_;
    LstItem* item_ = nullptr;
    std::array<Surface, PageCount> sheet_;
    std::array<bool, PageCount> hasBand_{};
    std::array<bool, PageCount> tick_{};
    int current_ = -1;
    bool ready_ = false;
};

// The pages of a stack in order: the pages ticked with a text.
std::vector<int> stackedPages(const LstItem& item);

} // namespace px
