// The vertical block (lines, layout, placement), the two-part geometry and
// the multi-page stack.
#include "texteditors/FakeDrawer.h"
#include "texteditors/MultiPageModel.h"
#include "texteditors/TextEditorModel.h"

#include <gtest/gtest.h>

using namespace px;
using px::test::FakeDrawer;

namespace {

// Editor fields hold these as ColorRef, while surfaces hold pixels, so picture checks go through
// toPixel(). A bare 0u in those checks is the black of an area nothing was drawn on.
constexpr ColorRef Red = RGB(255, 0, 0);
constexpr ColorRef Green = RGB(0, 255, 0);
constexpr ColorRef White = RGB(255, 255, 255);
constexpr ColorRef Black = RGB(0, 0, 0);

// Each line is wrapped in one blank on either side, and a CR before the line feed stays inside it.
// The last line gets a CR of its own, so empty text still yields one line, and a trailing line
// feed adds an empty one.
TEST(Block, CreateAllTextSplitsAtLineFeeds)
{
    struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"", {" \r "}},
        {"A\r\nBB\r\nC", {" A\r ", " BB\r ", " C\r "}},
        {"A\r\n", {" A\r ", " \r "}},
        {"A\nB", {" A ", " B\r "}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CreateAllText(QString::fromLatin1(c.text)), c.lines) << c.text;
}

TEST(Block, LayoutOfLinesAndSpacing)
{
    // Lines A, BB and C, each ended by CR (two rows), row height 16.
    const std::vector<double> widths = {12, 18, 12};
    // A line advances the pen by rows x 16 less V percent of two rows: at V = 25 that is 32 - 8 =
    // 24. The extra last y is the pen after the final line, and Hb adds V percent of half a row to
    // it: 72 + 2 = 74.
    const std::vector<int> rows = {2, 2, 2};
    struct {
        int V;
        std::vector<int> y;
        int Hb;
    } cases[] = {
        {0, {0, 32, 64, 96}, 96},
        {25, {0, 24, 48, 72}, 74},
        {50, {0, 16, 32, 48}, 52},
        {100, {0, 0, 0, 0}, 8},
    };
    for (const auto& c : cases) {
        const BlockLayout L = layoutBlock(widths, rows, 16, 64, c.V, AlignCentre);
        EXPECT_EQ(L.y, c.y) << c.V;
        EXPECT_EQ(L.Hb, c.Hb) << c.V;
        EXPECT_EQ(L.B, 64);
    }
    // Pasted lines (bare LF) take one row each; only the last takes two.
    const BlockLayout pasted = layoutBlock({12, 12, 12}, {1, 1, 2}, 16, 64, 0, AlignLeft);
    EXPECT_EQ(pasted.y, (std::vector<int>{0, 16, 32, 64}));
    // The cut is taken from two rows even for a one-row line: at V = 50 it is 16, so the bare LF
    // lines advance 16 - 16 = 0 and lie on each other, while the last advances 32 - 16 = 16.
    const BlockLayout half = layoutBlock({12, 12, 12}, {1, 1, 2}, 16, 64, 50, AlignLeft);
    EXPECT_EQ(half.y, (std::vector<int>{0, 0, 0, 16}));
}

// The block grows to its widest line when that exceeds the board, here 100 instead of 64, and the
// other lines are aligned within the grown width: right alignment puts the 30 wide line at 100 -
// 30 = 70.
TEST(Block, AlignmentAndAWideLine)
{
    const BlockLayout L = layoutBlock({30, 100, 31}, {2, 2, 2}, 10, 64, 0, AlignRight);
    EXPECT_EQ(L.B, 100);
    EXPECT_EQ(L.x, (std::vector<int>{70, 0, 69}));
    const BlockLayout c = layoutBlock({30, 100, 31}, {2, 2, 2}, 10, 64, 0, AlignCentre);
    EXPECT_EQ(c.x, (std::vector<int>{35, 0, 34}));   // 34.5 to the even 34
    const BlockLayout l = layoutBlock({30, 100}, {2, 2}, 10, 64, 0, AlignLeft);
    EXPECT_EQ(l.x, (std::vector<int>{0, 0}));
}

