#pragma once
// The nine mask pictures of the page changes, addressed by position 1..9:
// "Hand", "Muose", "Line ON", "Lne Off", "Start", "Podri 01 ON",
// "Podri 01 Off", "Podri 2", "Galb". A strip is a column of frames 128 rows
// high; white lets the page through, every other colour covers it. The
// pictures are PNG files of the program's resource folder ("Masks"), each
// read when it is first needed and kept. One set may serve stacks that run
// in several threads at once.
#include "platform/Paths.h"
#include "platform/Surface.h"

#include <QString>

#include <array>
#include <memory>
#include <mutex>

namespace px {

// The folder of the mask pictures among the program's resources; empty when
// the resource folder is not known.
QString maskFolderIn(const Paths& paths);

class MaskStrips {
public:
    static constexpr int Count = 9;
    static constexpr int FrameHeight = 128;

    // Pictures read from `folder` (empty: none; every mask is then empty).
    explicit MaskStrips(QString folder = QString()) : folder_(std::move(folder)) {}

    // The file name of mask `position` (1..9), empty for any other.
    static QString fileName(int position);

    // Mask `position`; an empty picture for a position outside 1..9 or a
    // file that cannot be read.
    const Surface& operator[](int position) const;

    // Puts a picture in place of a file (tests and generators).
    void set(int position, Surface picture);

private:
    QString folder_;
    mutable std::array<Surface, Count + 1> pictures_{};
    mutable std::array<bool, Count + 1> tried_{};
    std::shared_ptr<std::mutex> reading_ = std::make_shared<std::mutex>();
};

} // namespace px
