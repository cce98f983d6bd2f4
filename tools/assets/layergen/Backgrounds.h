#pragma once
// The artwork of the background strips, one design a background number.
#include "platform/Surface.h"

namespace layergen {

// The strip of background k (1..58, not 4) with windows `windowHeight` high,
// in its own colours.
px::Surface backgroundStrip(int k, int windowHeight);

} // namespace layergen
