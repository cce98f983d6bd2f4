#include "foundation/PersianDate.h"

#include <algorithm>
#include <iterator>

namespace px {

namespace {

// Years at which the pattern of 33-year cycles shifts (the leap years drift
// against the equinox, so the cycle restarts at these years).
constexpr int Breaks[] = {-61,  9,    38,   199,  426,  686,  756,  818,  1111, 1181,
                          1210, 1635, 2060, 2097, 2192, 2262, 2324, 2394, 2456, 3178};

struct YearInfo {
    int gregorianYear;  // the Gregorian year in which the Persian year starts
    int marchDay;       // the day of March of 1 Farvardin
    bool leap;          // Esfand has 30 days
};

// Integer division and remainder truncate towards zero throughout.
YearInfo yearInfo(int jy)
{
    const int gy = jy + 621;
    int leapJ = -14;
    int jp = Breaks[0];
    int jump = 0;
    for (std::size_t i = 1; i < std::size(Breaks); ++i) {
        const int jm = Breaks[i];
        jump = jm - jp;
        if (jy < jm)
            break;
        leapJ += jump / 33 * 8 + (jump % 33) / 4;
        jp = jm;
    }
    int n = jy - jp;
    // Leap years of the Persian calendar up to this year's start.
    leapJ += n / 33 * 8 + ((n % 33) + 3) / 4;
    if (jump % 33 == 4 && jump - n == 4)
        ++leapJ;
    // Leap days of the Gregorian calendar up to March of gy.
    const int leapG = gy / 4 - ((gy / 100 + 1) * 3) / 4 - 150;
    const int march = 20 + leapJ - leapG;
    if (jump - n < 6)
        n = n - jump + (jump + 4) / 33 * 33;
    int leap = (((n + 1) % 33) - 1) % 4;
    if (leap == -1)
        leap = 4;
    return {gy, march, leap == 0};
}

int clampYear(int year)
{
    return std::clamp(year, ShamsiFirstYear, ShamsiLastYear);
}

} // namespace

bool isShamsiLeapYear(int year)
{
    return yearInfo(clampYear(year)).leap;
}

int shamsiMonthLength(int year, int month)
{
    if (month < 1 || month > 12)
        return 0;
    if (month <= 6)
        return 31;
    if (month <= 11)
        return 30;
    return isShamsiLeapYear(year) ? 30 : 29;
}

QDate shamsiNewYear(int year)
{
    const YearInfo y = yearInfo(clampYear(year));
    return QDate(y.gregorianYear, 3, 1).addDays(y.marchDay - 1);
}

ShamsiDate toShamsi(const QDate& date)
{
    if (!date.isValid())
        return {0, 1, 1};
    const QDate first = shamsiNewYear(ShamsiFirstYear);
    if (date < first)
        return {std::int16_t(ShamsiFirstYear), 1, 1};
    const QDate last = shamsiNewYear(ShamsiLastYear);
    if (date >= last.addDays(isShamsiLeapYear(ShamsiLastYear) ? 365 : 364))
        return {std::int16_t(ShamsiLastYear), 12, std::int16_t(shamsiMonthLength(ShamsiLastYear, 12))};

    int jy = clampYear(date.year() - 621);
    QDate start = shamsiNewYear(jy);
    if (date < start) {
        --jy;
        start = shamsiNewYear(jy);
    }
    int k = int(start.daysTo(date));
    ShamsiDate r;
    r.year = std::int16_t(jy);
    if (k < 186) {
        r.month = std::int16_t(1 + k / 31);
        r.day = std::int16_t(1 + k % 31);
    } else {
        k -= 186;
        r.month = std::int16_t(7 + k / 30);
        r.day = std::int16_t(1 + k % 30);
    }
    return r;
}

QDate fromShamsi(int year, int month, int day)
{
    if (year < ShamsiFirstYear || year > ShamsiLastYear || day < 1 || day > shamsiMonthLength(year, month))
        return {};
    const int offset = month <= 7 ? (month - 1) * 31 : 186 + (month - 7) * 30;
    return shamsiNewYear(year).addDays(offset + day - 1);
}

ShamsiDate MiladiToShamsi(const NowSource& now)
{
    return toShamsi(now().date());
}

void MiladiToShamsi(const NowSource& now, std::int16_t& year, std::int16_t& month, std::int16_t& day)
{
    const ShamsiDate d = MiladiToShamsi(now);
    year = d.year;
    month = d.month;
    day = d.day;
}

} // namespace px
