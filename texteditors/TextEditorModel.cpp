/*
 * Holds the state of one text editor and turns it into pictures. open loads an entry of the record
 * into the controls and repairs values outside their range, render draws the text and shapes it
 * for the editor's kind, and close stores the controls, remembers the font and returns the old
 * picture or a new one. close compares the record with the copy open took, so the old picture can
 * survive only after an open. The free functions at the end lay out the vertical block and split
 * and join the two-part picture.
 */
#include "texteditors/TextEditorModel.h"

#include "foundation/LedColor.h"
#include "foundation/Numeric.h"
#include "foundation/SharedServices.h"

#include <algorithm>

namespace px {

namespace {

constexpr std::array<ColorRef, 9> Palette = {
    LedBlackRef,          // unused index 0
    RGB(255, 0, 0),       // red
    RGB(0, 255, 0),       // green
    RGB(255, 255, 0),     // yellow
    RGB(0, 0, 0),         // black (LED off)
    RGB(255, 0, 255),     // magenta
    RGB(0, 255, 255),     // cyan
    RGB(255, 255, 255),   // white
    RGB(0, 0, 255),       // blue
};

constexpr int RepairedSize = 32;
constexpr int FirstSize = 8;

int clampEntry(int entry)
{
    return std::clamp(entry, 0, LstItem::TextCount - 1);
}

int previewFrameWidth(TextEditorKind kind)
{
    switch (kind) {
    case TextEditorKind::Vertical: return VerticalFrameWidth;
    case TextEditorKind::Horizontal: return HorizontalFrameWidth;
    default: return CentredFrameWidth;
    }
}

} // namespace

// Index 0 and indexes past 8 give black, so a caller need not check the range.
ColorRef paletteColour(int index)
{
    return (index >= 1 && index <= 8) ? Palette[std::size_t(index)] : LedBlackRef;
}

// The palette is used from index 1 up, so a size of 4 offers red, green, yellow and black.
int paletteSize(int colorMode)
{
    return colorMode == 3 ? 8 : 4;
}

TextEditorModel::TextEditorModel(TextEditorKind kind, TextEditorEnv env, LastTextFont& last)
    : kind_(kind)
    , env_(std::move(env))
    , last_(last)
{
    // Clamped before the size list and the zoom are derived from the board size, so that neither
    // is built on a zero or negative side.
    env_.W = std::clamp(env_.W, 1, Surface::MaxSide);
    env_.H = std::clamp(env_.H, 1, Surface::MaxSide);
    if (!env_.drawer)
        env_.drawer = &defaultTextDrawer();
    sizes_ = fontSizeList(env_.H);
    // The horizontal preview is magnified by the board height, the others by
    // its width.
    zoom_ = kind_ == TextEditorKind::Horizontal ? previewZoom(env_.H, PreviewFrameHeight)
                                                : previewZoom(env_.W, previewFrameWidth(kind_));
    if (kind_ == TextEditorKind::Vertical)
        upDown = 0;
}

// The vertical kind uses upDown as a line spacing from 0 to 100; for the other kinds it is a shift
// of up to one board height either way.
int TextEditorModel::upDownMin() const
{
    return kind_ == TextEditorKind::Vertical ? 0 : -env_.H;
}

int TextEditorModel::upDownMax() const
{
    return kind_ == TextEditorKind::Vertical ? 100 : env_.H;
}

void TextEditorModel::setUpDown(int v)
{
    upDown = std::clamp(v, upDownMin(), upDownMax());
}

void TextEditorModel::setText(const QString& t)
{
    text = t.left(MaxTextLength);
}

void TextEditorModel::chooseFace(int index)
{
    if (index < 0 || index >= env_.fonts.size())
        return;
    faceText = env_.fonts[index];
    face = faceText;
}

// The typed text is kept even when nothing matches; face then stays as it was. On a match both
// take the full name from the list.
bool TextEditorModel::typeFace(const QString& typed, int keyCode)
{
    faceText = typed;
    const auto c = ComboAutoComplete(env_.fonts, typed, keyCode);
    if (!c)
        return false;
    chooseFace(c->index);
    return true;
}

void TextEditorModel::chooseSize(int index)
{
    if (index < 0 || index >= sizes_.size())
        return;
    sizeText = sizes_[index];
    // The list runs in steps of one from 8, so index 2 means size 10.
    drawSize = double(index + FirstSize);
}

// Without a match sizeText keeps what was typed while drawSize stays, so the two can differ;
// rememberedSize relies on that.
bool TextEditorModel::typeSize(const QString& typed, int keyCode)
{
    sizeText = typed;
    const auto c = ComboAutoComplete(sizes_, typed, keyCode);
    if (!c)
        return false;
    chooseSize(c->index);
    return true;
}

void TextEditorModel::open(LstItem& item, int entry)
{
    const int e = clampEntry(entry);
    // Copied before the repairs below, so a record that open had to change no longer equals it and
    // close draws a new picture.
    opened_ = item;
    // The face: the stored one, or the last font for an entry without one.
    if (item.FontNameLen[std::size_t(e)] != 0) {
        faceText = item.fontName(e).left(item.FontNameLen[std::size_t(e)]);
    } else {
        faceText = last_.face;
        item.FontItalic[std::size_t(e)] = last_.italic ? FlagTrue : FlagFalse;
        item.FontBold[std::size_t(e)] = last_.bold ? FlagTrue : FlagFalse;
        const double size = roundHalfEven(startSizeFor(last_, env_.fonts, *env_.drawer, env_.H));
        // A size the byte cannot hold counts as outside the list.
        item.FontSize[std::size_t(e)] = (size < 0 || size > 255) ? 0 : std::uint8_t(size);
        item.LeftRight[std::size_t(e)] = last_.rightToLeft ? 1 : 0;
    }
    // A face that is not installed stays the entry's face; it is drawn with
    // a default that covers the script.
    face = faceText;
    typeFace(faceText, 32);

    // The size: repaired to 32 outside the list, then chosen when the list
    // has it; otherwise the drawing size stays.
    const int lastSize = FirstSize + int(sizes_.size()) - 1;
    std::uint8_t& size = item.FontSize[std::size_t(e)];
    // size is a reference into the record, so the repair is written there too. On a board whose
    // list ends at 24, a stored 30 becomes 32, which that list lacks, and drawSize then stays as
    // it was.
    if (size < FirstSize || size > lastSize)
        size = RepairedSize;
    typeSize(QString::number(size), 32);

    bold = item.FontBold[std::size_t(e)] != 0;
    italic = item.FontItalic[std::size_t(e)] != 0;
    setUpDown(item.TxtUpDown[std::size_t(e)]);
    setDeforme(item.TxtDeforme[std::size_t(e)]);
    if (kind_ == TextEditorKind::Vertical) {
        // The vertical kind keeps its alignment in the reading-order byte of entry 1, whichever
        // entry is open. Values above 2 are no alignment and become 0.
        if (item.LeftRight[1] > 2)
            item.LeftRight[1] = 0;
        align = item.LeftRight[1];
    }
    if (kind_ == TextEditorKind::Centred || kind_ == TextEditorKind::MultiPage)
        fit = item.NoAutoWidth[std::size_t(e)] == 0;
    rightToLeft = item.LeftRight[std::size_t(e)] == 1;

    const ColorRef f = item.ForColor[std::size_t(e)];
    const ColorRef b = item.BackColor[std::size_t(e)];
    const ColorRef m = item.MargeColor[std::size_t(e)];
    // Three equal colours, as in an empty record, would hide the text, so the model's own colours
    // stay in force.
    if (!(m == f && f == b)) {
        fore = f;
        back = b;
        marge = m;
    }
    // The stored length is clamped first, so a negative one gives an empty text and a large one
    // cannot exceed the limit.
    const int len = std::clamp(int(item.TxtLen[std::size_t(e)]), 0, MaxTextLength);
    text = len > 0 ? item.text(e).left(len) : QString();
}

void TextEditorModel::store(LstItem& item, int entry) const
{
    const int e = clampEntry(entry);
    const auto s = std::size_t(e);
    // Cut to the field's length first, so that the length stored below matches the name that was
    // stored.
    const QString storedFace = face.left(LstItem::FontNameLength);
    item.setFontName(e, storedFace);
    item.FontNameLen[s] = std::uint8_t(storedFace.size());
    // The record holds whole sizes in one byte: 29.25 is stored as 29, while rememberFont can keep
    // the fraction.
    item.FontSize[s] = std::uint8_t(std::clamp(roundHalfEven(drawSize), 0.0, 255.0));
    item.FontBold[s] = bold ? FlagTrue : FlagFalse;
    item.FontItalic[s] = italic ? FlagTrue : FlagFalse;
    item.LeftRight[s] = rightToLeft ? 1 : 0;
    item.TxtDeforme[s] = std::int16_t(deforme);
    item.TxtUpDown[s] = std::int16_t(upDown);
    item.setText(e, text.left(LstItem::TxtTypeLength));
    item.TxtLen[s] = std::int16_t(std::min<qsizetype>(text.size(), LstItem::TxtTypeLength));
    item.ForColor[s] = fore;
    item.BackColor[s] = back;
    item.MargeColor[s] = marge;
    if (kind_ == TextEditorKind::Centred || kind_ == TextEditorKind::MultiPage)
        item.NoAutoWidth[s] = fit ? 0 : 1;
    // Comes after the reading order was written, since the alignment has its place in entry 1's
    // byte of the same array.
    if (kind_ == TextEditorKind::Vertical)
        item.LeftRight[1] = std::uint8_t(align);
}

// The horizontal kind remembers the drawing size. The others prefer the number in the size box, so
// a typed 12.5 without a match in the list is remembered as it is; text that is no number or is
// below 1 gives the drawing size.
double TextEditorModel::rememberedSize() const
{
    if (kind_ == TextEditorKind::Horizontal)
        return drawSize;
    bool ok = false;
    const double v = sizeText.trimmed().toDouble(&ok);
    return (ok && v >= 1.0) ? v : drawSize;
}

void TextEditorModel::rememberFont() const
{
    last_.face = face;
    last_.size = rememberedSize();
    last_.bold = bold;
    last_.italic = italic;
    last_.rightToLeft = rightToLeft;
    last_.remembered = true;
}

// The picture handed in is returned untouched when nothing was edited and its size fits the board.
// Only the fixed sides are checked: the height for horizontal text, the width for a vertical
// block, both for the rest. With H 12, a fitting horizontal picture is 16 high.
Surface TextEditorModel::close(LstItem& item, int entry, const Surface& current)
{
    store(item, entry);
    rememberFont();
    bool shapeOk = !current.isNull();
    switch (kind_) {
    case TextEditorKind::Horizontal: shapeOk = shapeOk && current.height() == roundUpTo8(env_.H); break;
    case TextEditorKind::Vertical: shapeOk = shapeOk && current.width() == roundUpTo8(env_.W); break;
    default:
        shapeOk = shapeOk && current.width() == roundUpTo8(env_.W) && current.height() == roundUpTo8(env_.H);
        break;
    }
    // The record was stored just above, so this compares the state at closing with the one before
    // open and covers the repairs as well as the edits.
    if (shapeOk && opened_ && item == *opened_)
        return current;
    return finalPicture();
}

ColorRef& TextEditorModel::rowColour(ColourRow row)
{
    switch (row) {
    case ColourRow::Fore: return fore;
    case ColourRow::Back: return back;
    default: return marge;
    }
}

// In colour mode 1 a press switches the row between red and black, and index is ignored. In the
// other modes a valid index sets the colour, and each press, index 0 included, toggles the row's
// palette.
void TextEditorModel::pressColour(ColourRow row, int index)
{
    if (env_.colorMode == 1) {
        if (row == ColourRow::Marge) {
            // Switching the outline on turns the text and the background off; switching it off
            // leaves both as they are.
            if (marge != LedBlackRef) {
                marge = LedBlackRef;
            } else {
                marge = LedRedRef;
                fore = LedBlackRef;
                back = LedBlackRef;
            }
        } else {
            ColorRef& c = rowColour(row);
            c = c == LedBlackRef ? LedRedRef : LedBlackRef;
        }
        return;
    }
    if (index >= 1 && index <= paletteSize(env_.colorMode))
        rowColour(row) = paletteColour(index);
    const auto r = std::size_t(row);
    // Read before all three are cleared, so a second press closes the palette and opening one
    // closes the others.
    const bool show = !paletteShown[r];
    paletteShown = {false, false, false};
    paletteShown[r] = show;
}

void TextEditorModel::dragPress(double y)
{
    dragging_ = true;
    dragLastY_ = int(roundHalfEven(y));
}

bool TextEditorModel::dragMove(double y)
{
    if (!dragging_)
        return false;
    // Three pixels make one step, counted from the previous move: going from 30 to 36 gives d = 2.
    const int d = int(roundHalfEven(float((y - double(dragLastY_)) / 3.0)));
    dragLastY_ = int(roundHalfEven(y));
    const int v = upDown + d;
    // A step that would reach or pass a limit is dropped whole, so with H 32 a drag stays within
    // -31 to 31, while setUpDown accepts 32.
    if (d == 0 || v <= upDownMin() || v >= upDownMax())
        return false;
    upDown = v;
    return true;
}

DrawingFace TextEditorModel::drawFace() const
{
    return drawingFace(face, text, env_.fonts);
}

FontSpec TextEditorModel::drawFont() const
{
    // The family comes from drawFace, so a stored face that is not installed is replaced for
    // drawing only, and face keeps its name for the record.
    const DrawingFace d = drawFace();
    FontSpec f;
    f.family = d.family;
    f.line = d.line;
    f.pointSize = drawSize;
    f.bold = bold;
    f.italic = italic;
    return f;
}

Surface TextEditorModel::textPicture(bool finalRender) const
{
    TextLineStyle st;
    st.text = text;
    st.font = drawFont();
    st.rightToLeft = rightToLeft;
    st.upDown = upDown;
    st.colours = colours();
    st.finalRender = finalRender;
    return renderTextLine(*env_.drawer, st, env_.H);
}

Surface TextEditorModel::render(bool finalRender) const
{
    // Multi-page pages are always drawn the way the others draw only their
    // closing render.
    if (kind_ == TextEditorKind::MultiPage)
        finalRender = true;
    switch (kind_) {
    // The text is first drawn at its natural width for the board height; stretching the finished
    // picture changes the width afterwards.
    case TextEditorKind::Horizontal: return stretchText(textPicture(finalRender), deforme);
    case TextEditorKind::Vertical: {
        const Surface block = renderBlock(*env_.drawer, CreateAllText(text), drawFont(), rightToLeft, env_.W,
                                          upDown, align, colours(), finalRender);
        return placeBlock(block, env_.W, deforme, align);
    }
    case TextEditorKind::Centred:
    case TextEditorKind::MultiPage: break;
    }
    return placeCentred(textPicture(finalRender), env_.W, env_.H, fit, deforme);
}

// --- The vertical block ----------------------------------------------------

QStringList CreateAllText(const QString& text)
{
    // The added line end closes the last line, so an empty text still gives one line. "A\r\nB"
    // becomes " A\r " and " B\r ": the CR stays inside, and a space is put on both sides.
    const QString S = text + QStringLiteral("\r\n");
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype k = 0; k < S.size(); ++k) {
        if (S[k] == QLatin1Char('\n')) {
            lines << (QLatin1Char(' ') + S.mid(start, k - start) + QLatin1Char(' '));
            start = k + 1;
        }
    }
    return lines;
}

