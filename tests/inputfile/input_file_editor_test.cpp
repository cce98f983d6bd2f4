#include "painter/InputFileEditor.h"

#include "painter/GifBuilder.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace px;
using namespace gifbuild;

namespace {

const Pixel Red = makePixel(255, 0, 0);
// Index 1 red, 2 green, 3 blue: every one turns to full red.
const std::vector<Rgb> Colours{{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};

// An 8 x 6 screen: a full red frame, then a 2 x 2 black patch at (3, 2),
// then a 2 x 2 black patch at (0, 0) of the screen, drawn at offset (1, 1).
QByteArray patches(int d1 = 10, int d2 = 10, int d3 = 30)
{
    return header(8, 6, Colours) + looping() + control(d1) + image(0, 0, 8, 6, solid(8, 6, 1)) + control(d2)
        + image(3, 2, 2, 2, solid(2, 2, 0)) + control(d3) + image(1, 1, 2, 2, solid(2, 2, 0)) + trailer();
}

Surface board(int W, int H, Pixel fill = colors::Black)
{
    return Surface(W, H, fill);
}

} // namespace

TEST(InputFileEditor, ZoomFitsThePreviewArea)
{
    const std::pair<std::pair<int, int>, int> rows[] = {
        {{64, 32}, 4}, {{256, 64}, 3}, {{320, 32}, 2}, {{96, 96}, 3}, {{1024, 32}, 1}, {{0, 0}, 4}};
    for (const auto& [size, zoom] : rows)
        EXPECT_EQ(InputFileEditor::zoomFor(size.first, size.second), zoom) << size.first << " x " << size.second;
}

TEST(InputFileEditor, LoadCompositesRecoloursAndTimesTheFrames)
{
    InputFileEditor e(64, 32, board(32, 32));
    const InputFileLoad load = e.loadGifBytes(patches());
    ASSERT_TRUE(load.loaded) << load.refusal.toStdString();
    EXPECT_FALSE(e.Bol_InputBusy);
    // Delays 100, 100, 300 ms: the third frame stands for three units of 100 ms.
    ASSERT_EQ(e.timedFrameCount(), 5);
    EXPECT_EQ(load.keptFrames, 5);
    EXPECT_EQ(e.timedFrame(2), 2);
    EXPECT_EQ(e.timedFrame(4), 2);
    // Each composited frame holds the ones before it; every colour is red.
    const std::vector<Surface>& c = e.composedFrames();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].pixel(3, 2), Red);
    EXPECT_EQ(c[1].pixel(3, 2), colors::Black);
    EXPECT_EQ(c[1].pixel(0, 0), Red);
    EXPECT_EQ(c[2].pixel(3, 2), colors::Black);   // the earlier patch stays
    EXPECT_EQ(c[2].pixel(1, 1), colors::Black);
    EXPECT_EQ(c[2].width(), 8);                   // later frames keep the first frame's size
    EXPECT_EQ(c[2].pixel(7, 5), Red);
}

TEST(InputFileEditor, PreviewStepsOneTimedFrameATick)
{
    InputFileEditor e(64, 32, board(32, 32));
    ASSERT_TRUE(e.loadGifBytes(patches()).loaded);
    // Normal fit on 64 x 32: the 8 x 6 canvas at (28, 13).
    const std::vector<Pixel> expected{Red, colors::Black, colors::Black, colors::Black, colors::Black, Red};
    for (std::size_t tick = 0; tick < expected.size(); ++tick) {
        const Surface zoom = e.previewTick();
        ASSERT_EQ(zoom.width(), 4 * 64);
        const Surface board = e.CreateDeformeh();
        EXPECT_EQ(board.pixel(28 + 3, 13 + 2), expected[tick]) << "tick " << tick;
        // The magnified picture, between the grid lines.
        EXPECT_EQ(zoom.pixel(4 * (28 + 3) + 2, 4 * (13 + 2) + 2), expected[tick]);
        EXPECT_EQ(zoom.pixel(4 * (28 + 3), 4 * (13 + 2) + 2), colors::Black);  // a grid line
    }
    // Negative: the dark board lights up, the frame goes dark.
    e.Check_Negativ = true;
    const Surface neg = e.previewPicture();
    EXPECT_EQ(neg.pixel(0, 0), Red);
    EXPECT_EQ(neg.pixel(28, 13), colors::Black);
}

TEST(InputFileEditor, CloseHandsOverTheSheetAndItsFrameCount)
{
    InputFileEditor e(64, 32, board(32, 32));
    ASSERT_TRUE(e.loadGifBytes(patches()).loaded);
    e.Int_InputFit = 1;  // stretch
    const InputFileClose closed = e.close();
    ASSERT_FALSE(closed.refused);
    ASSERT_TRUE(closed.frameCount);
    EXPECT_EQ(*closed.frameCount, 5);
    ASSERT_EQ(closed.picture.width(), 5 * 64);
    ASSERT_EQ(closed.picture.height(), 32);
    // Cell 1 (the first patch): 8 columns stretched to 64 put screen column 3 at 24..31.
    EXPECT_EQ(closed.picture.pixel(64 + 24, 11), colors::Black);
    EXPECT_EQ(closed.picture.pixel(64 + 40, 11), Red);
    EXPECT_EQ(closed.picture.pixel(24, 11), Red);
    // Cells 2, 3 and 4 hold the same frame.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(closed.picture.pixel(128 + x, y), closed.picture.pixel(192 + x, y));
            ASSERT_EQ(closed.picture.pixel(128 + x, y), closed.picture.pixel(256 + x, y));
        }
}

