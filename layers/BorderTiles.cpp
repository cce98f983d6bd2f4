/*
 * Builds the numbered list of border tiles: the built-in ones from text rows and simple fills,
 * then the pictures found in the user's folder. Load_Image_Frame is the entry for a rebuild; it
 * checks each file through readTile, then derives previews and combo keys from the finished list.
 * A tile's number is its position in that list plus one, so the order of the built-in tiles and
 * the sorting of the file names decide which tile an item shows. The lookups at the end translate
 * numbers and file names by the same rule.
 */
#include "layers/BorderTiles.h"

#include "platform/FileSystem.h"
#include "platform/PictureFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace px {

// The first row sets the width: shorter rows stay dark at the right, longer ones are cut. Each '/'
// opens a new row, so "##........ / ##........" gives 10 x 2 pixels with the two left columns lit.
Surface tileFromRows(const char* rows)
{
    std::vector<std::vector<bool>> lines(1);
    for (const char* c = rows; *c; ++c) {
        if (*c == '/')
            lines.emplace_back();
        else if (*c == '#' || *c == '.')
            lines.back().push_back(*c == '#');
    }
    const int h = int(lines.size());
    const int w = lines.empty() ? 0 : int(lines.front().size());
    Surface s(w, h, colors::Black);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < int(lines[std::size_t(y)].size()) && x < w; ++x)
            if (lines[std::size_t(y)][std::size_t(x)])
                s.setPixel(x, y, TileLit);
    return s;
}

