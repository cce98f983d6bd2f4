#pragma once
// Hand-made masks that tell the Persian forms of the digits six and seven
// (U+06F6, U+06F7) from their Urdu forms, which fonts made for Urdu draw for
// the same characters: the Persian six ends in a stroke falling to the lower
// left and has nothing at its upper right; the Urdu six carries a flag over
// the top and ends at the lower right. The Persian seven is an open V (two
// arms at the top, one point at the bottom); the Urdu seven hooks at the
// top right and rests on a bar at the bottom.
//
// A mask is laid over the ink's bounding box as a grid of 3 columns and 4
// rows: '#' a cell at least a quarter lit, '.' a cell at most a tenth lit,
// '?' either.
#include "platform/Surface.h"

#include <algorithm>
#include <array>
#include <string>

namespace px::test {

constexpr int FormCols = 3;
constexpr int FormRows = 4;
using FormMask = std::array<const char*, FormRows>;

inline const FormMask PersianSix = {"??.", "???", "???", "#.."};
inline const FormMask PersianSeven = {"#.#", "???", "???", ".#."};

// Where the picture's lit cells break the mask; empty when it fits. The
// message shows the picture's cells in percent.
inline std::string formMismatch(const Surface& s, const FormMask& mask)
{
    int x0 = s.width(), y0 = s.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (pixelRgb(s.pixel(x, y)) != 0) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return "no ink";
    const int w = x1 - x0 + 1;
    const int h = y1 - y0 + 1;
    std::array<int, FormCols * FormRows> lit{}, all{};
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const auto i = std::size_t(std::min(FormRows - 1, (y - y0) * FormRows / h) * FormCols
                                       + std::min(FormCols - 1, (x - x0) * FormCols / w));
            ++all[i];
            lit[i] += pixelRgb(s.pixel(x, y)) != 0;
        }
    bool fits = true;
    std::string cells;
    for (int r = 0; r < FormRows; ++r) {
        for (int c = 0; c < FormCols; ++c) {
            const auto i = std::size_t(r * FormCols + c);
            const double share = all[i] ? double(lit[i]) / all[i] : 0.0;
            const char want = mask[std::size_t(r)][c];
            if ((want == '#' && share < 0.25) || (want == '.' && share > 0.10))
                fits = false;
            cells += std::to_string(int(share * 100)) + (c + 1 < FormCols ? " " : "\n");
        }
    }
    return fits ? std::string() : "lit cells (%):\n" + cells;
}

} // namespace px::test
