// Animated GIFs composited as viewers show them: transparency, the three
// disposal methods, frames outside the screen, and the picture reader's own
// compositing where it is taken.
#include "painter/GifCompositor.h"
#include "painter/InputFileEditor.h"

#include "painter/GifBuilder.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace px;
using namespace gifbuild;

namespace {

// Index 0 white, so that a cleared pixel ('.') differs from a drawn one.
const std::vector<Rgb> Palette{{255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};

// Colours are matched exactly. A blended or shifted colour becomes '?', which no expected canvas
// contains, so it fails the comparison instead of passing as a near match.
char letter(Pixel p)
{
    if (p == colors::Black)
        return '.';
    if (p == makePixel(255, 255, 255))
        return 'W';
    if (p == makePixel(255, 0, 0))
        return 'R';
    if (p == makePixel(0, 255, 0))
        return 'G';
    if (p == makePixel(0, 0, 255))
        return 'B';
    return '?';
}

// Every row ends in a newline, so an 8 x 6 canvas gives 54 characters and a canvas of the wrong
// size differs from the expected text as well as one with wrong pixels.
std::string rows(const Surface& s)
{
    std::string out;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x)
            out += letter(s.pixel(x, y));
        out += '\n';
    }
    return out;
}

std::vector<GifFrame> split(const QByteArray& gif)
{
    InputFile module;
    std::vector<GifFrame> frames;
    SplitAnimatedGifFrames(module, gif, frames);
    return frames;
}

// Starts every 8 x 6 test file. The background index is patched in at byte 11, after six signature
// bytes, two bytes each for width and height, and one byte of flags.
QByteArray screen(int bg = 0)
{
    QByteArray h = header(8, 6, Palette);
    h[11] = char(bg);  // the background colour index
    return h + looping();
}

const std::string AllGreen = "GGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\n";

// One hand-made GIF with the canvas expected after each of its frames, written in the form rows()
// gives. The number of canvases is also the number of frames the split must find.
struct Case {
    const char* name;
    QByteArray gif;
    std::vector<std::string> canvases;
    bool byReader;  // the reader's compositing is taken
};

