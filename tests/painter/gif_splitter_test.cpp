#include "painter/GifSplitter.h"

#include "GifBuilder.h"
#include "platform/PictureFile.h"

#include <QFile>
#include <QTemporaryDir>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace px;
using namespace gifbuild;

namespace {

const std::vector<Rgb> Colours{{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 0}};
// The last colour's blue byte is not 0, so no key hides at the table's end.
const std::vector<Rgb> BlueLast{{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};

// A two-frame animation: a red 8 x 6 frame at (0, 0), then a green 3 x 2
// frame at (2, 1).
QByteArray twoFrames(int delay1 = 0, int delay2 = 10)
{
    return header(8, 6, Colours) + looping() + control(delay1) + image(0, 0, 8, 6, solid(8, 6, 1))
        + control(delay2) + image(2, 1, 3, 2, solid(3, 2, 2)) + trailer();
}

QByteArray oneFrame(int delay, int left, int top)
{
    return header(8, 6, Colours) + looping() + control(delay) + image(left, top, 2, 2, solid(2, 2, 1)) + trailer();
}

struct Split {
    InputFile module;
    std::vector<Surface> frames;
    GifSplitReport report;
    int count = 0;
    explicit Split(const QByteArray& bytes) { count = SplitAnimatedGifBytes(module, bytes, frames, &report); }
};

} // namespace

TEST(GifSplitter, SplitsATwoFrameAnimation)
{
    const QByteArray gif = twoFrames();
    Split s(gif);
    ASSERT_EQ(s.count, 2) << s.report.message.toStdString();
    ASSERT_EQ(s.frames.size(), 2u);
    EXPECT_TRUE(s.report.message.isEmpty());
    EXPECT_EQ(s.module.GifFrameDelay[1], 1);
    EXPECT_EQ(s.module.GifFrameDelay[2], 101);
    EXPECT_EQ(s.module.GifFrameOffset[1], (GifOffset{0, 0}));
    EXPECT_EQ(s.module.GifFrameOffset[2], (GifOffset{2, 1}));
    // Each frame is the image rectangle alone, placed later at its offset.
    EXPECT_EQ(s.frames[0].width(), 8);
    EXPECT_EQ(s.frames[0].height(), 6);
    EXPECT_EQ(s.frames[0].pixel(7, 5), makePixel(255, 0, 0));
    EXPECT_EQ(s.frames[1].width(), 3);
    EXPECT_EQ(s.frames[1].height(), 2);
    EXPECT_EQ(s.frames[1].pixel(0, 0), makePixel(0, 255, 0));
    EXPECT_EQ(s.module.GifFrameDelay[0], 0);  // element 0 is never written

    // The first one-frame file is the input up to the 21 of the second key.
    const auto files = gifFrameFiles(gif);
    ASSERT_EQ(files.size(), 2u);
    const qsizetype secondKey = gif.indexOf(QByteArrayView("\x00\x21\xF9", 3), gif.indexOf("\x21\xF9") + 2);
    EXPECT_EQ(files[0], gif.left(secondKey + 2));
    EXPECT_TRUE(files[1].endsWith("\x3B"));
}

TEST(GifSplitter, DelaysAndOffsetsFollowTheirFormulas)
{
    const struct {
        int delay, left, top;
        std::int16_t expectDelay, expectLeft, expectTop;
    } cases[] = {
        {0, 0, 0, 1, 0, 0},
        {10, 5, 7, 101, 5, 7},
        {3199, 31999, 1, 31991, 31999, 1},
        {3200, 32000, 32001, 1, 0, 1},     // 32 seconds wraps to 1 ms
        {65535, 65535, 40000, 15351, 1535, 8000},
    };
    for (const auto& c : cases) {
        Split s(oneFrame(c.delay, c.left, c.top));
        ASSERT_EQ(s.count, 1) << c.delay;
        EXPECT_EQ(s.module.GifFrameDelay[1], c.expectDelay) << c.delay;
        EXPECT_EQ(s.module.GifFrameOffset[1], (GifOffset{c.expectLeft, c.expectTop})) << c.left;
        EXPECT_EQ(s.frames[0].width(), 2);
    }
}

TEST(GifSplitter, RefusesWhatIsNotAnAnimatedGif)
{
    QTemporaryDir dir;
    const QByteArray still = header(4, 4, BlueLast) + image(0, 0, 4, 4, solid(4, 4, 1)) + trailer();
    const QByteArray jpeg = encodePicture(Surface(8, 8, makePixel(200, 10, 10)), "JPG");
    ASSERT_FALSE(jpeg.isEmpty());
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"still.gif", still},
        {"photo.gif", jpeg},
        {"empty.gif", QByteArray()},
        {"keyonly.gif", QByteArray("\x00\x21\xF9\x04", 4) + twoFrames()},
        {"renamed.gif", "XIF" + twoFrames().mid(3)},
    };
    for (const auto& c : cases) {
        const QString path = dir.path() + '/' + c.name;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();

        InputFile module;
        module.GifFrameDelay[1] = 77;
        module.GifFrameOffset[1] = {3, 4};
        std::vector<Surface> frames(3, Surface(1, 1));
        GifSplitReport report;
        EXPECT_EQ(SplitAnimatedGif(module, path, frames, &report), 0) << c.name;
        EXPECT_EQ(report.message, GifRefusal) << c.name;
        EXPECT_TRUE(frames.empty()) << c.name;
        EXPECT_EQ(module.GifFrameDelay[1], 77) << c.name;
        EXPECT_EQ(module.GifFrameOffset[1], (GifOffset{3, 4})) << c.name;
    }
    InputFile module;
    std::vector<Surface> frames;
    GifSplitReport report;
    EXPECT_EQ(SplitAnimatedGif(module, dir.path() + "/missing.gif", frames, &report), 0);
    EXPECT_FALSE(report.message.isEmpty());
}

