#pragma once
// The frame tile editor's model: a letter strip typed on a keyboard of 37
// glyphs of a five-row LED font, or a free tile of 5..100 x 1..10 LEDs
// painted pixel by pixel; a preview of the board with the tile of the current
// page running along its four edges; and the tile file it saves.
#include "platform/Surface.h"

#include <QString>

#include <array>
#include <cstdint>

namespace px {

constexpr int GlyphCount = 37;           // A..Z, blank, 0..9
constexpr int BlankGlyph = 27;
constexpr int MaxStripGlyphs = 200;
constexpr int GlyphHeight = 5;

// Glyph g (1..37) as a red-on-black picture, 6 columns wide (10 for W); an
// unknown number gives a null surface.
Surface glyphPicture(int g);
int glyphWidth(int g);

// The keyboard: glyph g's key face, each glyph pixel a 5 x 5 block with black
// grid lines (30 x 25, 50 x 25 for W).
Surface glyphKeyFace(int g);

namespace tileeditor {
constexpr int PreviewAreaW = 916;   // the dark area holding the magnified board
constexpr int PreviewAreaH = 249;
constexpr int CustomPageW = 435;    // the custom page, for fitting its magnified tile
constexpr int CustomViewMaxH = 105;
constexpr int MinTileW = 5, MaxTileW = 100, MinTileH = 1, MaxTileH = 10;
constexpr Pixel Silver = makePixel(192, 192, 192);
constexpr Pixel Lit = makePixel(255, 0, 0);
constexpr Pixel GridColor = makePixel(50, 50, 50);
} // namespace tileeditor

// LEDs of the board preview per screen pixel: 5 down to 1, fitted to the preview area.
int fitPreviewZoom(int W, int H);
// Screen pixels per tile pixel of the custom view: 15 down to 1.
int fitCellSize(int tileW, int tileH);

enum class TilePage { Letters = 0, Custom = 1 };

class FrameTileEditor {
public:
    // The opening state for a W x H board: letters page, the strip the blank
    // alone, the custom tile 20 x 5 and dark.
    FrameTileEditor(int W, int H);

    // Appends glyph k + 1 (k = 0..36). False, with nothing changed, when the
    // strip is full or k is no key.
    bool pressKey(int k);
    // Drops the last glyph; the first, blank glyph stays.
    void backspace();

    // The custom tile's size, clamped; pixels inside the new size stay.
    void setCustomSize(int w, int h);
    // Paints tile pixel (x, y) lit or dark; outside the tile nothing changes.
    void paint(int x, int y, bool lit);
    // Paints the tile pixel under view position (vx, vy) of the magnified custom tile.
    void paintAtView(int vx, int vy, bool lit);

    void setPage(TilePage p) { page_ = p; }
    TilePage page() const { return page_; }

    const Surface& strip() const { return Picture1; }
    const Surface& customTile() const { return PicPixel; }
    // The tile of the current page.
    const Surface& currentTile() const { return page_ == TilePage::Letters ? Picture1 : PicPixel; }
    int glyphCount() const { return Int_TileCount; }
    int glyphAt(int position) const;   // 1..glyphCount()

    // The board at one pixel per LED with the current tile along its edges.
    Surface preview() const;
    // The preview magnified Int_Zoom times, with black grid lines from zoom 2 on.
    Surface zoomedPreview() const;
    // The custom tile magnified to its cells with grid lines.
    Surface zoomedCustom() const;

    int zoom() const { return Int_Zoom; }
    int cellSize() const { return Int_CellSize; }
    int boardWidth() const { return W_; }
    int boardHeight() const { return H_; }

private:
    void rebuildStrip();

    int W_;
    int H_;
    TilePage page_ = TilePage::Letters;
    std::array<std::int16_t, MaxStripGlyphs + 1> TileList{};
    std::int16_t Int_TileCount = 0;
    std::int16_t Int_StripWidth = 0;
    Surface Picture1;
    Surface PicPixel;
    int Int_Zoom = 5;
    int Int_CellSize = 15;
};

// True when the tile has at least one lit (pure red) pixel.
bool tileIsLit(const Surface& tile);

// The name of tile file number n: two digits at least ("00.BMP", "09.BMP", "10.BMP", "123.BMP").
QString tileFileName(int n);

struct TileSave {
    bool saved = false;
    QString fileName;   // the name written
    QString error;      // why a lit tile could not be written
};

// Writes a lit tile as the next tile file of `folder`: number `listCount`
// (the files listed at the last library build), or the next number whose
// file does not exist yet; an existing tile is never overwritten. A dark tile
// writes nothing and is no error.
TileSave saveTileFile(const Surface& tile, const QString& folder, int listCount);

} // namespace px
