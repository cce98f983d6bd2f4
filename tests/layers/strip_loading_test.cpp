// Background strips: the table of files and windows, tagged files read
// without touching them, and the loader's sizes, recolouring and failures.
#include "LayerFixtures.h"

#include "foundation/LedColor.h"
#include "layers/BackgroundStrip.h"
#include "layers/TagPicture.h"

#include <QDir>
#include <QTemporaryDir>

#include <set>

using namespace px;
using namespace px::layertest;

namespace {

// Follows background strips from table to loader. backgroundFile turns a background number, the
// one-plane flag and the board height into a file name and a window height; the tag-picture
// functions decode such a file; Load_PicBackground joins both, filling the strip and sizing the
// window. The loader tests write small tagged strips into a temporary folder under the names the
// table gives. Within one test the strip, window and item are reused, and some checks rest on what
// the load before left behind.
struct FileCase {
    int k;
    int clasic;
    int H;
    const char* file;   // with extension; "" for none
    int window;
};

class BackgroundFileTable : public ::testing::TestWithParam<FileCase> {};

TEST_P(BackgroundFileTable, NameExtensionAndWindow)
{
    const FileCase c = GetParam();
    const BackgroundFile f = backgroundFile(c.k, c.clasic, c.H);
    // For a background without a file only the empty name counts; an extension returned with it is
    // ignored.
    EXPECT_EQ(f.name.isEmpty() ? QString() : f.name + f.extension, QString::fromLatin1(c.file));
    EXPECT_EQ(f.windowHeight, c.window);
}

// Background 58 is the one whose file depends on the board height: 32 and 48 have their own, while
// 16, 64 and 80 all take the 64-row file. Background 4 has no file but still a window of 8 rows,
// whereas 0, 59 and -1 have neither.
INSTANTIATE_TEST_SUITE_P(
    Rows, BackgroundFileTable,
    ::testing::Values(FileCase{1, 0, 32, "Rain 02.VKp", 128}, FileCase{1, 1, 32, "Rain 02-M.VKp", 128},
                      FileCase{6, 0, 32, "Adamak-Color.VKp", 32}, FileCase{6, 1, 32, "Adamak-M.VKp", 32},
                      FileCase{46, 0, 32, "Backgrund 01.VKP", 128}, FileCase{46, 1, 32, "Backgrund 01-M.VKP", 128},
                      FileCase{31, 0, 16, "Line 03.VKp", 16}, FileCase{8, 0, 16, "Piano.VKp", 32},
                      FileCase{16, 0, 16, "Mokab.VKp", 32}, FileCase{19, 0, 16, "Bom.VKp", 64},
                      FileCase{58, 0, 32, "Haram 32.VKp", 32}, FileCase{58, 0, 48, "Haram 48.VKp", 48},
                      FileCase{58, 0, 16, "Haram 64.VKp", 64}, FileCase{58, 0, 64, "Haram 64.VKp", 64},
                      FileCase{58, 1, 80, "Haram 64-M.VKp", 64}, FileCase{57, 0, 32, "Dod.VKp", 128},
                      FileCase{4, 0, 32, "", 8}, FileCase{0, 0, 32, "", 0}, FileCase{59, 0, 32, "", 0},
                      FileCase{-1, 0, 32, "", 0}));

TEST(BackgroundFiles, TheResourceFolderHoldsAll118StripsAsWholeWindows)
{
    const QStringList names = allBackgroundFileNames();
    // 56 backgrounds with one file each and background 58 with three make 59 names; the colour and
    // one-plane sets together make 118.
    EXPECT_EQ(names.size(), 118);
    // A set drops duplicates, so an equal size means that no two entries share a name.
    EXPECT_EQ(std::set<QString>(names.begin(), names.end()).size(), 118u);
    const QString folder = QStringLiteral(PIXORA_SHARE_DIR "/Nimaz/");
    for (int clasic : {0, 1})
        for (int k = 1; k <= BackgroundCount; ++k) {
            // The rays have no strip file to open.
            if (k == RaysBackground)
                continue;
            // Only the last background changes its file with the board height, so one height is
            // enough for the others.
            for (int H : k == BackgroundCount ? std::vector<int>{32, 48, 64} : std::vector<int>{32}) {
                const BackgroundFile f = backgroundFile(k, clasic, H);
                const QByteArray bytes = readBytes(folder + f.name + f.extension);
                ASSERT_TRUE(bytes.startsWith("VK")) << f.name.toStdString();
                Surface s;
                ASSERT_EQ(decodeTagPicture(bytes, s), QString()) << f.name.toStdString();
                EXPECT_GE(s.width(), 8) << f.name.toStdString();
                EXPECT_EQ(s.height() % f.windowHeight, 0) << f.name.toStdString();
                // A picture of height 0 would pass the remainder check above, so at least one
                // window is required.
                EXPECT_GE(s.height() / f.windowHeight, 1) << f.name.toStdString();
            }
        }
}

TEST(TagPicture, DecodesLikeItsBitmapAndLeavesTheFileAsItWas)
{
    QTemporaryDir dir;
    const Surface picture = windowStrip(16, 8, 3);
    const QString tagged = dir.filePath("strip.VKp");
    const QString plain = dir.filePath("plain.bmp");
    writeBytes(tagged, taggedBytes(picture));
    // The same picture with the ordinary bitmap tag, so the two files differ only in how they are
    // marked.
    writeBytes(plain, taggedBytes(picture, "BM"));
    const QByteArray before = readBytes(tagged);

    PictureBox box;
    EXPECT_EQ(LoadTagPicture(box, tagged), QString());
    EXPECT_EQ(box.image, picture);
    // The tag has to be dealt with in memory; the file on disk must keep every byte.
    EXPECT_EQ(readBytes(tagged), before);

    // A file that already says "BM" loads too.
    PictureBox plainBox;
    EXPECT_EQ(LoadTagPicture(plainBox, plain), QString());
    EXPECT_EQ(plainBox.image, picture);
}

TEST(TagPicture, FailuresLeaveTheBoxAndCreateNothing)
{
    QTemporaryDir dir;
    const QString garbage = dir.filePath("garbage.VKp");
    // The tag is right but the header after it is nonsense, so the tag alone must not be enough to
    // accept a file.
    writeBytes(garbage, QByteArray("VK") + QByteArray(40, '\x7f'));
    const QString png = dir.filePath("png.VKp");
    // A valid picture, but neither tagged nor a bitmap, so it has to be refused although it could
    // be decoded as PNG.
    writeBytes(png, encodePicture(Surface(8, 8, colors::White), "PNG"));
    const QString cut = dir.filePath("cut.VKp");
    // The first 200 bytes of a picture 64 wide and 256 high: the start is in order, but nearly all
    // the pixel rows are missing.
    writeBytes(cut, taggedBytes(windowStrip(64, 64, 4)).left(200));

    // The box starts white, so a failed load that cleared it or filled part of it would show.
    PictureBox box(8, 8, colors::White);
    const Surface before = box.image;
    // The folder itself is tried too, as a path that exists but cannot be read as a file.
    for (const QString& path : {dir.filePath("missing.VKp"), garbage, png, cut, dir.path()}) {
        EXPECT_NE(LoadTagPicture(box, path), QString()) << path.toStdString();
        EXPECT_EQ(box.image, before) << path.toStdString();
    }
    // Trying to open a missing file must not leave an empty one behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.VKp")));
    EXPECT_TRUE(readBytes(garbage).startsWith("VK"));
}

class StripLoader : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The closing slash matters, because file names are appended to this folder directly.
        nimaz = dir.path() + "/Nimaz/";
        QDir().mkpath(nimaz);
        settings.Width = 64;
        settings.Height = 32;
        // Colour 8 leaves strips as they are, so recolouring happens only in tests that choose
        // another colour.
        item.ColorBackground = 8;
    }
    // Writes over an earlier strip of the same name, which lets a test swap the file between two
    // loads.
    void place(const QString& name, const Surface& s) { writeBytes(nimaz + name, taggedBytes(s)); }

    QTemporaryDir dir;
    QString nimaz;
    TabloSettings settings;
    LstItem item;
    PictureBox strip;
    // An odd starting size that no background uses, so a matching size after a load was set by the
    // loader.
    PictureBox window{40, 20};
};

