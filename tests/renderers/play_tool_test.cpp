// pixora-tool play: the frames of one item as the preview and a card run
// play them, one PNG per pass and one line per frame.
#include "model/ItemList.h"
#include "model/MainState.h"
#include "model/ProjectFile.h"
#include "platform/PictureFile.h"

#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace px;
using px::test::runTool;
using px::test::ToolRun;

namespace {

// A 64 x 16 board with a clock item first and a horizontal text (a 16 x 16
// red block) second, moving left at 1.75 pixels a pass.
QString writeProject(const QTemporaryDir& dir)
{
    ItemList list;
    MainState main;
    TabloSettings settings;
    settings.Width = 64;
    settings.Height = 16;
    settings.ColorCount = 1;
    settings.CountPower = 1;
    settings.ShedatNoor = 100;
    addItem(list, main, ItemKind::Clock, settings);
    addItem(list, main, ItemKind::TextH, settings);
    replaceItemPicture(list, 1, Surface(16, 16, makePixel(255, 0, 0)));
    LstItem& text = list.record(1);
    text.HorizantalSpeed = 3;
    text.HorizantalLeftRight = 1;
    text.StartTxt = 0;
    text.KeyHorizantal = 0;
    text.Effectl3D = 0;
    const QString path = dir.filePath("sign.VK3");
    EXPECT_TRUE(Save_Project(list, settings, main, path).isEmpty());
    return path;
}

} // namespace

TEST(PlayTool, WritesEveryFrameAndALinePerFrame)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("frames");
    const ToolRun r = runTool({"play", writeProject(dir), "--item", "2", "--frames", "3", "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.errText().toStdString();
    EXPECT_EQ(r.outText(), QString("frame 1 progress 1.75 ended no\n"
                                   "frame 2 progress 3.5 ended no\n"
                                   "frame 3 progress 5.25 ended no\n"));
    const PictureResult third = loadPicture(QDir(out).filePath("frame-00003.png"));
    ASSERT_TRUE(third.ok());
    ASSERT_EQ(third.surface.width(), 64);
    ASSERT_EQ(third.surface.height(), 16);
    // x = nearest(64 - 5.25) = 59, board column 59 - 16 = 43: the block's
    // left edge, its right part past the board.
    EXPECT_EQ(third.surface.pixel(43, 8), makePixel(255, 0, 0));
    EXPECT_NE(third.surface.pixel(42, 8), makePixel(255, 0, 0));
    EXPECT_FALSE(QDir(out).exists("frame-00004.png"));
}

TEST(PlayTool, PreviewPlaysAnEndedItemAgainWhileACardRunStops)
{
    QTemporaryDir dir;
    const QString project = writeProject(dir);
    // The item ends on the first pass past 1.5 x 64 + 16 = 112: pass 65.
    const ToolRun preview = runTool({"play", project, "--item", "2", "--frames", "70", "--out", dir.filePath("a")});
    ASSERT_EQ(preview.exitCode, 0) << preview.errText().toStdString();
    const QStringList lines = preview.outText().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 70);
    EXPECT_EQ(lines[64], "frame 65 progress -1 ended yes");
    EXPECT_EQ(lines[65], "frame 66 progress 0.75 ended no");

    const ToolRun card =
        runTool({"play", project, "--item", "2", "--frames", "70", "--out", dir.filePath("b"), "--card"});
    ASSERT_EQ(card.exitCode, 0) << card.errText().toStdString();
    EXPECT_EQ(card.outText().split('\n', Qt::SkipEmptyParts).size(), 65);
}

TEST(PlayTool, WrongArgumentsAndItems)
{
    QTemporaryDir dir;
    const QString project = writeProject(dir);
    const QString out = dir.filePath("x");
    const QList<QStringList> cases = {
        {"play", project, "--item", "3", "--frames", "1", "--out", out},
        {"play", project, "--item", "0", "--frames", "1", "--out", out},
        {"play", project, "--item", "1", "--frames", "0", "--out", out},
        {"play", project, "--item", "1", "--frames", "1"},
        {"play", dir.filePath("missing.VK3"), "--item", "1", "--frames", "1", "--out", out},
        {"play", project, "--item", "1", "--frames", "1", "--out", out, "--now", "yesterday"},
    };
    for (const QStringList& args : cases) {
        const ToolRun r = runTool(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(r.lastErrLine().isEmpty());
    }
}