// A line that ended in CR LF splits into its text and a row with one space, so it counts as two
// rows.
QStringList lineRows(const QString& line)
{
    return line.split(QLatin1Char('\r'));
}

// Gives each line its x, the tops of all lines plus the end of the last one in y, and the block's
// size. The block is at least W wide and grows with the widest line. A line without a row count is
// taken as one row.
BlockLayout layoutBlock(const std::vector<double>& widths, const std::vector<int>& rows, int h, int W, int V,
                        int align)
{
    BlockLayout L;
    L.h = h;
    L.B = W;
    for (const double w : widths)
        if (w > L.B)
            L.B = int(roundHalfEven(w));
    // V is the share of two row heights taken off each line's advance. With h 20, V 20 and two
    // rows per line, g is 8 and the lines start at 0 and 32, with the end at 64; at V 50 two-row
    // lines advance by exactly h.
    const double g = double(V) / 100.0 * double(h) * 2.0;
    const std::size_t n = widths.size();
    L.x.resize(n);
    L.y.assign(n + 1, 0);
    for (std::size_t k = 0; k < n; ++k) {
        switch (align) {
        case AlignLeft: L.x[k] = 0; break;
        case AlignRight: L.x[k] = int(roundHalfEven(double(L.B) - widths[k])); break;
        default: L.x[k] = int(roundHalfEven(float((double(L.B) - widths[k]) / 2.0))); break;
        }
        const int d = (k < rows.size() ? rows[k] : 1) * h;
        L.y[k + 1] = int(roundHalfEven(double(L.y[k]) + double(d) - g));
    }
    // Adds a quarter of g below the last line: in the example above 0.2 * 20 / 2 = 2, so the block
    // is 66 high.
    L.Hb = int(roundHalfEven(float(double(V) / 100.0 * double(h) / 2.0 + double(L.y[n]))));
    return L;
}

