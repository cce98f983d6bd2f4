/*
 * Plays a frame sheet by turning the item's progress into a cell number, wrapping it at the frame
 * count and copying that cell to the target. The sheet comes from the centre picture, and its
 * width sets the cells in a row.
 */
#include "renderers/InputFilePlayer.h"

#include "model/FrameSheet.h"
#include "renderers/RenderMath.h"
#include "renderers/RendererSteps.h"

namespace px {

using namespace render;

InputFileStep inputFileStep(double progress, std::int16_t frameCount, std::int16_t countRepet, int perRow)
{
    InputFileStep s;
    // Steps and products in 32 bits and more; a damaged negative count is 0.
    const std::int64_t k = std::max(0, floorInt(progress));
    const std::int64_t n = std::max<std::int64_t>(frameCount, 0);
    const std::int64_t r = countRepet;
    // Testing n first keeps the remainder below from dividing by zero. A negative repeat count
    // makes the product negative, so the item ends at once with no cell drawn.
    if (n == 0 || k > n * r || perRow <= 0) {
        s.ends = true;
        return s;
    }
    s.cell = int(k % n);
    s.ends = k >= (n - 1) * r;
    return s;
}

void ShowEffectInputFile(const RenderContext& ctx, PictureBox& target)
{
    if (!ctx.usable())
        return;
    const LstItem& item = *ctx.item;
    FramePhases& ph = *ctx.phases;
    const Surface& sheet = ctx.center.picture();
    const int perRow = frameSheetCellsPerRow(sheet.width(), ctx.W);
    const InputFileStep s = inputFileStep(ph.ItemProgress, item.FrameCount, item.CountRepet, perRow);
    if (s.cell >= 0) {
        const Point at = frameSheetCell(s.cell, perRow, ctx.W, ctx.H);
        bitBlt(target.image, 0, 0, ctx.W, ctx.H, sheet, at.x, at.y);
    }
    if (s.ends)
        endSignal(ph, false);
}

} // namespace px
