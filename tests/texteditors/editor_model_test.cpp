// The editor models: opening repairs, storing, colour labels, drag, the
// re-render rule, and the centred placement.
#include "texteditors/FakeDrawer.h"
#include "texteditors/TextEditorModel.h"

#include <gtest/gtest.h>

using namespace px;
using px::test::FakeDrawer;

namespace {

constexpr ColorRef Red = RGB(255, 0, 0);
constexpr ColorRef Green = RGB(0, 255, 0);
constexpr ColorRef Yellow = RGB(255, 255, 0);
constexpr ColorRef White = RGB(255, 255, 255);
constexpr ColorRef Black = RGB(0, 0, 0);

// gtest builds a new fixture for each test, so the item and the remembered font start from their
// defaults every time. Within one test the models share last: a close writes the font there, and
// the next model opened on a fresh entry starts from it.
struct EditorFixture : ::testing::Test {
    FakeDrawer fake;
    LastTextFont last;
    LstItem item;

    // The order of the faces matters: a name that is only a beginning takes the first match, so
    // "noto s" has to pass over "Noto Naskh Arabic" to reach "Noto Sans". The environment points
    // at the fixture's own drawer and must not outlive the fixture.
    TextEditorEnv env(int W = 64, int H = 32, int colorMode = 3)
    {
        TextEditorEnv e;
        e.W = W;
        e.H = H;
        e.colorMode = colorMode;
        e.fonts = {QStringLiteral("Alpha Sans"), QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Noto Sans")};
        e.drawer = &fake;
        return e;
    }
};

TEST_F(EditorFixture, FreshItemOpensFromTheLastFontAndClosesRedOnBlack)
{
    // The name is given in the wrong case and cut short, and the size has a fraction, so opening
    // has to repair both: the match ignores case, and 20.4 becomes 20.
    last = {QStringLiteral("noto s"), 20.4, true, false, true};
    TextEditorModel m(TextEditorKind::Horizontal, env(), last);
    m.open(item, 0);
    EXPECT_EQ(m.face, "Noto Sans");          // the first face the name begins
    EXPECT_TRUE(m.bold);
    EXPECT_TRUE(m.rightToLeft);
    EXPECT_EQ(m.drawSize, 20.0);
    EXPECT_EQ(m.fore, Red);
    EXPECT_EQ(m.back, Black);
    EXPECT_EQ(m.marge, Black);
    m.setText(QStringLiteral("AB"));
    const Surface pic = m.close(item, 0);
    EXPECT_EQ(item.ForColor[0], Red);
    EXPECT_EQ(item.BackColor[0], Black);
    // The record keeps the length of the name apart from the name, so what is read back is cut to
    // FontNameLen before it is compared.
    EXPECT_EQ(item.fontName(0).left(item.FontNameLen[0]), "Noto Sans");
    EXPECT_EQ(item.FontSize[0], 20);
    EXPECT_EQ(item.TxtLen[0], 2);
    EXPECT_EQ(item.LeftRight[0], 1);
    // The picture takes the board's height. Its width of 24 is already a multiple of 8, so the
    // rounding on close adds no columns here.
    EXPECT_EQ(pic.height(), 32);
    EXPECT_EQ(pic.width(), 24);   // " AB " is 24 wide
    EXPECT_EQ(last.face, "Noto Sans");
}

TEST_F(EditorFixture, StoredFaceThatIsNotInstalledIsKept)
{
    item.setFontName(0, QStringLiteral("B Yekan"));
    item.FontNameLen[0] = 7;
    item.FontSize[0] = 20;
    TextEditorModel m(TextEditorKind::Horizontal, env(), last);
    m.open(item, 0);
    EXPECT_EQ(m.face, "B Yekan");
    m.setText(QStringLiteral("سلام"));
    EXPECT_EQ(m.drawFace().family, "Noto Naskh Arabic");
    EXPECT_TRUE(m.drawFace().substitute());
    m.close(item, 0);
    EXPECT_EQ(item.fontName(0).left(item.FontNameLen[0]), "B Yekan");
}

TEST_F(EditorFixture, SizeRepairs)
{
    // The size list runs from 8 to one and a half times the board height: 8..48 for 32 rows and
    // 8..24 for 16. A stored size outside it is replaced by 32, and where 32 is itself outside,
    // the last entry is used.
    struct {
        int H, stored, drawn, storedAfter;
    } cases[] = {
        {32, 8, 8, 8},     // the first entry stays
        {32, 7, 32, 32},   // below the list: 32
        {32, 49, 32, 32},  // N + 1: 32
        {16, 25, 24, 24},  // 32 selects nothing on 8..24: drawn at 24, stored 24
        {32, 0, 32, 32},
    };
    for (const auto& c : cases) {
        LstItem it;
        it.setFontName(0, QStringLiteral("Noto Sans"));
        it.FontNameLen[0] = 9;
        it.FontSize[0] = std::uint8_t(c.stored);
        TextEditorModel m(TextEditorKind::Horizontal, env(64, c.H), last);
        m.open(it, 0);
        EXPECT_EQ(m.drawSize, c.drawn) << c.stored;
        m.close(it, 0);
        EXPECT_EQ(it.FontSize[0], c.storedAfter) << c.stored;
    }
    // A remembered size the byte cannot hold is repaired too.
    last.size = 300;
    LstItem fresh;
    TextEditorModel m(TextEditorKind::Horizontal, env(), last);
    m.open(fresh, 0);
    // Checked without a close, because opening already writes the repaired size into the item. The
    // range has to be tested before the value is narrowed: 300 cut to a byte is 44, which would
    // pass as a valid entry of the 8..48 list.
    EXPECT_EQ(fresh.FontSize[0], 32);
}

TEST_F(EditorFixture, EqualStoredColoursOpenAsAFreshEntry)
{
    // Three equal colours would make the text invisible, so they count as an entry without colours
    // and give way to red on black. Only the case where all three agree is meant: a fresh entry
    // itself has equal back and marge.
    item.ForColor[0] = item.BackColor[0] = item.MargeColor[0] = White;
    TextEditorModel m(TextEditorKind::Horizontal, env(), last);
    m.open(item, 0);
    EXPECT_EQ(m.fore, Red);
    EXPECT_EQ(m.back, Black);
    EXPECT_EQ(m.marge, Black);
}

TEST_F(EditorFixture, TextIsCutToWhatTheRecordKeeps)
{
    TextEditorModel m(TextEditorKind::Horizontal, env(), last);
    m.open(item, 0);
    m.setText(QString(600, QLatin1Char('x')));
    // The cut happens in setText, not on close, so the text being edited never differs from what
    // will be stored. Opening again shows that all 512 characters survive, with none given up for
    // a terminator.
    EXPECT_EQ(m.text.size(), 512);
    m.close(item, 0);
    EXPECT_EQ(item.TxtLen[0], 512);
    TextEditorModel again(TextEditorKind::Horizontal, env(), last);
    again.open(item, 0);
    EXPECT_EQ(again.text, QString(512, QLatin1Char('x')));
}

TEST_F(EditorFixture, ColourLabelsInOneColourMode)
{
    TextEditorModel m(TextEditorKind::Horizontal, env(64, 32, 1), last);
    m.open(item, 0);
    // With colour mode 1 a press switches the label between red and black directly. Lighting marge
    // puts out fore, which opened red, and putting marge out again does not bring fore back.
    m.pressColour(ColourRow::Marge, 0);
    EXPECT_EQ(m.marge, Red);
    EXPECT_EQ(m.fore, Black);
    EXPECT_EQ(m.back, Black);
    m.pressColour(ColourRow::Marge, 0);
    EXPECT_EQ(m.marge, Black);
    EXPECT_EQ(m.fore, Black);
    // A double click toggles twice.
    m.pressColour(ColourRow::Fore, 0);
    m.pressColour(ColourRow::Fore, 0);
    EXPECT_EQ(m.fore, Black);
    EXPECT_FALSE(m.paletteShown[0]);
}

TEST_F(EditorFixture, ColourLabelsWithPalettes)
{
    TextEditorModel m(TextEditorKind::Horizontal, env(64, 32, 3), last);
    m.open(item, 0);
    // In this mode a press with 0 opens the row's palette instead of changing the colour.
    // paletteShown is indexed by row, with Fore at 0 and Back at 1, and at most one of the two is
    // open here.
    m.pressColour(ColourRow::Back, 0);
    EXPECT_TRUE(m.paletteShown[1]);
    m.pressColour(ColourRow::Fore, 0);   // opening another palette hides this one
    EXPECT_TRUE(m.paletteShown[0]);
    EXPECT_FALSE(m.paletteShown[1]);
    m.pressColour(ColourRow::Fore, 6);   // cyan, and the palette closes
    EXPECT_EQ(m.fore, RGB(0, 255, 255));
    EXPECT_FALSE(m.paletteShown[0]);
    EXPECT_EQ(paletteSize(1), 4);
    EXPECT_EQ(paletteSize(3), 8);
}

TEST_F(EditorFixture, DragMovesOneStepPerThreePixelsAndStopsShortOfTheEnds)
{
    TextEditorModel m(TextEditorKind::Horizontal, env(64, 16), last);
    m.open(item, 0);
    m.dragPress(100);
    // Every move is measured from the one before, even when it gave no step. Nine moves of one
    // pixel therefore add up to nothing, while measuring from the press at 100 would give three
    // steps by 109.
    for (int y = 101; y < 110; ++y)
        EXPECT_FALSE(m.dragMove(y));   // each step rounds to 0
    EXPECT_EQ(m.upDown, 0);
    EXPECT_TRUE(m.dragMove(113));      // 4 pixels: one step
    EXPECT_EQ(m.upDown, 1);
    // 42 pixels in one move are 14 steps, from 1 to 15. The next 3 pixels would reach 16, the
    // board height, where the text would have left the board, so that move changes nothing.
    m.dragMove(113 + 3 * 14);         // to 15
    EXPECT_EQ(m.upDown, 15);
    EXPECT_FALSE(m.dragMove(113 + 3 * 15));   // 16 is the end: refused
    EXPECT_EQ(m.upDown, 15);
    m.dragRelease();
    EXPECT_FALSE(m.dragMove(0));
}

TEST_F(EditorFixture, UnchangedEntryKeepsThePictureEditorsPicture)
{
    TextEditorModel m(TextEditorKind::Horizontal, env(), last);
    m.open(item, 0);
    m.setText(QStringLiteral("AB"));
    const Surface first = m.close(item, 0);
    // The copy keeps the size of the stored picture and differs only in its pixels. A solid green
    // surface cannot be mistaken for a fresh render of red text on black.
    Surface painted = first;
    painted.fill(makePixel(0, 255, 0));

    TextEditorModel again(TextEditorKind::Horizontal, env(), last);
    again.open(item, 0);
    // Nothing was changed between open and close, so the picture passed in comes back as it is.
    // Drawing again here would destroy what was painted by hand.
    EXPECT_EQ(again.close(item, 0, painted), painted);

    TextEditorModel edit(TextEditorKind::Horizontal, env(), last);
    edit.open(item, 0);
    edit.setText(QStringLiteral("ABC"));
    EXPECT_NE(edit.close(item, 0, painted), painted);

    // A picture of another board height is drawn again.
    TextEditorModel other(TextEditorKind::Horizontal, env(64, 16), last);
    other.open(item, 0);
    EXPECT_EQ(other.close(item, 0, painted).height(), 16);
}

// --- Centred ---------------------------------------------------------------

TEST_F(EditorFixture, FreshCentredItemFitsOneLetterOverTheBoard)
{
    TextEditorModel m(TextEditorKind::Centred, env(64, 16), last);
    // The centred text lives in entry 1 and the horizontal one in entry 0, so both can be kept in
    // the same item.
    m.open(item, 1);
    EXPECT_TRUE(m.fit);
    m.setText(QStringLiteral("A"));
    const Surface pic = m.render(false);
    ASSERT_EQ(pic.width(), 64);
    ASSERT_EQ(pic.height(), 16);
    // " A " (18 wide) stretched to 64: the glyph (x 7..10) lands at 25..39.
    EXPECT_EQ(pic.pixel(30, 4), Red.toPixel());
    // Column 20 comes from source column 5 (20 x 18 / 64 = 5.6), left of the glyph, so it stays
    // black.
    EXPECT_EQ(pic.pixel(20, 4), 0u);
    m.close(item, 1);
    // The record stores the opposite of fit: 0 means that the text is stretched over the board.
    EXPECT_EQ(item.NoAutoWidth[1], 0);
    EXPECT_EQ(item.TxtLen[1], 1);
    EXPECT_EQ(item.TxtLen[0], 0);   // entry 0 untouched
}

TEST_F(EditorFixture, CentredPlacementWithoutFit)
{
    struct {
        int W, s;
        int left;   // first column of the stretched text
    } cases[] = {
        {64, 0, 23},    // 18 wide: (64 - 18) / 2
        {65, 0, 23},    // odd: the half pixel rounds down
        {10, 0, -4},    // wider than the board: equal parts lost
        {64, 50, 18},   // 27 wide: 18.5 down to 18
    };
    for (const auto& c : cases) {
        LstItem it;
        TextEditorModel m(TextEditorKind::Centred, env(c.W, 12), last);
        m.open(it, 1);
        m.setFit(false);
        m.setDeforme(c.s);
        m.setText(QStringLiteral("A"));
        // A red background makes the whole extent of the text visible, blanks included. Row 11 is
        // used below because it lies under the glyph and beyond the outline, whose black would
        // look like the empty board.
        m.back = RGB(255, 0, 0);
        m.fore = Green;
        const Surface pic = m.render(false);
        const int b = stretchedWidth(18, c.s);
        for (int x = 0; x < c.W; ++x) {
            // On the 10-column board the text spans -4..13, so all ten columns must be lit.
            const bool inside = x >= c.left && x < c.left + b;
            if (!inside)
                ASSERT_EQ(pic.pixel(x, 11), 0u) << "W " << c.W << " x " << x;   // beside the text: black
            else
                ASSERT_NE(pic.pixel(x, 11), 0u) << "W " << c.W << " x " << x;   // the text's red background
        }
    }
}

TEST_F(EditorFixture, CentredRemembersTheTypedSize)
{
    TextEditorModel m(TextEditorKind::Centred, env(64, 32), last);
    m.open(item, 1);
    // chooseSize takes an index into the list, which starts at 8, so 12 selects size 20.
    m.chooseSize(12);
    EXPECT_FALSE(m.typeSize(QStringLiteral("50"), 48));
    EXPECT_EQ(m.drawSize, 20);
    m.close(item, 1);
    // The typed 50 is past the list's end of 48, so the drawing size and the item stay at 20, yet
    // 50 is what the centred editor remembers.
    EXPECT_EQ(last.size, 50);
    EXPECT_EQ(item.FontSize[1], 20);
    TextEditorModel h(TextEditorKind::Horizontal, env(64, 32), last);
    h.open(item, 0);
    h.chooseSize(4);
    h.typeSize(QStringLiteral("x"), 88);
    h.close(item, 0);
    EXPECT_EQ(last.size, 12);   // the horizontal editor remembers the drawing size
}

} // namespace
