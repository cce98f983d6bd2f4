// pixora-tool text-picture: the picture closing the editor stores, and a
// one-line refusal of bad arguments.
#include "platform/PictureFile.h"
#include "support/ToolRun.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

using px::test::runTool;

namespace {

TEST(TextPictureTool, WritesTheItemPictureOfAFarsiText)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("fa.png"));
    // The text is passed with its options to the tool itself, so parsing, drawing and saving are
    // all covered. Colour 3 is expected as yellow below.
    const auto r = runTool({QStringLiteral("text-picture"), QStringLiteral("سلام دنیا"), QStringLiteral("--rtl"), QStringLiteral("--size"),
                            QStringLiteral("16"), QStringLiteral("--color"), QStringLiteral("3"),
                            QStringLiteral("--height"), QStringLiteral("24"), QStringLiteral("--out"), out});
    ASSERT_EQ(r.exitCode, 0) << r.errText().toStdString();
    // PNG keeps pixels exactly, so the file read back can be checked for its precise colours. A
    // lossy format would add shades and break the comparison of the set.
    const px::PictureResult pic = px::loadPicture(out);
    ASSERT_TRUE(pic.ok());
    EXPECT_EQ(pic.surface.height(), 24);
    EXPECT_EQ(pic.surface.width() % 8, 0);
    std::set<px::Pixel> colours;
    for (int y = 0; y < pic.surface.height(); ++y)
        for (int x = 0; x < pic.surface.width(); ++x)
            colours.insert(pic.surface.pixel(x, y));
    EXPECT_EQ(colours, (std::set<px::Pixel>{0u, px::makePixel(255, 255, 0)}));
}

// The rows that hold a lit pixel: from the first to the last.
int litRows(const px::Surface& s)
{
    // -1 stands for no lit row yet, since row 0 is a valid first row.
    int first = -1, last = -1;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) != 0) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    // Unlit rows between the first and the last are counted too: ink in rows 4 and 9 gives 6. A
    // black picture gives 0.
    return first < 0 ? 0 : last - first + 1;
}

// A size asked for holds whatever face draws (here the start-up face, which
// is not installed): the text grows with it.
TEST(TextPictureTool, AnExplicitSizeAlwaysHolds)
{
    QTemporaryDir dir;
    // Starting from 0 makes the first size prove that something was drawn. Each later size must be
    // strictly taller, so a size quietly reduced to fit the board would show up as an equal
    // height.
    int before = 0;
    for (const char* size : {"12", "16", "20", "24"}) {
        const QString out = dir.filePath(QStringLiteral("s%1.png").arg(QLatin1String(size)));
        const auto r = runTool({QStringLiteral("text-picture"), QStringLiteral("HI"), QStringLiteral("--size"),
                                QLatin1String(size), QStringLiteral("--out"), out});
        ASSERT_EQ(r.exitCode, 0) << r.errText().toStdString();
        const px::PictureResult pic = px::loadPicture(out);
        ASSERT_TRUE(pic.ok());
        const int rows = litRows(pic.surface);
        EXPECT_GT(rows, before) << size;
        before = rows;
    }
}

// Arguments that look like Qt's own options are the command's: "-reverse"
// is the text to draw.
TEST(TextPictureTool, QtLikeArgumentsAreTheCommands)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("q.png"));
    // Qt's application object takes options it knows, "-reverse" among them, out of the argument
    // list it is given. The command has to read its arguments before that, or the text would be
    // lost.
    const auto r = runTool({QStringLiteral("text-picture"), QStringLiteral("-reverse"), QStringLiteral("--out"), out});
    ASSERT_EQ(r.exitCode, 0) << r.errText().toStdString();
    const px::PictureResult pic = px::loadPicture(out);
    ASSERT_TRUE(pic.ok());
    EXPECT_GT(pic.surface.width(), 32);
}

TEST(TextPictureTool, BadArgumentsExitTwoWithOneLine)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("x.png"));
    // Each entry has one thing wrong, apart from the empty one: no output, a second text, a value
    // out of range, an unknown option, or a text of 600 characters where the record keeps 512.
    const QList<QStringList> bad = {
        {},
        {QStringLiteral("text")},
        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("--out"), out},
        {QStringLiteral("a"), QStringLiteral("--color"), QStringLiteral("9"), QStringLiteral("--out"), out},
        {QStringLiteral("a"), QStringLiteral("--stretch"), QStringLiteral("60"), QStringLiteral("--out"), out},
        {QStringLiteral("a"), QStringLiteral("--size"), QStringLiteral("60"), QStringLiteral("--out"), out},
        {QStringLiteral("a"), QStringLiteral("--height"), QStringLiteral("0"), QStringLiteral("--out"), out},
        {QStringLiteral("a"), QStringLiteral("--wobble"), QStringLiteral("--out"), out},
        {QString(600, QLatin1Char('x')), QStringLiteral("--out"), out},
    };
    for (const QStringList& args : bad) {
        const auto r = runTool(QStringList{QStringLiteral("text-picture")} + args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').left(40).toStdString();
        // Trimming removes the newline that ends the message, so any that is left would mean a
        // second line.
        EXPECT_EQ(r.err.trimmed().count('\n'), 0) << r.errText().toStdString();
    }
    // The bad calls that name an output share this path, so one check after the loop shows that
    // none of them left a picture behind.
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
