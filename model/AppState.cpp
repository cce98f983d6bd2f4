/*
 * Stores the paths, then hands items and main to MegdarAvalieh.
 */
#include "model/AppState.h"

namespace px {

AppState::AppState(const Paths& paths)
{
    module.paths = paths;
    MegdarAvalieh(items, main);
}

} // namespace px
