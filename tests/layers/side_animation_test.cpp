// The side animation layer: frame index by phase (reset and reverse), where
// the composed frame and the strips land for each side and mode, the frame
// height, and strips that hold no whole frame.
#include "LayerFixtures.h"

#include "foundation/LedColor.h"
#include "layers/SideAnimation.h"
#include "model/BoardLayout.h"

#include <QDir>
#include <QTemporaryDir>

using namespace px;
using namespace px::layertest;

namespace {

// Checks the side animation in three steps: which frame of a strip a phase selects, where
// ShowAnimation puts the composed frame and the strips, and how a strip is found in its gallery
// folder and recoloured. The geometry tests share a fixture that builds a strip of four
// differently coloured frames and a plain green composed frame; run() then draws onto a newly
// painted target, so calls within one test do not affect each other. The last test holds the
// shipped strips to the whole-frame rule that the index calculation relies on.
TEST(SideAnimationFrame, IndexResetAndReverse)
{
    struct Case {
        double phase;
        int reverse;
        // Halves round to the even number: 8.5 gives frame 8, while 9.5 gives 10, one past the
        // last frame, which wraps to 0. In reverse the count runs from the end, so phase 3 gives 9
        // - 3 = 6.
        int expected;
        // The phase is changed in place, but only once it reaches the frame count: 12.5 becomes 0,
        // not 2.5, while 9.5 is left alone although its index has already wrapped.
        double phaseAfter;
    };
    // A strip of 10 frames of 32 rows on a board 32 high.
    const Case cases[] = {{10, 0, 0, 0}, {12.5, 0, 0, 0}, {9.5, 0, 0, 9.5}, {8.5, 0, 8, 8.5},
                          {0, 1, 9, 0},  {3, 1, 6, 3}};
    for (const Case& c : cases) {
        double phase = c.phase;
        EXPECT_EQ(animationFrameIndex(320, 32, phase, c.reverse), c.expected) << c.phase;
        EXPECT_EQ(phase, c.phaseAfter) << c.phase;
    }
    double phase = 3;
    // A strip of 20 rows holds no whole frame of 32, and -1 keeps that apart from the valid index
    // 0.
    EXPECT_EQ(animationFrameIndex(20, 32, phase, 0), -1);
    // A board 96 high plays frames of 64 rows, which are stretched when drawn.
    EXPECT_EQ(animationFrameHeight(96), 64);
    EXPECT_EQ(animationFrameHeight(32), 32);
}

class SideGeometry : public ::testing::Test {
protected:
    static constexpr int W = 64, H = 32, aw = 8;
    const Pixel composedColour = makePixel(0, 255, 0);
    void SetUp() override
    {
        strip.load(windowStrip(aw, 32, 4));
        layered = PictureBox(W, H, composedColour);
    }
    // Side 0 is right, 1 is left and 2 is both; squeeze 1 narrows the composed frame, 0 shifts it.
    // The target is filled with a grey unlike the composed green, so that leftovers show. Phase
    // 1.2 selects frame 1, and as it is passed by value, each call starts from it afresh.
    std::int16_t run(int side, int squeeze, double phase = 1.2)
    {
        finished = PictureBox(W, H, makePixel(7, 7, 7));
        return ShowAnimation(SideAnimationInput{W, H, side, 0, squeeze}, strip, layered, finished, phase);
    }
    PictureBox strip, layered, finished;
};

TEST_F(SideGeometry, RightSideSqueezed)
{
    EXPECT_EQ(run(0, 1), aw);
    EXPECT_EQ(boxOf(finished.image, composedColour), (Rect{0, 0, W - aw, H}));
    EXPECT_EQ(boxOf(finished.image, windowColour(1)), (Rect{W - aw, 0, aw, H}));
}

TEST_F(SideGeometry, LeftSideSqueezed)
{
    run(1, 1);
    EXPECT_EQ(boxOf(finished.image, windowColour(1)), (Rect{0, 0, aw, H}));
    EXPECT_EQ(boxOf(finished.image, composedColour), (Rect{aw, 0, W - aw, H}));
}

TEST_F(SideGeometry, BothSidesShifted)
{
    // The result is the width of one strip, even with two drawn. The shifted frame covers columns
    // 4 to 63, and the strips then hide 0 to 7 and 56 to 63, which leaves 48 green columns from 8
    // on.
    EXPECT_EQ(run(2, 0), aw);
    // The frame moves right by aw / 2; the strips lie over it at both edges.
    EXPECT_EQ(boxOf(finished.image, composedColour), (Rect{aw, 0, W - 2 * aw, H}));
    EXPECT_EQ(finished.image.pixel(0, 0), windowColour(1));
    EXPECT_EQ(finished.image.pixel(W - 1, 0), windowColour(1));
    EXPECT_EQ(litCount(finished.image), W * H);

    // Right only, shifted: half a strip to the left, the left columns cut.
    run(0, 0);
    // The frame now lies on columns 0 to 59 and the strip covers 56 to 63, so green ends at column
    // 55.
    EXPECT_EQ(boxOf(finished.image, composedColour), (Rect{0, 0, W - aw, H}));
    // Left only, shifted: half a strip to the right; its right part falls off.
    run(1, 0);
    // The frame lies on columns 4 to 63 and the strip covers 0 to 7, so green starts at column 8.
    EXPECT_EQ(boxOf(finished.image, composedColour), (Rect{aw, 0, W - aw, H}));
}

TEST_F(SideGeometry, KeyColourOfTheStripShowsTheFrameBehind)
{
    Surface s = windowStrip(aw, 32, 4);
    // Rows 32 to 41 are the top ten rows of frame 1, the frame that run() shows.
    s.fillRect(0, 32, aw, 10, makePixel(40, 40, 40));
    strip.load(s);
    run(2, 0);
    // The right edge is tested because the frame shifted right still lies under that strip;
    // columns 0 to 3 have no frame behind them.
    EXPECT_EQ(finished.image.pixel(W - 1, 0), composedColour);
    EXPECT_EQ(finished.image.pixel(W - 1, 20), windowColour(1));
}

TEST(SideAnimation, FramesStretchToTheBoardHeight)
{
    PictureBox strip;
    // At 64 rows a frame, these 128 rows make two frames.
    Surface s(8, 128);
    s.fillRect(0, 0, 8, 32, makePixel(255, 0, 0));     // frame 0: top half red
    s.fillRect(0, 32, 8, 32, makePixel(0, 0, 255));    // bottom half blue
    strip.load(s);
    const PictureBox layered(64, 96);
    PictureBox finished(64, 96);
    double phase = 0;
    ShowAnimation(SideAnimationInput{64, 96, 0, 0, 1}, strip, layered, finished, phase);
    // Stretching 64 rows to 96 turns each half of 32 rows into 48, and the strip starts at column
    // 64 - 8 = 56.
    EXPECT_EQ(boxOf(finished.image, makePixel(255, 0, 0)), (Rect{56, 0, 8, 48}));
    EXPECT_EQ(boxOf(finished.image, makePixel(0, 0, 255)), (Rect{56, 48, 8, 48}));
}

TEST(SideAnimation, StripWithoutAWholeFrameLeavesTheComposedFrame)
{
    PictureBox strip;
    strip.load(Surface(16, 20, colors::White));
    PictureBox layered(64, 32, makePixel(1, 200, 3));
    PictureBox finished(64, 32);
    double phase = 4;
    // A width of 0 tells the caller that no columns are taken by strips.
    EXPECT_EQ(ShowAnimation(SideAnimationInput{64, 32, 2, 0, 1}, strip, layered, finished, phase), 0);
    EXPECT_EQ(finished.image, layered.image);
    PictureBox none;
    EXPECT_EQ(ShowAnimation(SideAnimationInput{64, 32, 2, 0, 1}, none, layered, finished, phase), 0);
    EXPECT_EQ(finished.image, layered.image);
}

TEST(SideAnimation, LoadsTheGalleryStripOfTheBoardInRed)
{
    QTemporaryDir dir;
    TabloSettings board;
    board.Width = 64;
    board.Height = 32;
    const QString folder = animationFolder(dir.path(), 0, 32);
    QDir().mkpath(folder);
    writeBytes(folder + "/b.OCX", encodePicture(Surface(8, 64, makePixel(0, 0, 255)), "BMP"));
    // Strips are numbered from 1 in name order, so A.ocx is 1 and b.OCX is 2, and either spelling
    // of the extension counts. The widths 16 and 8 tell which one was loaded.
    writeBytes(folder + "/A.ocx", encodePicture(Surface(16, 64, makePixel(0, 255, 0)), "BMP"));
    LstItem item;
    PictureBox box;
    item.Animation = 1;
    LoadAnimationStrip(item, board, dir.path(), box);
    EXPECT_EQ(box.width(), 16);
    EXPECT_EQ(box.image.pixel(0, 0), makePixel(255, 0, 0));
    item.Animation = 2;
    item.NegativeAniamtion = 1;
    LoadAnimationStrip(item, board, dir.path(), box);
    EXPECT_EQ(box.width(), 8);
    EXPECT_EQ(box.image.pixel(0, 0), makePixel(0, 0, 0)); // 255 - 255
    // There are only two files, so the box must be emptied rather than keep the strip loaded
    // before.
    item.Animation = 3;
    QString error;
    LoadAnimationStrip(item, board, dir.path(), box, &error);
    EXPECT_EQ(box.width(), 0);
    EXPECT_FALSE(error.isEmpty());
}

TEST(SideAnimation, EveryGalleryFolderShipsStripsOfWholeFrames)
{
    for (int clasic : {0, 1})
        for (int H : {32, 48, 64, 16, 128}) {
            const QStringList files = animationStripFiles(animationFolder(QStringLiteral(PIXORA_SHARE_DIR), clasic, H));
            // An empty folder would skip the loop below and pass unchecked.
            ASSERT_GE(files.size(), 3) << H;
            for (const QString& f : files) {
                const PictureResult r = loadPicture(animationFolder(QStringLiteral(PIXORA_SHARE_DIR), clasic, H) + '/' + f);
                ASSERT_TRUE(r.ok()) << f.toStdString();
                EXPECT_EQ(r.surface.height() % animationThumbHeight(H), 0) << f.toStdString();
                // A single frame would give no movement.
                EXPECT_GE(r.surface.height() / animationThumbHeight(H), 2) << f.toStdString();
            }
        }
}

} // namespace
