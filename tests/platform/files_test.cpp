/*
 * Checks the platform layer with real files in temporary folders, installed fonts and started
 * processes. The picture tests build broken input with writeBytes and bmpClaiming and pass it to
 * the same loaders that read back the good pictures, so success and failure go through one path.
 * File and picture calls report failure through their results, as error text, an empty optional or
 * a false value, and the tests check those results. The beep handler outlives the call that
 * installs it, so its test has to take it out again.
 */
#include "platform/FileSystem.h"
#include "platform/PictureFile.h"
#include "platform/System.h"
#include "platform/TextDrawing.h"
#include "platform/Time.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace px;

namespace {

// ASSERT_TRUE leaves just this function when the open fails, so the caller carries on with the
// test already marked as failed. The QFile destructor flushes and closes, which lets a caller load
// the path straight after the call.
void writeBytes(const QString& path, const QByteArray& b)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// A BMP header that claims the given size, with no pixel data behind it.
QByteArray bmpClaiming(qint32 w, qint32 h)
{
    QByteArray b;
    QDataStream ds(&b, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, while BMP fields are little-endian.
    ds.setByteOrder(QDataStream::LittleEndian);
    ds.writeRawData("BM", 2);
    // The headers take 14 + 40 = 54 bytes and the four zero words at the end add 16, so the stated
    // file size of 70 is true. Only the width and height promise more than the file holds.
    ds << quint32(54 + 16) << quint32(0) << quint32(54);
    ds << quint32(40) << w << h << quint16(1) << quint16(24) << quint32(0) << quint32(0) << qint32(2835)
       << qint32(2835) << quint32(0) << quint32(0);
    ds << quint32(0) << quint32(0) << quint32(0) << quint32(0);
    return b;
}

} // namespace

TEST(PictureFile, RoundTripsEveryWritableFormat)
{
    QTemporaryDir dir;
    Surface s(5, 3, makePixel(10, 20, 30));
    // The marked pixel sits in the last column of the last row, so a format that turned the rows
    // over or shifted them would put it elsewhere.
    s.setPixel(4, 2, makePixel(255, 0, 0));
    for (const char* ext : {"bmp", "png", "ico"}) {
        const QString path = dir.filePath(QStringLiteral("p.%1").arg(ext));
        ASSERT_EQ(savePicture(s, path), QString()) << ext;
        const PictureResult r = loadPicture(path);
        ASSERT_TRUE(r.ok()) << ext << r.error.toStdString();
        EXPECT_EQ(r.surface.width(), 5);
        EXPECT_EQ(r.surface.pixel(4, 2), makePixel(255, 0, 0)) << ext;
    }
    // JPEG is lossy, so no colour is compared here, only that the picture decodes at its size.
    const PictureResult jpeg = loadPictureFromMemory(encodePicture(s, "jpg"));
    ASSERT_TRUE(jpeg.ok());
    EXPECT_EQ(jpeg.surface.height(), 3);
}

TEST(PictureFile, BadFilesGiveAnErrorNotACrash)
{
    QTemporaryDir dir;
    const QString text = dir.filePath("notes.bmp");
    writeBytes(text, "this is not a picture at all");
    const QString empty = dir.filePath("empty.png");
    writeBytes(empty, {});
    const QString huge = dir.filePath("huge.bmp");
    writeBytes(huge, bmpClaiming(100000, 100000));
    const QString cut = dir.filePath("cut.png");
    const QByteArray png = encodePicture(Surface(64, 64, colors::White), "png");
    // Half of a real PNG still starts with the PNG signature, so the format is recognised and the
    // failure has to come from what follows.
    writeBytes(cut, png.left(png.size() / 2));
    for (const QString& p : {text, empty, huge, cut, dir.filePath("missing.gif")}) {
        const PictureResult r = loadPicture(p);
        EXPECT_FALSE(r.ok()) << p.toStdString();
        EXPECT_TRUE(r.surface.isNull());
    }
    // 20000 x 4 is a mere 80,000 pixels, so the length of the side alone has to cause the refusal.
    EXPECT_FALSE(loadPictureFromMemory(bmpClaiming(20000, 4)).ok());
    // Within the side limit but far beyond the pixel limit: refused before
    // any canvas is made. The GIF is 68 bytes whose screen is 15112 x 8448.
    EXPECT_FALSE(loadPictureFromMemory(bmpClaiming(16000, 16000)).ok());
    const QByteArray gif = QByteArray::fromBase64(
        "R0lGODlhCDsAIfkEAAQAAP8AAAD/AAAAACH/C05FVFNDQVBFMy4wAwHeAAAh+QQABQAAACwAAAAACAAGAE4AAgAqADs=");
    const PictureResult tiny = loadPictureFromMemory(gif);
    EXPECT_FALSE(tiny.ok());
    EXPECT_TRUE(tiny.surface.isNull());
}

TEST(FileSystem, AtomicWriteReplacesWholeOrNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("SET.SET");
    EXPECT_EQ(writeFileAtomic(path, "first"), QString());
    EXPECT_EQ(writeFileAtomic(path, "second version"), QString());
    EXPECT_EQ(*readFileLimited(path, 100), QByteArray("second version"));
    // The file now holds 14 bytes. Over the limit the result is empty, not the first five bytes.
    EXPECT_FALSE(readFileLimited(path, 5).has_value());
    // The parent folders are not created on the way; the returned text is the error, and empty
    // text means success.
    EXPECT_FALSE(writeFileAtomic(dir.filePath("no/such/folder/x"), "x").isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);   // no temporary left behind
}

TEST(FileSystem, ForcedFolderDeletion)
{
    QTemporaryDir dir;
    const QString top = dir.filePath("VESMOR KELT");
    ASSERT_TRUE(createFolders(top + "/3D Display"));
    const QString ro = top + "/3D Display/locked";
    writeBytes(ro, "x");
    // Makes the file read-only, so that deleteFolder has to get past it further down.
    QFile::setPermissions(ro, QFile::ReadOwner);
    EXPECT_TRUE(fileExists(ro));
    EXPECT_FALSE(fileExists(top));
    EXPECT_TRUE(folderExists(top));
    EXPECT_TRUE(deleteFolder(top));
    EXPECT_FALSE(folderExists(top));
}

TEST(System, BeepGoesToTheInstalledHandler)
{
    int beeps = 0;
    setBeepHandler([&] { ++beeps; });
    beep();
    beep();
    EXPECT_EQ(beeps, 2);
    // The handler holds a reference to the local counter, so it must be gone before the test
    // returns. The last beep shows that having no handler is allowed.
    setBeepHandler({});
    beep();
}

TEST(System, StartProgramNeedsAnExecutableFullPath)
{
    EXPECT_FALSE(startProgram("true"));                     // not a full path: never searched for
    EXPECT_FALSE(startProgram("/no/such/program"));
    EXPECT_TRUE(startProgram("/bin/true"));
}

TEST(Time, TickCounterSteps)
{
    // The input is in microseconds and the result in whole milliseconds, stepping every 15625.
    // Rounding down comes after the steps are multiplied out: 46875 is three steps or 46.875 ms,
    // which gives 46, not 3 x 15 = 45.
    EXPECT_EQ(TickClock::quantize(0), 0u);
    EXPECT_EQ(TickClock::quantize(15624), 0u);
    EXPECT_EQ(TickClock::quantize(15625), 15u);
    EXPECT_EQ(TickClock::quantize(31250), 31u);
    EXPECT_EQ(TickClock::quantize(46875), 46u);
    EXPECT_EQ(TickClock::quantize(1000000), 1000u);
}

TEST(Time, WaitSecondsWaitsAndPumps)
{
    int pumps = 0;
    const auto t0 = std::chrono::steady_clock::now();
    WaitSeconds(0.01, [&] { ++pumps; });
    // Only the lower bound is checked, as a busy machine may stretch the wait by any amount.
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(10));
    EXPECT_GT(pumps, 0);
    WaitSeconds(-5);   // returns at once
}

