// Faces that stand in for a stored face that is not installed: the compact
// line (s points fill round(s x 4 / 3) rows from the offset), Farsi typed on
// boards of 16, 32 and 64 rows, and the Persian forms of the digits.
#include "support/PersianDigitForms.h"
#include "texteditors/TextEditorModel.h"
#include "texteditors/TextPicture.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

using namespace px;
using namespace px::test;

namespace {

// Tall (alef, lam, keheh, gaf) and deep (yeh, reh, noon) letters, joined
// and apart.
const QString FarsiLine = QStringLiteral("گل کالا یار نان ا ل گ ک ی ر ن");
const QString LatinLine = QStringLiteral("Hbdfgjpqy Alley");

QStringList installedFonts()
{
    QStringList f = QFontDatabase::families();
    f.sort(Qt::CaseInsensitive);
    return f;
}

struct Rows {
    int top = -1;
    int bottom = -1;
};

Rows inkRows(const Surface& s)
{
    Rows r;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (pixelRgb(s.pixel(x, y)) != 0) {
                if (r.top < 0)
                    r.top = y;
                r.bottom = y;
                break;
            }
    return r;
}

TEST(SubstituteFace, ThePersianFaceIsInstalled)
{
    EXPECT_EQ(substituteFace(LineFit::CompactArabic, installedFonts()), "FreeFarsi")
        << "scripts/setup-deps.sh installs fonts-freefarsi";
}

// Every installed substitute, regular and bold, at every size of a 32-row
// board's list: the ink of the tall and deep letters fills the band of
// round(s x 4 / 3) rows below the offset, give or take a row.
TEST(SubstituteFace, InkFillsTheCompactBand)
{
    const QStringList installed = installedFonts();
    const TextDrawer& d = defaultTextDrawer();
    for (const LineFit script : {LineFit::CompactArabic, LineFit::CompactLatin}) {
        const QString& line = script == LineFit::CompactArabic ? FarsiLine : LatinLine;
        int faces = 0;
        for (const QString& family : substituteFaces(script)) {
            if (!installed.contains(family))
                continue;
            ++faces;
            for (const bool bold : {false, true})
                for (int size = 8; size <= 48; ++size) {
                    SCOPED_TRACE(testing::Message() << family.toStdString() << (bold ? " bold " : " ") << size);
                    FontSpec f;
                    f.family = family;
                    f.pointSize = size;
                    f.bold = bold;
                    f.line = script;
                    const int band = compactLineHeight(size);
                    EXPECT_EQ(d.measure(line, f).height, band);
                    constexpr int Offset = 6;
                    Surface s(d.measure(line, f).width + 20, band + 2 * Offset, 0);
                    d.draw(s, 4, Offset, line, f, makePixel(255, 0, 0));
                    const Rows r = inkRows(s);
                    EXPECT_GE(r.top, Offset - 1);
                    EXPECT_LE(r.top, Offset + 1);
                    EXPECT_LE(r.bottom, Offset + band);
                    EXPECT_GE(r.bottom, Offset + band - 2);
                }
        }
        EXPECT_GT(faces, 0);
    }
    EXPECT_EQ(compactLineHeight(12), 16);
    EXPECT_EQ(compactLineHeight(24), 32);
    EXPECT_EQ(compactLineHeight(29.25), 39);
    EXPECT_EQ(compactLineHeight(8.6), 11);   // 11.47
}

// A board H rows high, Farsi in a face that is not installed at size s with
// the offset 0: the picture shows the whole line. The same text drawn 10
// rows lower on a board 20 rows taller keeps its ink inside the H rows
// below the offset, and the board's picture is exactly those rows.
TEST(SubstituteFace, FarsiLineIsWholeOnTheBoard)
{
    struct {
        int H;
        int size;   // 0: the start-up size of a fresh item
    } cases[] = {{16, 0}, {16, 8}, {16, 12},  {32, 0},  {32, 8},  {32, 12}, {32, 20},
                 {32, 24}, {64, 0}, {64, 12}, {64, 24}, {64, 36}, {64, 48}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.H << " rows, size " << c.size);
        const auto picture = [&](int H, int upDown, int size) {
            LastTextFont last;   // the start-up face, not installed here
            TextEditorEnv env;
            env.H = H;
            env.fonts = installedFonts();
            TextEditorModel m(TextEditorKind::Horizontal, env, last);
            LstItem item;
            m.open(item, 0);
            if (size > 0)
                m.chooseSize(size - 8);
            m.setRightToLeft(true);
            m.setText(FarsiLine);
            m.setUpDown(upDown);
            EXPECT_TRUE(m.drawFace().substitute());
            return std::pair{int(m.drawSize), m.textPicture(false)};
        };
        const auto [size, board] = picture(c.H, 0, c.size);
        if (c.size == 0)
            EXPECT_EQ(size, std::min(29, c.H * 3 / 4));   // 12, 24, 29
        const Surface tall = picture(c.H + 20, 10, size).second;
        const Rows r = inkRows(tall);
        EXPECT_GE(r.top, 10);
        EXPECT_LT(r.bottom, 10 + c.H);
        ASSERT_EQ(board.width(), tall.width());
        Surface rows(board.width(), c.H, 0);
        bitBlt(rows, 0, 0, board.width(), c.H, tall, 0, 10);
        EXPECT_TRUE(rows == board);
    }
}

// Text pictures of Farsi digits in the Persian face show the Persian six
// and seven; the Arabic-Indic digits four to six keep their Arabic forms.
TEST(SubstituteFace, PersianDigitForms)
{
    const DrawingFace face = drawingFace(QStringLiteral("B Yekan"), QStringLiteral("۶"), installedFonts());
    const auto draw = [&](QChar c) {
        FontSpec f;
        f.family = face.family;
        f.line = face.line;
        f.pointSize = 24;
        Surface s(60, 48, 0);
        defaultTextDrawer().draw(s, 8, 8, QString(c), f, makePixel(255, 0, 0));
        return s;
    };
    EXPECT_EQ(formMismatch(draw(QChar(0x06F6)), PersianSix), "");
    EXPECT_EQ(formMismatch(draw(QChar(0x06F7)), PersianSeven), "");
    for (int d = 4; d <= 6; ++d)
        EXPECT_FALSE(draw(QChar(0x0660 + d)) == draw(QChar(0x06F0 + d))) << d;
}

} // namespace