// In control() the arguments are the delay in hundredths of a second, the disposal code and the
// transparent index, with -1 for none. In image() they are left, top, width, height and the colour
// indices row by row.
std::vector<Case> cases()
{
    // An opaque green frame over the whole screen with disposal 0, so it stays in place beneath
    // whatever the next frame draws.
    const QByteArray field = control(10, 0, -1) + image(0, 0, 8, 6, solid(8, 6, 2));
    // Red corners and a blue centre with index 0 between them. Where index 0 is transparent, the
    // green field shows through and the middle row reads G B G.
    const std::vector<int> cross{1, 0, 1, 0, 3, 0, 1, 0, 1};
    // A 4 x 4 blue border around a 2 x 2 hole of index 0.
    const std::vector<int> ring{3, 3, 3, 3, 3, 0, 0, 3, 3, 0, 0, 3, 3, 3, 3, 3};
    // A frame's disposal takes effect only before the next one is drawn, so its own canvas still
    // shows it: the red square is whole in the second canvas and cleared in the third. Cleared
    // pixels are '.' even where the background index is 2, which would be green. Those expected
    // from hand compositing are the cases that restore to background or whose first frame leaves
    // part of the screen uncovered. Clipping example: a 4 x 4 image at (6, 4) keeps only columns 6
    // and 7 of rows 4 and 5.
    return {
        {"transparent sub-rectangle over the first frame",
         screen() + field + control(10, 0, 0) + image(2, 1, 3, 3, cross) + trailer(),
         {AllGreen,
          "GGGGGGGG\n"
          "GGRGRGGG\n"
          "GGGBGGGG\n"
          "GGRGRGGG\n"
          "GGGGGGGG\n"
          "GGGGGGGG\n"},
         true},
        {"keep: each frame builds on the last",
         screen() + control(10, 1, -1) + image(0, 0, 8, 6, solid(8, 6, 2)) + control(10, 1, 0)
             + image(2, 1, 3, 3, cross) + control(10, 1, -1) + image(4, 3, 2, 2, solid(2, 2, 3)) + trailer(),
         {AllGreen,
          "GGGGGGGG\nGGRGRGGG\nGGGBGGGG\nGGRGRGGG\nGGGGGGGG\nGGGGGGGG\n",
          "GGGGGGGG\nGGRGRGGG\nGGGBGGGG\nGGRGBBGG\nGGGGBBGG\nGGGGGGGG\n"},
         true},
        {"restore to background clears the rectangle",
         screen(2) + field + control(10, 2, -1) + image(2, 1, 3, 3, solid(3, 3, 1)) + control(10, 0, -1)
             + image(6, 4, 1, 1, {3}) + trailer(),
         {AllGreen,
          "GGGGGGGG\nGGRRRGGG\nGGRRRGGG\nGGRRRGGG\nGGGGGGGG\nGGGGGGGG\n",
          "GGGGGGGG\nGG...GGG\nGG...GGG\nGG...GGG\nGGGGGGBG\nGGGGGGGG\n"},
         false},
        {"a first frame restored to background",
         screen() + control(10, 2, -1) + image(0, 0, 8, 6, solid(8, 6, 2)) + control(10, 0, -1)
             + image(0, 0, 2, 2, solid(2, 2, 1)) + trailer(),
         {AllGreen, "RR......\nRR......\n........\n........\n........\n........\n"},
         false},
        {"restore to previous puts back what was there",
         screen() + field + control(10, 3, 0) + image(1, 1, 4, 4, ring) + control(10, 3, -1)
             + image(4, 2, 3, 3, solid(3, 3, 1)) + control(10, 0, -1) + image(7, 5, 1, 1, {0}) + trailer(),
         {AllGreen,
          "GGGGGGGG\nGBBBBGGG\nGBGGBGGG\nGBGGBGGG\nGBBBBGGG\nGGGGGGGG\n",
          "GGGGGGGG\nGGGGGGGG\nGGGGRRRG\nGGGGRRRG\nGGGGRRRG\nGGGGGGGG\n",
          "GGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGW\n"},
         true},
        {"a frame partly outside the screen is clipped",
         screen() + field + control(10, 0, -1) + image(6, 4, 4, 4, solid(4, 4, 3)) + control(10, 0, -1)
             + image(0, 0, 1, 1, {1}) + trailer(),
         {AllGreen,
          "GGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGBB\nGGGGGGBB\n",
          "RGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGBB\nGGGGGGBB\n"},
         true},
        {"a frame partly outside the screen, cleared",
         screen() + field + control(10, 2, -1) + image(6, 4, 4, 4, solid(4, 4, 3)) + control(10, 0, -1)
             + image(0, 0, 1, 1, {1}) + trailer(),
         {AllGreen,
          "GGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGBB\nGGGGGGBB\n",
          "RGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGG..\nGGGGGG..\n"},
         false},
        {"a small first frame starts on a cleared screen, not the background colour",
         screen(2) + control(10, 0, -1) + image(2, 1, 3, 2, solid(3, 2, 1)) + control(10, 0, -1)
             + image(0, 0, 1, 1, {3}) + trailer(),
         {"........\n..RRR...\n..RRR...\n........\n........\n........\n",
          "B.......\n..RRR...\n..RRR...\n........\n........\n........\n"},
         false},
    };
}

} // namespace