namespace {

// A single row whose first `lit` columns are red and the rest black; halves(32, 16) lights columns
// 0 to 15.
Surface halves(int width, int lit)
{
    Surface s(width, 1, colors::Black);
    s.fillRect(0, 0, lit, 1, TileLit);
    return s;
}

// The lettering of tile 14: VESMOR in letters 7 columns wide, one dark column
// between them (6 x 7 + 5 = 47 columns).
Surface letteringTile()
{
    static const char* const letters[6][5] = {
        {"#.....#", "#.....#", ".#...#.", "..#.#..", "...#..."},   // V
        {"#######", "#......", "#####..", "#......", "#######"},   // E
        {".######", "#......", ".#####.", "......#", "######."},   // S
        {"#.....#", "##...##", "#.#.#.#", "#..#..#", "#.....#"},   // M
        {".#####.", "#.....#", "#.....#", "#.....#", ".#####."},   // O
        {"######.", "#.....#", "######.", "#...#..", "#....##"},   // R
    };
    // Letters start every 8 columns, 7 for the letter and 1 dark. The sixth starts at column 40
    // and ends at 46, which fills the width of 47 exactly.
    Surface s(47, 5, colors::Black);
    for (int l = 0; l < 6; ++l)
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                if (letters[l][y][x] == '#')
                    s.setPixel(l * 8 + x, y, TileLit);
    return s;
}

// The position in this list is the tile number stored in items. Inserting or reordering entries
// would change the border of existing items, and the count has to stay equal to BuiltinTileCount,
// on which tileNumberOfFile relies.
std::vector<Surface> makeBuiltins()
{
    std::vector<Surface> t;
    t.emplace_back(50, 5, colors::Black);                                   // 1
    t.push_back(tileFromRows("##########"));                                 // 2
    t.push_back(tileFromRows("####...."));                                   // 3
    t.push_back(tileFromRows("########........"));                           // 4
    t.push_back(halves(32, 16));                                             // 5
    t.push_back(halves(64, 32));                                             // 6
    t.push_back(halves(128, 64));                                            // 7
    t.push_back(tileFromRows("##........ / ##........"));                    // 8
    t.push_back(tileFromRows("#......... / .....#...."));                    // 9
    t.push_back(tileFromRows("##........ / .##....... / ##........"));       // 10
    t.push_back(tileFromRows("#...#...#.. / .#.#.#.#.#. / ..#...#...#"));    // 11
    t.push_back(tileFromRows("####...# / ...#...# / ...#####"));             // 12
    t.push_back(tileFromRows("###..... / ...#...# / ....###."));             // 13
    t.push_back(letteringTile());                                            // 14
    t.push_back(tileFromRows("##.....####.....## / ####.########.#### / ..#.###....#.###.. / "
                             "...###......###... / ..###.#....###.#.. / ####.########.#### / "
                             "##.....####.....##"));                         // 15
    t.push_back(tileFromRows(".......###............##............ / "
                             ".....##...##.........#..#........... / "
                             ".##.#.......#........#..#........... / "
                             "#..#.........#......#.##............ / "
                             "#..#...##.....##...#........###..... / "
                             ".##...#..#......###.......##...##... / "
                             "......#..#............##.#.......#.. / "
                             ".....#.##............#..#.........#. / "
                             "#...#................#..#..........# / "
                             ".###..................##............"));       // 16
    t.push_back(tileFromRows(
        "..........................####........###.....###........####..... / "
        "........................###..####....#..##...##..#....####..###... / "
        "......................###.......####.....##.##.....####.......###. / "
        ".....................##.....###....###..##.#.##..###....###.....## / "
        "#...................##.....##.##.....####.###.####.....##.##.....# / "
        "###...............###.##..##....###......##.##......###....##..##. / "
        "..####.........####..##..##....##.###..###...###..###.##....##..## / "
        ".....####...####.....##.##.....##...####.......####...##.....##.## / "
        "........#####.........###.......###.................###.......###."));  // 17
    t.push_back(tileFromRows("...####################.....#.. / ..#....................#...#.#. / "
                             ".#.####################.#.#.#.# / #.######################.#.###. / "
                             ".########################.##### / #.######################.#.###. / "
                             ".#.####################.#.#.#.# / ..#....................#...#.#. / "
                             "...####################.....#.."));            // 18
    return t;
}

// The keys count from 1 like the tile and design numbers, so entry i of the list is "id" followed
// by i + 1.
QStringList comboKeys(int count)
{
    QStringList keys;
    for (int i = 1; i <= count; ++i)
        keys << QStringLiteral("id%1").arg(i);
    return keys;
}

// A listed file as a tile, or a null surface when it is not one.
Surface readTile(const QString& path)
{
    // A tile of the largest accepted size as a 32-bit bitmap stays far below this.
    constexpr qint64 MaxTileFileBytes = 1 << 20;
    // Tested before the file is opened for reading, so a huge file costs no decoding.
    if (QFileInfo(path).size() > MaxTileFileBytes)
        return {};
    // The size the file claims, before anything is decoded.
    const QSize claimed = QImageReader(path).size();
    // An invalid size means that the reader could not tell it from the file; such a file goes on
    // to the check after loading.
    if (claimed.isValid() && (claimed.width() > MaxTileWidth || claimed.height() > MaxTileHeight))
        return {};
    PictureResult r = loadPicture(path);
    // The decoded picture is measured again, since the claimed size may have been unknown. From
    // here on a tile has a size within both limits, or the file is refused.
    if (!r.ok() || r.surface.isNull() || r.surface.width() > MaxTileWidth || r.surface.height() > MaxTileHeight)
        return {};
    // The move is written out because a member of a local object is not moved by a plain return.
    return std::move(r.surface);
}

} // namespace

const std::vector<Surface>& builtinFrameTiles()
{
    // Built on the first call and kept until the program ends; the language makes this
    // initialisation happen once even when several threads arrive together.
    static const std::vector<Surface> tiles = makeBuiltins();
    return tiles;
}

Surface tilePreview(const Surface& tile, Pixel back)
{
    // A null tile gives a blank strip as high as that of a 5-row tile. Leaving here also keeps a
    // width of 0 out of the loop below, whose step would then be 0 and never reach the end.
    if (tile.isNull())
        return Surface(TilePreviewWidth, 10, back);
    const int w = tile.width();
    const int boxH = std::max(tile.height(), 5);
    // The tile is first laid at the top of a box of at least 5 rows, so that a 1-row tile yields a
    // preview 10 pixels high with four rows of `back` below it, doubled with the rest.
    Surface box(w, boxH, back);
    bitBlt(box, 0, 0, w, tile.height(), tile, 0, 0);
    Surface preview(TilePreviewWidth, 2 * boxH, back);
    // Copies are 2 * w apart: a 10-column tile is drawn at 0, 20, 40 and so on. The last copies
    // may start at or run past the right edge of the preview.
    for (int x = 0; x <= TilePreviewWidth; x += 2 * w)
        stretchBlt(preview, x, 0, 2 * w, 2 * boxH, box, 0, 0, w, boxH);
    return preview;
}

