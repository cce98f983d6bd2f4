#pragma once
// Virtual-pixel averaging for 2RGB modules: before a frame is coded for module
// type 2, its red plane is replaced cell by cell (2 x 2 pixels): two positions
// of a cell take the mean of a horizontal pair of red values, the other two
// the mean of the whole cell's green and of its blue plane. The wiring variant
// (0..3) decides which corner takes which value.
#include "foundation/FastDrawing.h"

#include <cstdint>

namespace px {

// Works in place on the red plane of `data` (rows counted from the top as
// array row data.H - 1 - t); green and blue are only read. Means are rounded to
// the nearest whole number, halves to even. Only whole cells inside the array
// and inside width x height are changed; a variant outside 0..3 changes
// nothing.
void AverageVirtualPixel(ImageData& data, int width, int height, std::uint8_t mode2RGB);

} // namespace px