// Runs each case through both routes, composeGifFrames() directly and gifCanvases(), which chooses
// between the reader's canvases and hand compositing. Both must give the same pictures, so the
// choice can never change what is shown.
TEST(GifCompositing, EveryStepIsTheCanvasAViewerShows)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const std::vector<GifFrame> frames = split(c.gif);
        ASSERT_EQ(frames.size(), c.canvases.size());
        // By hand, and as the editor takes them.
        const GifCanvases hand = composeGifFrames(frames, gifCanvasSize(c.gif, frames), gifCanvasBudget(c.gif.size()));
        const GifCanvases taken = gifCanvases(c.gif, frames, gifCanvasBudget(c.gif.size()));
        // Checks which route was chosen, since equal pictures alone would not reveal it.
        EXPECT_EQ(taken.fromReader, c.byReader);
        // The sizes are asserted, not just expected, because the loop below indexes both lists by
        // the expected count.
        ASSERT_EQ(hand.canvases.size(), c.canvases.size());
        ASSERT_EQ(taken.canvases.size(), c.canvases.size());
        for (std::size_t k = 0; k < c.canvases.size(); ++k) {
            EXPECT_EQ(rows(hand.canvases[k]), c.canvases[k]) << "by hand, frame " << k + 1;
            EXPECT_EQ(rows(taken.canvases[k]), c.canvases[k]) << "taken, frame " << k + 1;
        }
    }
}

TEST(GifCompositing, SplitFramesKeepTransparencyAndDisposal)
{
    const std::vector<int> cross{1, 0, 1, 0, 3, 0, 1, 0, 1};
    // Three images that differ in each property under test: an opaque full frame with disposal 1,
    // a transparent 3 x 3 patch with disposal 3 and a delay of 30, and a single pixel with the
    // disposal code 7 and no delay.
    const QByteArray gif = screen() + control(10, 1, -1) + image(0, 0, 8, 6, solid(8, 6, 2)) + control(30, 3, 0)
        + image(2, 1, 3, 3, cross) + control(0, 7, -1) + image(1, 1, 1, 1, {1}) + trailer();
    const std::vector<GifFrame> f = split(gif);
    ASSERT_EQ(f.size(), 3u);
    // Without a transparent index the opacity mask is left empty, which stands for a fully opaque
    // frame.
    EXPECT_TRUE(f[0].opaque.empty());
    EXPECT_EQ(f[0].disposal, GifDisposal::Keep);
    EXPECT_EQ(f[1].disposal, GifDisposal::Previous);
    EXPECT_EQ(f[2].disposal, GifDisposal::None);  // 7 is undefined
    // The split keeps a frame at its own size with its offset beside it; placing it on the 8 x 6
    // screen is left to the compositing step.
    EXPECT_EQ(f[1].picture.width(), 3);
    EXPECT_EQ(f[1].left, 2);
    EXPECT_EQ(f[1].top, 1);
    // The file counts in hundredths of a second, so 30 becomes 300 ms.
    EXPECT_EQ(f[1].delayMs, 300);
    EXPECT_EQ(f[2].delayMs, 0);
    // The mask follows the cross: (0, 0) is index 1 and (1, 1) is index 3, both drawn, while (1,
    // 0) is the transparent index 0.
    EXPECT_TRUE(f[1].isOpaque(0, 0));
    EXPECT_FALSE(f[1].isOpaque(1, 0));
    EXPECT_TRUE(f[1].isOpaque(1, 1));
    // The block structure names the same images.
    const std::vector<GifImageBlock> blocks = gifImageBlocks(gif);
    ASSERT_EQ(blocks.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        // Equal descriptor positions show that entry k in both lists is the same image of the
        // file, not merely that the counts agree.
        EXPECT_EQ(blocks[k].descriptorAt, f[k].descriptorAt);
        EXPECT_EQ(blocks[k].disposal, f[k].disposal);
    }
}

TEST(GifCompositing, FramesThatDoNotLineUpWithTheFileAreCompositedByHand)
{
    // The second image has no graphic control extension: the split takes it
    // with the first frame's piece, the reader counts it as a frame.
    const QByteArray gif = screen() + control(10, 0, -1) + image(0, 0, 8, 6, solid(8, 6, 2))
        + image(0, 0, 1, 1, {1}) + control(10, 0, -1) + image(7, 0, 1, 1, {3}) + trailer();
    const std::vector<GifFrame> frames = split(gif);
    ASSERT_EQ(frames.size(), 2u);
    const GifCanvases taken = gifCanvases(gif, frames, gifCanvasBudget(gif.size()));
    // The file holds three images but the split gives two frames, so the reader's canvases cannot
    // be paired with them by position.
    EXPECT_FALSE(taken.fromReader);
    ASSERT_EQ(taken.canvases.size(), 2u);
    // The second split frame is the blue pixel at (7, 0). The second image in the file is the red
    // pixel at (0, 0), so pairing by position would have left (7, 0) green here.
    EXPECT_EQ(letter(taken.canvases[1].pixel(7, 0)), 'B');
}

