#include "foundation/LedColor.h"

#include "foundation/FastDrawing.h"

namespace px {

Pixel ledPixel(int code, std::uint8_t v)
{
    switch (code) {
    case LedRed: return makePixel(v, 0, 0);
    case LedGreen: return makePixel(0, v, 0);
    case LedBlue: return makePixel(0, 0, v);
    case LedYellow: return makePixel(v, v, 0);
    case LedMagenta: return makePixel(v, 0, v);
    case LedCyan: return makePixel(0, v, v);
    case LedWhite: return makePixel(v, v, v);
    default: return makePixel(v, v, v);
    }
}

Pixel recolorPixel(Pixel p, int code, bool negative)
{
    if (code < 1 || code > 7)
        return pixelRgb(p);
    std::uint8_t v = std::uint8_t(pixelRed(p) | pixelGreen(p) | pixelBlue(p));
    if (negative)
        v = std::uint8_t(255 - v);
    return ledPixel(code, v);
}

namespace {

void recolor(PictureBox& box, int code, bool negative)
{
    // 1. The drawing becomes the picture.
    box.freeze();
    // 2, 3. Work at a width that is a multiple of 8.
    const int width = box.width();
    if (width % 8 != 0)
        box.setWidth(roundUpTo8(width));
    // 4 to 7. Recolour every pixel of the array.
    ImageData data;
    FastDrawing::GetImageData(box, data);
    if (code >= 1 && code <= 7) {
        for (std::size_t i = 0; i + 2 < data.bytes.size(); i += 3) {
            std::uint8_t v = std::uint8_t(data.bytes[i] | data.bytes[i + 1] | data.bytes[i + 2]);
            if (negative)
                v = std::uint8_t(255 - v);
            const Pixel p = ledPixel(code, v);
            data.bytes[i] = std::uint8_t(pixelBlue(p));
            data.bytes[i + 1] = std::uint8_t(pixelGreen(p));
            data.bytes[i + 2] = std::uint8_t(pixelRed(p));
        }
    }
    // 8. Back one to one; the box freezes again.
    FastDrawing::SetImageData(box, FastDrawing::GetImageWidth(box), FastDrawing::GetImageHeight(box), data);
    // 9. The box shrinks back; its picture keeps the widened result.
    box.setWidth(width);
}

} // namespace

void ChangPicColor(PictureBox& box, int code)
{
    recolor(box, code, false);
}

void ChangPicColorNegativ(PictureBox& box, int code)
{
    recolor(box, code, true);
}

void RoundPicTo8(PictureBox& box)
{
    box.setSize(roundUpTo8(box.width()), roundUpTo8(box.height()));
    box.freeze();
}

} // namespace px
