#include "foundation/PersianDate.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>

using namespace px;

namespace {

ShamsiDate sh(int y, int m, int d)
{
    return {std::int16_t(y), std::int16_t(m), std::int16_t(d)};
}

// The March equinox of a Gregorian year as a Julian day in universal time
// (mean equinox plus the 24 periodic terms of the standard low-precision
// method, and a rough Delta T).
double marchEquinoxUt(int year)
{
    const double Y = (year - 2000) / 1000.0;
    const double jde0 = 2451623.80984 + 365242.37404 * Y + 0.05169 * Y * Y - 0.00411 * Y * Y * Y -
                        0.00057 * Y * Y * Y * Y;
    const double T = (jde0 - 2451545.0) / 36525;
    const double deg = M_PI / 180;
    const double W = (35999.373 * T - 2.47) * deg;
    const double dl = 1 + 0.0334 * std::cos(W) + 0.0007 * std::cos(2 * W);
    static const double terms[24][3] = {
        {485, 324.96, 1934.136}, {203, 337.23, 32964.467}, {199, 342.08, 20.186},   {182, 27.85, 445267.112},
        {156, 73.14, 45036.886}, {136, 171.52, 22518.443}, {77, 222.54, 65928.934}, {74, 296.72, 3034.906},
        {70, 243.58, 9037.513},  {58, 119.81, 33718.147},  {52, 297.17, 150.678},   {50, 21.02, 2281.226},
        {45, 247.54, 29929.562}, {44, 325.15, 31555.956},  {29, 60.93, 4443.417},   {18, 155.12, 67555.328},
        {17, 288.79, 4562.452},  {16, 198.04, 62894.029},  {14, 199.76, 31436.921}, {12, 95.39, 14577.848},
        {12, 287.11, 31931.756}, {12, 320.81, 34777.259},  {9, 227.73, 1222.114},   {8, 15.45, 16859.074}};
    double S = 0;
    for (const auto& t : terms)
        S += t[0] * std::cos((t[1] + t[2] * T) * deg);
    const double jde = jde0 + 0.00001 * S / dl;
    const double u = (year - 1820) / 100.0;
    const double deltaT = -20 + 32 * u * u;  // seconds
    return jde - deltaT / 86400;
}

struct Nowruz {
    QDate date;
    double minutesFromNoon;  // how far the equinox lies from the deciding noon
};

// New year's day: the day whose noon (Iran standard time, UTC+3:30) follows
// the equinox; an equinox after noon moves it to the next day.
Nowruz astronomicalNowruz(int persianYear)
{
    const double local = marchEquinoxUt(persianYear + 621) + 3.5 / 24;
    // Julian days start at noon: floor(jd + 0.5) is the civil day.
    const double civil = std::floor(local + 0.5);
    const double hourOfDay = (local + 0.5 - civil) * 24;
    const QDate day = QDate::fromJulianDay(qint64(civil));
    Nowruz n;
    n.date = hourOfDay < 12 ? day : day.addDays(1);
    n.minutesFromNoon = std::abs(hourOfDay - 12) * 60;
    return n;
}

} // namespace

TEST(PersianDate, KnownNewYearsAndLeapDays)
{
    EXPECT_EQ(toShamsi(QDate(2024, 3, 20)), sh(1403, 1, 1));
    EXPECT_EQ(toShamsi(QDate(2024, 3, 19)), sh(1402, 12, 29));
    EXPECT_EQ(toShamsi(QDate(2025, 3, 20)), sh(1403, 12, 30));
    EXPECT_EQ(toShamsi(QDate(2025, 3, 21)), sh(1404, 1, 1));
    EXPECT_EQ(toShamsi(QDate(2029, 3, 20)), sh(1408, 1, 1));
    EXPECT_TRUE(isShamsiLeapYear(1403));
    EXPECT_FALSE(isShamsiLeapYear(1404));
    EXPECT_EQ(fromShamsi(1403, 12, 30), QDate(2025, 3, 20));
    EXPECT_FALSE(fromShamsi(1404, 12, 30).isValid());
    EXPECT_FALSE(fromShamsi(1404, 13, 1).isValid());
    EXPECT_FALSE(fromShamsi(1404, 7, 31).isValid());
}