Surface renderBlock(const TextDrawer& drawer, const QStringList& lines, const FontSpec& font, bool rightToLeft,
                    int W, int V, int align, const TextColours& colours, bool finalRender)
{
    const TextDirection dir = rightToLeft ? TextDirection::RightToLeft : TextDirection::LeftToRight;
    // A single space sets the row height for the whole block, so the rows are spaced evenly
    // whatever they contain.
    const int h = drawer.measure(QStringLiteral(" "), font, dir).height;
    std::vector<double> widths;
    std::vector<int> rowCounts;
    std::vector<QStringList> rows;
    widths.reserve(std::size_t(lines.size()));
    for (const QString& line : lines) {
        QStringList r = lineRows(line);
        int w = 0;
        for (const QString& row : r)
            w = std::max(w, drawer.measure(row, font, dir).width);
        widths.push_back(double(w));
        rowCounts.push_back(int(r.size()));
        rows.push_back(std::move(r));
    }
    const BlockLayout L = layoutBlock(widths, rowCounts, h, W, std::clamp(V, 0, 100), align);
    const int B = std::clamp(L.B, 1, Surface::MaxSide);
    const int Hb = std::clamp(L.Hb, 1, Surface::MaxSide);
    Surface block(B, Hb, colours.back.toPixel());

    // All lines go into one glyph mask with room for the outline's reach:
    // the outline pass covers every line before the fill pass begins.
    constexpr int Reach = 2;
    // The mask is larger by Reach on each side, and the drawing positions are shifted by the same
    // amount, so outlines at the block's edge have room.
    Surface mask(B + 2 * Reach, Hb + 2 * Reach, colors::Black);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (L.y[k] > Hb + Reach)
            break;   // lines below the block are cut off anyway
        for (int i = 0; i < rows[k].size(); ++i) {
            // Only the first row of a line follows the alignment; the rows after it start at the
            // left edge.
            const int x = i == 0 ? L.x[k] : 0;
            drawer.draw(mask, x + Reach, L.y[k] + i * h + Reach, rows[k][i], font, colors::White, dir);
        }
    }
    paintTextPasses(block, mask, Reach, colours, finalRender);
    return block;
}

