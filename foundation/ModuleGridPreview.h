#pragma once
// The module grid preview of the board settings dialog: one module picture a
// module (the picture of the controller output line that feeds its row), the
// grid turned for the mounting. The size of the turned grid in pixels is the
// board size in LEDs that the dialog saves.
#include "foundation/BoardLimits.h"
#include "platform/Surface.h"

#include <optional>

namespace px {

class PictureProvider;

// The unturned grid: across x 32 by down x 16 pixels, module (i, j) drawn with
// picture "Majol.<base + j + 1>" at (32 i, 16 j); the base is 8 for model 2,
// 16 for model 5 and 0 for any other row.
Surface drawModuleGrid(ModuleCounts counts, int modelRow, const PictureProvider& pictures);

// The grid as mounted: mounting 0 unchanged; 2 a quarter turn clockwise
// (pixel (x, y) to (H - 1 - y, x)); 1 a quarter turn counter-clockwise
// ((x, y) to (y, W - 1 - x)). Nothing when no mounting is selected.
std::optional<Surface> mountModuleGrid(const Surface& grid, std::optional<int> nasb);

// The swap flag handed to the frame-repetition rule: the mounting, 0 without one.
int mountingSwapFlag(std::optional<int> nasb);

} // namespace px