TEST(GifCompositing, AScreenTooLargeForTheBudgetIsRefusedAndKeepsTheEarlierFrames)
{
    InputFileEditor e(64, 32, Surface(32, 32));
    // Loaded first so that there is an earlier animation, of one timed frame, for the refused load
    // to leave untouched.
    const QByteArray good = screen() + control(10, 0, -1) + image(0, 0, 8, 6, solid(8, 6, 1)) + trailer();
    ASSERT_TRUE(e.loadGifBytes(good).loaded);
    // 16000 x 16000 pixels a canvas, from a file of a hundred bytes.
    QByteArray huge = header(16000, 16000, Palette) + looping() + control(10, 0, -1) + image(0, 0, 1, 1, {1}) + control(10, 0, -1)
        + image(5, 5, 1, 1, {2}) + trailer();
    const InputFileLoad load = e.loadGifBytes(huge);
    EXPECT_FALSE(load.loaded);
    EXPECT_FALSE(load.refusal.isEmpty());
    // Still the one frame of the good file; the refused one would have brought two.
    EXPECT_EQ(e.timedFrameCount(), 1);
    // A screen that fits one canvas but not many: the list is cut.
    const std::vector<GifFrame> frames = split(huge);
    // The budget is one and a half canvases of 1024 x 1024 pixels, so the first fits and the
    // second does not. The frames of the huge file can be reused because their single pixels, at
    // (0, 0) and (5, 5), lie inside this smaller size too.
    const GifCanvases c = composeGifFrames(frames, {1024, 1024}, 1536 * 1024);
    EXPECT_TRUE(c.cut);
    EXPECT_EQ(c.canvases.size(), 1u);
}

TEST(GifCompositing, DelaysTimeTheFramesAsTheyPlay)
{
    struct Row {
        std::vector<int> delays;  // hundredths of a second
        std::vector<int> timed;   // split frame (from 0) of each timed frame
    };
    // The shortest delay is the unit and each frame is repeated by its delay over that unit,
    // rounded. With 5 and 12 the second frame lasts 2.4 units and appears twice; with 10, 10 and
    // 30 the third appears three times. When all delays are zero, each frame appears once.
    const Row table[] = {{{10, 10, 30}, {0, 1, 2, 2, 2}}, {{0, 0}, {0, 1}}, {{5, 12}, {0, 1, 1}}};
    for (const Row& r : table) {
        QByteArray gif = screen();
        for (int d : r.delays)
            gif += control(d, 0, -1) + image(0, 0, 8, 6, solid(8, 6, 1));
        gif += trailer();
        InputFileEditor e(64, 32, Surface(32, 32));
        ASSERT_TRUE(e.loadGifBytes(gif).loaded);
        std::vector<int> timed;
        for (int t = 0; t < e.timedFrameCount(); ++t)
            timed.push_back(e.timedFrame(t));
        EXPECT_EQ(timed, r.timed) << r.delays[0] << ", " << r.delays[1];
        // The splitter's delays stay the milliseconds plus one.
        EXPECT_EQ(e.splitter().GifFrameDelay[1], r.delays[0] * 10 + 1);
    }
}