TEST_F(StripLoader, LoadsSizesTheWindowAndRecolours)
{
    place("Rain 02.VKp", windowStrip(64, 128, 3));
    item.KeyBackgrund = 1;
    item.ColorBackground = LedGreen;
    QString error;
    // Three windows of 128 rows make a strip of 384, while the window box takes the height of just
    // one.
    Load_PicBackground(item, settings, nimaz, strip, window, &error);
    EXPECT_EQ(error, QString());
    EXPECT_EQ(strip.width(), 64);
    EXPECT_EQ(strip.height(), 384);
    EXPECT_EQ(window.width(), 64);
    EXPECT_EQ(window.height(), 128);
    EXPECT_EQ(strip.image.pixel(0, 0), makePixel(0, 255, 0));

    // Colour 8 keeps the strip's own colours, negative or not.
    item.ColorBackground = LedMulti;
    item.BackgruondNegativ = 1;
    // The file is read again here; recolouring the strip in memory could not bring back the
    // colours that the green load replaced.
    Load_PicBackground(item, settings, nimaz, strip, window);
    // Row 130 falls in the second window, rows 128 to 255, so its own colour is expected.
    EXPECT_EQ(strip.image.pixel(0, 130), windowColour(1));

    // A negative turns dark pixels lit.
    place("Rain 02.VKp", Surface(64, 128));
    item.ColorBackground = LedRed;
    // The negative flag is still set from the step before, so black becomes 255 - 0 = 255 and is
    // drawn in red.
    Load_PicBackground(item, settings, nimaz, strip, window);
    EXPECT_EQ(strip.image.pixel(5, 5), makePixel(255, 0, 0));
}

