/*
 * Keeps one picture band per page and a single set of controls that moves from page to page.
 * Opening cuts a fitting stack into bands and shows page 0. Showing a page loads its entry into
 * the controls, and a change draws the controls into the band and stores them in the record.
 * Closing joins the bands of the ticked pages that have a text. The record is held by pointer from
 * open to close, so it must stay in place for that time.
 */
#include "texteditors/MultiPageModel.h"

#include "foundation/LedColor.h"
#include "foundation/Numeric.h"

namespace px {

// With ticks on pages 0, 2 and 5 and texts on 0 and 5 only, the result is 0, 5. open and close
// both use this order, so band j of a stack belongs to the j-th page here.
std::vector<int> stackedPages(const LstItem& item)
{
    std::vector<int> pages;
    for (int p = 0; p < LstItem::TextCount; ++p)
        if (item.PageSelected[std::size_t(p)] == 1 && item.TxtLen[std::size_t(p)] > 0)
            pages.push_back(p);
    return pages;
}

MultiPageModel::MultiPageModel(const TextEditorEnv& env, LastTextFont& last)
    : env_(env)
    , last_(last)
    , c_(TextEditorKind::MultiPage, env, last)
{
    // The controls clamp the board size and fill in a missing drawer. Taking their copy back keeps
    // both at one size and gives open a drawer it can dereference.
    env_ = c_.env();
}

void MultiPageModel::open(LstItem& item, const Surface& stack)
{
    item_ = &item;
    ready_ = false;
    current_ = -1;
    const int W = env_.W;
    const int H = env_.H;
    for (auto& s : sheet_)
        s = Surface(W, H, colors::Black);
    hasBand_.fill(false);

    // Unpack the stored stack when it is the stack of these pages on this board.
    const std::vector<int> pages = stackedPages(item);
    const int bands = std::max<int>(1, int(pages.size()));
    // Sizes are rounded up to 8 before comparing: with H 12, three pages make 36 rows and a stack
    // 40 high. If the pages are 0, 2 and 5, the second band, at y = 12, goes to page 2.
    if (!stack.isNull() && stack.width() == roundUpTo8(W) && stack.height() == roundUpTo8(bands * H)) {
        for (std::size_t j = 0; j < pages.size(); ++j) {
            Surface& band = sheet_[std::size_t(pages[j])];
            bitBlt(band, 0, 0, W, H, stack, 0, int(j) * H);
            hasBand_[std::size_t(pages[j])] = true;
        }
    }

    // The controls start from the last font.
    c_.faceText = last_.face;
    c_.face = last_.face;
    c_.typeFace(c_.faceText, 32);
    c_.bold = last_.bold;
    c_.italic = last_.italic;
    c_.rightToLeft = last_.rightToLeft;
    c_.typeSize(QString::number(roundHalfEven(startSizeFor(last_, env_.fonts, *env_.drawer, env_.H))), 32);

    // Has to precede showPage, which may set the tick of page 0.
    for (int p = 0; p < PageCount; ++p)
        tick_[std::size_t(p)] = item.PageSelected[std::size_t(p)] == 1;
    showPage(0);
}

QString MultiPageModel::entryText(int p) const
{
    if (!item_ || p < 0 || p >= PageCount)
        return QStringLiteral(" ");
    const int len = std::clamp(int(item_->TxtLen[std::size_t(p)]), 0, MaxTextLength);
    return QLatin1Char(' ') + (len > 0 ? item_->text(p).left(len) : QString());
}

void MultiPageModel::setTicked(int p, bool on)
{
    if (p >= 0 && p < PageCount)
        tick_[std::size_t(p)] = on;
}

void MultiPageModel::showPage(int p)
{
    if (!item_ || p < 0 || p >= PageCount)
        return;
    LstItem& item = *item_;
    const auto s = std::size_t(p);
    // Kept to find out at the end whether loading and storing altered the record.
    const LstItem before = item;
    // changed() returns at once while this is false, so a control updated during loading cannot
    // store a half-loaded page.
    ready_ = false;
    current_ = p;

    const int len = std::clamp(int(item.TxtLen[s]), 0, MaxTextLength);
    const QString pageText = len > 0 ? item.text(p).left(len) : QString();
    if (pageText != c_.text) {
        c_.setText(pageText);
        if (!pageText.isEmpty())
            tick_[s] = true;
    }

    if (item.FontNameLen[s] > 0) {
        c_.faceText = item.fontName(p).left(item.FontNameLen[s]);
        c_.face = c_.faceText;
        c_.typeFace(c_.faceText, 32);
    } else {
        // A fresh page takes the controls as they stand.
        c_.typeFace(c_.faceText, 32);
        item.FontItalic[s] = c_.italic ? FlagTrue : FlagFalse;
        item.FontBold[s] = c_.bold ? FlagTrue : FlagFalse;
        bool ok = false;
        const double typed = c_.sizeText.trimmed().toDouble(&ok);
        // A typed 20.4 gives 20; text that is no number or lies outside 0 to 255 falls back on the
        // drawing size.
        const double size = (ok && typed >= 0 && typed <= 255) ? roundHalfEven(typed) : roundHalfEven(c_.drawSize);
        item.FontSize[s] = std::uint8_t(std::clamp(size, 0.0, 255.0));
        item.TxtUpDown[s] = std::int16_t(c_.upDown);
        item.LeftRight[s] = c_.rightToLeft ? 1 : 0;
    }
    // With 17 sizes the last one is 8 + 17 - 1 = 24, so a stored 30 becomes 32.
    const int lastSize = 8 + int(c_.sizeList().size()) - 1;
    if (item.FontSize[s] < 8 || item.FontSize[s] > lastSize)
        item.FontSize[s] = 32;
    c_.typeSize(QString::number(item.FontSize[s]), 32);
    c_.bold = item.FontBold[s] != 0;
    c_.italic = item.FontItalic[s] != 0;
    c_.setUpDown(item.TxtUpDown[s]);
    c_.setDeforme(item.TxtDeforme[s]);
    c_.fit = item.NoAutoWidth[s] == 0;
    c_.rightToLeft = item.LeftRight[s] == 1;
    const ColorRef f = item.ForColor[s];
    const ColorRef b = item.BackColor[s];
    const ColorRef m = item.MargeColor[s];
    // Three equal colours would hide the text, so the controls then keep the colours they have.
    if (f != b || f != m) {
        c_.fore = f;
        c_.back = b;
        c_.marge = m;
    }
    ready_ = true;

    // Showing stores the page; it is drawn again only when that changed it,
    // so a band changed in the picture editor survives being looked at.
    c_.store(item, p);
    if (!(item == before) || !hasBand_[s])
        renderCurrent();
}

void MultiPageModel::renderCurrent()
{
    if (current_ < 0)
        return;
    sheet_[std::size_t(current_)] = c_.render(true);
    hasBand_[std::size_t(current_)] = true;
}

void MultiPageModel::changed()
{
    if (!ready_ || !item_ || current_ < 0)
        return;
    renderCurrent();
    c_.store(*item_, current_);
}

void MultiPageModel::textChanged(const QString& text)
{
    // Emptying the text does not take the tick away; stackedPages leaves such a page out because
    // its length is 0.
    c_.setText(text);
    changed();
    if (current_ >= 0 && !c_.text.isEmpty())
        tick_[std::size_t(current_)] = true;
}

Surface MultiPageModel::preview() const
{
    if (current_ < 0)
        return {};
    return zoomPreview(sheet_[std::size_t(current_)], c_.zoom());
}

Surface MultiPageModel::renderFromRecord(int p) const
{
    // A page that has a text but no band: drawn from its entry, nothing of
    // the record or the last font touched.
    LstItem copy = *item_;
    LastTextFont lastCopy = last_;
    TextEditorModel m(TextEditorKind::MultiPage, env_, lastCopy);
    m.open(copy, p);
    return m.render(true);
}

Surface MultiPageModel::close()
{
    if (!item_)
        return finishPicture(Surface(env_.W, env_.H, colors::Black));
    LstItem& item = *item_;
    // The ticks go into the record first, because stackedPages reads them from there.
    for (int p = 0; p < PageCount; ++p)
        item.PageSelected[std::size_t(p)] = tick_[std::size_t(p)] ? 1 : 0;
    const std::vector<int> pages = stackedPages(item);
    const int W = env_.W;
    const int H = env_.H;
    Surface stack(W, std::min(Surface::MaxSide, H * std::max<int>(1, int(pages.size()))), colors::Black);
    for (std::size_t j = 0; j < pages.size(); ++j) {
        const int p = pages[j];
        const Surface band = hasBand_[std::size_t(p)] ? sheet_[std::size_t(p)] : renderFromRecord(p);
        bitBlt(stack, 0, int(j) * H, W, H, band, 0, 0);
    }
    c_.rememberFont();
    // From here on showPage and changed do nothing until the next open.
    item_ = nullptr;
    return finishPicture(std::move(stack));
}

} // namespace px
