// Blink frame sets: which frames are the item, blank or derived per mode,
// the plane rules, the dimming grid, the wipe's bands, odd widths.
#include "renderers/BlinkFrames.h"

#include <gtest/gtest.h>

#include <string>

using namespace px;

namespace {

const Pixel Key = makePixel(40, 40, 40);
const Pixel Red = makePixel(255, 0, 0);

// Frame f as a picture, every pixel copied.
Surface materialize(const BlinkFrameSet& set, const Surface& frame0, int f)
{
    Surface out(frame0.width(), frame0.height(), makePixel(9, 9, 9));
    placeBlinkFrame(out, 0, 0, frame0.width(), frame0.height(), blinkFrameView(set, frame0, f, Key), 0, 0,
                    makePixel(1, 2, 3));
    return out;
}

// 'O' frame 0, 'B' blank, 'D' derived: one letter a frame.
std::string classes(const BlinkFrameSet& set)
{
    std::string s;
    for (const BlinkFrame& f : set.frames)
        s += f.kind == BlinkFrame::Kind::Original ? 'O' : f.kind == BlinkFrame::Kind::Blank ? 'B' : 'D';
    return s;
}

// A red letter block on black: lit columns 4..11 of rows 4..11, 16 x 16.
Surface letter(int w = 16, int h = 16)
{
    Surface s(w, h);
    s.fillRect(4, 4, 8, 8, Red);
    return s;
}

} // namespace

TEST(BlinkFrames, FrameClassesPerMode)
{
    const Surface pic = letter();
    const std::string pairs = "OODDOODDOODDOODDOODDOODDOODDOODDOODDOODDOODDOODDOO";
    const struct {
        int mode;
        std::string expected;
    } cases[] = {
        {0, std::string(50, 'O')},
        {1, "OOBBOOBBOOBBOOBBOOBBOOBBOOBBOOBBOOBBOOBBOOBBOOBBOO"},
        {2, pairs},
        {3, pairs},
        {4, "OODDOODDOODDOODD" + std::string(34, 'O')},
        {5, "OOOOODDDDDOOOOODDDDDOOOOODDDDDOOOOODDDDDOOOOODDDDD"},
        {6, pairs},
        {7, "O" + std::string(44, 'D') + "OOOOO"},
        {8, "O" + std::string(49, 'B')},
        {255, "O" + std::string(49, 'B')},
    };
    for (const auto& c : cases) {
        BlinkFrameSet set;
        buildBlinkFrames(set, pic, c.mode, BlinkBuildOptions{1, Key});
        EXPECT_EQ(classes(set), c.expected) << "mode " << c.mode;
    }
}

TEST(BlinkFrames, BlankFramesAreTheKeyColourAndDerivedPicturesAreShared)
{
    const Surface pic = letter();
    BlinkFrameSet set;
    buildBlinkFrames(set, pic, 1, BlinkBuildOptions{1, Key});
    EXPECT_EQ(materialize(set, pic, 2), Surface(16, 16, Key));
    EXPECT_EQ(materialize(set, pic, 49), pic);
    // Placed with the key itself as the transparent colour, a blank frame draws nothing.
    Surface out(16, 16, makePixel(9, 9, 9));
    placeBlinkFrame(out, 0, 0, 16, 16, blinkFrameView(set, pic, 2, Key), 0, 0, Key);
    EXPECT_EQ(out, Surface(16, 16, makePixel(9, 9, 9)));

    buildBlinkFrames(set, pic, 3, BlinkBuildOptions{1, Key});
    EXPECT_EQ(set.frames[2].picture.get(), set.frames[47].picture.get());
    EXPECT_EQ(set.bytesHeld(), 16u * 16u * 4u);
}

TEST(BlinkFrames, NegativeByPlaneRuleZ)
{
    const Surface pic = letter();
    BlinkFrameSet set;
    // One plane: black text on a red field.
    buildBlinkFrames(set, pic, 3, BlinkBuildOptions{1, Key});
    Surface f = materialize(set, pic, 2);
    EXPECT_EQ(f.pixel(5, 5), colors::Black);
    EXPECT_EQ(f.pixel(0, 0), Red);
    // Three planes: the black background turns white, every byte below 255 to 255.
    buildBlinkFrames(set, pic, 3, BlinkBuildOptions{3, Key});
    f = materialize(set, pic, 3);
    EXPECT_EQ(f.pixel(5, 5), makePixel(0, 255, 255));
    EXPECT_EQ(f.pixel(0, 0), colors::White);
    // Two planes: blue is dropped.
    buildBlinkFrames(set, pic, 3, BlinkBuildOptions{2, Key});
    EXPECT_EQ(materialize(set, pic, 2).pixel(0, 0), makePixel(255, 255, 0));
}

TEST(BlinkFrames, FullBrightness)
{
    Surface pic(8, 8);
    pic.setPixel(1, 1, makePixel(1, 7, 9));
    BlinkFrameSet set;
    buildBlinkFrames(set, pic, 6, BlinkBuildOptions{1, Key});
    const Surface one = materialize(set, pic, 2);
    EXPECT_EQ(one.pixel(1, 1), makePixel(255, 0, 0));
    EXPECT_EQ(one.pixel(0, 0), colors::Black);
    buildBlinkFrames(set, pic, 6, BlinkBuildOptions{3, Key});
    EXPECT_EQ(materialize(set, pic, 2).pixel(1, 1), makePixel(255, 255, 255));
}

