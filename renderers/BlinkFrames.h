#pragma once
// Blink frame sets. A text item blinks by playing a cycle of 50 frames: frame
// 0 is the item picture, frames 1 to 49 are the item picture again, blank
// frames, or pictures derived from it (negative, full brightness, hollow
// letters, dimmed dot grids, a band-by-band negative wipe), arranged by the
// item's blink mode.
//
// Frames are shared and immutable: a frame equal to frame 0 is frame 0, a
// blank frame is a flag, and the few derived pictures of a mode are held once
// however many frames show them. A wipe frame names the rows it takes from
// the derived picture instead of holding a picture of its own. So a
// multi-page strip twenty boards tall costs at most three derived pictures.
//
// The depth twins never blink: every twin frame is twin frame 0, the
// half-bright copy of the item picture that the main window puts in place.
#include "platform/PictureBox.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace px {

constexpr int BlinkSetSize = 50;

struct BlinkFrame {
    enum class Kind : std::uint8_t { Original, Blank, Derived };
    Kind kind = Kind::Original;
    // Derived: the picture, and the rows (top-down, one flag a row) taken
    // from it; the other rows come from frame 0. No row list: every row.
    std::shared_ptr<const Surface> picture;
    std::shared_ptr<const std::vector<std::uint8_t>> rows;
};

struct BlinkFrameSet {
    int width = 0;   // the size of frame 0 the set was built for
    int height = 0;
    std::array<BlinkFrame, BlinkSetSize> frames{};

    // Bytes held by the derived pictures and row lists (each counted once).
    std::size_t bytesHeld() const;
};

// The board's colour planes and the key colour of blank frames.
struct BlinkBuildOptions {
    int ColorCount = 1;  // 1 red, 2 red and green, 3 red, green and blue
    Pixel colorKey = makePixel(40, 40, 40);
};

// Builds frames 1 to 49 of a set from frame 0 for blink mode 0..7; any other
// mode leaves frames 1 to 49 blank.
void buildBlinkFrames(BlinkFrameSet& set, const Surface& frame0, int mode, const BlinkBuildOptions& options);

// What a renderer draws for frame f: frame 0, a blank frame of frame 0's size
// in the key colour, or a derived picture (wholly or in rows). A set built
// for another size than the current frame 0 is out of date and plays frame 0
// until it is rebuilt.
struct BlinkFrameView {
    const Surface* base = nullptr;      // frame 0
    const Surface* derived = nullptr;   // null: frame 0 alone
    const std::vector<std::uint8_t>* rows = nullptr;
    bool blank = false;
    Pixel blankColor = 0;
};
BlinkFrameView blinkFrameView(const BlinkFrameSet& set, const Surface& frame0, int f, Pixel colorKey);

// Transparent placement of the rectangle (sx, sy, w, h) of a blink frame at
// (dx, dy) of dst, same size: source pixels equal to `key` are left out.
// A blank frame's rectangle (clipped to frame 0) is the key colour of the set.
// `overBlack` tells that the rectangle of dst is black and the key is black:
// leaving out black then gives a plain copy.
void placeBlinkFrame(Surface& dst, int dx, int dy, int w, int h, const BlinkFrameView& frame, int sx, int sy,
                     Pixel key, bool overBlack = false);
// Where placeBlinkFrame over black with black left out is one plain copy,
// the part of dst it writes whatever its pixels; empty otherwise.
Rect plainPlacementArea(const Surface& dst, int dx, int dy, int w, int h, const BlinkFrameView& frame, int sx,
                        int sy);

} // namespace px