TEST(GifSplitter, AFirstKeyWithoutATerminatorBeforeItIsSkipped)
{
    // No extension before the first control extension, and a colour table
    // ending in FF: the first key found is the one after the first image.
    const QByteArray lead = header(8, 6, BlueLast) + control(5) + image(0, 0, 8, 6, solid(8, 6, 3));
    const QByteArray gif = lead + control(20) + image(1, 1, 2, 2, solid(2, 2, 1)) + control(30)
        + image(3, 2, 2, 2, solid(2, 2, 2)) + trailer();
    Split s(gif);
    ASSERT_EQ(s.count, 2);
    EXPECT_EQ(s.module.GifFrameDelay[1], 201);
    EXPECT_EQ(s.module.GifFrameDelay[2], 301);
    EXPECT_EQ(s.module.GifFrameOffset[2], (GifOffset{3, 2}));
    for (const QByteArray& file : gifFrameFiles(gif))
        EXPECT_TRUE(file.startsWith(lead + "\x21"));
}

TEST(GifSplitter, OneControlExtensionGivesOneFrameRunningToTheTrailer)
{
    const QByteArray gif = header(4, 4, Colours) + control(7) + image(0, 0, 4, 4, solid(4, 4, 2)) + trailer();
    Split s(gif);
    ASSERT_EQ(s.count, 1);
    EXPECT_EQ(s.module.GifFrameDelay[1], 71);
    const auto files = gifFrameFiles(gif);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], gif);
}

TEST(GifSplitter, ASecondFileReplacesTheFrameList)
{
    InputFile module;
    std::vector<Surface> frames;
    ASSERT_EQ(SplitAnimatedGifBytes(module, twoFrames(0, 50), frames), 2);
    ASSERT_EQ(SplitAnimatedGifBytes(module, oneFrame(4, 1, 1), frames), 1);
    EXPECT_EQ(frames.size(), 1u);
    EXPECT_EQ(module.GifFrameDelay[1], 41);
    EXPECT_EQ(module.GifFrameDelay[2], 501);  // above the count: left from the earlier file
}

TEST(GifSplitter, DamagedPiecesAreSkippedWithoutOverrun)
{
    // Cut inside the second frame: that piece is left out, the first stays.
    const QByteArray gif = twoFrames();
    const qsizetype secondControl = gif.lastIndexOf("\x21\xF9");
    for (qsizetype cut = secondControl + 2; cut < secondControl + 17; ++cut) {
        Split s(gif.left(cut));
        EXPECT_EQ(s.count, 1) << cut;
        EXPECT_EQ(s.report.skippedFrames, 1) << cut;
        EXPECT_FALSE(s.report.cutShort) << cut;
    }
    // Every cut of the file: no crash, never more frames than keys.
    for (qsizetype cut = 0; cut <= gif.size(); ++cut) {
        Split s(gif.left(cut));
        EXPECT_LE(s.count, 2) << cut;
        EXPECT_EQ(s.count == 0, !s.report.message.isEmpty()) << cut;
    }

    // A frame the loader rejects is left out; the next one takes its number.
    QByteArray broken = image(0, 0, 2, 2, solid(2, 2, 1));
    broken[10] = char(15);  // a minimum code size no decoder accepts
    const QByteArray withBroken = header(8, 6, Colours) + looping() + control(1) + image(0, 0, 2, 2, solid(2, 2, 1))
        + control(2) + broken + control(3) + image(0, 0, 2, 2, solid(2, 2, 2)) + trailer();
    Split s(withBroken);
    EXPECT_EQ(s.count, 2);
    EXPECT_EQ(s.report.skippedFrames, 1);
    EXPECT_EQ(s.module.GifFrameDelay[2], 31);
}