// Every year from 1300 to 1500 against the equinox, and every day of those
// years through both conversions.
TEST(PersianDate, SweepAgreesWithTheEquinoxAndCountsEveryDay)
{
    int unclear = 0;
    for (int y = 1300; y <= 1500; ++y) {
        const Nowruz n = astronomicalNowruz(y);
        if (n.minutesFromNoon < 10) {
            ++unclear;  // too close to noon for this simple equinox formula
        } else {
            EXPECT_EQ(shamsiNewYear(y), n.date) << "year " << y;
        }
        const QDate start = shamsiNewYear(y);
        const QDate next = shamsiNewYear(y + 1);
        const qint64 length = start.daysTo(next);
        ASSERT_TRUE(length == 365 || length == 366) << y;
        EXPECT_EQ(isShamsiLeapYear(y), length == 366) << y;

        // Walk the year day by day with our own month counter.
        int month = 1, day = 1;
        for (QDate g = start; g < next; g = g.addDays(1)) {
            ASSERT_EQ(toShamsi(g), sh(y, month, day)) << g.toString(Qt::ISODate).toStdString();
            ASSERT_EQ(fromShamsi(y, month, day), g);
            const int monthLength = month <= 6 ? 31 : month <= 11 ? 30 : (length == 366 ? 30 : 29);
            if (++day > monthLength) {
                day = 1;
                ++month;
            }
        }
        EXPECT_EQ(month, 13) << y;
    }
    EXPECT_LT(unclear, 10);
}

// In a year that starts on 21 March and whose Esfand ends on 20 March of a
// common year, the conversion is the old fixed month table.
TEST(PersianDate, AgreesWithTheFixedMonthTableWhereThatHolds)
{
    struct Row {
        int threshold, beforeMonth, beforeAdd, fromMonth, fromSub;
    };
    static const Row table[13] = {{},
                                  {21, 10, 10, 11, 20}, {20, 11, 11, 12, 19}, {21, 12, 9, 1, 20},
                                  {21, 1, 11, 2, 20},   {22, 2, 10, 3, 21},   {22, 3, 10, 4, 21},
                                  {23, 4, 9, 5, 22},    {23, 5, 9, 6, 22},    {23, 6, 9, 7, 22},
                                  {23, 7, 8, 8, 22},    {22, 8, 9, 9, 21},    {22, 9, 9, 10, 21}};
    for (int persianYear : {1396, 1397}) {
        const QDate start(persianYear + 621, 3, 21);
        ASSERT_EQ(shamsiNewYear(persianYear), start);
        for (QDate g = start; g < start.addDays(365); g = g.addDays(1)) {
            const Row& r = table[g.month()];
            const int d = g.day();
            const int m = d < r.threshold ? r.beforeMonth : r.fromMonth;
            const int day = d < r.threshold ? d + r.beforeAdd : d - r.fromSub;
            const bool early = g.month() <= 2 || (g.month() == 3 && d < 21);
            const int year = g.year() - (early ? 622 : 621);
            EXPECT_EQ(toShamsi(g), sh(year, m, day)) << g.toString(Qt::ISODate).toStdString();
        }
    }
}

TEST(PersianDate, TodayComesFromTheInjectedClockAndStaysInRange)
{
    std::int16_t y = 0, m = 0, d = 0;
    MiladiToShamsi(fixedNow(QDateTime(QDate(2025, 3, 20), QTime(23, 59))), y, m, d);
    EXPECT_EQ(sh(y, m, d), sh(1403, 12, 30));

    // Dates outside the cycles' range and invalid dates still give a month
    // and day that index the prayer table.
    for (const QDate& g : {QDate(), QDate(100, 1, 1), QDate(9000, 6, 1)}) {
        const ShamsiDate s = toShamsi(g);
        EXPECT_GE(s.month, 1);
        EXPECT_LE(s.month, 12);
        EXPECT_GE(s.day, 1);
        EXPECT_LE(s.day, 31);
    }
}
