/*
 * Builds small red-on-black tiles from typed glyphs or from freely painted pixels, shows them
 * running round a board and writes them to numbered BMP files. Typing changes a glyph list, from
 * which the letter strip is then rebuilt, while painting changes the custom tile directly. Both
 * tiles exist side by side, and the page decides which one the preview repeats. The magnified
 * views are made afresh on each call.
 */
#include "layers/FrameTileEditor.h"

#include "platform/FileSystem.h"
#include "platform/PictureFile.h"

#include <QDir>

#include <algorithm>

namespace px {

namespace {

using namespace tileeditor;

// The five-row font, rows from the top separated by blanks; '#' lit.
const char* const GlyphRows[GlyphCount] = {
    "..##.. .#..#. .####. .#..#. .#..#.",   // A
    ".###.. .#..#. .###.. .#..#. .###..",   // B
    "..###. .#.... .#.... .#.... ..###.",   // C
    ".###.. .#..#. .#..#. .#..#. .###..",   // D
    ".####. .#.... .####. .#.... .####.",   // E
    ".####. .#.... .###.. .#.... .#....",   // F
    "..###. .#.... .#.### .#...# ..###.",   // G
    ".#..#. .#..#. .####. .#..#. .#..#.",   // H
    "..###. ...#.. ...#.. ...#.. ..###.",   // I
    "...### ....#. ....#. .#..#. ..##..",   // J
    ".#..#. .#.#.. .##... .#.#.. .#..#.",   // K
    ".#.... .#.... .#.... .#.... .####.",   // L
    ".#...# .##.## .#.#.# .#...# .#...#",   // M
    ".#...# .##..# .#.#.# .#..## .#...#",   // N
    "..##.. .#..#. .#..#. .#..#. ..##..",   // O
    ".###.. .#..#. .###.. .#.... .#....",   // P
    "..##.. .#..#. .#..#. .#.##. ..##.#",   // Q
    ".###.. .#..#. .###.. .#.#.. .#..#.",   // R
    "..###. .#.... .####. ....#. .###..",   // S
    ".##### ...#.. ...#.. ...#.. ...#..",   // T
    ".#..#. .#..#. .#..#. .#..#. ..##..",   // U
    ".#...# .#...# ..#.#. ..#.#. ...#..",   // V
    ".#...#...# .#...#...# ..#.#.#.#. ..#.#.#.#. ...#...#..",   // W
    ".#...# ..#.#. ...#.. ..#.#. .#...#",   // X
    ".#...# .#...# ..#.#. ...#.. ...#..",   // Y
    ".####. ....#. ...#.. ..#... .####.",   // Z
    "...... ...... ...... ...... ......",   // blank
    ".####. .#..#. .#..#. .#..#. .####.",   // 0
    "....#. ....#. ....#. ....#. ....#.",   // 1
    ".####. ....#. .####. .#.... .####.",   // 2
    ".####. ....#. .####. ....#. .####.",   // 3
    ".#..#. .#..#. .####. ....#. ....#.",   // 4
    ".####. .#.... .####. ....#. .####.",   // 5
    ".####. .#.... .####. .#..#. .####.",   // 6
    ".####. ....#. ....#. ....#. ....#.",   // 7
    ".####. .#..#. .####. .#..#. .####.",   // 8
    ".####. .#..#. .####. ....#. .####.",   // 9
};

// Grid lines take the first row and column of each magnified block, so at zoom 5 a pixel keeps 4 x
// 4 of its own colour.
Surface zoomWithGrid(const Surface& s, int zoom, Pixel grid, bool drawGrid)
{
    Surface z(s.width() * zoom, s.height() * zoom, colors::Black);
    stretchBlt(z, 0, 0, z.width(), z.height(), s, 0, 0, s.width(), s.height());
    if (drawGrid) {
        for (int x = 0; x <= z.width(); x += zoom)
            z.fillRect(x, 0, 1, z.height(), grid);
        for (int y = 0; y <= z.height(); y += zoom)
            z.fillRect(0, y, z.width(), 1, grid);
    }
    return z;
}

} // namespace

int glyphWidth(int g)
{
    if (g < 1 || g > GlyphCount)
        return 0;
    return g == 23 ? 10 : 6;
}

Surface glyphPicture(int g)
{
    if (g < 1 || g > GlyphCount)
        return {};
    const int w = glyphWidth(g);
    Surface s(w, GlyphHeight, colors::Black);
    int x = 0, y = 0;
    // A blank ends a row; any other character advances one column, so a dot just leaves the black
    // fill.
    for (const char* c = GlyphRows[g - 1]; *c; ++c) {
        if (*c == ' ') {
            ++y;
            x = 0;
            continue;
        }
        if (*c == '#')
            s.setPixel(x, y, Lit);
        ++x;
    }
    return s;
}

Surface glyphKeyFace(int g)
{
    const Surface glyph = glyphPicture(g);
    if (glyph.isNull())
        return {};
    Surface face = zoomWithGrid(glyph, 5, colors::Black, true);
    // The face is exactly 5 pixels a glyph pixel: the closing grid lines fall outside it.
    return face;
}

// The height loop goes on from the zoom the width allowed, so the result fits both. For a 256 x 32
// board, 1280 and 1024 exceed 916 but 3 * 256 = 768 fits, as does 3 * 32 = 96, giving 3. The
// 64-bit products keep huge sizes from overflowing.
int fitPreviewZoom(int W, int H)
{
    int z = 5;
    while (z > 0 && std::int64_t(z) * W > PreviewAreaW)
        --z;
    while (z > 0 && std::int64_t(z) * H > PreviewAreaH)
        --z;
    return std::max(z, 1);
}

int fitCellSize(int tileW, int tileH)
{
    int c = 15;
    while (c > 0 && std::int64_t(c) * tileW > CustomPageW)
        --c;
    while (c > 0 && std::int64_t(c) * tileH > CustomViewMaxH)
        --c;
    return std::max(c, 1);
}

FrameTileEditor::FrameTileEditor(int W, int H) : W_(std::max(W, 0)), H_(std::max(H, 0))
{
    Int_Zoom = fitPreviewZoom(W_, H_);
    // The strip starts 6 columns wide with this blank, so the preview has a tile to repeat.
    pressKey(BlankGlyph - 1);
    PicPixel = Surface(20, 5, colors::Black);
    Int_CellSize = fitCellSize(20, 5);
}

bool FrameTileEditor::pressKey(int k)
{
    if (k < 0 || k >= GlyphCount || Int_TileCount >= MaxStripGlyphs)
        return false;
    ++Int_TileCount;
    // Keys count from 0, but glyphs and list positions from 1; slot 0 stays unused, hence the
    // array's extra slot.
    TileList[std::size_t(Int_TileCount)] = std::int16_t(k + 1);
    rebuildStrip();
    return true;
}

void FrameTileEditor::backspace()
{
    if (Int_TileCount > 1) {
        --Int_TileCount;
        rebuildStrip();
    }
}

int FrameTileEditor::glyphAt(int position) const
{
    if (position < 1 || position > Int_TileCount)
        return 0;
    return TileList[std::size_t(position)];
}

void FrameTileEditor::rebuildStrip()
{
    // The width is summed first because the surface needs its full size before glyphs are copied
    // in. At most 200 * 10 = 2000 columns fit easily in 16 bits.
    Int_StripWidth = 0;
    for (int p = 1; p <= Int_TileCount; ++p)
        Int_StripWidth = std::int16_t(Int_StripWidth + glyphWidth(TileList[std::size_t(p)]));
    Picture1 = Surface(Int_StripWidth, GlyphHeight, colors::Black);
    int x = 0;
    for (int p = 1; p <= Int_TileCount; ++p) {
        const int g = TileList[std::size_t(p)];
        const Surface glyph = glyphPicture(g);
        bitBlt(Picture1, x, 0, glyph.width(), glyph.height(), glyph, 0, 0);
        x += glyph.width();
    }
}

void FrameTileEditor::setCustomSize(int w, int h)
{
    w = std::clamp(w, MinTileW, MaxTileW);
    h = std::clamp(h, MinTileH, MaxTileH);
    PicPixel.resize(w, h, colors::Black);
    // The cell size has to follow the tile size, since paintAtView divides by it to find the
    // pixel.
    Int_CellSize = fitCellSize(w, h);
}

void FrameTileEditor::paint(int x, int y, bool lit)
{
    PicPixel.setPixel(x, y, lit ? Lit : colors::Black);
}

void FrameTileEditor::paintAtView(int vx, int vy, bool lit)
{
    // Negative positions must be refused before the division, which rounds toward zero: at cell
    // size 15, -3 would paint column 0. Position 47 gives column 3.
    if (vx < 0 || vy < 0 || Int_CellSize <= 0)
        return;
    paint(vx / Int_CellSize, vy / Int_CellSize, lit);
}

Surface FrameTileEditor::preview() const
{
    Surface f(W_, H_, Silver);
    const Surface& s = currentTile();
    const int w = s.width(), h = s.height();
    // With a width of 0 the band loop below would never advance.
    if (w <= 0 || h <= 0)
        return f;
    // Top band from the left corner, bottom band from the right corner, unturned.
    for (int x = 0; x <= W_ + w; x += w) {
        bitBlt(f, x, 0, w, h, s, 0, 0);
        bitBlt(f, W_ - x - w, H_ - h, w, h, s, 0, 0);
    }
    // Side bands: the top band's first H columns turned a quarter each way.
    // On a board taller than wide the columns beyond the top band read silver.
    for (int c = 0; c < H_; ++c)
        for (int r = 0; r < h; ++r) {
            // Row r counts inwards from the board's edge on both sides, so the tile's top row
            // stays outermost. Column c runs down the right edge and up the left: on a board 32
            // high, (0, 0) goes to the top right corner and to (0, 31).
            const Pixel v = f.pixel(c, r, Silver);
            f.setPixel(W_ - 1 - r, c, v);
            f.setPixel(r, H_ - 1 - c, v);
        }
    return f;
}

Surface FrameTileEditor::zoomedPreview() const
{
    // At zoom 1 the grid lines would cover every pixel of the preview.
    return zoomWithGrid(preview(), Int_Zoom, colors::Black, Int_Zoom >= 2);
}

Surface FrameTileEditor::zoomedCustom() const
{
    return zoomWithGrid(PicPixel, Int_CellSize, GridColor, true);
}

bool tileIsLit(const Surface& tile)
{
    for (int x = 0; x < tile.width(); ++x)
        for (int y = 0; y < tile.height(); ++y)
            if (tile.pixel(x, y) == Lit)
                return true;
    return false;
}

QString tileFileName(int n)
{
    return (n < 10 ? QStringLiteral("0") : QString()) + QString::number(n) + QStringLiteral(".BMP");
}

TileSave saveTileFile(const Surface& tile, const QString& folder, int listCount)
{
    TileSave r;
    if (!tileIsLit(tile))
        return r;
    if (!folderExists(folder) && !createFolders(folder)) {
        r.error = QStringLiteral("The tile folder %1 cannot be created.").arg(folder);
        return r;
    }
    // The next number whose name is free in any letter case.
    const QStringList taken = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    // Names differing only in case count as taken, because a file system that ignores case would
    // overwrite the older tile.
    const auto isTaken = [&](const QString& name) { return taken.contains(name, Qt::CaseInsensitive); };
    // With listCount 7 and both 07.bmp and 08.BMP present, the tile becomes 09.BMP. Free numbers
    // below listCount are not filled.
    int n = std::max(listCount, 0);
    while (isTaken(tileFileName(n)))
        ++n;
    r.fileName = tileFileName(n);
    const QString error = savePicture(tile, folder + QLatin1Char('/') + r.fileName, "BMP");
    if (!error.isEmpty()) {
        r.error = error;
        // The name is cleared so that fileName is set only for a tile that was written.
        r.fileName.clear();
        return r;
    }
    r.saved = true;
    return r;
}

} // namespace px
