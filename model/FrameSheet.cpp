/*
 * Lays a sequence of pictures out as a grid of board-sized cells on one surface, filled left to
 * right and then downwards. Frame delays can first be expanded into a list of repeated picture
 * indexes; buildFrameSheet then cuts such a list to the capacity, sizes the sheet, fits each
 * picture to the board and copies it into its cell. Nothing is kept between calls, so whoever
 * reads a sheet must derive the same cells per row from its width.
 */
#include "model/FrameSheet.h"

#include "foundation/LedColor.h"
#include "foundation/Numeric.h"

#include <algorithm>
#include <cmath>

namespace px {

namespace {

bool boardOk(int W, int H)
{
    return W > 0 && H > 0 && W <= Surface::MaxSide && H <= Surface::MaxSide;
}

int columnsFor(int W)
{
    // At least one column, so a board wider than the row budget still gets a sheet and later
    // divisions by this value are defined.
    return std::max(1, FrameSheetRowPixels / W);
}

} // namespace

FrameSheetGeometry frameSheetGeometry(int frames, int W, int H)
{
    if (frames <= 0 || !boardOk(W, H))
        return {};
    FrameSheetGeometry g;
    const int C = columnsFor(W);
    if (frames < C) {
        g.columns = frames;
        g.rows = 1;
    } else {
        g.columns = C;
        // Rounds up: 9 frames in 4 columns take 3 rows, the last with one used cell.
        g.rows = frames / C + (frames % C != 0 ? 1 : 0);
    }
    g.width = g.columns * W;
    g.height = g.rows * H;
    return g;
}

int frameSheetCapacity(int W, int H)
{
    if (!boardOk(W, H))
        return 0;
    const std::int64_t C = columnsFor(W);
    const std::int64_t byRows = C * (Surface::MaxSide / H);
    // Counted in boards. A budget of 10 boards with 4 columns allows only 8 frames, since a third
    // row would take the area of 12.
    const std::int64_t byPixels = FrameSheetMaxPixels / (std::int64_t(W) * H);
    // Whole rows of the pixel budget: a sheet of more than one row is C cells wide.
    const std::int64_t byPixelRows = byPixels < C ? byPixels : (byPixels / C) * C;
    return int(std::min<std::int64_t>({FrameSheetMaxFrames, byRows, byPixelRows}));
}

int frameSheetCount(int frames, int W, int H)
{
    return std::clamp(frames, 0, frameSheetCapacity(W, H));
}

int frameSheetCellsPerRow(int sheetWidth, int W)
{
    if (W <= 0 || sheetWidth <= 0)
        return 0;
    return sheetWidth / W;
}

Point frameSheetCell(int cell, int perRow, int W, int H)
{
    if (perRow <= 0 || cell < 0)
        return {};
    return {(cell % perRow) * W, (cell / perRow) * H};
}

TimedFrames expandTimedFrames(std::span<const int> delaysMs, int cap)
{
    TimedFrames t;
    if (delaysMs.empty() || cap <= 0)
        return t;
    int m = *std::min_element(delaysMs.begin(), delaysMs.end());
    // A shortest delay of zero would otherwise become the divisor below.
    m = std::max(m, 1);
    t.unit = m;
    for (std::size_t k = 0; k < delaysMs.size(); ++k) {
        const std::int64_t d = std::max(delaysMs[k], 0);
        // The nearest whole number of units, halves up, at least one.
        const std::int64_t repeats = std::max<std::int64_t>(1, (2 * d + m) / (2 * std::int64_t(m)));
        for (std::int64_t i = 0; i < repeats; ++i) {
            // Tested before each append, so a list that ends exactly at the cap is not reported as
            // cut.
            if (int(t.frames.size()) >= cap) {
                t.cut = true;
                return t;
            }
            t.frames.push_back(int(k));
        }
    }
    return t;
}

void toRed(Surface& picture, bool negative)
{
    const std::size_t n = std::size_t(picture.width()) * std::size_t(picture.height());
    Pixel* p = picture.data();
    for (std::size_t i = 0; i < n; ++i)
        p[i] = recolorPixel(p[i], LedRed, negative);
}

Surface fitOnBoard(const Surface& canvas, int W, int H, FitMode fit)
{
    if (!boardOk(W, H))
        return {};
    Surface board(W, H, colors::Black);
    const int fw = canvas.width();
    const int fh = canvas.height();
    // Leaves before the fits below divide by the canvas size.
    if (canvas.isNull())
        return board;
    switch (fit) {
    case FitMode::Normal: {
        // The two axes round differently: a spare 3 pixels put x at 1 but y at 2. A canvas larger
        // than the board gets a negative offset.
        const int x = int(std::floor((W - fw) / 2.0));
        const int y = int(roundHalfEven((H - fh) / 2.0));
        bitBlt(board, x, y, fw, fh, canvas, 0, 0);
        break;
    }
    case FitMode::Stretch:
        stretchBlt(board, 0, 0, W, H, canvas, 0, 0, fw, fh);
        break;
    case FitMode::FitHeight: {
        const double w = double(H) * fw / fh;
        const int dw = toInt32Clamped(w);
        const int x = toInt32Clamped(std::floor((W - w) / 2.0));
        // A very narrow canvas can scale to no width at all; the board then stays black.
        if (dw > 0)
            stretchBlt(board, x, 0, dw, H, canvas, 0, 0, fw, fh);
        break;
    }
    case FitMode::FitWidth: {
        const int h = toInt32Clamped(double(W) * fh / fw);
        const int y = toInt32Clamped(std::floor((H - double(h)) / 2.0));
        if (h > 0)
            stretchBlt(board, 0, y, W, h, canvas, 0, 0, fw, fh);
        break;
    }
    }
    return board;
}

Surface buildFrameSheet(const std::vector<Surface>& composed, std::span<const int> frames, int W, int H,
                        FitMode fit, bool negative, const SheetProgress& progress)
{
    const int n = frameSheetCount(int(frames.size()), W, H);
    const FrameSheetGeometry g = frameSheetGeometry(n, W, H);
    if (g.width <= 0 || g.height <= 0)
        return {};
    Surface sheet(g.width, g.height, colors::Black);
    // Timed frames repeat their split frame: each split frame is fitted once.
    int fittedIndex = -1;
    Surface fitted;
    for (int r = 0; r < n; ++r) {
        if (progress)
            progress(r + 1, n);
        const int k = frames[std::size_t(r)];
        // A bad index leaves its cell black but still uses it up, so later frames keep their
        // positions.
        if (k < 0 || k >= int(composed.size()))
            continue;
        // Only the last fitted picture is kept, so this saves work for consecutive repeats.
        if (k != fittedIndex) {
            fitted = fitOnBoard(composed[std::size_t(k)], W, H, fit);
            fittedIndex = k;
        }
        const Point at = frameSheetCell(r, g.columns, W, H);
        bitBlt(sheet, at.x, at.y, W, H, fitted, 0, 0);
    }
    // Runs once over the finished sheet, so margins and unused cells are recoloured along with the
    // pictures.
    if (negative)
        toRed(sheet, true);
    return sheet;
}

} // namespace px