Surface placeBlock(const Surface& block, int W, int s, int align)
{
    Surface out(std::clamp(W, 1, Surface::MaxSide), std::max(1, block.height()), colors::Black);
    if (block.isNull())
        return out;
    // The width after stretching decides the position, so the alignment holds for what is seen.
    // The stretched block may be wider than the board, and x is then negative for right and
    // centred blocks.
    const int b = std::clamp(stretchedWidth(block.width(), s), 1, Surface::MaxSide);
    int x = 0;
    if (align == AlignRight)
        x = out.width() - b;
    else if (align != AlignLeft) {
        const int diff = out.width() - b;
        // Rounds down for negative differences too, where plain division would round towards zero:
        // -3 gives -2, and 3 gives 1.
        x = diff >= 0 ? diff / 2 : -((-diff + 1) / 2);
    }
    stretchBlt(out, x, 0, b, block.height(), block, 0, 0, block.width(), block.height());
    return out;
}

// --- The two-part item -----------------------------------------------------

int halfHeight(int H)
{
    // At least 1, so that a board one row high still gives each part a picture.
    return std::max(1, int(roundHalfEven(double(H) / 2.0)));
}

// The upper part is cut to the board width, while the lower part keeps the item's full width, so a
// long running text is not shortened. A null item gives two black parts.
TwoParts splitTwoParts(const Surface& item, int W, int H)
{
    const int half = halfHeight(H);
    TwoParts p;
    p.upper = Surface(std::clamp(W, 1, Surface::MaxSide), half, colors::Black);
    bitBlt(p.upper, 0, 0, p.upper.width(), half, item, 0, 0);
    const int Wo = std::max(1, item.width());
    p.lower = Surface(Wo, half, colors::Black);
    if (item.isNull())
        return p;
    if (item.height() == roundUpTo8(H)) {
        // Made for this board: the lower part lies at y = H/2.
        bitBlt(p.lower, 0, 0, Wo, half, item, 0, half);
    } else {
        // Made for another board height: its lower half, stretched.
        const int top = item.height() / 2;
        // An item 16 high opened on a board with H 32 gives its rows 8 to 15, stretched to the 16
        // rows of the new half.
        stretchBlt(p.lower, 0, 0, Wo, half, item, 0, top, Wo, item.height() - top);
    }
    return p;
}

// The wider part sets the width. The upper part starts at the left edge and the lower one is
// centred: an upper part of 96 over a lower one of 64 puts the lower at x = 16.
Surface composeTwoParts(const Surface& upper, const Surface& lower, int H)
{
    const int Wo = std::max({1, lower.width() > upper.width() ? lower.width() : upper.width()});
    Surface out(Wo, std::clamp(H, 1, Surface::MaxSide), colors::Black);
    bitBlt(out, 0, 0, upper.width(), upper.height(), upper, 0, 0);
    // Placed at halfHeight(H), the row where splitTwoParts cuts, so a composed picture can be
    // taken apart again at the same place.
    bitBlt(out, (Wo - lower.width()) / 2, halfHeight(H), lower.width(), lower.height(), lower, 0, 0);
    return out;
}

} // namespace px