TEST_F(StripLoader, OnePlaneSetsAndNamesWithoutRegardToCase)
{
    place("Adamak-M.VKp", windowStrip(16, 32, 2));
    // Spelled in lower case, unlike the table's "Backgrund 01-M.VKP", so an exact match would miss
    // it on a case-sensitive file system.
    place("backgrund 01-m.vkp", windowStrip(24, 128, 1));
    settings.Clasic = 1;
    item.KeyBackgrund = 6;
    Load_PicBackground(item, settings, nimaz, strip, window);
    // Two windows of 32 rows.
    EXPECT_EQ(strip.height(), 64);
    EXPECT_EQ(window.height(), 32);
    item.KeyBackgrund = 46;
    Load_PicBackground(item, settings, nimaz, strip, window);
    // 24 is the width of the second file, so the strip is no longer the 16-wide one loaded before.
    EXPECT_EQ(strip.width(), 24);
}

TEST_F(StripLoader, MissingFileGivesABlankStripOfOneWindow)
{
    // No file is placed for this background, whose windows are 16 rows high.
    item.KeyBackgrund = 31;
    item.BackgruondNegativ = 1;   // a blank strip stays dark, negative or not
    item.ColorBackground = LedRed;
    QString error;
    Load_PicBackground(item, settings, nimaz, strip, window, &error);
    // The message names the file that was looked for.
    EXPECT_TRUE(error.contains("Line 03.VKp")) << error.toStdString();
    EXPECT_EQ(window.height(), 16);
    EXPECT_EQ(strip.height(), 16);
    EXPECT_EQ(litCount(strip.image), 0);
}

TEST_F(StripLoader, BackgroundZeroAndFour)
{
    place("Rain 02.VKp", windowStrip(64, 128, 2));
    item.KeyBackgrund = 1;
    // Gives the window the 64 x 128 size that the next step expects to find unchanged.
    Load_PicBackground(item, settings, nimaz, strip, window);

    // 0: the strip is emptied, the window keeps its size.
    item.KeyBackgrund = 0;
    Load_PicBackground(item, settings, nimaz, strip, window);
    EXPECT_EQ(litCount(strip.image), 0);
    EXPECT_EQ(window.width(), 64);
    EXPECT_EQ(window.height(), 128);

    // 4: no file; an 8 x 16256 strip with windows 8 high, the width kept.
    item.KeyBackgrund = 4;
    Load_PicBackground(item, settings, nimaz, strip, window);
    EXPECT_EQ(strip.width(), 8);
    // At 8 rows a window, this makes 16256 / 8 = 2032 windows.
    EXPECT_EQ(strip.height(), 16256);
    // The width is still that of the first load, although the strip is now only 8 wide.
    EXPECT_EQ(window.width(), 64);
    EXPECT_EQ(window.height(), 8);

    // A window that has no width yet takes the strip's, so the rays have a window.
    PictureBox fresh;
    Load_PicBackground(item, settings, nimaz, strip, fresh);
    EXPECT_EQ(fresh.width(), 8);
    EXPECT_EQ(fresh.height(), 8);
}

} // namespace
