#pragma once
// Bulk pixel access. An ImageData holds a picture as bytes: channel 0..2
// (blue, green, red) fastest, then column, then row, with row 0 the BOTTOM row
// of the picture; (c, x, y) lies at byte c + 3x + 3Wy, without row padding.
#include "platform/PictureBox.h"

#include <cstdint>
#include <vector>

namespace px {

struct ImageData {
    int W = 0;
    int H = 0;
    std::vector<std::uint8_t> bytes;

    ImageData() = default;
    ImageData(int w, int h) : W(w > 0 ? w : 0), H(h > 0 ? h : 0), bytes(std::size_t(W) * std::size_t(H) * 3, 0) {}

    std::uint8_t& operator()(int c, int x, int y) { return bytes[index(c, x, y)]; }
    std::uint8_t operator()(int c, int x, int y) const { return bytes[index(c, x, y)]; }
    std::size_t index(int c, int x, int y) const
    {
        return std::size_t(c) + 3 * std::size_t(x) + 3 * std::size_t(W) * std::size_t(y);
    }
    bool empty() const { return bytes.empty(); }
};

// The picture operations on a surface or on a picture box's image.
namespace FastDrawing {

int GetImageWidth(const Surface& s);
int GetImageHeight(const Surface& s);
inline int GetImageWidth(const PictureBox& b) { return GetImageWidth(b.image); }
inline int GetImageHeight(const PictureBox& b) { return GetImageHeight(b.image); }

// The array is made anew for the surface's size and filled from it.
void GetImageData(const Surface& src, ImageData& data);
inline void GetImageData(const PictureBox& src, ImageData& data) { GetImageData(src.image, data); }

// Draws the originalWidth x originalHeight array over the whole surface,
// nearest neighbour when the sizes differ. An array smaller than it claims
// draws only what it holds.
void SetImageData(Surface& dst, int originalWidth, int originalHeight, const ImageData& data);
// On a box that keeps its drawing the result also becomes its picture.
void SetImageData(PictureBox& dst, int originalWidth, int originalHeight, const ImageData& data);

} // namespace FastDrawing
} // namespace px
