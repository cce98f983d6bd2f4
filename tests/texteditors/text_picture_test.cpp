// Text to LED picture: the colour passes, stretch, threshold, caption
// colours, the preview grid, and the real rasterizer on Farsi text.
#include "texteditors/FakeDrawer.h"
#include "texteditors/TextEditorModel.h"
#include "texteditors/TextPicture.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

#include <set>

using namespace px;
using px::test::FakeDrawer;

namespace {

constexpr ColorRef Red = RGB(255, 0, 0);
constexpr ColorRef Green = RGB(0, 255, 0);
constexpr ColorRef Blue = RGB(0, 0, 255);
constexpr ColorRef Yellow = RGB(255, 255, 0);
constexpr ColorRef Cyan = RGB(0, 255, 255);
constexpr ColorRef White = RGB(255, 255, 255);
constexpr ColorRef Black = RGB(0, 0, 0);

// " A " with the fake: the glyph covers x 7..10, rows 2..7 (offset 0).
constexpr int GlyphX = 8, GlyphY = 4;     // inside the glyph
constexpr int RingX = 5, RingY = 4;       // two pixels left of it: outline only
constexpr int BackX = 0, BackY = 11;      // beyond the outline's reach

// The first three colours and the render flag are the input; the last three are the pixels
// expected inside the glyph, in the outline and in the open background.
struct ColourCase {
    const char* name;
    ColorRef fore, back, marge;
    bool finalRender;
    ColorRef glyph, ring, background;
};

class ColourRules : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourRules, GlyphOutlineAndBackground)
{
    const ColourCase& c = GetParam();
    FakeDrawer fake;
    TextLineStyle st;
    st.text = QStringLiteral("A");
    st.colours = {c.fore, c.back, c.marge};
    st.finalRender = c.finalRender;
    Surface pic = renderTextLine(fake, st, 12);
    // 18 columns are three characters of 6, because a blank is added on both sides of the letter.
    // The sample points rely on that leading blank.
    ASSERT_EQ(pic.width(), 18);
    ASSERT_EQ(pic.height(), 12);
    EXPECT_EQ(pic.pixel(GlyphX, GlyphY), c.glyph.toPixel()) << c.name;
    EXPECT_EQ(pic.pixel(RingX, RingY), c.ring.toPixel()) << c.name;
    EXPECT_EQ(pic.pixel(BackX, BackY), c.background.toPixel()) << c.name;
}

