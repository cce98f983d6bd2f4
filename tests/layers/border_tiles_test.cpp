/*
 * Checks where border tiles come from and how they are offered for choice: a built-in table of 18,
 * followed by the readable BMP files of a folder. Load_Image_Frame fills a FrameTileLibrary from
 * both, and tiles are then looked up by a number that starts at 1, so the first user tile is 19.
 * tilePreview turns one tile into a 200-pixel-wide sample. The folder tests each work in their own
 * temporary directory and write their files before loading, since the library sees only what is
 * there at the time of the call.
 */
#include "layers/BorderTiles.h"
#include "platform/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace px;

namespace {

constexpr Pixel Red = makePixel(255, 0, 0);

// The Frame folder itself is not made here: one test needs it to be absent so that loading creates
// it, and the others call mkpath before they write.
struct TileFolder : ::testing::Test {
    QTemporaryDir root;
    QString folder() const { return root.path() + "/Frame"; }
    // savePicture returns an error text that is empty on success. A failed ASSERT leaves only this
    // helper, so the calling test carries on.
    void write(const QString& name, const Surface& s) { ASSERT_TRUE(savePicture(s, folder() + "/" + name, "BMP").isEmpty()); }
};

} // namespace

TEST(BuiltinTiles, SizesAndPixelsOfTheTable)
{
    const std::vector<Surface>& t = builtinFrameTiles();
    ASSERT_EQ(t.size(), 18u);
    const int sizes[18][2] = {{50, 5}, {10, 1}, {8, 1}, {16, 1}, {32, 1}, {64, 1}, {128, 1}, {10, 2}, {10, 2},
                              {10, 3}, {11, 3}, {8, 3}, {8, 3}, {47, 5}, {18, 7}, {36, 10}, {66, 9}, {31, 9}};
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(t[std::size_t(i)].width(), sizes[i][0]) << "tile " << i + 1;
        EXPECT_EQ(t[std::size_t(i)].height(), sizes[i][1]) << "tile " << i + 1;
    }
    // Every pixel is red or black; tile 1 is all dark.
    for (const Surface& s : t)
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                EXPECT_TRUE(s.pixel(x, y) == Red || s.pixel(x, y) == colors::Black);
    for (int x = 0; x < 50; ++x)
        EXPECT_EQ(t[0].pixel(x, 4), colors::Black);
    // Tile 5: 16 red, then 16 black; tile 9: one red pixel on each row.
    EXPECT_EQ(t[4].pixel(15, 0), Red);
    EXPECT_EQ(t[4].pixel(16, 0), colors::Black);
    EXPECT_EQ(t[8].pixel(0, 0), Red);
    EXPECT_EQ(t[8].pixel(5, 1), Red);
    EXPECT_EQ(t[8].pixel(0, 1), colors::Black);
    // Tile 17, row 4: "#...................##.....##.##....."
    EXPECT_EQ(t[16].pixel(0, 4), Red);
    EXPECT_EQ(t[16].pixel(20, 4), Red);
    EXPECT_EQ(t[16].pixel(19, 4), colors::Black);
    // The lettering of tile 14 is lit, with a dark column between its letters.
    int lit = 0;
    for (int y = 0; y < 5; ++y) {
        EXPECT_EQ(t[13].pixel(7, y), colors::Black);
        for (int x = 0; x < 47; ++x)
            lit += t[13].pixel(x, y) == Red;
    }
    EXPECT_GT(lit, 60);
}

TEST(TilePreview, TenByOneAndTile17)
{
    const Pixel back = TilePreviewBack;
    const Surface p = tilePreview(builtinFrameTiles()[1], back);
    // The tile is doubled to 20 x 2 and repeated ten times to fill 200 columns. Its two rows leave
    // rows 2 to 9 in the back colour, while tile 17, 9 rows high, gets the 18 rows it needs.
    ASSERT_EQ(p.width(), 200);
    ASSERT_EQ(p.height(), 10);
    for (int x = 0; x < 200; ++x) {
        EXPECT_EQ(p.pixel(x, 0), Red) << x;   // tile 2 is red throughout
        EXPECT_EQ(p.pixel(x, 1), Red) << x;
        for (int y = 2; y < 10; ++y)
            EXPECT_EQ(p.pixel(x, y), back);
    }
    // Tile 9 (10 x 2): red at 0 and 10 of each 20-column copy, doubled.
    const Surface p9 = tilePreview(builtinFrameTiles()[8], back);
    EXPECT_EQ(p9.pixel(20, 0), Red);
    EXPECT_EQ(p9.pixel(21, 1), Red);
    EXPECT_EQ(p9.pixel(22, 0), colors::Black);
    // Column 30 is column 10 of the second copy, which halves to tile column 5, and row 2 halves
    // to tile row 1: the lit pixel at (5, 1).
    EXPECT_EQ(p9.pixel(30, 2), Red);

    const Surface p17 = tilePreview(builtinFrameTiles()[16], back);
    EXPECT_EQ(p17.width(), 200);
    EXPECT_EQ(p17.height(), 18);
    // Copies at 0 and 132: column 0 of the tile's row 4 is red at 0, 1 and 132, 133.
    EXPECT_EQ(p17.pixel(0, 8), Red);
    // 133 - 132 = 1 halves to tile column 0 and row 9 to row 4. The second copy would end at 264
    // and is cut at 200.
    EXPECT_EQ(p17.pixel(133, 9), Red);
    EXPECT_EQ(p17.pixel(134, 8), colors::Black);
}

