/*
 * Checks mAVI against clips that avibuild assembles in memory, written to a temporary folder and
 * opened through setFilename(). The tests go from a plain clip to the pixel depths, refused input,
 * files cut short and extreme stream timing. Where the builder has no setting for a damaged or odd
 * field, the test patches the finished bytes at a known offset. Frame numbers start at 1, and the
 * outcome of opening is read from lastFailure().
 */
#include "painter/AviReader.h"

#include "AviBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace px;
using namespace avibuild;

namespace {

// The local QFile flushes and closes when it goes out of scope, so the bytes are on disk before a
// reader opens the path. WriteOnly truncates, which lets a loop reuse one name for contents of
// different lengths.
QString writeTemp(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.path() + '/' + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// Three 4 x 2 frames of 24 bits, bottom row first; frame k's top-left pixel
// has red 10 k, its bottom-left pixel is white.
Video threeFrames()
{
    Video v;
    for (int k = 1; k <= 3; ++k) {
        QByteArray bottom;
        QByteArray top;
        // Pixels are stored blue, green, red, so the third byte is the red one. Four of them fill
        // 12 bytes, already a multiple of 4, so these rows need no padding.
        for (int x = 0; x < 4; ++x) {
            bottom += x == 0 ? QByteArray("\xFF\xFF\xFF", 3) : QByteArray(3, '\x00');
            top += x == 0 ? QByteArray("\x00\x00", 2) + char(10 * k) : QByteArray("\x00\x40\x00", 3);
        }
        v.frames << bottom + top;
    }
    return v;
}

} // namespace

TEST(AviReader, ReadsAnUncompressedStream)
{
    QTemporaryDir dir;
    mAVI clip;
    clip.setFilename(writeTemp(dir, "clip.avi", avi(threeFrames())));
    ASSERT_EQ(clip.lastFailure(), mAVI::NoFailure) << mAVI::failureText(clip.lastFailure()).toStdString();
    EXPECT_EQ(clip.FrameCount(), 3);
    EXPECT_EQ(clip.Width(), 4);
    EXPECT_EQ(clip.Height(), 2);
    EXPECT_EQ(clip.bitsPerPixel(), 24);
    EXPECT_EQ(clip.FrameDuration(), 67);  // 200 ms for 3 frames at 15 a second

    Surface dc(10, 10, makePixel(1, 2, 3));
    // Frame 2 goes to (3, 4), and -1 keeps its own 4 x 2 size: its rows land on y 4 and 5, and x 2
    // must stay background.
    ASSERT_TRUE(clip.DrawFrame(dc, 2, 3, 4, -1, -1));
    EXPECT_EQ(dc.pixel(3, 4), makePixel(20, 0, 0));
    EXPECT_EQ(dc.pixel(3, 5), colors::White);
    EXPECT_EQ(dc.pixel(4, 4), makePixel(0, 0x40, 0));
    EXPECT_EQ(dc.pixel(2, 4), makePixel(1, 2, 3));

    // Scaled, and with the top-left colour left out.
    Surface big(10, 10, makePixel(9, 9, 9));
    // Doubling to 8 x 4 turns a source pixel into a 2 x 2 block: (2, 0) comes from source (1, 0),
    // and (1, 3) from source (0, 1). The block at (0, 0) has the left-out colour, so the
    // background shows there.
    ASSERT_TRUE(clip.DrawFrame(big, 1, 0, 0, 8, 4, true));
    EXPECT_EQ(big.pixel(0, 0), makePixel(9, 9, 9));
    EXPECT_EQ(big.pixel(2, 0), makePixel(0, 0x40, 0));
    EXPECT_EQ(big.pixel(1, 3), colors::White);

    // One below and one above the valid numbers 1 to 3.
    EXPECT_FALSE(clip.DrawFrame(dc, 0, 0, 0, -1, -1));
    EXPECT_FALSE(clip.DrawFrame(dc, 4, 0, 0, -1, -1));

    clip.UnloadAVI();
    EXPECT_EQ(clip.Width(), 0);
    EXPECT_EQ(clip.bitsPerPixel(), 0);
    EXPECT_EQ(clip.FrameDuration(), 0);
    EXPECT_EQ(clip.FrameCount(), 3);  // the count stays
    // Frame 1 is still within the kept count, yet drawing must fail once the clip is unloaded.
    EXPECT_FALSE(clip.DrawFrame(dc, 1, 0, 0, -1, -1));
}

// In the 8-bit case index 1 picks the second palette entry, whose bytes 30 20 10 are blue, green,
// red. In the 16-bit case the bytes 00 7C read as 0x7C00, five full red bits that must widen from
// 31 to 255.
TEST(AviReader, ReadsEveryUncompressedDepth)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        int bits;
        int height;
        QByteArray topRow;  // the first pixel of the top row, then padding
        QByteArray bottomRow;
        QByteArray palette;
        Pixel expectTop;
    } cases[] = {
        {"8 bits", 8, 2, QByteArray("\x01\x00\x00\x00", 4), QByteArray(4, '\0'),
         QByteArray("\x00\x00\x00\x00\x30\x20\x10\x00", 8), makePixel(0x10, 0x20, 0x30)},
        {"16 bits", 16, 2, QByteArray("\x00\x7C\x00\x00", 4), QByteArray(4, '\0'), {}, makePixel(255, 0, 0)},
        {"32 bits", 32, 2, QByteArray("\x05\x06\x07\x00", 4), QByteArray(4, '\0'), {}, makePixel(7, 6, 5)},
        {"24 bits top down", 24, -2, QByteArray("\x01\x02\x03\x00", 4), QByteArray(4, '\0'), {}, makePixel(3, 2, 1)},
    };
    for (const auto& c : cases) {
        Video v;
        v.width = 1;
        v.height = c.height;
        v.bits = c.bits;
        v.palette = c.palette;
        // The 32-bit case also puts another stream first, so the reader has to find the video
        // stream by its type, not its position.
        v.audioFirst = c.bits == 32;
        v.frames << (c.height < 0 ? c.topRow + c.bottomRow : c.bottomRow + c.topRow);
        mAVI reader;
        reader.setFilename(writeTemp(dir, "depth.avi", avi(v)));
        ASSERT_EQ(reader.lastFailure(), mAVI::NoFailure) << c.name;
        EXPECT_EQ(reader.bitsPerPixel(), c.bits) << c.name;
        EXPECT_EQ(reader.Height(), 2) << c.name;
        const Surface frame = reader.frameSurface(1);
        EXPECT_EQ(frame.pixel(0, 0), c.expectTop) << c.name;
        EXPECT_EQ(frame.pixel(0, 1), colors::Black) << c.name;
    }
}