TEST(GifSplitter, AControlExtensionWithoutAPictureIsSkippedAndTheFramesAfterItKept)
{
    // The first piece is eight bytes: a control extension straight followed
    // by the next one.
    const QByteArray gif = header(8, 6, Colours) + looping() + control(1) + control(2)
        + image(1, 2, 2, 2, solid(2, 2, 1)) + control(3) + image(4, 3, 3, 3, solid(3, 3, 2)) + trailer();
    Split s(gif);
    ASSERT_EQ(s.count, 2);
    EXPECT_EQ(s.report.skippedFrames, 1);
    EXPECT_FALSE(s.report.cutShort);
    EXPECT_EQ(s.module.GifFrameDelay[1], 21);
    EXPECT_EQ(s.module.GifFrameOffset[1], (GifOffset{1, 2}));
    EXPECT_EQ(s.module.GifFrameDelay[2], 31);
    EXPECT_EQ(s.module.GifFrameOffset[2], (GifOffset{4, 3}));
    EXPECT_EQ(s.frames[1].width(), 3);
}

TEST(GifSplitter, PositionsComeFromTheDescriptorPastOtherExtensions)
{
    // As some writers do: the looping extension (and a comment) between the
    // first control extension and its image. Fixed places would read the
    // extension's bytes as the position.
    const QByteArray comment("\x21\xFE\x05hello\x00", 9);
    const QByteArray gif = header(8, 6, Colours) + control(4) + looping() + comment + image(3, 2, 4, 3, solid(4, 3, 1))
        + control(6) + image(1, 1, 2, 2, solid(2, 2, 2)) + trailer();
    Split s(gif);
    ASSERT_EQ(s.count, 2) << s.report.message.toStdString();
    EXPECT_EQ(s.module.GifFrameDelay[1], 41);
    EXPECT_EQ(s.module.GifFrameOffset[1], (GifOffset{3, 2}));
    EXPECT_EQ(s.frames[0].width(), 4);
    EXPECT_EQ(s.frames[0].height(), 3);
    EXPECT_EQ(s.frames[0].pixel(3, 2), makePixel(255, 0, 0));
    EXPECT_EQ(s.module.GifFrameOffset[2], (GifOffset{1, 1}));
}

TEST(GifSplitter, SizesAFileClaimsAreCheckedBeforeDecoding)
{
    // Small files whose blocks claim pictures far larger than their bytes
    // could fill: nothing that large is handed to the loader.
    QByteArray noDescriptor = header(16000, 16000, Colours) + looping();
    for (int i = 0; i < 8; ++i)
        noDescriptor += control(1) + QByteArray("\x01\x02\x03\x04\x05\x06", 6);
    noDescriptor += trailer();

    QByteArray bigImages = header(8, 6, Colours) + looping();
    for (int i = 0; i < 8; ++i)
        bigImages += control(1) + image(0, 0, 2000, 2000, solid(2, 2, 1));
    bigImages += trailer();

    QByteArray emptyScreen = header(0, 0, BlueLast) + image(0, 0, 16000, 9000, solid(2, 2, 1));
    for (int i = 0; i < 8; ++i)
        emptyScreen += control(1) + QByteArray("\x01\x02\x03\x04\x05\x06", 6);
    emptyScreen += trailer();

    QByteArray tooWide = header(8, 6, Colours) + looping() + control(1) + image(0, 0, 20000, 1, solid(2, 1, 1))
        + control(2) + image(0, 0, 2, 2, solid(2, 2, 2)) + trailer();

    for (const QByteArray& gif : {noDescriptor, bigImages, emptyScreen, tooWide}) {
        Split s(gif);
        EXPECT_LE(s.report.decodedPixels, gifPixelBudget(gif.size())) << gif.size();
        EXPECT_LE(s.count, 1) << gif.size();
        EXPECT_EQ(s.count == 0, s.report.message == GifRefusal) << gif.size();
    }
    EXPECT_LT(gifPixelBudget(300), 5 * 1024 * 1024);
    EXPECT_EQ(gifPixelBudget(100LL * 1024 * 1024), GifMaxTotalPixels);
    Split wide(tooWide);
    EXPECT_EQ(wide.count, 1);
    EXPECT_EQ(wide.report.skippedFrames, 1);
}

TEST(GifSplitter, MoreFramesThanTheArraysHoldEndTheSplit)
{
    QByteArray gif = header(1, 1, Colours) + looping();
    const QByteArray frame = control(1) + image(0, 0, 1, 1, {1});
    for (int i = 0; i < GifMaxFrames + 2; ++i)
        gif += frame;
    gif += trailer();
    Split s(gif);
    EXPECT_EQ(s.count, GifMaxFrames);
    EXPECT_TRUE(s.report.cutShort);
    EXPECT_EQ(s.module.GifFrameDelay[GifMaxFrames], 11);
}
