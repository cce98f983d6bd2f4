#pragma once
// The calendar and prayer table as the frame loop reaches them: today's
// Persian date, FindAzan for a place, and one prayer time of the table.
#include "clock/ClockState.h"
#include "clock/PrayerTimes.h"
#include "model/FrameInterfaces.h"

#include <memory>

namespace px {

class CoreClockCalendar final : public ClockCalendar {
public:
    // Ovghat is the program's one calculator (made on first use when empty);
    // the table is state.AzanTable; caches go below paths.cacheDir.
    CoreClockCalendar(ClockState& state, std::unique_ptr<clsOvghatSharee>& Ovghat, const Paths& paths)
        : state_(state), ovghat_(Ovghat), paths_(paths)
    {
    }

    SolarDate MiladiToShamsi(const QDate& today) override;
    void FindAzan(const QString& latitude, const QString& longitude, Flag16 flag) override;
    // Hour and minute of the table; -1 and -1 for a time that does not occur
    // that day, 0 and 0 for a month, day or prayer outside the table.
    AzanHourMinute azan(int month, int day, int prayer) const override;

private:
    ClockState& state_;
    std::unique_ptr<clsOvghatSharee>& ovghat_;
    const Paths& paths_;
};

} // namespace px