TEST(BlinkFrames, DimmingGridCountsRowsFromTheBottom)
{
    Surface pic(6, 4, Red);
    pic.setPixel(0, 3, makePixel(200, 0, 0));  // x 0, y 0 from the bottom: never dimmed
    BlinkFrameSet set;
    buildBlinkFrames(set, pic, 5, BlinkBuildOptions{1, Key});
    const Surface f7 = materialize(set, pic, 7);
    for (int row = 0; row < 4; ++row) {
        const int y = 3 - row;
        for (int x = 0; x < 6; ++x) {
            if (x == 0 && y == 0)
                continue;
            const bool lit = x % 2 == 0 && y % 2 == 1;
            EXPECT_EQ(f7.pixel(x, row), lit ? Red : colors::Black) << x << "," << y;
        }
    }
    EXPECT_EQ(f7.pixel(0, 3), makePixel(200, 0, 0));
    // Frame 5: only x even and y even dark; frames 9 and 15 the same picture.
    const Surface f5 = materialize(set, pic, 5);
    EXPECT_EQ(f5.pixel(2, 1), colors::Black);   // y = 2
    EXPECT_EQ(f5.pixel(1, 1), Red);
    EXPECT_EQ(set.frames[5].picture.get(), set.frames[9].picture.get());
    EXPECT_EQ(set.frames[5].picture.get(), set.frames[45].picture.get());
    // On three planes every full-bright colour dims, not only red.
    Surface white(4, 4, colors::White);
    buildBlinkFrames(set, white, 5, BlinkBuildOptions{3, Key});
    EXPECT_EQ(materialize(set, white, 5).pixel(0, 3), colors::Black);
}

TEST(BlinkFrames, NegativeWipeBands)
{
    // 16 rows: bands of 0.8 rows; bands 2, 7, 12 and 17 are empty.
    Surface pic(8, 16, Red);
    BlinkFrameSet set;
    buildBlinkFrames(set, pic, 7, BlinkBuildOptions{1, Key});
    auto negativeRows = [&](int f) {
        const Surface s = materialize(set, pic, f);
        int n = 0;
        for (int row = 0; row < 16; ++row)
            n += s.pixel(0, row) == colors::Black;
        return n;
    };
    for (int f : {3, 8, 13, 18})
        EXPECT_EQ(materialize(set, pic, f), materialize(set, pic, f - 1)) << f;
    for (int f : {27, 32, 37, 42})
        EXPECT_EQ(materialize(set, pic, f), materialize(set, pic, f + 1)) << f;
    EXPECT_EQ(negativeRows(1), 1);
    EXPECT_EQ(materialize(set, pic, 1).pixel(0, 15), colors::Black);   // the bottom row first
    EXPECT_EQ(negativeRows(20), 16);
    EXPECT_EQ(negativeRows(24), 16);
    EXPECT_EQ(negativeRows(44), 1);
    EXPECT_EQ(materialize(set, pic, 44).pixel(0, 0), colors::Black);    // the top band last
    EXPECT_EQ(negativeRows(45), 0);
    // One negative picture serves every wipe frame.
    EXPECT_EQ(set.frames[1].picture.get(), set.frames[44].picture.get());
}

TEST(BlinkFrames, HollowLetters)
{
    const Surface pic = letter();
    BlinkFrameSet set;
    buildBlinkFrames(set, pic, 2, BlinkBuildOptions{1, Key});
    const Surface h = materialize(set, pic, 2);
    EXPECT_EQ(h.pixel(6, 6), colors::Black);   // inside the letter
    EXPECT_EQ(h.pixel(2, 6), Red);             // the ring two pixels wide
    EXPECT_EQ(h.pixel(13, 13), Red);
    EXPECT_EQ(h.pixel(0, 0), colors::Black);   // frame 0's background moved up and left
    EXPECT_EQ(h.pixel(15, 1), Key);            // the right two columns keep the key colour
    EXPECT_EQ(h.pixel(1, 15), Key);            // and the bottom two rows
    EXPECT_EQ(materialize(set, pic, 1), pic);
    // Three planes: the hollow outline too, not the inverted picture.
    buildBlinkFrames(set, pic, 2, BlinkBuildOptions{3, Key});
    const Surface h3 = materialize(set, pic, 2);
    EXPECT_EQ(h3.pixel(6, 6), colors::Black);
    EXPECT_EQ(h3.pixel(2, 6), Red);
    EXPECT_EQ(h3.pixel(0, 0), colors::Black);
}

TEST(BlinkFrames, AnyWidthAndStaleSets)
{
    for (int w : {1, 5, 7, 13}) {
        const Surface pic(w, 9, Red);
        for (int mode = 0; mode < 8; ++mode) {
            BlinkFrameSet set;
            buildBlinkFrames(set, pic, mode, BlinkBuildOptions{1, Key});
            for (int f = 0; f < 50; ++f)
                EXPECT_EQ(materialize(set, pic, f).width(), w);
        }
    }
    // A set built for another picture size plays frame 0 until it is rebuilt.
    BlinkFrameSet set;
    buildBlinkFrames(set, letter(16, 16), 1, BlinkBuildOptions{1, Key});
    const Surface wider = letter(24, 16);
    EXPECT_EQ(materialize(set, wider, 2), wider);
    // An empty frame 0 builds an empty set.
    buildBlinkFrames(set, Surface(), 3, BlinkBuildOptions{1, Key});
    EXPECT_TRUE(materialize(set, Surface(), 2).isNull());
}