// The only line holds blanks and a CR, for which the fake drawer paints nothing, so every pixel
// must come from the background fill. The CR still makes the line two rows high.
TEST(Block, EmptyTextIsOneLineOfBackground)
{
    FakeDrawer fake;
    const Surface block =
        renderBlock(fake, CreateAllText(QString()), FontSpec{}, false, 64, 0, AlignCentre, {Red, White, Black}, true);
    EXPECT_EQ(block.width(), 64);
    EXPECT_EQ(block.height(), 2 * FakeDrawer::LineH);
    for (int y = 0; y < block.height(); ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(block.pixel(x, y), White.toPixel());
    // Finishing rounds the height up to a multiple of 8, so 20 rows become 24; the width is
    // already right and stays.
    const Surface finished = finishPicture(placeBlock(block, 64, 0, AlignCentre));
    EXPECT_EQ(finished.width(), 64);
    EXPECT_EQ(finished.height(), 24);
}

TEST(Block, StretchedBlockLeavesBlackMargins)
{
    Surface block(64, 10, White.toPixel());
    // A stretch of -50 halves the 64 columns to 32. Centred they cover columns 16 to 47, right
    // aligned 32 to 63, and the checks sit on both sides of those edges.
    const Surface c = placeBlock(block, 64, -50, AlignCentre);
    EXPECT_EQ(c.pixel(15, 5), 0u);
    EXPECT_EQ(c.pixel(16, 5), White.toPixel());
    EXPECT_EQ(c.pixel(47, 5), White.toPixel());
    EXPECT_EQ(c.pixel(48, 5), 0u);
    const Surface r = placeBlock(block, 64, -50, AlignRight);
    EXPECT_EQ(r.pixel(31, 5), 0u);
    EXPECT_EQ(r.pixel(32, 5), White.toPixel());
    // A block wider than the board: a centred one loses both sides, a left one its right part.
    Surface wide(100, 4, White.toPixel());
    // The red column marks the block's left edge. Left placement keeps it at column 0; centring
    // drops (100 - 64) / 2 = 18 columns on each side, and the marker goes with them.
    wide.fillRect(0, 0, 1, 4, Red.toPixel());
    EXPECT_NE(placeBlock(wide, 64, 0, AlignLeft).pixel(0, 0), White.toPixel());
    EXPECT_EQ(placeBlock(wide, 64, 0, AlignCentre).pixel(0, 0), White.toPixel());
}

TEST(Block, ThreeHundredLinesAllDrawn)
{
    FakeDrawer fake;
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("A\r\n");
    const QStringList lines = CreateAllText(text);
    // The line feed after the 300th A opens one more, empty line, which counts towards the height
    // as well.
    EXPECT_EQ(lines.size(), 301);
    const Surface block = renderBlock(fake, lines, FontSpec{}, false, 32, 50, AlignLeft, {Red, Black, Black}, false);
    EXPECT_EQ(block.height(), 301 * FakeDrawer::LineH + 2);   // V = 50: line under line, plus V h / 2
    // The 300th line's glyph: line k at y = 10 k, glyph rows +2..+7, x 7..10.
    EXPECT_EQ(block.pixel(8, 299 * 10 + 4), Red.toPixel());
}

// An alignment outside the known values is replaced in the record by open itself, not first by
// close. For this kind of editor the up/down value is the line spacing in percent, hence the range
// 0 to 100.
TEST(Block, VerticalEditorStoresAlignmentAndRepairsIt)
{
    FakeDrawer fake;
    LastTextFont last;
    LstItem item;
    item.LeftRight[1] = 5;
    TextEditorEnv env;
    env.W = 64;
    env.H = 16;
    env.drawer = &fake;
    TextEditorModel m(TextEditorKind::Vertical, env, last);
    m.open(item, 0);
    EXPECT_EQ(item.LeftRight[1], 0);
    EXPECT_EQ(m.align, AlignCentre);
    EXPECT_EQ(m.upDownMin(), 0);
    EXPECT_EQ(m.upDownMax(), 100);
    m.setText(QStringLiteral("AB\r\nC"));
    m.setAlign(AlignRight);
    m.setUpDown(50);
    const Surface pic = m.close(item, 0);
    EXPECT_EQ(item.LeftRight[1], AlignRight);
    EXPECT_EQ(item.TxtUpDown[0], 50);
    EXPECT_EQ(pic.width(), 64);
    EXPECT_EQ(pic.height(), 24);   // lines at y 0 and 10, pen at 20: 2.5 + 20 = 22.5, 22 rounded up to 24
}

// --- Two-part ------------------------------------------------------------------

TEST(TwoPart, HalfHeights)
{
    // An odd height loses its spare row, 17 giving 8, but a height of 1 stays 1, so a part editor
    // is not handed an empty board.
    EXPECT_EQ(halfHeight(32), 16);
    EXPECT_EQ(halfHeight(17), 8);
    EXPECT_EQ(halfHeight(16), 8);
    EXPECT_EQ(halfHeight(1), 1);
}

// The composed picture is as wide as the wider part. A narrower upper part stays at the left with
// black after it, whereas a narrower lower part is centred under the upper one.
TEST(TwoPart, ComposeNarrowerAndWiderLowerParts)
{
    const Surface upper(96, 16, White.toPixel());
    const Surface wideLower(160, 16, Green.toPixel());
    const Surface a = composeTwoParts(upper, wideLower, 32);
    EXPECT_EQ(a.width(), 160);
    EXPECT_EQ(a.height(), 32);
    EXPECT_EQ(a.pixel(95, 15), White.toPixel());
    EXPECT_EQ(a.pixel(96, 15), 0u);
    EXPECT_EQ(a.pixel(0, 16), Green.toPixel());

    const Surface narrowLower(48, 16, Green.toPixel());
    const Surface b = composeTwoParts(upper, narrowLower, 32);
    EXPECT_EQ(b.width(), 96);
    // The 48 wide lower part starts at (96 - 48) / 2 = 24 and ends at column 71.
    EXPECT_EQ(b.pixel(23, 16), 0u);
    EXPECT_EQ(b.pixel(24, 16), Green.toPixel());
    EXPECT_EQ(b.pixel(71, 31), Green.toPixel());
    EXPECT_EQ(b.pixel(72, 31), 0u);

    // Splitting the composed picture gives the parts back.
    const TwoParts p = splitTwoParts(b, 96, 32);
    EXPECT_EQ(p.upper, Surface(96, 16, White.toPixel()));
    // The lower part comes back at the full 96 columns, with the black margins composing gave it,
    // not at its former 48.
    EXPECT_EQ(p.lower.width(), 96);
    EXPECT_EQ(p.lower.pixel(24, 0), Green.toPixel());
}

TEST(TwoPart, PartEditorsDrawAtHalfHeight)
{
    // The lower part's editor is given half the board height; the record of
    // the board is not involved.
    FakeDrawer fake;
    LastTextFont last;
    LstItem item;
    TextEditorEnv env;
    env.W = 96;
    env.H = halfHeight(32);
    env.drawer = &fake;
    TextEditorModel lower(TextEditorKind::Horizontal, env, last);
    lower.open(item, 0);
    // The range of the up/down value follows the height in env, here 16, unlike the vertical
    // editor's fixed 100.
    EXPECT_EQ(lower.upDownMax(), 16);
    EXPECT_EQ(lower.sizeList().back(), "24");
    lower.setText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    const Surface part = lower.close(item, 0);
    EXPECT_EQ(part.height(), 16);
    // Both part editors work on one record and are kept apart by the index: the lower part uses
    // element 0, the upper part element 1.
    TextEditorModel upper(TextEditorKind::Centred, env, last);
    upper.open(item, 1);
    const Surface top = upper.close(item, 1);
    EXPECT_EQ(top.width(), 96);
    EXPECT_EQ(top.height(), 16);
    const Surface whole = composeTwoParts(top, part, 32);
    // The text is 26 x 6 = 156 columns or more, wider than the 96 of the empty upper part, so the
    // lower part sets the width.
    EXPECT_EQ(whole.width(), part.width());
    EXPECT_EQ(whole.height(), 32);
}

// The old picture is 16 rows high, so cutting it at row 16 would leave nothing for the lower part.
// Stretched to 32 rows first, its green rows 8 to 15 become 16 to 31 and fill that part
// completely.
TEST(TwoPart, PictureOfAnotherHeightIsStretchedIntoTheLowerPart)
{
    Surface old(64, 16, 0);
    old.fillRect(0, 8, 64, 8, Green.toPixel());
    const TwoParts p = splitTwoParts(old, 64, 32);
    EXPECT_EQ(p.lower.height(), 16);
    EXPECT_EQ(p.lower.pixel(0, 0), Green.toPixel());
    EXPECT_EQ(p.lower.pixel(0, 15), Green.toPixel());
}

// --- Multi-page --------------------------------------------------------------

struct Pages : ::testing::Test {
    // The model writes to the opened item while it is being edited, not just on close, so the item
    // must outlive the model. Tests read the item directly and reopen it with a second model.
    FakeDrawer fake;
    LastTextFont last;
    LstItem item;
    TextEditorEnv env;

    void SetUp() override
    {
        env.W = 32;
        env.H = 16;
        env.drawer = &fake;
    }
    // Shows page p and types `text` into it.
    void type(MultiPageModel& m, int p, const QString& text)
    {
        m.showPage(p);
        m.textChanged(text);
    }
};

// The picture passed in is two pages high, yet an item without texts does not keep it: the result
// is a single page of board height.
TEST_F(Pages, NewItemClosedAtOnceIsOneBlackPage)
{
    MultiPageModel m(env, last);
    m.open(item, Surface(32, 32));
    EXPECT_EQ(m.current(), 0);
    EXPECT_TRUE(m.controls().fit);
    EXPECT_EQ(m.controls().fore, Red);
    const Surface pic = m.close();
    EXPECT_EQ(pic, Surface(32, 16));
}

// A page enters the stack only when it is ticked and has a text; typing ticks it. Of the four
// pages touched, 0 and 2 qualify, giving 2 x 16 = 32 rows in page order.
TEST_F(Pages, StackTable)
{
    MultiPageModel m(env, last);
    m.open(item, Surface(32, 32));
    type(m, 0, QStringLiteral("A"));
    type(m, 2, QStringLiteral("C"));
    type(m, 3, QStringLiteral("D"));
    m.setTicked(3, false);            // unticked with a text: left out
    m.showPage(4);
    m.setTicked(4, true);             // ticked without a text: left out
    EXPECT_TRUE(m.ticked(0));
    EXPECT_TRUE(m.ticked(2));
    // The bands are taken before close so that the finished stack can be compared with them piece
    // by piece.
    const Surface band0 = m.band(0);
    const Surface band2 = m.band(2);
    const Surface pic = m.close();
    EXPECT_EQ(pic.width(), 32);
    EXPECT_EQ(pic.height(), 32);
    Surface top(32, 16), bottom(32, 16);
    bitBlt(top, 0, 0, 32, 16, pic, 0, 0);
    bitBlt(bottom, 0, 0, 32, 16, pic, 0, 16);
    EXPECT_EQ(top, finishPicture(band0));
    EXPECT_EQ(bottom, finishPicture(band2));
    EXPECT_EQ(item.PageSelected[0], 1);
    EXPECT_EQ(item.PageSelected[1], 0);
    EXPECT_EQ(item.PageSelected[3], 0);
    EXPECT_EQ(stackedPages(item), (std::vector<int>{0, 2}));

    // Reopened and closed untouched: the same stack, even when a band was
    // changed in the picture editor.
    Surface painted = pic;
    // Row 20 lies in the second band, which belongs to page 2. Showing that page without editing
    // it must not redraw the band, or the painted pixel would be lost.
    painted.setPixel(3, 20, White.toPixel());
    MultiPageModel again(env, last);
    again.open(item, painted);
    again.showPage(2);
    EXPECT_EQ(again.close(), painted);
}

TEST_F(Pages, FreshPageInheritsThePageShownBefore)
{
    MultiPageModel m(env, last);
    m.open(item, Surface());
    type(m, 3, QStringLiteral("X"));
    m.controls().setFit(false);
    m.controls().setDeforme(20);
    m.controls().setUpDown(4);
    m.controls().fore = Green;
    // The fields were set directly on the controls, so the model has to be told of the edit before
    // another page is shown.
    m.changed();
    m.showPage(5);
    const TextEditorModel& c = m.controls();
    // Colour and vertical position carry over from page 3, but fit and deforme return to their
    // defaults. Without a text the new page stays unticked.
    EXPECT_EQ(c.fore, Green);
    EXPECT_EQ(c.upDown, 4);
    EXPECT_TRUE(c.fit);
    EXPECT_EQ(c.deforme, 0);
    EXPECT_EQ(item.ForColor[5], Green);
    EXPECT_GT(item.FontNameLen[5], 0);   // shown once, no longer fresh
    EXPECT_FALSE(m.ticked(5));
}

TEST_F(Pages, StackOfAnotherBoardHeightIsRebuiltFromTheTexts)
{
    {
        MultiPageModel m(env, last);
        m.open(item, Surface());
        type(m, 1, QStringLiteral("B"));
        m.close();
    }
    // The board is now 32 high: the old 16-row stack is not cut up.
    TextEditorEnv tall = env;
    tall.H = 32;
    // White fills the old stack so that any reuse of it, cut or stretched, would show up as a
    // white corner pixel.
    Surface old(32, 16, White.toPixel());
    MultiPageModel m(tall, last);
    m.open(item, old);
    const Surface pic = m.close();
    EXPECT_EQ(pic.height(), 32);
    EXPECT_NE(pic.pixel(0, 0), White.toPixel());
    // Page 1 drawn anew: its glyph is lit somewhere.
    bool lit = false;
    // Both loops stop on the first lit pixel; otherwise a later black one would overwrite the
    // result.
    for (int y = 0; y < 32 && !lit; ++y)
        for (int x = 0; x < 32 && !lit; ++x)
            lit = pic.pixel(x, y) != 0;
    EXPECT_TRUE(lit);
}

TEST_F(Pages, PageTextIsCutAndTheListShowsIt)
{
    MultiPageModel m(env, last);
    m.open(item, Surface());
    type(m, 0, QString(700, QLatin1Char('q')));
    // The text is cut to 512 characters as it is typed, before any close, and the list entry is
    // one blank followed by the cut text.
    EXPECT_EQ(item.TxtLen[0], 512);
    EXPECT_EQ(m.entryText(0), QLatin1Char(' ') + QString(512, QLatin1Char('q')));
    m.close();
}

} // namespace
