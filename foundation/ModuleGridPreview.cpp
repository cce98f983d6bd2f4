/*
 * Draws a preview of a module arrangement in two steps: tile the module pictures into an unturned
 * grid, then turn that grid for the mounting.
 */
#include "foundation/ModuleGridPreview.h"

#include "foundation/PictureProvider.h"

namespace px {

Surface drawModuleGrid(ModuleCounts counts, int modelRow, const PictureProvider& pictures)
{
    const int across = std::max(0, counts.across);
    const int down = std::max(0, counts.down);
    Surface grid(across * ModuleWidthLeds, down * ModuleHeightLeds, colors::Black);
    if (grid.isNull())
        return grid;
    // Offset of the picture numbers: for modelRow 2 the third row (j = 2) takes Majol.11.
    const int base = modelRow == 2 ? 8 : (modelRow == ConstantCurrentModel ? 16 : 0);
    for (int j = 0; j < down; ++j) {
        const Surface module = pictures.surface(QStringLiteral("Majol.%1").arg(base + j + 1), 0);
        // A missing picture leaves its row black and the other rows are still drawn.
        if (module.isNull())
            continue;
        for (int i = 0; i < across; ++i)
            bitBlt(grid, i * ModuleWidthLeds, j * ModuleHeightLeds, module.width(), module.height(), module, 0, 0);
    }
    return grid;
}

std::optional<Surface> mountModuleGrid(const Surface& grid, std::optional<int> nasb)
{
    if (!nasb || *nasb < 0 || *nasb > 2)
        return std::nullopt;
    if (*nasb == 0)
        return grid;
    const int w = grid.width(), h = grid.height();
    // Width and height change places. A 64 by 32 grid becomes 32 by 64, and its pixel (0, 0) lands
    // at (31, 0) for mounting 2 and at (0, 63) for mounting 1.
    Surface out(h, w, colors::Black);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (*nasb == 2)
                out.setPixel(h - 1 - y, x, grid.pixel(x, y));
            else
                out.setPixel(y, w - 1 - x, grid.pixel(x, y));
        }
    }
    return out;
}

int mountingSwapFlag(std::optional<int> nasb)
{
    return nasb && (*nasb == 1 || *nasb == 2) ? *nasb : 0;
}

} // namespace px