// The pointer leads into ImageList_Frame, so it must not be kept across Load_Image_Frame, which
// refills that list.
const Surface* FrameTileLibrary::tile(int number) const
{
    if (number < 1 || number > tileCount())
        return nullptr;
    return &ImageList_Frame[std::size_t(number - 1)];
}

// Looks among the accepted files only: the first of them is tile 19, and a skipped file gives 0
// like an unknown one.
int FrameTileLibrary::tileNumberOfFile(const QString& fileName) const
{
    const qsizetype i = tileFiles.indexOf(fileName, Qt::CaseInsensitive);
    return i < 0 ? 0 : BuiltinTileCount + int(i) + 1;
}

QString tileFolder(const QString& dataDir)
{
    return dataDir + QStringLiteral("/Frame");
}

void Load_Image_Frame(FrameTileLibrary& library, const QString& folder)
{
    // 1, 2. The built-in tiles stay; everything else is made afresh.
    const std::vector<Surface>& builtins = builtinFrameTiles();
    // Starting from the built-in tiles keeps numbers 1 to 18 the same whatever the folder holds.
    library.ImageList_Frame.assign(builtins.begin(), builtins.end());
    library.ImageList_Frame2.clear();
    library.ImgComboCharChob.clear();
    library.tileFiles.clear();
    library.skippedFiles.clear();

    // 3. The folder (none: the built-in tiles only, and the disk is not touched).
    if (!folder.isEmpty() && !folderExists(folder))
        createFolders(folder);

    // 4. The file list: "*.BMP" in any letter case, ascending by name.
    library.File_ImgFrame_Path = folder;
    // An empty path makes QDir stand for the current directory, so the listing below is guarded;
    // otherwise stray pictures from there would become tiles.
    QDir dir(folder);
    QStringList names;
    if (!folder.isEmpty())
        names = dir.entryList(QStringList() << QStringLiteral("*.bmp"), QDir::Files,
                                      QDir::Name | QDir::IgnoreCase);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString& n) { return !n.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive); }),
                names.end());
    // This order hands out the tile numbers. A new file that sorts before others moves their
    // numbers up by one, which is why tiles are also found by file name. Names equal but for
    // letter case keep the order of the listing.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    library.File_ImgFrame_List = names;
    for (const QString& name : names) {
        // With 18 built-in tiles there is room for 238 files. The loop goes on after the limit so
        // that the remaining names are recorded as skipped.
        if (library.tileCount() >= MaxTileCount) {
            library.skippedFiles << name;
            continue;
        }
        Surface t = readTile(dir.filePath(name));
        // A refused file uses up no number; the next readable one takes its place.
        if (t.isNull()) {
            library.skippedFiles << name;
            continue;
        }
        // Picture and name are added together, which keeps tileFiles[i] the name of
        // ImageList_Frame[18 + i].
        library.ImageList_Frame.push_back(std::move(t));
        library.tileFiles << name;
    }

    // 5, 6. A preview and a combo entry per tile.
    for (const Surface& t : library.ImageList_Frame)
        library.ImageList_Frame2.push_back(tilePreview(t));
    // Must follow the file loop, because the number of keys comes from the finished tile list.
    library.ImgComboCharChob = comboKeys(library.tileCount());

    // 7. The designs of the graphic border.
    library.ImgComboCharChob_Fix = comboKeys(FixedDesignCount);
    // Raised on each rebuild, even when the folder has not changed, so a border cached with the
    // former number no longer matches.
    ++library.generation;
}

} // namespace px
