// pixora-tool paint and logo: the editor's operations on files, and their
// refusals of bad input.
#include "platform/PictureFile.h"
#include "support/ToolRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace px;
using px::test::runTool;

// Draws a shape and copies it within one run, then feeds the tool faulty commands.
TEST(PaintTool, DrawsSelectsPastesAndWritesTheView)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString in = dir.filePath(QStringLiteral("in.png")), out = dir.filePath(QStringLiteral("out.png"));
    const QString view = dir.filePath(QStringLiteral("view.png"));
    ASSERT_TRUE(savePicture(Surface(32, 16), in, "PNG").isEmpty());
    // The words after the options run in order on one picture: tool 4 draws from (1, 1), the tool
    // 5 drag marks the area that copy takes, and nudge moves what paste has put down.
    const auto r = runTool({QStringLiteral("paint"), in, out, QStringLiteral("--colors"), QStringLiteral("1"),
                            QStringLiteral("tool=4"), QStringLiteral("drag=1,1,6,6"), QStringLiteral("tool=5"),
                            QStringLiteral("drag=0,0,8,8"), QStringLiteral("copy"), QStringLiteral("paste"),
                            QStringLiteral("nudge=10,0"), QStringLiteral("view=") + view});
    ASSERT_EQ(r.exitCode, 0) << r.errText().toStdString();
    const PictureResult s = loadPicture(out);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.surface.pixel(1, 1), makePixel(255, 0, 0));
    // The copy lands centred (12, 4) and is nudged 10 to the right.
    EXPECT_EQ(s.surface.pixel(23, 5), makePixel(255, 0, 0));
    const PictureResult v = loadPicture(view);
    ASSERT_TRUE(v.ok());
    // The view is enlarged 5 times, so 32 pixels become 160, and (0, 3) lies on the grid line at
    // the left edge of the first block.
    EXPECT_EQ(v.surface.width(), 32 * 5);
    EXPECT_EQ(v.surface.pixel(0, 3), makePixel(50, 50, 50));

    // Each command has a single flaw: a tool number out of range, two drag numbers in place of
    // four, an unknown word, and a missing input file.
    for (const QStringList& bad : {QStringList{QStringLiteral("paint"), in, out, QStringLiteral("tool=12")},
                                   QStringList{QStringLiteral("paint"), in, out, QStringLiteral("drag=1,2")},
                                   QStringList{QStringLiteral("paint"), in, out, QStringLiteral("wobble")},
                                   QStringList{QStringLiteral("paint"), dir.filePath(QStringLiteral("no.png")), out}})
        EXPECT_EQ(runTool(bad).exitCode, 2) << bad.join(' ').toStdString();
}

TEST(PaintTool, LogoCropsAndPlaces)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Surface logo(1000, 500, makePixel(255, 255, 255));
    // The colour edge at x = 500 falls at 300 in the 600 wide preview. A crop from 100 to 400 thus
    // holds 200 orange columns and 100 white ones.
    logo.fillRect(0, 0, 500, 500, makePixel(200, 100, 40));
    const QString in = dir.filePath(QStringLiteral("logo.png")), out = dir.filePath(QStringLiteral("placed.png"));
    ASSERT_TRUE(savePicture(logo, in, "PNG").isEmpty());
    const auto r = runTool({QStringLiteral("logo"), in, QStringLiteral("128"), QStringLiteral("32"), out,
                            QStringLiteral("--colors"), QStringLiteral("1"), QStringLiteral("--crop"),
                            QStringLiteral("100,0,400,100"), QStringLiteral("--fit"), QStringLiteral("3")});
    ASSERT_EQ(r.exitCode, 0) << r.errText().toStdString();
    EXPECT_TRUE(r.outText().contains(QStringLiteral("preview=600x300")));
    EXPECT_TRUE(r.outText().contains(QStringLiteral("crop=300x100")));
    // 128 / 300 is 42.7 percent, rounded to 43. Using it both ways keeps the shape: 300x100
    // becomes 129x43, enough to cover the board.
    EXPECT_TRUE(r.outText().contains(QStringLiteral("size=43,43")));
    const PictureResult s = loadPicture(out);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.surface.width(), 128);
    // On a one-colour board the orange's red of 200 drops to the dimmer step 64, while white gives
    // full red.
    EXPECT_EQ(s.surface.pixel(10, 10), makePixel(64, 0, 0));
    EXPECT_EQ(s.surface.pixel(120, 10), makePixel(255, 0, 0));

    EXPECT_EQ(runTool({QStringLiteral("logo"), in, QStringLiteral("0"), QStringLiteral("32"), out}).exitCode, 2);
    // Left and right are both 5, so the crop has no width and is refused.
    EXPECT_EQ(runTool({QStringLiteral("logo"), in, QStringLiteral("64"), QStringLiteral("32"), out,
                       QStringLiteral("--crop"), QStringLiteral("5,5,5,9")})
                  .exitCode,
              2);
}