TEST(InputFileEditor, ClosingWithoutALoadKeepsTheItem)
{
    Surface item = board(128, 32);
    item.setPixel(5, 5, makePixel(0, 255, 0));
    InputFileEditor e(64, 32, item);
    e.previewTick();
    const InputFileClose closed = e.close();
    EXPECT_FALSE(closed.refused);
    EXPECT_FALSE(closed.frameCount);
    EXPECT_EQ(closed.picture, item);

    // A refused file changes nothing either, and says why.
    InputFileEditor f(64, 32, item);
    const InputFileLoad load = f.loadGifBytes("not a gif at all");
    EXPECT_FALSE(load.loaded);
    EXPECT_EQ(load.refusal, QString::fromLatin1(GifRefusal));
    EXPECT_FALSE(f.close().frameCount);
    // No file chosen, or one that does not exist.
    EXPECT_FALSE(f.loadGif(QString()).loaded);
    EXPECT_TRUE(f.loadGif(QStringLiteral("/nonexistent/x.gif")).refusal.isEmpty());

    // Busy: closing is refused.
    f.Bol_InputBusy = true;
    EXPECT_TRUE(f.close().refused);
}

TEST(InputFileEditor, ASecondLoadStartsOnAClearedCanvas)
{
    InputFileEditor e(64, 32, board(32, 32));
    ASSERT_TRUE(e.loadGifBytes(patches()).loaded);
    for (int i = 0; i < 3; ++i)
        e.previewTick();  // the canvas now shows a composited frame of the first file
    // A second file whose only frame is a 2 x 2 patch at (4, 4) of a 6 x 6 screen.
    const QByteArray second = header(6, 6, Colours) + looping() + control(5) + image(4, 4, 2, 2, solid(2, 2, 2)) + trailer();
    const InputFileLoad load = e.loadGifBytes(second);
    ASSERT_TRUE(load.loaded);
    ASSERT_EQ(e.timedFrameCount(), 1);
    const Surface& frame = e.composedFrames()[0];
    EXPECT_EQ(frame.width(), 6);
    EXPECT_EQ(frame.height(), 6);
    EXPECT_EQ(frame.pixel(4, 4), Red);
    EXPECT_EQ(frame.pixel(7 - 4, 2), colors::Black);  // nothing of the first file
    EXPECT_EQ(frame.pixel(0, 0), colors::Black);
}

TEST(InputFileEditor, ALongAnimationIsCutAtWhatASheetHolds)
{
    // On the widest board a sheet holds 672 frames; delays of 10 ms and 10 s
    // ask for 1 + 1000.
    InputFileEditor e(384, 64, board(32, 32));
    const QByteArray gif = header(8, 6, Colours) + looping() + control(1) + image(0, 0, 8, 6, solid(8, 6, 1)) + control(1000)
        + image(0, 0, 8, 6, solid(8, 6, 2)) + trailer();
    const InputFileLoad load = e.loadGifBytes(gif);
    ASSERT_TRUE(load.loaded);
    EXPECT_TRUE(load.timedCut);
    EXPECT_EQ(load.keptFrames, 672);
    const InputFileClose closed = e.close();
    ASSERT_TRUE(closed.frameCount);
    EXPECT_EQ(*closed.frameCount, 672);
    EXPECT_EQ(closed.picture.width(), 42 * 384);
    EXPECT_EQ(closed.picture.height(), 16 * 64);
}

TEST(InputFileEditor, AChunkWithoutAPictureIsSkipped)
{
    // A graphic control extension followed straight by the next one holds no
    // picture; the frames after it are kept.
    const QByteArray gif = header(8, 6, Colours) + looping() + control(10) + image(0, 0, 8, 6, solid(8, 6, 1)) + control(10)
        + control(10) + image(0, 0, 8, 6, solid(8, 6, 0)) + trailer();
    InputFileEditor e(64, 32, board(32, 32));
    const InputFileLoad load = e.loadGifBytes(gif);
    ASSERT_TRUE(load.loaded);
    EXPECT_EQ(load.skippedFrames, 1);
    ASSERT_EQ(e.timedFrameCount(), 2);
    EXPECT_EQ(e.composedFrames()[1].pixel(0, 0), colors::Black);
}

TEST(InputFileEditor, LoadsFromAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("anim.gif"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(patches());
    f.close();
    InputFileEditor e(64, 32, board(32, 32));
    EXPECT_TRUE(e.loadGif(path).loaded);
    EXPECT_EQ(e.timedFrameCount(), 5);
}
