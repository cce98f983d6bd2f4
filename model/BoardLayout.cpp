/*
 * Turns the board size into pixel geometry and draws the pictures that depend on it.
 * computeBoardLayout takes its magnification from computeZoom and centres the preview in its area;
 * drawZoomGrid prepares a grid for a given zoom, which SHOW_ZOOM lays over the stretched frame.
 * Separately, buildAnimationGallery reads strip files from a folder, cuts a thumbnail from each
 * and places the cells. Results go back by value or into the caller's pictures.
 */
#include "model/BoardLayout.h"

#include "foundation/Strings.h"

#include "foundation/LedColor.h"
#include "platform/PictureFile.h"

#include <QDir>

#include <algorithm>

namespace px {

using namespace mainlayout;

// Height is fitted before width, and both loops only lower the value. For a 128 x 32 board on a
// 1024 pixel window, 6 x 32 = 192 meets the height limit, then 6 x 128 = 768 exceeds the 732
// pixels of room, so the result is 5.
int computeZoom(int W, int H, int windowWidth)
{
    int zoom = 10;
    while (zoom > 0 && zoom * H > PreviewMaxHeight)
        --zoom;
    const int room = windowWidth - WindowMargin;
    while (zoom > 0 && room < zoom * W)
        --zoom;
    // The grid needs at least 3 pixels per LED; 2 is never used.
    if (zoom <= 2)
        zoom = 1;
    return zoom;
}

QString displaySizeLabel(int W, int H, int lang)
{
    return uiText(QStringLiteral("Main.DisplaySize"), lang).arg(W).arg(H);
}

BoardLayout computeBoardLayout(int W, int H, int windowWidth, int mainBoard, int majolType)
{
    BoardLayout l;
    l.zoom = computeZoom(W, H, windowWidth);
    const int w = l.zoom * W;
    const int h = l.zoom * H;
    // A preview wider than the area starts at its left edge instead of moving further left: w =
    // 640 gives x = 101 + 192 = 293, while w = 1536 makes the halved difference negative and x
    // stays 192.
    l.playBox = Rect{std::max(PreviewLeft, (PreviewAreaWidth - w) / 2 + PreviewLeft),
                     (PreviewAreaHeight - h) / 2 + PreviewAreaTop, w, h};
    l.shape = Rect{l.playBox.x - ShapeMargin, l.playBox.y - ShapeMargin, w + 2 * ShapeMargin, h + 2 * ShapeMargin};
    l.clockButtonVisible = mainBoard != 4;
    l.sizeLabel = displaySizeLabel(W, H, LangEnglish);
    if (majolType == 0 || majolType == 1)
        l.colorCount = 1;
    else if (majolType == 2)
        l.colorCount = 3;
    return l;
}

void drawZoomGrid(PictureBox& lines, int w, int h, int zoom)
{
    lines.backColor = colors::Black;
    lines.picture = Surface();
    lines.setSize(w, h);
    lines.image.fill(colors::Black);
    if (zoom <= 2)
        return;
    for (int x = 0; x <= w; x += zoom)
        drawLine(lines.image, x, 0, x, h, GridLine);
    for (int y = 0; y <= h; y += zoom)
        drawLine(lines.image, 0, y, w, y, GridLine);
}

void SHOW_ZOOM(const Surface& frame, PictureBox& zoom, const PictureBox& lines)
{
    zoom.image.fill(colors::Black);
    transparentBlt(zoom.image, 0, 0, zoom.width(), zoom.height(), frame, 0, 0, frame.width(), frame.height(),
                   colors::Black);
    // The grid colour is RGB(1, 1, 1), not pure black, so this black-keyed copy keeps the lines
    // and lets the frame show between them.
    const Surface& grid = lines.image;
    transparentBlt(zoom.image, 0, 0, grid.width(), grid.height(), grid, 0, 0, grid.width(), grid.height(),
                   colors::Black);
}

QString animationFolder(const QString& root, int clasic, int H)
{
    QString folder = root;
    if (clasic != 0)
        folder += QStringLiteral("/98-XP");
    if (H == 32)
        folder += QStringLiteral("/Win 32 Bit");
    else if (H == 48)
        folder += QStringLiteral("/Win 64 Bit");
    else
        folder += QStringLiteral("/Win 64 Bit/2");
    return folder;
}

int animationThumbHeight(int H)
{
    return H == 32 ? 32 : H == 48 ? 48 : 64;
}

namespace {

// Thumbnail of one strip: T rows from the strip's middle board-high window,
// recoloured red.
Surface stripThumbnail(const Surface& strip, int H, int T)
{
    if (strip.isNull() || H <= 0)
        return Surface();
    PictureBox cut(strip.width(), T);
    // Rounds the middle row down to a multiple of H: a strip 224 rows high with H = 32 gives 112 /
    // 32 = 3, so the cut starts at row 96.
    const int y = ((strip.height() / 2) / H) * H;
    bitBlt(cut.image, 0, 0, strip.width(), T, strip, 0, y);
    ChangPicColor(cut, LedRed);
    Surface thumb(cut.width(), cut.height());
    bitBlt(thumb, 0, 0, thumb.width(), thumb.height(), cut.image, 0, 0);
    return thumb;
}

} // namespace

AnimationGallery buildAnimationGallery(const QString& folder, int H, const Surface& noAnimation)
{
    using namespace gallery;
    AnimationGallery g;
    g.folder = folder;
    const QDir dir(folder);
    if (dir.exists()) {
        // The pattern is matched without regard to case, as the file list did.
        const QStringList all = dir.entryList({QStringLiteral("*.OCX")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        g.files = all.mid(0, MaxStrips);
    }
    const int T = animationThumbHeight(H);
    g.cells.resize(std::size_t(g.files.size()) + 1);
    g.cells[0].thumb = noAnimation;
    for (qsizetype i = 0; i < g.files.size(); ++i) {
        const PictureResult r = loadPicture(dir.filePath(g.files[i]));
        if (r.ok())
            g.cells[std::size_t(i) + 1].thumb = stripThumbnail(r.surface, H, T);
    }
    const int n = int(g.files.size());
    // The extra cell 0 counts too: 3 files fill one row, 4 files need a second.
    g.height = CellHeight * (n / Columns + 1);
    for (int i = 0; i <= n; ++i) {
        GalleryCell& c = g.cells[std::size_t(i)];
        // Cropped before placing, because the centring below uses the thumbnail's final width.
        if (c.thumb.width() > MaxThumbWidth) {
            Surface cut(MaxThumbWidth, c.thumb.height());
            bitBlt(cut, 0, 0, MaxThumbWidth, cut.height(), c.thumb, 0, 0);
            c.thumb = std::move(cut);
        }
        const int col = i % Columns;
        const int row = i / Columns;
        c.place = Rect{CellWidth * col + (CellWidth - c.thumb.width()) / 2,
                       CellHeight * row + (CellHeight - c.thumb.height()) / 2, c.thumb.width(), c.thumb.height()};
    }
    return g;
}

} // namespace px
