#pragma once
// Colours. A Surface pixel is 32 bits laid out in memory as blue, green, red,
// unused, that is 0x00RRGGBB as a number. Records and the program's colour
// constants use the Windows colour word instead (0x00BBGGRR, "RGB(r, g, b)"); the two are
// different types so that they cannot be mixed by accident.
#include <cstdint>

namespace px {

using Pixel = std::uint32_t;

constexpr Pixel makePixel(int r, int g, int b)
{
    return (Pixel(r & 0xFF) << 16) | (Pixel(g & 0xFF) << 8) | Pixel(b & 0xFF);
}
constexpr int pixelRed(Pixel p) { return int((p >> 16) & 0xFF); }
constexpr int pixelGreen(Pixel p) { return int((p >> 8) & 0xFF); }
constexpr int pixelBlue(Pixel p) { return int(p & 0xFF); }
constexpr Pixel pixelRgb(Pixel p) { return p & 0x00FFFFFFu; }

// The Windows colour word as stored in records: red in the low byte.
struct ColorRef {
    std::uint32_t value = 0;
    constexpr bool operator==(const ColorRef&) const = default;
    constexpr int red() const { return int(value & 0xFF); }
    constexpr int green() const { return int((value >> 8) & 0xFF); }
    constexpr int blue() const { return int((value >> 16) & 0xFF); }
    constexpr Pixel toPixel() const { return makePixel(red(), green(), blue()); }
    static constexpr ColorRef fromPixel(Pixel p)
    {
        return ColorRef{std::uint32_t(pixelRed(p)) | (std::uint32_t(pixelGreen(p)) << 8)
                        | (std::uint32_t(pixelBlue(p)) << 16)};
    }
};

constexpr ColorRef RGB(int r, int g, int b)
{
    return ColorRef{std::uint32_t(r & 0xFF) | (std::uint32_t(g & 0xFF) << 8) | (std::uint32_t(b & 0xFF) << 16)};
}

namespace colors {
constexpr Pixel Black = makePixel(0, 0, 0);
constexpr Pixel White = makePixel(255, 255, 255);
}

} // namespace px
