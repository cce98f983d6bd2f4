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
        // The side strips are red at both edges; the rain is green.
        EXPECT_GT(boxOf(p.surface, makePixel(0, 255, 0)).w, 0) << f;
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
