#pragma once
// What the clock editor works with, made once for the program: the city
// list, a prayer table and calculator of its own, and the clock styles with
// a painter. The frame loop keeps its own table, so an editor that is looking
// at another place does not disturb the item being played.
#include "clock/ClockCalendar.h"
#include "clock/ClockPainter.h"
#include "clock/ClockState.h"
#include "clock/ClockStyles.h"
#include "platform/Paths.h"

#include <memory>

namespace px {

struct ClockServices {
    explicit ClockServices(const Paths& paths)
        : paths(paths), calendar(clock, ovghat, this->paths), styles(ClockStyleSet::load(clockStyleFolder(paths))),
          painter(styles, renderState)
    {
        LoadCityList(clock, this->paths);
    }
    ClockServices(const ClockServices&) = delete;
    ClockServices& operator=(const ClockServices&) = delete;

    Paths paths;
    ClockState clock;
    std::unique_ptr<clsOvghatSharee> ovghat;
    CoreClockCalendar calendar;
    ClockStyleSet styles;
    ClockRenderState renderState;
    ClockPainter painter;
};

} // namespace px
