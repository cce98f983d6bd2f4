/*
 * Builds a clock editor that tests can open at once, and records what it asks of its calendar. The
 * painter draws from marked styles and the city list sits in the ClockState the model works on. A
 * test sets fields of item or settings, calls open(), drives the model, then reads its getters and
 * the recorded calls.
 */
#pragma once
// A clock editor with a recording calendar and marked clock styles, on a
// board of 128 x 32 and a fixed "now" (2025-03-20 10:15, solar 1403-12-30).
#include "clock/ClockEditor.h"
#include "clock/ClockPainter.h"
#include "clock/MarkedStyles.h"
#include "foundation/PersianDate.h"

#include <QDateTime>

#include <vector>

namespace px::clocktest {

// Date conversion is the real one; FindAzan only logs the place, and azan logs its arguments and
// answers with a constant time.
class RecordingCalendar final : public ClockCalendar {
public:
    struct Ask {
        int month, day, prayer;
    };
    std::vector<std::pair<QString, QString>> places;
    std::vector<Ask> asks;

    SolarDate MiladiToShamsi(const QDate& today) override
    {
        const ShamsiDate s = toShamsi(today);
        return {s.year, s.month, s.day};
    }
    void FindAzan(const QString& latitude, const QString& longitude, Flag16) override
    {
        places.push_back({latitude, longitude});
    }
    AzanHourMinute azan(int month, int day, int prayer) const override
    {
        // azan is const in the interface, yet the call must be logged. The cast is defined only
        // while the calendar object itself is not declared const.
        const_cast<RecordingCalendar*>(this)->asks.push_back({month, day, prayer});
        return {5, 42};
    }
};

// City list entries: province, city, latitude, longitude.
struct CityLine {
    const char* province;
    const char* city;
    double latitude;
    double longitude;
};

inline void fillCityList(ClockState& state, const std::vector<CityLine>& lines)
{
    state.CityList.assign(CityListCapacity + 1, CityRecord{});
    int j = 0;
    for (const CityLine& l : lines) {
        // Slot 0 stays empty and the first city goes to slot 1, so lines may hold at most
        // CityListCapacity entries.
        CityRecord& r = state.CityList[std::size_t(++j)];
        r.OstanName = fixedName(QString::fromUtf8(l.province));
        r.CityName = fixedName(QString::fromUtf8(l.city));
        r.Latitude = l.latitude;
        r.Longitude = l.longitude;
    }
    state.Int_CityCount = std::int16_t(j);
}

// Members are initialised in the order they are declared, so those that painter and model are
// built from must stay above them.
struct ClockEditorRig {
    ClockState clock;
    RecordingCalendar calendar;
    ClockStyleSet styles = markedClockStyles();
    ClockRenderState renderState;
    ClockPainter painter{styles, renderState};
    TabloSettings settings;
    LstItem item;
    QDateTime now{QDate(2025, 3, 20), QTime(10, 15)};
    ClockEditorModel model{ClockEditorContext{clock, calendar, painter, 8, [this] { return now; }}};

    ClockEditorRig()
    {
        settings.Width = 128;
        settings.Height = 32;
        item.setItemName(QStringLiteral("Clock  001"));
        // Rey is the fourth record but the third city of Tehran, so tests can tell a grid column
        // from a file position.
        fillCityList(clock, {{"Tehran", "Tehran", 35.6944, 51.4215},
                             {"Tehran", "Shemiran", 35.80, 51.45},
                             {"Isfahan", "Isfahan", 32.6539, 51.6660},
                             {"Tehran", "Rey", 35.5925, 51.4343}});
    }
    void open() { model.open(item, settings, Surface(128, 32)); }
};

} // namespace px::clocktest
