// pixora-tool border-frames: the border layer as the tool runs it.
#include "platform/PictureFile.h"
#include "support/ToolRun.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace px;
using px::test::runTool;

TEST(BorderTool, ClassicAndGraphicFramesAndBadInput)
{
    QTemporaryDir out;
    // Each successful run writes to a subfolder of its own, so the file count checked for the
    // second run cannot include frames of the first.
    auto r = runTool({"border-frames", "--board", "128x32", "--tile", "15", "--round", "50", "--motion", "1",
                      "--frames", "3", "--out", out.path() + "/c"});
    ASSERT_EQ(r.exitCode, 0) << r.errText().toStdString();
    const PictureResult f = loadPicture(out.path() + "/c/frame_002.png");
    // Fatal, because the width and pixel checks below make sense only for a picture that was
    // really loaded.
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f.surface.width(), 128);
    int lit = 0;
    for (int x = 0; x < 128; ++x)
        lit += f.surface.pixel(x, 0) == makePixel(255, 0, 0);
    EXPECT_GT(lit, 10);

    r = runTool({"border-frames", "--board", "128x64", "--design", "4", "--frames", "2", "--out", out.path() + "/g"});
    ASSERT_EQ(r.exitCode, 0) << r.errText().toStdString();
    EXPECT_EQ(QDir(out.path() + "/g").entryList(QDir::Files).size(), 2);

    // Each list has to end with exit code 2. In order: neither a tile nor a design, a tile number
    // out of range, a tile and a design together, a board size that is not accepted, and two
    // options that Qt applications otherwise take for themselves, -reverse and -style.
    for (const QStringList& bad : {QStringList{"border-frames", "--board", "128x32", "--out", out.path()},
                                   QStringList{"border-frames", "--tile", "300", "--out", out.path()},
                                   QStringList{"border-frames", "--tile", "2", "--design", "3", "--out", out.path()},
                                   QStringList{"border-frames", "--board", "9x9", "--tile", "2", "--out", out.path()},
                                   // The border has no reverse: refused, not taken by Qt and ignored.
                                   QStringList{"border-frames", "--tile", "2", "--reverse", "--out", out.path()},
                                   QStringList{"border-frames", "--tile", "2", "-style", "x", "--out", out.path()}})
        EXPECT_EQ(runTool(bad).exitCode, 2) << bad.join(' ').toStdString();
}
