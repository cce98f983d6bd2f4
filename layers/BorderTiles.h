#pragma once
// The border tile library: the eighteen tiles built into the program followed
// by the tiles the operator made in the tile editor (BMP files in the user's
// tile folder), a preview strip of every tile, and the previews of the eleven
// graphic border designs. Tile k is entry k - 1 of ImageList_Frame; an item
// stores k in LstItem.CharChob. A tile's lit pixels are pure red, its dark
// pixels black; its top row lies on the board's outer edge.
#include "platform/Surface.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace px {

constexpr int BuiltinTileCount = 18;
constexpr int MaxTileCount = 256;                       // entries of the tile combo box
constexpr int MaxUserTiles = MaxTileCount - BuiltinTileCount;
constexpr int FixedDesignCount = 11;
constexpr int TilePreviewWidth = 200;

// A user tile beyond these sides is not a tile the editor makes and is skipped
// (the editor writes at most 1996 x 5 and 100 x 10).
constexpr int MaxTileWidth = 2000;
constexpr int MaxTileHeight = 16;

constexpr Pixel TileLit = makePixel(255, 0, 0);
// The colour shown under a preview where the tile has no rows.
constexpr Pixel TilePreviewBack = makePixel(255, 255, 255);

// A picture from rows of '#' (red) and '.' (black) separated by '/'; blanks
// are ignored. Rows shorter than the first are filled with black.
Surface tileFromRows(const char* rows);

// The eighteen built-in tiles; element 0 is tile 1 (all dark: no border).
const std::vector<Surface>& builtinFrameTiles();

// One preview: the tile raised to at least 5 rows (the added rows in `back`),
// magnified twice and repeated across 200 columns.
Surface tilePreview(const Surface& tile, Pixel back = TilePreviewBack);

struct FrameTileLibrary {
    std::vector<Surface> ImageList_Frame;        // tile k at index k - 1
    std::vector<Surface> ImageList_Frame2;       // the preview of every tile
    QStringList ImgComboCharChob;                // entry keys "id1", "id2", ...
    QStringList ImgComboCharChob_Fix;            // "id1" .. "id11"
    std::vector<Surface> ImageList_Frame_Fix2;   // previews of the graphic designs (128 x 32)

    // The hidden file list: the tile folder, the files it listed at the last
    // build (ascending, letter case ignored) and the files that became tiles
    // 19 onward, in tile order.
    QString File_ImgFrame_Path;
    QStringList File_ImgFrame_List;
    QStringList tileFiles;
    QStringList skippedFiles;                    // listed, but not readable as a tile

    // Grows with every build, so that a border built from an older library is rebuilt.
    std::uint32_t generation = 0;

    int tileCount() const { return int(ImageList_Frame.size()); }
    int fileListCount() const { return int(File_ImgFrame_List.size()); }
    // Tile `number` (1-based), or null when there is no such tile.
    const Surface* tile(int number) const;
    // The tile number of a user tile file (its file name), 0 when it is not in the library.
    int tileNumberOfFile(const QString& fileName) const;
};

// Rebuilds the library from `folder` (created when missing): the built-in
// tiles, then every readable "*.BMP" file up to the library's limit. A file
// that cannot be read as a tile is skipped and named in skippedFiles. The
// design previews are left as they are. An empty folder name gives the
// built-in tiles only.
void Load_Image_Frame(FrameTileLibrary& library, const QString& folder);

// The tile folder of the user.
QString tileFolder(const QString& dataDir);

} // namespace px
