/*
 * Runs the real calendar against a shared ClockState: a date conversion, then a prayer table for
 * one place, then one for a far northern place. FindAzan has to run before azan has times to give.
 */
#include "clock/ClockCalendar.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace px;

TEST(CoreClockCalendar, ServesTheFrameLoopFromTheSharedState)
{
    QTemporaryDir root;
    const Paths paths = Paths::under(root.path());
    ClockState state;
    std::unique_ptr<clsOvghatSharee> Ovghat;
    CoreClockCalendar calendar(state, Ovghat, paths);

    const SolarDate d = calendar.MiladiToShamsi(QDate(2025, 3, 20));
    EXPECT_EQ(d.year, 1403);
    EXPECT_EQ(d.month, 12);
    EXPECT_EQ(d.day, 30);

    calendar.FindAzan("35.70", "51.41", FlagTrue);
    EXPECT_NE(Ovghat, nullptr);
    EXPECT_EQ(calendar.azan(1, 1, 0).hour, 4);
    EXPECT_EQ(calendar.azan(1, 1, 0).minute, 42);
    EXPECT_EQ(calendar.azan(1, 1, 4).hour, 18);
    EXPECT_EQ(calendar.azan(1, 1, 4).minute, 33);
    // The table sits in the shared state and is indexed by month and day from 1.
    EXPECT_EQ(state.AzanTable[1][1].Noon.Hour, 12);

    // Each row breaks one bound: month 0 and 13, day 0 and 32, prayer 5 and -1. All give 0:00.
    for (const auto& [m, day, p] : {std::tuple{0, 1, 0}, {13, 1, 0}, {1, 0, 0}, {1, 32, 0}, {1, 1, 5}, {1, 1, -1}}) {
        const AzanHourMinute t = calendar.azan(m, day, p);
        EXPECT_EQ(t.hour, 0);
        EXPECT_EQ(t.minute, 0);
    }

    calendar.FindAzan("66.00", "25.00", FlagTrue);
    // Day 1 of solar month 4 is near the summer solstice, when the sun at 66 degrees north stays
    // too high; -1:-1 tells this from the 0:00 of a bad index.
    EXPECT_EQ(calendar.azan(4, 1, 0).hour, -1);
    EXPECT_EQ(calendar.azan(4, 1, 0).minute, -1);
}