TEST(AviReader, RefusesWhatItCannotRead)
{
    QTemporaryDir dir;
    Video compressed = threeFrames();
    compressed.compression = 0x47504A4D;  // MJPG
    Video fourBits = threeFrames();
    fourBits.bits = 4;
    Video empty = threeFrames();
    empty.frames.clear();
    QByteArray shortFormat = avi(threeFrames());
    // Only the declared size shrinks, from 40 to 20; the data stays in place. With no audio
    // stream, the first strf is the video's.
    shortFormat.replace(shortFormat.indexOf("strf") + 4, 4, u32(20));  // a format of 20 bytes

    // The OpenFailed cases hold no AVI container: another signature, a RIFF file of form WAVE, and
    // no bytes at all. The others are AVI containers whose stream cannot be used.
    const struct {
        const char* name;
        QByteArray bytes;
        int failure;
    } cases[] = {
        {"compressed", avi(compressed), mAVI::UnsupportedFormat},
        {"four bits", avi(fourBits), mAVI::UnsupportedFormat},
        {"no frames", avi(empty), mAVI::NoFrames},
        {"short format", shortFormat, mAVI::FormatUnreadable},
        {"not riff", QByteArray("GIF89a......"), mAVI::OpenFailed},
        {"wave", chunk("RIFF", "WAVE" + chunk("fmt ", QByteArray(16, '\0'))), mAVI::OpenFailed},
        {"empty file", QByteArray(), mAVI::OpenFailed},
    };
    for (const auto& c : cases) {
        mAVI reader;
        reader.setFilename(writeTemp(dir, "bad.avi", c.bytes));
        EXPECT_EQ(reader.lastFailure(), c.failure) << c.name;
        EXPECT_FALSE(reader.isOpen()) << c.name;
        EXPECT_EQ(reader.Width(), 0) << c.name;
    }
    EXPECT_EQ(mAVI::failureText(mAVI::UnsupportedFormat), "Unsupported AVI format");
    // A code without a text of its own gives a general message with the number in it.
    EXPECT_EQ(mAVI::failureText(9), "Unexpected error 9");
    mAVI missing;
    missing.setFilename(dir.path() + "/missing.avi");
    EXPECT_EQ(missing.lastFailure(), mAVI::FileNotFound);
}

