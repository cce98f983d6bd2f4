#pragma once
// The frame sheet of an input-file item: every timed frame of an animation,
// fitted to the board, laid out row by row in cells of W x H. The input-file
// editor builds it from the frames of a GIF; the input-file player reads one
// cell per step. Both sides use the rules here: the sheet's geometry, the
// timed-frame expansion of the GIF delays, the compositing of each frame at
// its offset, the four fit placements and the cap that keeps a sheet within
// the picture limits and the record's 16-bit frame count.
#include "platform/Surface.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace px {

// A sheet row is at most this many pixels wide: C = 16256 div W cells a row.
constexpr int FrameSheetRowPixels = 16256;
// LstItem.FrameCount is a 16-bit count.
constexpr int FrameSheetMaxFrames = 32767;
// A sheet holds at most this many pixels (64 MB in memory).
constexpr std::int64_t FrameSheetMaxPixels = 16LL * 1024 * 1024;

// The editor's side: cells a row, rows, and the sheet's size in pixels.
struct FrameSheetGeometry {
    int columns = 0;  // C
    int rows = 0;     // R
    int width = 0;
    int height = 0;
    constexpr bool operator==(const FrameSheetGeometry&) const = default;
};

// C = 16256 div W (at least 1). With n < C the sheet is one row, n x W by H;
// otherwise C x W wide and R x H high, R = n div C, one more for a part row.
// n <= 0 or a board without size gives an empty geometry.
FrameSheetGeometry frameSheetGeometry(int frames, int W, int H);

// The most frames a sheet for a W x H board may hold: within the 16-bit
// count, Surface::MaxSide rows of pixels and FrameSheetMaxPixels.
int frameSheetCapacity(int W, int H);

// The player's side: cells a row of a sheet `sheetWidth` pixels wide
// (sheetWidth div W; 0 when the sheet is narrower than the board), and the
// top-left corner of cell c (from 0) in a sheet of `perRow` cells a row.
int frameSheetCellsPerRow(int sheetWidth, int W);
Point frameSheetCell(int cell, int perRow, int W, int H);

// Timed frames: split frame k (from 0) repeated by the nearest whole number
// of shortest delays, at least once (halves round up): delays of 100, 100
// and 300 ms give 1, 1 and 3 entries. m is the shortest delay in
// milliseconds, at least 1, so delays of 0 give one entry each. Each entry
// names its split frame and stands for one time unit of m milliseconds. At
// most `cap` entries are made; `cut` tells that the animation was longer.
struct TimedFrames {
    std::vector<int> frames;
    int unit = 0;      // m, in milliseconds
    bool cut = false;
};
TimedFrames expandTimedFrames(std::span<const int> delaysMs, int cap);

// Every pixel to red of brightness (red Or green Or blue); with `negative`
// to red of 255 minus that.
void toRed(Surface& picture, bool negative = false);

// The four fit options of the editor.
enum class FitMode : int { Normal = 0, Stretch = 1, FitHeight = 2, FitWidth = 3 };

// The canvas fitted onto a black W x H picture (the whole canvas, always):
// normal at its own size, centred (left (W - fw) / 2 taken down to a whole
// pixel, top the nearest whole number to (H - fh) / 2, halves to even);
// stretched to W x H; fitted to the height (width H fw / fh) and centred
// across; fitted to the width (height nearest(W fh / fh)) and centred down.
// A canvas without pixels leaves the picture black.
Surface fitOnBoard(const Surface& canvas, int W, int H, FitMode fit);

// The sheet of the timed frames: `frames[t]` is the split frame of timed
// frame t, `composed[i]` the composited, red canvas of split frame i. Each
// cell holds its timed frame fitted by `fit`; with `negative` the whole
// sheet, empty cells included, is made negative in red. `progress` (may be
// empty) is told the timed frames done and their count. Frames beyond the
// board's capacity and frames naming no composed picture are left out.
using SheetProgress = std::function<void(int done, int count)>;
Surface buildFrameSheet(const std::vector<Surface>& composed, std::span<const int> frames, int W, int H,
                        FitMode fit, bool negative, const SheetProgress& progress = {});

// The frame count the sheet holds for `frames` timed frames.
int frameSheetCount(int frames, int W, int H);

} // namespace px
