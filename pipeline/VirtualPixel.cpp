#include "pipeline/VirtualPixel.h"

#include <algorithm>

namespace px {

namespace {

// The means of whole numbers, rounded to the nearest whole number with halves
// to even. Worked in integers: a/2 + b/2 and the sum of four quarters are
// exact in floating point, so rounding them gives these same values.
std::uint8_t pairMean(unsigned a, unsigned b)
{
    const unsigned s = a + b;
    const unsigned q = s >> 1;
    return std::uint8_t(q + (s & q & 1u));
}

std::uint8_t cellMean(unsigned a, unsigned b, unsigned c, unsigned d)
{
    const unsigned s = a + b + c + d;
    const unsigned q = s >> 2, r = s & 3u;
    return std::uint8_t(q + (r > 2u || (r == 2u && (q & 1u)) ? 1u : 0u));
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
    // Where each value goes: upper or lower row, left or right column.
    struct Place {
        bool lower;
        int dx;
    };
    static constexpr Place places[4][4] = {
        // pair upper, pair lower, green, blue
        {{false, 0}, {true, 1}, {false, 1}, {true, 0}},
        {{false, 0}, {true, 1}, {true, 0}, {false, 1}},
        {{false, 1}, {true, 0}, {false, 0}, {true, 1}},
        {{false, 1}, {true, 0}, {true, 1}, {false, 0}},
    };
    const Place* p = places[mode2RGB];
    for (int t = 0; t + 1 < h; t += 2) {
        std::uint8_t* up = data.bytes.data() + data.index(0, 0, data.H - 1 - t);
        std::uint8_t* lo = data.bytes.data() + data.index(0, 0, data.H - 2 - t);
        for (int x = 0; x + 1 < w; x += 2) {
            std::uint8_t* ul = up + 3 * x;
            std::uint8_t* ll = lo + 3 * x;
            const std::uint8_t values[4] = {
                pairMean(ul[Red], ul[3 + Red]),
                pairMean(ll[Red], ll[3 + Red]),
                cellMean(ul[Green], ul[3 + Green], ll[Green], ll[3 + Green]),
                cellMean(ul[Blue], ul[3 + Blue], ll[Blue], ll[3 + Blue]),
            };
            for (int i = 0; i < 4; ++i)
                (p[i].lower ? ll : ul)[3 * p[i].dx + Red] = values[i];
        }
    }
}

} // namespace px
