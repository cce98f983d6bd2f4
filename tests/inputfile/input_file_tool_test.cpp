// pixora-tool input-file: the editor's load of a GIF, as files a person can look at.
#include "painter/GifBuilder.h"
#include "platform/PictureFile.h"
#include "support/QtPrinters.h"
#include "support/ToolRun.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace px;
using namespace gifbuild;
using px::test::runTool;
using px::test::ToolRun;

namespace {

QString write(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

} // namespace

TEST(InputFileTool, WritesEachTimedFrameAsTheItemShowsItAndTheSheet)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<Rgb> colours{{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    // An 8 x 6 green field; a blue 2 x 2 block with a transparent corner
    // over it for 100 ms, then cleared, then a red pixel for 300 ms.
    const QByteArray gif = header(8, 6, colours) + looping() + control(10, 0, -1) + image(0, 0, 8, 6, solid(8, 6, 2))
        + control(10, 2, 0) + image(2, 2, 2, 2, {3, 3, 3, 0}) + control(30, 0, -1) + image(7, 5, 1, 1, {1})
        + trailer();
    const QString out = dir.filePath(QStringLiteral("out"));
    const ToolRun run = runTool({"input-file", write(dir, "anim.gif", gif), "--board", "16x8", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.lastErrLine().toStdString();
    EXPECT_EQ(run.out, "frames=3 timed=5\n1 1\n2 2\n3 3\n4 3\n5 3\n");

    // Normal fit on 16 x 8: the screen at (4, 1), every colour made red.
    const Pixel red = makePixel(255, 0, 0);
    const struct {
        int frame;
        Point at;
        Pixel colour;
    } pixels[] = {
        {1, {4 + 2, 1 + 2}, red},          {2, {4 + 2, 1 + 2}, red},  // the block, lit as the field
        {2, {4 + 3, 1 + 3}, red},                                      // its transparent corner shows the field
        {3, {4 + 2, 1 + 2}, colors::Black},                            // cleared before frame 3
        {3, {4 + 3, 1 + 3}, colors::Black}, {3, {4 + 4, 1 + 2}, red},
        {5, {4 + 7, 1 + 5}, red},          {5, {0, 0}, colors::Black},  // the board around the screen
    };
    for (const auto& p : pixels) {
        const QString path = QStringLiteral("%1/frame-%2.png").arg(out).arg(p.frame, 5, 10, QLatin1Char('0'));
        const PictureResult frame = loadPicture(path);
        ASSERT_TRUE(frame.ok()) << path.toStdString();
        ASSERT_EQ(frame.surface.width(), 16);
        ASSERT_EQ(frame.surface.height(), 8);
        EXPECT_EQ(frame.surface.pixel(p.at.x, p.at.y), p.colour) << "frame " << p.frame << " at " << p.at.x << ", "
                                                                 << p.at.y;
    }
    const PictureResult sheet = loadPicture(out + "/sheet.png");
    ASSERT_TRUE(sheet.ok());
    EXPECT_EQ(sheet.surface.width(), 5 * 16);
    EXPECT_FALSE(QFile::exists(out + "/frame-00006.png"));

    // Negative, stretched: the cleared pixel lights up.
    const ToolRun neg = runTool({"input-file", write(dir, "anim.gif", gif), "--board", "16x12", "--fit", "1",
                                 "--negative", "--out", dir.filePath(QStringLiteral("neg"))});
    ASSERT_EQ(neg.exitCode, 0);
    const PictureResult third = loadPicture(dir.filePath(QStringLiteral("neg/frame-00003.png")));
    ASSERT_TRUE(third.ok());
    EXPECT_EQ(third.surface.pixel(2 * 2, 2 * 2), red);
    EXPECT_EQ(third.surface.pixel(0, 0), colors::Black);
}

TEST(InputFileTool, RefusesWhatIsNotAGif)
{
    QTemporaryDir dir;
    const ToolRun notGif = runTool({"input-file", write(dir, "x.gif", "\xFF\xD8\xFF\xE0 not a gif"), "--board", "64x32",
                                    "--out", dir.filePath(QStringLiteral("o"))});
    EXPECT_EQ(notGif.exitCode, 2);
    EXPECT_EQ(notGif.lastErrLine(), "This file is not a *.gif file");
    EXPECT_EQ(notGif.err.trimmed().count('\n'), 0);
    EXPECT_EQ(runTool({"input-file", dir.filePath(QStringLiteral("missing.gif")), "--board", "64x32", "--out", "o"}).exitCode, 2);
    EXPECT_EQ(runTool({"input-file", write(dir, "y.gif", "GIF89a"), "--board", "0x32", "--out", "o"}).exitCode, 2);
}
