/*
 * Copies pictures between surfaces, whose rows run from the top, and ImageData arrays, whose rows
 * run from the bottom. Reading and drawing both mirror the row order, so a copy at equal size
 * comes out upright. Drawing can also stretch or shrink the picture.
 */
#include "foundation/FastDrawing.h"

#include <algorithm>

namespace px::FastDrawing {

int GetImageWidth(const Surface& s)
{
    return s.width();
}

int GetImageHeight(const Surface& s)
{
    return s.height();
}

void GetImageData(const Surface& src, ImageData& data)
{
    data = ImageData(src.width(), src.height());
    const int H = data.H;
    for (int y = 0; y < H; ++y) {
        // Array row 0 takes the last surface row, H - 1.
        const Pixel* row = src.row(H - 1 - y);
        std::uint8_t* out = data.bytes.data() + data.index(0, 0, y);
        for (int x = 0; x < data.W; ++x) {
            const Pixel p = row[x];
            out[3 * x] = std::uint8_t(p & 0xFF);
            out[3 * x + 1] = std::uint8_t((p >> 8) & 0xFF);
            out[3 * x + 2] = std::uint8_t((p >> 16) & 0xFF);
        }
    }
}

void SetImageData(Surface& dst, int originalWidth, int originalHeight, const ImageData& data)
{
    if (dst.isNull() || originalWidth <= 0 || originalHeight <= 0)
        return;
    const int Wd = dst.width(), Hd = dst.height();
    for (int ty = 0; ty < Hd; ++ty) {
        // Top-down destination row ty comes from bottom-up array row sy.
        const std::int64_t fromTop = std::int64_t(ty) * originalHeight / Hd;
        // Drawing 4 rows onto 8, destination row 5 gives 5 x 4 / 8 = 2 from the top, which is
        // array row 1.
        const std::int64_t sy = originalHeight - 1 - fromTop;
        // Pixels without source data are skipped and keep their earlier colour.
        if (sy < 0 || sy >= data.H)
            continue;
        Pixel* row = dst.row(ty);
        for (int tx = 0; tx < Wd; ++tx) {
            const std::int64_t sx = std::int64_t(tx) * originalWidth / Wd;
            if (sx >= data.W)
                continue;
            const std::size_t i = data.index(0, int(sx), int(sy));
            // The array holds blue first, so the bytes are passed in reverse.
            row[tx] = makePixel(data.bytes[i + 2], data.bytes[i + 1], data.bytes[i]);
        }
    }
}

void SetImageData(PictureBox& dst, int originalWidth, int originalHeight, const ImageData& data)
{
    SetImageData(dst.image, originalWidth, originalHeight, data);
    if (dst.autoRedraw)
        dst.freeze();
}

} // namespace px::FastDrawing
