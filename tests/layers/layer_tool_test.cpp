// pixora-tool layer-frames: the layers played over an empty board from the
// shipped pictures, and its refusals.
#include "LayerFixtures.h"

#include "support/ToolRun.h"

#include <QTemporaryDir>

using namespace px;
using namespace px::layertest;
using px::test::runTool;

namespace {

TEST(LayerTool, WritesFramesWithTheLayers)
{
    QTemporaryDir dir;
    const auto r = runTool({"layer-frames", "--board", "128x32", "--background", "1", "--colour", "2", "--foreground",
                            "6", "--animation", "1", "--side", "2", "--frames", "3", "--out", dir.path()});
    ASSERT_EQ(r.exitCode, 0) << r.errText().toStdString();
    EXPECT_TRUE(r.outText().contains("frames=3"));
    EXPECT_TRUE(r.outText().contains("foreground=16x128"));
    for (int f = 0; f < 3; ++f) {
        const PictureResult p = loadPicture(dir.filePath(QStringLiteral("frame_%1.png").arg(f, 3, 10, QLatin1Char('0'))));
        ASSERT_TRUE(p.ok()) << f;
        EXPECT_EQ(p.surface.width(), 128);
        EXPECT_GT(litCount(p.surface), 0);
        // The side strips (32 columns each) are red at both edges and red
        // nowhere between them; the rain is green.
        const auto redIn = [&](int x0, int x1) {
            int n = 0;
            for (int y = 0; y < p.surface.height(); ++y)
                for (int x = x0; x < x1; ++x)
                    n += p.surface.pixel(x, y) == makePixel(255, 0, 0);
            return n;
        };
        EXPECT_GT(redIn(0, 32), 0) << f;
        EXPECT_GT(redIn(96, 128), 0) << f;
        EXPECT_EQ(redIn(32, 96), 0) << f;
        EXPECT_GT(boxOf(p.surface, makePixel(0, 255, 0)).w, 0) << f;
    }
}

// The tool's arguments are its own: "--reverse" reaches the command (the
// application object takes no option from them) and plays the layers the
// other way.
TEST(LayerTool, ReverseRunsTheLayersTheOtherWay)
{
    QTemporaryDir dir;
    const QStringList common = {"layer-frames", "--board", "128x32", "--foreground", "6", "--animation", "1",
                                "--side", "2", "--frames", "3"};
    ASSERT_EQ(runTool(common + QStringList{"--out", dir.filePath("fwd")}).exitCode, 0);
    const auto r = runTool(common + QStringList{"--reverse", "--out", dir.filePath("rev")});
    ASSERT_EQ(r.exitCode, 0) << r.errText().toStdString();
    const PictureResult fwd = loadPicture(dir.filePath("fwd/frame_002.png"));
    const PictureResult rev = loadPicture(dir.filePath("rev/frame_002.png"));
    ASSERT_TRUE(fwd.ok() && rev.ok());
    EXPECT_NE(fwd.surface, rev.surface);
    // Qt's own options are the command's too: unknown to it, so refused.
    for (const char* qtOption : {"-reverse", "-style", "-platform"}) {
        const auto bad = runTool(common + QStringList{qtOption, "x", "--out", dir.filePath("q")});
        EXPECT_EQ(bad.exitCode, 2) << qtOption;
        EXPECT_TRUE(bad.lastErrLine().contains(qtOption)) << bad.errText().toStdString();
    }
}

TEST(LayerTool, RefusesBadValues)
{
    QTemporaryDir dir;
    for (const QStringList& bad : {QStringList{"layer-frames", "--board", "12x8", "--out", dir.path()},
                                   QStringList{"layer-frames", "--background", "59", "--out", dir.path()},
                                   QStringList{"layer-frames", "--speed", "9", "--out", dir.path()},
                                   QStringList{"layer-frames", "--background", "3"},
                                   QStringList{"layer-frames", "--wobble", "1", "--out", dir.path()}}) {
        const auto r = runTool(bad);
        EXPECT_EQ(r.exitCode, 2) << bad.join(' ').toStdString();
        EXPECT_TRUE(r.lastErrLine().startsWith("layer-frames")) << r.errText().toStdString();
    }
}

} // namespace