namespace {

// A 13 x 13 red block moving 10 pixels a frame over a green field (or, with
// `clearField`, over a transparent screen whose frames clear themselves).
QByteArray movingBlock(bool clearField)
{
    // The editor turns its composited frames into shades of red. Green is 160 rather than 255 so
    // that the field stays darker than the block and is not counted as part of it.
    const std::vector<Rgb> colours{{0, 0, 0}, {255, 0, 0}, {0, 160, 0}, {0, 0, 255}};
    QByteArray gif = header(64, 32, colours) + looping();
    for (int k = 0; k < 6; ++k) {
        // Each frame is drawn at full screen size, so the original file does not depend on partial
        // updates; those appear once the optimiser has rewritten it.
        std::vector<int> px = solid(64, 32, clearField ? 0 : 2);
        // The block covers rows 10 to 22. In the last frame it would span columns 52 to 64, and
        // the limit of 64 stops it at column 63; without the limit the extra pixel would land in
        // column 0 of the next row.
        for (int y = 10; y < 23; ++y)
            for (int x = 2 + 10 * k; x < 15 + 10 * k && x < 64; ++x)
                px[std::size_t(y * 64 + x)] = 1;
        for (int x = 0; x < 64; ++x)
            px[std::size_t(x)] = 3;  // a blue top row that stays
        // Over a cleared screen, index 0 is transparent and disposal 2 removes each frame before
        // the next; over the field, the frames are opaque and simply cover one another.
        gif += (clearField ? control(10, 2, 0) : control(10, 0, -1)) + image(0, 0, 64, 32, px);
    }
    return gif + trailer();
}

} // namespace

TEST(GifCompositing, AnOptimisersAnimationPlaysAsTheOriginal)
{
    const QString optimiser = QStandardPaths::findExecutable(QStringLiteral("gifsicle"));
    // The optimiser is an external program, so its absence skips the test rather than failing it.
    if (optimiser.isEmpty())
        GTEST_SKIP() << "gifsicle is not installed (scripts/setup-deps.sh installs it)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (bool clearField : {false, true}) {
        const QByteArray original = movingBlock(clearField);
        const QString in = dir.filePath(QStringLiteral("block.gif"));
        QFile f(in);
        // Both passes write to the same path, so the earlier contents are truncated.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(original);
        // Closing flushes the data to disk before the optimiser opens the file by name.
        f.close();
        // The unoptimised file goes through the same editor and serves as the reference for all
        // three levels.
        InputFileEditor plain(64, 32, Surface(32, 32));
        ASSERT_TRUE(plain.loadGifBytes(original).loaded);
        ASSERT_EQ(plain.composedFrames().size(), 6u);
        for (const char* level : {"-O1", "-O2", "-O3"}) {
            SCOPED_TRACE(std::string(level) + (clearField ? " over a cleared screen" : " over a field"));
            const QString out = dir.filePath(QStringLiteral("optimised.gif"));
            QProcess p;
            p.start(optimiser, {QString::fromLatin1(level), in, QStringLiteral("-o"), out});
            // The exit code means something only once the process has ended, so the wait comes
            // first, with a limit of 30 seconds.
            ASSERT_TRUE(p.waitForFinished(30000));
            ASSERT_EQ(p.exitCode(), 0);
            QFile o(out);
            ASSERT_TRUE(o.open(QIODevice::ReadOnly));
            const QByteArray optimised = o.readAll();
            // If the optimiser had returned the same bytes, the comparison below would hold
            // without testing anything.
            ASSERT_NE(optimised, original);
            InputFileEditor e(64, 32, Surface(32, 32));
            const InputFileLoad load = e.loadGifBytes(optimised);
            ASSERT_TRUE(load.loaded);
            ASSERT_EQ(e.composedFrames().size(), 6u);
            for (std::size_t k = 0; k < 6; ++k) {
                EXPECT_EQ(e.composedFrames()[k], plain.composedFrames()[k]) << "frame " << k + 1;
                // The whole block: 13 columns lit on its middle row (12 at the edge).
                int lit = 0;
                // Row 16 is the middle of rows 10 to 22 and well clear of the blue top row, which
                // also becomes full red. This count catches a fault that damages both files alike,
                // which the comparison with the reference would miss.
                for (int x = 0; x < 64; ++x)
                    lit += e.composedFrames()[k].pixel(x, 16) == makePixel(255, 0, 0) ? 1 : 0;
                // For frame k the block starts at column 2 + 10k. At k = 5 that is 52, leaving
                // columns 52 to 63, which is 12.
                EXPECT_EQ(lit, k < 5 ? 13 : 12) << "frame " << k + 1;
            }
        }
    }
}
