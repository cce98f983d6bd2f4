/*
 * Adapts the clock state, calculator and cache paths to the frame loop's calendar interface; azan
 * reads the table that FindAzan is given to fill.
 */
#include "clock/ClockCalendar.h"

#include "foundation/PersianDate.h"

namespace px {

SolarDate CoreClockCalendar::MiladiToShamsi(const QDate& today)
{
    const ShamsiDate s = toShamsi(today);
    return {s.year, s.month, s.day};
}

void CoreClockCalendar::FindAzan(const QString& latitude, const QString& longitude, Flag16 flag)
{
    // Without px:: the name would resolve to this member.
    px::FindAzan(state_.AzanTable, ovghat_, paths_, latitude, longitude, flag);
}

AzanHourMinute CoreClockCalendar::azan(int month, int day, int prayer) const
{
    if (month < 1 || month > 12 || day < 1 || day > 31 || prayer < 0 || prayer >= PrayerCount)
        return {};
    const AzanTime& t = state_.AzanTable[month][day].prayer(prayer);
    return {t.Hour, t.Minute};
}

} // namespace px