TEST(AviReader, TruncatedFilesGiveTheFramesThatAreWhole)
{
    QTemporaryDir dir;
    const QByteArray whole = avi(threeFrames());
    // The clip is 320 bytes long and the last frame's data is its final 24, so cuts from 297 on
    // leave that frame partly stored.
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        mAVI reader;
        reader.setFilename(writeTemp(dir, "cut.avi", whole.left(cut)));
        EXPECT_LE(reader.FrameCount(), 3) << cut;
        Surface dc(8, 8);
        int drawn = 0;
        for (int k = 1; k <= reader.FrameCount(); ++k)
            drawn += reader.DrawFrame(dc, k, 0, 0, -1, -1) ? 1 : 0;
        EXPECT_GE(drawn, reader.FrameCount() - 1) << cut;  // only the last may be cut
    }
    // The size field of the file may claim more than there is.
    QByteArray lying = whole;
    // Bytes 4 to 7 hold the RIFF size. The three frames must still be found from the bytes that
    // are there.
    lying.replace(4, 4, u32(0x7FFFFFF0));
    mAVI reader;
    reader.setFilename(writeTemp(dir, "lying.avi", lying));
    EXPECT_EQ(reader.FrameCount(), 3);
}

TEST(AviReader, EveryStreamHeaderTimingGivesADefinedDuration)
{
    // Scale, rate and start as a file may hold them; a duration beyond the
    // 32-bit property is clamped to its largest value.
    const struct {
        // The expected value is (start + 3 frames) * scale / rate in milliseconds, divided by the
        // 3 frames and rounded. In the fifth case start + 3 no longer fits 32 bits: wrapped to 2,
        // it would give 0 instead of 333.
        std::uint32_t scale, rate, start;
        std::int32_t duration;
    } cases[] = {
        {1, 15, 0, 67},
        {1, 15, 3, 133},                              // the start delays the end: 400 ms over 3 frames
        {0xFFFFFFFFu, 1, 0, 2147483647},              // far beyond 32 bits
        {0xFFFFFFFFu, 1, 0xFFFFFFFFu, 2147483647},
        {1, 0xFFFFFFFFu, 0xFFFFFFFFu, 333},           // about a second for the whole stream
        {0, 15, 0, 0},                                // no scale or rate: no duration
        {1, 0, 0, 0},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        Video v = threeFrames();
        v.scale = c.scale;
        v.rate = c.rate;
        QByteArray bytes = avi(v);
        const qsizetype vids = bytes.indexOf("vidsDIB ");
        ASSERT_GE(vids, 0);
        // Video has no start field, so it is patched in. It follows 28 bytes of stream header: two
        // four-letter codes, 12 bytes of zeros, then scale and rate.
        bytes.replace(vids + 28, 4, u32(c.start));
        mAVI clip;
        clip.setFilename(writeTemp(dir, "timing.avi", bytes));
        ASSERT_EQ(clip.lastFailure(), mAVI::NoFailure) << c.scale << ' ' << c.rate;
        EXPECT_EQ(clip.FrameDuration(), c.duration) << c.scale << ' ' << c.rate << ' ' << c.start;
    }
}
