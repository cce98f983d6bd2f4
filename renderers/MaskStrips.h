#pragma once
// The nine mask pictures of the page changes, addressed by position 1..9:
// "Hand", "Muose", "Line ON", "Lne Off", "Start", "Podri 01 ON",
// "Podri 01 Off", "Podri 2", "Galb". A strip is a column of frames 128 rows
// high; white lets the page through, every other colour covers it.
#include "platform/Surface.h"

#include <QString>

#include <array>

namespace px {

struct MaskStrips {
    static constexpr int Count = 9;
    static constexpr int FrameHeight = 128;
    std::array<Surface, Count + 1> pictures{};  // element 0 unused

    const Surface& operator[](int position) const
    {
        static const Surface none;
        return position >= 1 && position <= Count ? pictures[std::size_t(position)] : none;
    }
};

} // namespace px
