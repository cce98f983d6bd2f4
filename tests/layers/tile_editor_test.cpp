/*
 * Checks the tile editor without its window: glyph pictures, the strip that key presses build, the
 * scaling to the view, the preview and the saving of tiles. Keys append glyphs to a strip that
 * opens with one blank, the strip or the painted custom tile becomes the current tile, and the
 * preview repeats it round the board. Saving works apart from the editor: it takes a finished
 * surface, a folder and a number to start from.
 */
#include "layers/BorderTiles.h"
#include "layers/FrameTileEditor.h"
#include "platform/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace px;

namespace {

constexpr Pixel Red = makePixel(255, 0, 0);
constexpr Pixel Silver = tileeditor::Silver;

// Glyph rows as the font table writes them.
std::string rowsOf(const Surface& s, int x0, int w)
{
    std::string out;
    for (int y = 0; y < s.height(); ++y) {
        if (y)
            out += ' ';
        for (int x = x0; x < x0 + w; ++x)
            out += s.pixel(x, y) == Red ? '#' : '.';
    }
    return out;
}

} // namespace

TEST(TileFont, GlyphsOfTheTable)
{
    EXPECT_EQ(rowsOf(glyphPicture(1), 0, 6), "..##.. .#..#. .####. .#..#. .#..#.");
    EXPECT_EQ(rowsOf(glyphPicture(17), 0, 6), "..##.. .#..#. .#..#. .#.##. ..##.#");
    EXPECT_EQ(rowsOf(glyphPicture(23), 0, 10), ".#...#...# .#...#...# ..#.#.#.#. ..#.#.#.#. ...#...#..");
    EXPECT_EQ(rowsOf(glyphPicture(27), 0, 6), "...... ...... ...... ...... ......");
    EXPECT_EQ(rowsOf(glyphPicture(37), 0, 6), ".####. .#..#. .####. ....#. .####.");
    for (int g = 1; g <= GlyphCount; ++g) {
        const Surface s = glyphPicture(g);
        EXPECT_EQ(s.width(), g == 23 ? 10 : 6) << g;
        EXPECT_EQ(s.height(), 5) << g;
        for (int y = 0; y < 5; ++y)
            EXPECT_EQ(s.pixel(0, y), colors::Black) << g;   // the spacing column
    }
    EXPECT_TRUE(glyphPicture(0).isNull());
    EXPECT_TRUE(glyphPicture(38).isNull());
    // Each glyph pixel becomes a 5 x 5 block, so 6 x 5 grows to 30 x 25. Column 12 falls in block
    // 12 / 5 = 2, which is lit in the first row of glyph 1, while column 10 is a multiple of 5 and
    // belongs to the grid.
    const Surface face = glyphKeyFace(1);
    EXPECT_EQ(face.width(), 30);
    EXPECT_EQ(face.height(), 25);
    EXPECT_EQ(glyphKeyFace(23).width(), 50);
    EXPECT_EQ(face.pixel(12, 2), Red);        // glyph pixel (2, 0), inside its block
    EXPECT_EQ(face.pixel(10, 2), colors::Black);  // a grid line
}

TEST(TileEditorStrip, KeysBackspaceAndTheLimit)
{
    FrameTileEditor e(128, 32);
    EXPECT_EQ(e.glyphCount(), 1);
    EXPECT_EQ(e.glyphAt(1), BlankGlyph);
    EXPECT_EQ(e.strip().width(), 6);
    e.backspace();                            // the blank stays
    EXPECT_EQ(e.glyphCount(), 1);
    // Keys count from 0 and glyphs from 1, so key 0 adds glyph 1 and the last valid key is 36. Two
    // letters after the blank make 3 x 6 = 18 columns.
    ASSERT_TRUE(e.pressKey(0));               // A
    ASSERT_TRUE(e.pressKey(1));               // B
    EXPECT_EQ(e.strip().width(), 18);
    EXPECT_EQ(e.strip().height(), 5);
    EXPECT_EQ(rowsOf(e.strip(), 6, 6), rowsOf(glyphPicture(1), 0, 6));
    EXPECT_EQ(rowsOf(e.strip(), 12, 6), rowsOf(glyphPicture(2), 0, 6));
    e.backspace();
    EXPECT_EQ(e.glyphCount(), 2);
    EXPECT_EQ(e.strip().width(), 12);
    EXPECT_FALSE(e.pressKey(37));
    EXPECT_FALSE(e.pressKey(-1));

    FrameTileEditor full(64, 16);
    for (int i = 1; i < MaxStripGlyphs; ++i)
        ASSERT_TRUE(full.pressKey(22));       // W, 10 columns each
    EXPECT_EQ(full.glyphCount(), 200);
    EXPECT_FALSE(full.pressKey(0));
    EXPECT_EQ(full.glyphCount(), 200);
    EXPECT_EQ(full.strip().width(), 6 + 199 * 10);
}

