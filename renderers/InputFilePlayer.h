#pragma once
// The input-file item: the cells of its frame sheet played one after another
// at the item's speed, the sequence repeated CountRepet times, then the end
// signal. No blink, no 3D, no style.
#include "renderers/RenderContext.h"

namespace px {

// What one pass of the player does at `progress`: the cell it draws (-1 for
// none) and whether it ends the item. `perRow` is the sheet's cells a row.
struct InputFileStep {
    int cell = -1;
    bool ends = false;
    constexpr bool operator==(const InputFileStep&) const = default;
};
InputFileStep inputFileStep(double progress, std::int16_t frameCount, std::int16_t countRepet, int perRow);

// One pass: copies one W x H cell of the frame sheet (the item picture) into
// target, or nothing; may end the item. ItemFrameNo is not touched.
void ShowEffectInputFile(const RenderContext& ctx, PictureBox& target);

} // namespace px