TEST_F(TileFolder, EmptyFolderIsCreatedAndGivesTheBuiltins)
{
    FrameTileLibrary lib;
    Load_Image_Frame(lib, folder());
    EXPECT_TRUE(QDir(folder()).exists());
    EXPECT_EQ(lib.tileCount(), 18);
    EXPECT_EQ(lib.ImageList_Frame2.size(), 18u);
    ASSERT_EQ(lib.ImgComboCharChob.size(), 18);
    EXPECT_EQ(lib.ImgComboCharChob.front(), "id1");
    EXPECT_EQ(lib.ImgComboCharChob.back(), "id18");
    EXPECT_EQ(lib.ImgComboCharChob_Fix.size(), 11);
    EXPECT_EQ(lib.fileListCount(), 0);
    // Numbers run from 1 to tileCount(); both neighbours of that range give a null pointer, which
    // callers have to check for.
    EXPECT_EQ(lib.tile(0), nullptr);
    EXPECT_EQ(lib.tile(19), nullptr);
}

TEST_F(TileFolder, UserTilesFollowInNameOrderAndASecondCallKeepsTheCount)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    Surface a(5, 1, Red), b(7, 2, Red);
    // Written in reverse name order, and with the extension in both cases, so that 00.bmp can only
    // become tile 19 by sorting on the name.
    write("01.BMP", b);
    write("00.bmp", a);
    FrameTileLibrary lib;
    Load_Image_Frame(lib, folder());
    ASSERT_EQ(lib.tileCount(), 20);
    EXPECT_EQ(lib.tile(19)->width(), 5);
    EXPECT_EQ(lib.tile(20)->width(), 7);
    EXPECT_EQ(lib.tileNumberOfFile("01.BMP"), 20);
    // The second load has to replace the user tiles, not append them again, yet generation must
    // rise even when the folder has not changed.
    const auto generation = lib.generation;
    Load_Image_Frame(lib, folder());
    EXPECT_EQ(lib.tileCount(), 20);
    EXPECT_EQ(lib.ImgComboCharChob.size(), 20);
    EXPECT_GT(lib.generation, generation);
}

TEST_F(TileFolder, UnreadableOrOversizedFilesAreSkipped)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    QFile bad(folder() + "/00.BMP");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("BM this is not a picture");
    bad.close();
    write("01.BMP", Surface(3000, 2, Red));   // wider than any tile
    write("02.BMP", Surface(9, 3, Red));
    // A header alone that claims 16000 x 16000 pixels: refused before decoding.
    QByteArray header("BM", 2);
    // Appends a 32-bit value lowest byte first, the byte order of BMP headers. The finished header
    // is 54 bytes with no pixel data; decoding the claimed size at 24 bits would take 768,000,000
    // bytes.
    const auto le32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) header.append(char((v >> (8 * i)) & 0xFF)); };
    le32(54); le32(0); le32(54); le32(40); le32(16000); le32(16000);
    // One plane and 24 bits per pixel, as two 16-bit values. The explicit length is needed because
    // the bytes contain zeros, and a plain C string would end after the first byte.
    header.append("\x01\x00\x18\x00", 4);
    le32(0); le32(0); le32(0); le32(0); le32(0); le32(0);
    QFile huge(folder() + "/03.BMP");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(header);
    huge.close();
    FrameTileLibrary lib;
    Load_Image_Frame(lib, folder());
    EXPECT_EQ(lib.tileCount(), 19);
    // 02.BMP takes number 19 although two files before it were skipped: tile numbers have no gaps,
    // so they cannot be worked out from file positions.
    EXPECT_EQ(lib.tile(19)->width(), 9);
    EXPECT_EQ(lib.fileListCount(), 4);   // the editor names the next file from this count
    EXPECT_EQ(lib.skippedFiles, QStringList({"00.BMP", "01.BMP", "03.BMP"}));
}