TEST(TileEditorFitting, PreviewZoomAndCellSize)
{
    struct Zoom {
        int W, H, zoom;
    };
    // The zoom drops from 2 to 1 between widths 458 and 459, which is between 916 and 918 zoomed
    // columns, and 1 stays the floor for wider boards. The 64 x 128 board shows that height limits
    // the zoom as well.
    for (const Zoom& z : {Zoom{128, 32, 5}, Zoom{192, 64, 3}, Zoom{458, 16, 2}, Zoom{459, 16, 1},
                          Zoom{1024, 128, 1}, Zoom{64, 128, 1}})
        EXPECT_EQ(fitPreviewZoom(z.W, z.H), z.zoom) << z.W << "x" << z.H;
    struct Cell {
        int w, h, cell;
    };
    for (const Cell& c : {Cell{20, 5, 15}, Cell{100, 10, 4}, Cell{20, 10, 10}, Cell{5, 1, 15}, Cell{100, 1, 4}})
        EXPECT_EQ(fitCellSize(c.w, c.h), c.cell) << c.w << "x" << c.h;

    FrameTileEditor e(128, 32);
    EXPECT_EQ(e.zoom(), 5);
    EXPECT_EQ(e.zoomedPreview().width(), 640);
    EXPECT_EQ(e.cellSize(), 15);
    EXPECT_EQ(e.zoomedCustom().width(), 300);
    e.setCustomSize(300, 0);                  // kept within 5..100 x 1..10
    EXPECT_EQ(e.customTile().width(), 100);
    EXPECT_EQ(e.customTile().height(), 1);
    EXPECT_EQ(e.cellSize(), 4);
}

TEST(TileEditorPreview, OpeningAndALetterStrip)
{
    FrameTileEditor e(128, 32);
    // The blank alone: a dark band 5 wide on all four sides, silver inside.
    const Surface p = e.preview();
    ASSERT_EQ(p.width(), 128);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p.pixel(60, i), colors::Black);
        EXPECT_EQ(p.pixel(60, 31 - i), colors::Black);
        EXPECT_EQ(p.pixel(i, 16), colors::Black);
        EXPECT_EQ(p.pixel(127 - i, 16), colors::Black);
    }
    EXPECT_EQ(p.pixel(60, 5), Silver);
    EXPECT_EQ(p.pixel(5, 16), Silver);

    // Blank, A, B: the top band repeats every 18 columns from the left, the bottom from the right.
    e.pressKey(0);
    e.pressKey(1);
    const Surface q = e.preview();
    for (int x = 6; x < 110; ++x)
        EXPECT_EQ(q.pixel(x, 2), e.strip().pixel(x % 18, 2)) << x;
    for (int x = 20; x < 120; ++x)
        EXPECT_EQ(q.pixel(x, 29), e.strip().pixel(17 - (127 - x) % 18, 2)) << x;
    // Right band: top band column c turned clockwise; the strip's top row on the outer edge.
    for (int c = 0; c < 32; ++c)
        for (int r = 0; r < 5; ++r) {
            // Here c covers the full height, so the corners belong to the side bands; the two
            // loops above stay clear of them. For c = 9 and r = 0 the lit strip pixel (9, 0)
            // appears at (127, 9) on the right and at (0, 22) on the left.
            EXPECT_EQ(q.pixel(127 - r, c), e.strip().pixel(c % 18, r));
            EXPECT_EQ(q.pixel(r, 31 - c), e.strip().pixel(c % 18, r));
        }

    // The custom page shows the painted tile.
    e.setPage(TilePage::Custom);
    e.paintAtView(16, 1, true);               // cell (1, 0)
    EXPECT_EQ(e.customTile().pixel(1, 0), Red);
    // Integer division would turn -1 into cell 0, so a press left of the tile has to be refused
    // before it is divided by the cell size. Once the one painted cell is darkened below, an unlit
    // tile proves that neither stray press lit anything.
    e.paintAtView(-1, 1, true);
    e.paintAtView(20 * 15 + 3, 1, true);      // beyond the tile
    EXPECT_EQ(e.preview().pixel(21, 0), Red);
    e.paint(1, 0, false);
    EXPECT_FALSE(tileIsLit(e.currentTile()));
}

TEST(TileEditorSave, NamingDarkTilesAndAFreeNumber)
{
    QTemporaryDir root;
    const QString folder = root.path() + "/Frame";
    const Surface lit = FrameTileEditor(128, 32).strip();   // the blank alone
    // The blank alone has no lit pixel. Such a tile is turned down before the folder is created,
    // so a refused save leaves nothing on disk.
    EXPECT_FALSE(saveTileFile(lit, folder, 0).saved);
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_EQ(tileFileName(0), "00.BMP");
    EXPECT_EQ(tileFileName(9), "09.BMP");
    EXPECT_EQ(tileFileName(10), "10.BMP");
    EXPECT_EQ(tileFileName(123), "123.BMP");

    FrameTileEditor e(128, 32);
    e.pressKey(0);
    TileSave s = saveTileFile(e.strip(), folder, 0);
    ASSERT_TRUE(s.saved) << qPrintable(s.error);
    EXPECT_EQ(s.fileName, "00.BMP");
    const PictureResult back = loadPicture(folder + "/00.BMP");
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.surface, e.strip());

    // A gap in the numbers: 00 and 02 exist, two files listed: 02 is taken, so 03.
    QFile::copy(folder + "/00.BMP", folder + "/02.bmp");
    // The number passed in is only where the search starts. The copy has a lower-case extension
    // and still blocks 02, so names must be compared without regard to case, even on a file system
    // that tells them apart.
    s = saveTileFile(e.strip(), folder, 2);
    EXPECT_EQ(s.fileName, "03.BMP");
    FrameTileLibrary lib;
    Load_Image_Frame(lib, folder);
    EXPECT_EQ(lib.tileNumberOfFile("03.BMP"), 21);
    EXPECT_EQ(lib.tileNumberOfFile("02.bmp"), 20);

    // A folder that cannot be written says so.
    QFile blocker(root.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    s = saveTileFile(e.strip(), root.path() + "/file/Frame", 0);
    EXPECT_FALSE(s.saved);
    EXPECT_FALSE(s.error.isEmpty());
}
