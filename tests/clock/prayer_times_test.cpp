#include "clock/PrayerTimes.h"

#include "support/QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

using namespace px;

namespace {

QStringList day(double M, double d, double lg, double lat)
{
    QString a, b, c, e, f;
    clsOvghatSharee().ProcessALL(M, d, lg, lat, a, b, c, e, f);
    return {a, b, c, e, f};
}

} // namespace

TEST(PrayerTimes, TehranOnTheFirstDayOfTheYear)
{
    const QStringList expected{"04:42:22", "06:07:13", "12:11:37", "18:16:35", "18:33:36"};
    EXPECT_EQ(day(1, 1, 51.41, 35.7), expected);
    // Coordinates reduced to single precision, as the prayer table passes them.
    EXPECT_EQ(day(1, 1, double(51.41f), double(35.7f)), expected);
}

TEST(PrayerTimes, DayCountRunsOnAcrossMonthEnds)
{
    EXPECT_EQ(day(7, 31, 51.41, 35.7), day(8, 1, 51.41, 35.7));
    // Day 31 of month 3 and day 1 of month 4 are neighbours, not the same day.
    EXPECT_NE(day(3, 31, 51.41, 35.7), day(4, 1, 51.41, 35.7));
    EXPECT_NE(day(6, 31, 51.41, 35.7), day(7, 1, 51.41, 35.7));
    // A late sunset far west of the time zone's meridian.
    EXPECT_EQ(day(3, 31, 0.01, 40.0)[3], "23:01:13");
}

TEST(PrayerTimes, EventsTheSunNeverReachesHaveNoTime)
{
    const QString none = clsOvghatSharee::NoTime;
    // Near the longest day: no astronomical dawn at 60 degrees north, yet a
    // sunrise, sunset and evening prayer.
    const QStringList north60 = day(4, 1, 25.0, 60.0);
    EXPECT_EQ(north60[0], none);
    for (int i = 1; i < 5; ++i)
        EXPECT_NE(north60[i], none) << i;
    // Midnight sun at 70 degrees: only the noon prayer remains.
    const QStringList north70 = day(4, 1, 25.0, 70.0);
    EXPECT_EQ(north70, (QStringList{none, none, north70[2], none, none}));
    EXPECT_NE(north70[2], none);
    // Polar night at 70 degrees in midwinter: the sun never rises, yet it
    // still reaches the dawn and evening angles.
    const QStringList winter70 = day(10, 1, 25.0, 70.0);
    EXPECT_EQ(winter70[1], none);
    EXPECT_EQ(winter70[3], none);
    EXPECT_NE(winter70[0], none);
    // The poles and beyond never give a number that is not a time.
    for (double lat : {90.0, -90.0, 95.0}) {
        for (const QString& t : day(4, 1, 0, lat))
            EXPECT_TRUE(t == none || t.size() == 8) << t.toStdString();
    }
}

TEST(PrayerTimes, FormatCutsSecondsAndPadsEveryField)
{
    EXPECT_EQ(clsOvghatSharee::FormatHms(0.5), "00:30:00");
    EXPECT_EQ(clsOvghatSharee::FormatHms(12), "12:00:00");
    EXPECT_EQ(clsOvghatSharee::FormatHms(5.999), "05:59:56");
    EXPECT_EQ(clsOvghatSharee::FormatHms(23.9999999), "23:59:59");
}

TEST(PrayerTimes, FlattenedArcFunctionsAndQuadrants)
{
    using C = clsOvghatSharee;
    EXPECT_NEAR(*C::AcosDeg(0.5), 60.164, 0.001);
    EXPECT_NEAR(*C::AsinDeg(0.5), 29.835, 0.001);
    EXPECT_NEAR(*C::AcosDeg(1), 5.7105, 0.0001);
    EXPECT_NEAR(*C::AcosDeg(0), 90, 1e-9);
    EXPECT_TRUE(C::AcosDeg(1.004).has_value());
    EXPECT_FALSE(C::AcosDeg(1.005).has_value());
    EXPECT_FALSE(C::AsinDeg(-1.005).has_value());

    EXPECT_EQ(C::Atan2(-1, 0), C::Pi);
    EXPECT_EQ(C::Atan2(0, -2), -C::Pi / 2);
    EXPECT_EQ(C::Atan2(-1, -1), -(C::Pi - std::atan(1.0)));
    EXPECT_EQ(C::Atan2(1, 0), 0);
}

TEST(PrayerTimes, BuiltInPlaces)
{
    const clsOvghatSharee o;
    double x = -1, y = -1;
    o.coord(0, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    o.coord(12, x, y);
    EXPECT_EQ(x, 51.41);
    EXPECT_EQ(y, 35.7);
    o.coord(30, x, y);
    EXPECT_EQ(x, 54.35);
    EXPECT_EQ(y, 31.89);
    o.coord(31, x, y);
    EXPECT_EQ(x, 0);
    o.coord(-5, x, y);
    EXPECT_EQ(y, 0);
}