TEST(TextDrawing, DrawsInTheGivenColourOnly)
{
    Surface s(64, 32, colors::Black);
    const FontSpec font{"DejaVu Sans", 14};
    // Glyph sizes depend on the installed font, so these are loose lower bounds.
    const TextExtent e = defaultTextDrawer().measure("Hi", font);
    EXPECT_GT(e.width, 5);
    EXPECT_GT(e.height, 10);
    defaultTextDrawer().draw(s, 2, 2, "Hi", font, makePixel(255, 0, 0));
    int red = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            const Pixel p = s.pixel(x, y);
            EXPECT_TRUE(p == colors::Black || p == makePixel(255, 0, 0));   // no anti-aliasing
            red += p != colors::Black;
        }
    EXPECT_GT(red, 10);
}

TEST(TextDrawing, ShapesFarsi)
{
    // Joined letters are narrower than the same letters apart.
    const FontSpec font{"Noto Sans Arabic", 16};
    const int joined = defaultTextDrawer().measure(QString::fromUtf8("سلام"), font).width;
    const int apart = defaultTextDrawer().measure(QString::fromUtf8("س ل ا م"), font).width;
    // A failed measurement of zero would pass the comparison below, so it is ruled out first.
    EXPECT_GT(joined, 0);
    EXPECT_LT(joined, apart);
}
