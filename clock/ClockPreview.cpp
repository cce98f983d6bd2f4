/*
 * Maps a clock kind to a fixed sequence of renderer calls on one target picture. Within a kind the
 * order matters where a renderer starts from the position its predecessor left, as minutes do
 * after hours and the day after year and month. An unknown kind draws nothing.
 */
#include "clock/ClockPreview.h"

namespace px {

AzanHourMinute shownAzanTime(const AzanHourMinute& azan)
{
    // One negative part zeroes both, so a time that does not occur, {-1, -1}, is drawn as 0 and 0.
    if (azan.hour < 0 || azan.minute < 0)
        return {0, 0};
    return azan;
}

void drawClockPreview(ClockRenderers& renderers, PictureBox& t, int kind, int style, const ClockDate& date,
                      const AzanHourMinute& azan, int prayer)
{
    switch (kind) {
    case ClockTimeKind:
        renderers.DrawClockHour(t, style, date.hour);
        renderers.DrawClockMinute(t, style, date.minute);
        break;
    case ClockDateKind:
        renderers.DrawDateYearMonth(t, style, date.month, date.year);
        renderers.DrawDateDay(t, style, date.day);
        renderers.DrawWeekDay(t, style, date.weekday);
        break;
    case ClockTempKind:
        // The temperature is not measured here: the preview shows 23.
        renderers.DrawTempTens(t, style, 23);
        renderers.DrawTempOnes(t, style, 23);
        break;
    case ClockNamesKind:
        renderers.DrawMonthName(t, style, date.month);
        renderers.DrawDayName(t, style, date.day);
        renderers.DrawWeekDayName(t, style, date.weekday);
        break;
    case ClockAnalogKind:
        renderers.DrawAnalogMinute(t, style, date.minute);
        renderers.DrawAnalogHour(t, style, date.hour, date.minute);
        break;
    case ClockAzanKind:
        // Prayer names are pictures 82 + prayer, so 0..4 ends at 86, the last picture of a style.
        if (prayer >= 0 && prayer <= 4) {
            const AzanHourMinute shown = shownAzanTime(azan);
            renderers.DrawAzanHour(t, style, shown.hour, prayer);
            renderers.DrawAzanMinute(t, style, shown.minute);
        }
        break;
    default:
        break;
    }
}

} // namespace px
