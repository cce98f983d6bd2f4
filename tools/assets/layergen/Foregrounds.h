#pragma once
// The artwork of the fourteen foreground sheets and of the side animation
// strips.
#include "platform/Surface.h"

#include <QString>

#include <vector>

namespace layergen {

// Sheet `index` (1..14) in the size and layout the foreground layer reads.
px::Surface foregroundSheet(int index);

struct SideStrip {
    QString name;        // file name without extension
    px::Surface strip;   // frames `frameHeight` high stacked from the top
};

// The side animation strips of a gallery folder whose frames are
// `frameHeight` rows high.
std::vector<SideStrip> sideStrips(int frameHeight);

} // namespace layergen
