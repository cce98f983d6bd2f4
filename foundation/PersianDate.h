#pragma once
// The Persian solar (Hijri Shamsi) calendar: the date clocks, the row of the
// prayer table and the settings dialog all read today's date through it.
//
// Years follow the official calendar: a year starts on the day of the March
// equinox (counted at noon, Tehran meridian), which the 33-year cycles with
// their known break years reproduce. The first six months have 31 days, the
// next five 30, Esfand 29, or 30 in a leap year.
#include "platform/Time.h"

#include <QDate>

#include <cstdint>

namespace px {

struct ShamsiDate {
    std::int16_t year = 0;
    std::int16_t month = 1;  // 1..12
    std::int16_t day = 1;    // 1..31

    friend bool operator==(const ShamsiDate&, const ShamsiDate&) = default;
};

// Years the cycle arithmetic covers; dates outside are clamped to the range.
constexpr int ShamsiFirstYear = 1;
constexpr int ShamsiLastYear = 3177;

bool isShamsiLeapYear(int year);
// Days in a month of a year (0 for a month outside 1..12).
int shamsiMonthLength(int year, int month);
// The Gregorian date of 1 Farvardin of a year.
QDate shamsiNewYear(int year);

// Gregorian to Persian. An invalid date gives year 0, month 1, day 1; month
// and day are always in range, so they can index the prayer table.
ShamsiDate toShamsi(const QDate& date);
// Persian to Gregorian; an invalid QDate when the date does not exist.
QDate fromShamsi(int year, int month, int day);

// Today's local date in the Persian calendar.
void MiladiToShamsi(const NowSource& now, std::int16_t& year, std::int16_t& month, std::int16_t& day);
ShamsiDate MiladiToShamsi(const NowSource& now);

} // namespace px
