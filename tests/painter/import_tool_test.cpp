// The gif-split and avi-info subcommands of pixora-tool.
#include "AviBuilder.h"
#include "GifBuilder.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include "support/QtPrinters.h"

#include "support/ToolRun.h"

#include <gtest/gtest.h>

namespace {

using px::test::runTool;
using px::test::ToolRun;

// Puts the bytes into the test's temporary directory and returns the full path for the tool's
// command line. The QFile closes as it leaves scope, so the data is on disk before the tool
// starts; dir must outlive the run.
QString write(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.path() + '/' + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

} // namespace

TEST(ImportTool, GifSplitListsTheFrames)
{
    using namespace gifbuild;
    QTemporaryDir dir;
    const std::vector<Rgb> colours{{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 0}};
    // The second frame covers 3 x 2 pixels at (2, 1). The second output column reads 1 for
    // control(0) and 101 for control(10).
    const QByteArray gif = header(8, 6, colours) + looping() + control(0) + image(0, 0, 8, 6, solid(8, 6, 1))
        + control(10) + image(2, 1, 3, 2, solid(3, 2, 2)) + trailer();
    const ToolRun ok = runTool({"gif-split", write(dir, "anim.gif", gif)});
    EXPECT_EQ(ok.exitCode, 0) << ok.lastErrLine().toStdString();
    EXPECT_EQ(ok.out, "frames=2\n1 1 0 0 8 6\n2 101 2 1 3 2\n");

    const ToolRun refused = runTool({"gif-split", write(dir, "empty.gif", {})});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.lastErrLine(), "This file is not a *.gif file");
}

TEST(ImportTool, AviInfoGivesTheFormatOrTheRefusal)
{
    using namespace avibuild;
    QTemporaryDir dir;
    Video v;
    v.width = 2;
    v.height = 2;
    // Rows are padded to four bytes: 2 pixels x 3 bytes = 6, padded to 8, times 2 rows gives 16
    // bytes a frame.
    v.frames << QByteArray(16, '\x20') << QByteArray(16, '\x40');
    const ToolRun ok = runTool({"avi-info", write(dir, "clip.avi", avi(v))});
    EXPECT_EQ(ok.exitCode, 0) << ok.lastErrLine().toStdString();
    EXPECT_EQ(ok.out, "frames=2\nwidth=2\nheight=2\nbits=24\nduration=66\n");  // 133 ms over 2 frames: the half goes to the even

    // Nothing but the compression code changes, so the refusal cannot come from the size or the
    // frames.
    v.compression = 0x47504A4D;
    const ToolRun refused = runTool({"avi-info", write(dir, "mjpg.avi", avi(v))});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.lastErrLine(), "Unsupported AVI format");
}