// The two cases with a red outline and green text differ only in the render flag and expect the
// same pixels: closing may use other passes than editing, but must not change the colours seen.
// The generated names use the index because gtest allows no spaces in them; the readable name
// appears in the failure message instead.
INSTANTIATE_TEST_SUITE_P(
    Table, ColourRules,
    ::testing::Values(
        ColourCase{"fresh item while editing", Red, Black, Black, false, Red, Black, Black},
        ColourCase{"black contour on red background", Green, Red, Black, true, Green, Black, Red},
        ColourCase{"red outline, green text, closing", Green, Black, Red, true, Green, Red, Black},
        ColourCase{"red outline, green text, editing", Green, Black, Red, false, Green, Red, Black},
        ColourCase{"yellow text drawn red and recoloured", Yellow, Black, Black, true, Yellow, Black, Black},
        ColourCase{"blue outline recoloured, white text", White, Black, Blue, true, White, Blue, Black},
        ColourCase{"cyan outline while editing", Green, Black, Cyan, false, Green, Cyan, Black},
        ColourCase{"no contour on black", Blue, Black, Black, true, Blue, Black, Black}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(TextPicture, ClosingRenderRecoloursRedOnBlackAndStaysTwoColoured)
{
    // Yellow text without outline on black: drawn red, mapped to yellow; the
    // finished picture is only yellow and black.
    const PassColours pc = passColours({Yellow, Black, Black}, true);
    // The finished text is first drawn in red because ChangTextColor reads only the red channel.
    // The black outline on a black background needs no such pass.
    EXPECT_EQ(pc.fill, Red.toPixel());
    EXPECT_TRUE(pc.recolourFill);
    EXPECT_FALSE(pc.recolourOutline);
    const PassColours editing = passColours({Yellow, Black, Black}, false);
    // While editing, the text is drawn in its own colour directly, so there is nothing to map
    // afterwards.
    EXPECT_EQ(editing.fill, Yellow.toPixel());
    EXPECT_FALSE(editing.recolourFill);
}

TEST(TextPicture, ChangTextColorTakesEveryChannelFromRed)
{
    Surface s(2, 1);
    s.setPixel(0, 0, makePixel(200, 17, 99));
    s.setPixel(1, 0, makePixel(0, 255, 255));
    ChangTextColor(s, Yellow);
    // Yellow has red and green, so both take the source's red value of 200, while the source's own
    // 17 and 99 are dropped. A pixel without red turns black, whatever its other channels hold.
    EXPECT_EQ(s.pixel(0, 0), makePixel(200, 200, 0));
    EXPECT_EQ(s.pixel(1, 0), makePixel(0, 0, 0));
    Surface b(1, 1, makePixel(128, 0, 0));
    ChangTextColor(b, Blue);
    // The strength carries over: 128 in red becomes 128 in blue and is not raised to full. Making
    // the pixel fully lit or dark is left to the threshold.
    EXPECT_EQ(b.pixel(0, 0), makePixel(0, 0, 128));
}

TEST(TextPicture, StretchThresholdAndCaptionColours)
{
    // The second number is a percentage added to the width, and exact halves go to the even
    // number: 10 at 5 is 10.5 and gives 10, while 30 at 5 is 31.5 and gives 32. Plain rounding up
    // would fail the first of these.
    struct {
        int w, s, expected;
    } stretches[] = {{77, 0, 77}, {101, 25, 126}, {120, 33, 160}, {100, -50, 50}, {10, 5, 10}, {30, 5, 32}};
    for (const auto& c : stretches)
        EXPECT_EQ(stretchedWidth(c.w, c.s), c.expected) << c.w << " " << c.s;

    Surface s(1, 1, makePixel(127, 128, 255));
    // Each channel is judged on its own, and the limit itself counts as lit: 127 goes to 0, 128 to
    // 255.
    PicThreshold(s, 128);
    EXPECT_EQ(s.pixel(0, 0), makePixel(0, 255, 255));

    EXPECT_EQ(InvertColor(Black), White);
    EXPECT_EQ(InvertColor(White), Black);
    EXPECT_EQ(InvertColor(Red), Cyan);
}

TEST(TextPicture, EmptyTextIsTwoBlanksWideInTheBackground)
{
    FakeDrawer fake;
    TextLineStyle st;
    st.colours = {Red, Green, Black};
    const Surface pic = renderTextLine(fake, st, 16);
    // The blanks on both sides are added even to an empty text, so the picture never has zero
    // width and shows the back colour throughout.
    EXPECT_EQ(pic.width(), 2 * FakeDrawer::CharW);
    EXPECT_EQ(pic.height(), 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < pic.width(); ++x)
            ASSERT_EQ(pic.pixel(x, y), Green.toPixel());
}

TEST(TextPicture, OffsetMovesTheTextAndEdgesCut)
{
    FakeDrawer fake;
    TextLineStyle st;
    st.text = QStringLiteral("A");
    // The glyph moves from rows 2..7 to 7..12. The picture ends at row 11, so its last row is cut
    // off rather than making the picture taller.
    st.upDown = 5;
    const Surface pic = renderTextLine(fake, st, 12);
    EXPECT_EQ(pic.pixel(GlyphX, 2 + 5), Red.toPixel());
    EXPECT_EQ(pic.pixel(GlyphX, 2), Black.toPixel());
    st.upDown = -12;   // wholly above the picture
    const Surface gone = renderTextLine(fake, st, 12);
    for (int x = 0; x < gone.width(); ++x)
        for (int y = 0; y < 12; ++y)
            ASSERT_EQ(gone.pixel(x, y), Black.toPixel());
}

TEST(TextPicture, FinishRoundsToEightAndThresholds)
{
    // Both sides are rounded up, not to the nearest multiple: 9 rows become 16 although 8 is
    // closer. The added area is black, and the threshold turns 200 into 255 and 100 into 0.
    Surface s(13, 9, makePixel(200, 100, 0));
    const Surface f = finishPicture(s);
    EXPECT_EQ(f.width(), 16);
    EXPECT_EQ(f.height(), 16);
    EXPECT_EQ(f.pixel(0, 0), makePixel(255, 0, 0));
    EXPECT_EQ(f.pixel(15, 15), makePixel(0, 0, 0));
}

TEST(TextPicture, PreviewZoomAndGrid)
{
    // The zoom is the largest that still fits the frame: 96 x 3 = 288 fits in 290 and 97 x 3 = 291
    // does not, while 145 x 2 = 290 fits exactly. A picture larger than the frame still gets 1,
    // never 0.
    struct {
        int side, frame, zoom;
    } zooms[] = {{96, 290, 3}, {97, 290, 2}, {112, 290, 2}, {128, 290, 2}, {145, 290, 2}, {146, 290, 1},
                 {278, 836, 3}, {279, 836, 2}, {418, 836, 2}, {419, 836, 1}, {5000, 290, 1}};
    for (const auto& z : zooms)
        EXPECT_EQ(previewZoom(z.side, z.frame), z.zoom) << z.side;

    Surface pic(2, 2, makePixel(255, 0, 0));
    // Each pixel becomes a 3 x 3 block whose first row and column are black grid, which leaves 2 x
    // 2 of its colour.
    const Surface p = zoomPreview(pic, 3);
    ASSERT_EQ(p.width(), 6);
    ASSERT_EQ(p.height(), 6);
    EXPECT_EQ(p.pixel(0, 1), 0u);       // grid column 0
    EXPECT_EQ(p.pixel(1, 0), 0u);       // grid row 0
    EXPECT_EQ(p.pixel(3, 4), 0u);       // grid column 3
    EXPECT_EQ(p.pixel(1, 1), makePixel(255, 0, 0));
    EXPECT_EQ(p.pixel(5, 5), makePixel(255, 0, 0));
    // At zoom 1 the grid has to be left out, since it would cover every pixel.
    const Surface one = zoomPreview(pic, 1);
    EXPECT_EQ(one, pic);
}

TEST(TextPicture, SizeListStopsAtOneAndAHalfBoardsAndAByte)
{
    EXPECT_EQ(fontSizeList(16).front(), "8");
    EXPECT_EQ(fontSizeList(16).back(), "24");
    EXPECT_EQ(fontSizeList(32).back(), "48");
    EXPECT_EQ(fontSizeList(17).back(), "26");   // 25.5 to the even 26
    // One and a half boards would be 1500, but the item stores the size in a byte, so the list
    // ends at 255. For 4 rows the limit is 6, below the first entry of 8, and callers must cope
    // with an empty list.
    EXPECT_EQ(fontSizeList(1000).back(), "255");
    EXPECT_TRUE(fontSizeList(4).isEmpty());
}

TEST(TextPicture, FaceNotInstalledDrawsWithTheSubstituteForTheScript)
{
    const QStringList all = {QStringLiteral("DejaVu Sans"), QStringLiteral("FreeFarsi"),
                             QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Noto Sans Arabic")};
    const QStringList noPersian = {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Naskh Arabic"),
                                   QStringLiteral("Noto Sans Arabic")};
    struct {
        const char* face;
        const char* text;
        // A reference, so the two lists above must outlive the table. The empty list in the last
        // case is a temporary whose life the brace initialization extends to that of the array.
        const QStringList& installed;
        const char* family;
        LineFit line;
    } cases[] = {
        {"dejavu sans", "x", all, "DejaVu Sans", LineFit::Natural},          // installed: itself, own line
        {"Noto Naskh Arabic", "سلام", all, "Noto Naskh Arabic", LineFit::Natural},
        {"B Yekan", "سلام", all, "FreeFarsi", LineFit::CompactArabic},        // the Persian face
        {"B Yekan", "۱۴۰۳", all, "FreeFarsi", LineFit::CompactArabic},        // digits alone are Farsi too
        {"B Yekan", "سلام", noPersian, "Noto Sans Arabic", LineFit::CompactArabic},
        {"B Yekan", "Hello", all, "DejaVu Sans", LineFit::CompactLatin},
        {"B Yekan", "", all, "DejaVu Sans", LineFit::CompactLatin},
        {"B Yekan", "سلام", {}, "B Yekan", LineFit::CompactArabic},            // nothing to stand in
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " / " + c.text);
        const DrawingFace d = drawingFace(QString::fromUtf8(c.face), QString::fromUtf8(c.text), c.installed);
        // An installed face is found without regard to case and returned in the list's spelling,
        // as "dejavu sans" shows.
        EXPECT_EQ(d.family, QString::fromUtf8(c.family));
        EXPECT_EQ(d.line, c.line);
        EXPECT_EQ(d.substitute(), c.line != LineFit::Natural);
    }
}

// --- The real rasterizer -------------------------------------------------------

QStringList installedFonts()
{
    QStringList f = QFontDatabase::families();
    f.sort(Qt::CaseInsensitive);
    return f;
}

FontSpec arabicFont(int size)
{
    // Asking for a face that is not installed goes through the same substitution as the editor, so
    // these tests work with whichever Arabic face the machine has. The single letter only selects
    // the script.
    const DrawingFace d = drawingFace(QStringLiteral("B Yekan"), QStringLiteral("س"), installedFonts());
    FontSpec f;
    f.family = d.family;
    f.line = d.line;
    f.pointSize = size;
    return f;
}

TEST(QtRasterizer, FarsiJoinsNarrowerThanItsLettersApart)
{
    const TextDrawer& d = defaultTextDrawer();
    const FontSpec f = arabicFont(20);
    const QString word = QStringLiteral("سلام");
    int apart = 0;
    for (const QChar c : word)
        apart += d.measure(QString(c), f, TextDirection::RightToLeft).width;
    const int joined = d.measure(word, f, TextDirection::RightToLeft).width;
    // Without this check a width of 0, where nothing was measured, would pass the comparison
    // below.
    EXPECT_GT(joined, 0);
    EXPECT_LT(joined, apart);
}

TEST(QtRasterizer, ReadingOrderChangesTheRunOrder)
{
    TextLineStyle st;
    // Two scripts are needed: the base direction swaps the places of the Latin and the Arabic run
    // but keeps the total width, so equal widths with different pixels show that only the order
    // changed.
    st.text = QStringLiteral("ABC سلام");
    st.font = arabicFont(16);
    st.rightToLeft = false;
    const Surface ltr = renderTextLine(defaultTextDrawer(), st, 32);
    st.rightToLeft = true;
    const Surface rtl = renderTextLine(defaultTextDrawer(), st, 32);
    ASSERT_EQ(ltr.width(), rtl.width());
    EXPECT_FALSE(ltr == rtl);
}

TEST(QtRasterizer, FinishedFarsiPictureHasOnlyTwoColours)
{
    LastTextFont last;
    TextEditorEnv env;
    env.H = 32;
    env.fonts = installedFonts();
    TextEditorModel m(TextEditorKind::Horizontal, env, last);
    LstItem item;
    m.open(item, 0);
    m.chooseSize(12);   // 20 pt
    m.setText(QStringLiteral("سلام دنیا"));
    m.setRightToLeft(true);
    m.fore = Yellow;
    const Surface pic = m.close(item, 0);
    EXPECT_EQ(pic.height(), 32);
    EXPECT_EQ(pic.width() % 8, 0);
    std::set<Pixel> colours;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            colours.insert(pic.pixel(x, y));
    // Smoothed edges would add darker yellows to the set. The exact match shows that closing
    // leaves each pixel either fully lit or black.
    EXPECT_EQ(colours, (std::set<Pixel>{0u, Yellow.toPixel()}));
}

// The start-up face is not installed here: a first entry starts at the
// largest size whose compact line fits the board, so the first word typed
// shows whole; a font an editor has closed with, or an installed face, keeps
// its size.
TEST(QtRasterizer, FirstEntryWithTheStartUpFontFitsTheBoard)
{
    const QStringList fonts = installedFonts();
    // The sizes below hold only for a substitute's compact line, so the test stops here on a
    // machine that has the start-up face.
    ASSERT_FALSE(fonts.contains(QStringLiteral("B Yekan"), Qt::CaseInsensitive));
    const TextDrawer& d = defaultTextDrawer();
    // The compact line of size s takes round(s x 4 / 3) rows. On 38 rows, 29 would need 39, so 28
    // is chosen; on 39 the start-up size of 29.25 fits exactly, and 64 rows do not enlarge it. On
    // 8 rows the result stays at 8, the smallest size in the list, although its line needs 11.
    struct {
        int H;
        double size;
    } cases[] = {{16, 12}, {20, 15}, {32, 24}, {38, 28}, {39, 29.25}, {64, 29.25}, {8, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.H);
        EXPECT_EQ(startSizeFor(LastTextFont{}, fonts, d, c.H), c.size);
    }
    LastTextFont remembered;
    // The face is still the missing start-up one. The flag alone keeps the size from being reduced
    // to fit.
    remembered.remembered = true;
    EXPECT_EQ(startSizeFor(remembered, fonts, d, 32), remembered.size);
    LastTextFont installed;
    installed.face = QStringLiteral("DejaVu Sans");
    EXPECT_EQ(startSizeFor(installed, fonts, d, 32), installed.size);

    // Through the editor: Farsi typed into a first entry lights rows in the
    // upper half of a 32-row board, and closing remembers the font.
    LastTextFont start;
    TextEditorEnv env;
    env.H = 32;
    env.fonts = fonts;
    TextEditorModel m(TextEditorKind::Horizontal, env, start);
    LstItem item;
    m.open(item, 0);
    // Opening has already stored the fitted size, before any text is typed.
    EXPECT_EQ(item.FontSize[0], 24);
    m.setText(QStringLiteral("سلام دنیا"));
    m.setRightToLeft(true);
    const Surface pic = m.close(item, 0);
    int litTop = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < pic.width(); ++x)
            litTop += pic.pixel(x, y) != 0;
    EXPECT_GT(litTop, 20);
    EXPECT_TRUE(start.remembered);
}

} // namespace
