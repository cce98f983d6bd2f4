// Calendar and prayer-time subcommands: persian-date, prayer-times, city-list.
#include "Command.h"

#include "clock/CityList.h"
#include "foundation/PersianDate.h"
#include "clock/PrayerTimes.h"
#include "platform/FileSystem.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

using namespace pixora_tool;

namespace {

// The form is tested before the parse, so only ten characters shaped like 2024-03-20 get as far as
// QDate. The shape alone is not enough: 2023-02-29 matches the pattern, but no such day exists,
// and isValid() turns it down. When the result is false, date is either untouched or invalid, so
// callers must not use it.
bool readDate(const QString& text, QDate& date)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!form.match(text).hasMatch())
        return false;
    date = QDate::fromString(text, Qt::ISODate);
    return date.isValid();
}

bool readDegrees(const QString& text, double limit, double& value)
{
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value) && std::abs(value) <= limit;
}

// Pads with a leading zero to two digits, so 7 gives "07"; the width is a minimum and a longer
// number is not cut.
QString two(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

PIXORA_TOOL_COMMAND("persian-date", "a Gregorian date in the Persian solar calendar, with its weekday", "YYYY-MM-DD",
                    [](const QStringList& args, Io& io) {
                        QDate date;
                        // The count is tested first, so args[0] is read only when it exists.
                        if (args.size() != 1 || !readDate(args[0], date))
                            return badInput(io, "persian-date takes one date YYYY-MM-DD");
                        const QDate first = px::shamsiNewYear(px::ShamsiFirstYear);
                        // The offset is one less than the length of the year, because the new year
                        // itself is day 0: a leap year of 366 days ends 365 days later, a common
                        // one of 365 days ends 364 days later.
                        const QDate last = px::shamsiNewYear(px::ShamsiLastYear).addDays(
                            px::isShamsiLeapYear(px::ShamsiLastYear) ? 365 : 364);
                        // Both ends of the range are accepted. The test comes before toShamsi(),
                        // so the conversion below sees only dates within the supported years.
                        if (date < first || date > last)
                            return badInput(io, QStringLiteral("%1 is outside the Persian calendar's range (%2 to %3)")
                                                    .arg(args[0], first.toString(Qt::ISODate), last.toString(Qt::ISODate)));
                        const px::ShamsiDate s = px::toShamsi(date);
                        // The weekday is taken from the Gregorian date and named in the C locale,
                        // so the output is the same English text whatever the system language.
                        io.out << QStringLiteral("%1/%2/%3 ").arg(s.year, 4, 10, QLatin1Char('0')).arg(two(s.month), two(s.day))
                               << QLocale::c().dayName(date.dayOfWeek()) << '\n';
                        return ExitOk;
                    });

PIXORA_TOOL_COMMAND("prayer-times",
                    "dawn prayer, sunrise, noon prayer, sunset and evening prayer of a day (Iran standard time)",
                    "LAT LON YYYY-MM-DD  (degrees north and east; --:--:-- where an event does not occur)",
                    [](const QStringList& args, Io& io) {
                        double lat = 0, lon = 0;
                        QDate date;
                        // The tests run left to right and stop at the first failure, so a wrong
                        // argument count is caught before an argument is read.
                        if (args.size() != 3 || !readDegrees(args[0], 90, lat) || !readDegrees(args[1], 180, lon) ||
                            !readDate(args[2], date))
                            return badInput(io, "prayer-times takes LAT (-90..90) LON (-180..180) YYYY-MM-DD");
                        const px::ShamsiDate s = px::toShamsi(date);
                        QString t[5];
                        // Longitude goes in before latitude, the reverse of the command line's
                        // order; swapping them would still compile. The year is not passed, so the
                        // same Persian month and day at one place give the same input in each
                        // year.
                        px::clsOvghatSharee().ProcessALL(s.month, s.day, lon, lat, t[0], t[1], t[2], t[3], t[4]);
                        io.out << t[0] << ' ' << t[1] << ' ' << t[2] << ' ' << t[3] << ' ' << t[4] << '\n';
                        return ExitOk;
                    });

PIXORA_TOOL_COMMAND("city-list", "the records of a city file", "FILE  (prints the count, then province|city|lat|lon)",
                    [](const QStringList& args, Io& io) {
                        if (args.size() != 1)
                            return badInput(io, "city-list takes one FILE");
                        if (!px::fileExists(args[0]))
                            return badInput(io, QStringLiteral("%1: no such file").arg(args[0]));
                        // One slot more than the capacity, because the records are read from index
                        // 1 on: a full list ends at index CityListCapacity.
                        std::vector<px::CityRecord> list(px::CityListCapacity + 1);
                        const int count = px::readCityFile(args[0], list);
                        io.out << count << '\n';
                        // Starts at 1 and includes count, so slot 0 is not printed. With a count
                        // of 0 the output is the single line "0".
                        for (int i = 1; i <= count; ++i) {
                            const px::CityRecord& c = list[i];
                            io.out << px::fixedNameText(c.OstanName) << '|' << px::fixedNameText(c.CityName) << '|'
                                   << QString::number(c.Latitude, 'f', 2) << '|' << QString::number(c.Longitude, 'f', 2)
                                   << '\n';
                        }
                        return ExitOk;
                    });
