#include "pipeline/VirtualPixel.h"

#include "foundation/Numeric.h"

#include <algorithm>

namespace px {

namespace {

std::uint8_t meanByte(double v)
{
    return std::uint8_t(roundHalfEven(v));
}

} // namespace

void AverageVirtualPixel(ImageData& data, int width, int height, std::uint8_t mode2RGB)
{
    if (mode2RGB > 3)
        return;
    const int w = std::min(width, data.W);
    const int h = std::min(height, data.H);
    constexpr int Red = 2, Green = 1, Blue = 0;
    // Every value is read from its own cell only, and red is read before the
    // cell's red is written, so one pass per cell gives the same result as
    // a pass for the pair means and one for each cell mean.
    for (int x = 0; x + 1 < w; x += 2) {
        for (int t = 0; t + 1 < h; t += 2) {
            const int upper = data.H - 1 - t;
            const int lower = upper - 1;
            auto cellMean = [&](int c) {
                return meanByte(data(c, x, upper) / 4.0 + data(c, x + 1, upper) / 4.0 + data(c, x, lower) / 4.0 +
                                data(c, x + 1, lower) / 4.0);
            };
            const std::uint8_t pairUpper = meanByte(data(Red, x, upper) / 2.0 + data(Red, x + 1, upper) / 2.0);
            const std::uint8_t pairLower = meanByte(data(Red, x, lower) / 2.0 + data(Red, x + 1, lower) / 2.0);
            const std::uint8_t green = cellMean(Green);
            const std::uint8_t blue = cellMean(Blue);
            std::uint8_t& ul = data(Red, x, upper);
            std::uint8_t& ur = data(Red, x + 1, upper);
            std::uint8_t& ll = data(Red, x, lower);
            std::uint8_t& lr = data(Red, x + 1, lower);
            switch (mode2RGB) {
            case 0: ul = pairUpper; ur = green; ll = blue; lr = pairLower; break;
            case 1: ul = pairUpper; ur = blue; ll = green; lr = pairLower; break;
            case 2: ul = green; ur = pairUpper; ll = pairLower; lr = blue; break;
            default: ul = blue; ur = pairUpper; ll = pairLower; lr = green; break;
            }
        }
    }
}

} // namespace px
