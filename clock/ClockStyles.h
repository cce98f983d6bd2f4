#pragma once
// The clock styles: four sets of 86 pictures (digits, separators, weekday,
// day and month names, calendar sheets, the analogue dial and the prayer
// names) from which every clock picture is painted. The pictures are red on
// black and are made at build time into the share folder's "Clock" folder,
// one PNG per picture: Clock/Style<s>/<nn>.png, nn = 01 .. 86.
#include "platform/Paths.h"
#include "platform/Surface.h"

#include <QSize>
#include <QString>

#include <array>
#include <vector>

namespace px {

constexpr int ClockStyleCount = 4;
constexpr int ClockPictureCount = 86;

// Picture numbers of a style (numbered from 1).
namespace clockpic {
constexpr int Digit0 = 1;          // 1..10: large digits 0..9
constexpr int Colon = 11;          // time separator
constexpr int TempSymbol = 12;
constexpr int SmallDigit0 = 13;    // 13..22: small digits 0..9
constexpr int WeekdayName = 23;    // 23: weekday 7, 24..29: weekdays 1..6
constexpr int DateSeparator = 30;
constexpr int DaySheet = 30;       // 30 + day, days 1..31
constexpr int WeekdaySheet = 62;   // 62: weekday 7, 63..68: weekdays 1..6
constexpr int MonthSheet = 68;     // 68 + month, months 1..12
constexpr int Dial = 81;
constexpr int PrayerName = 82;     // 82 + prayer 0..4
} // namespace clockpic

// The size of picture `number` of `style`; an empty size outside 0..3 / 1..86.
QSize clockPictureSize(int style, int number);
// The name of a style: "Model A (Persian)" ... "Model D (Latin)".
QString clockStyleKey(int style);
// Styles 0 and 2 carry Persian digits and names, 1 and 3 Latin ones.
inline bool clockStyleIsPersian(int style) { return style == 0 || style == 2; }

// Where the styles live, and one picture's file.
QString clockStyleFolder(const Paths& paths);
QString clockPicturePath(const QString& folder, int style, int number);

// The four image lists of the clock styles.
class ClockStyleSet {
public:
    ClockStyleSet();

    // Reads every picture below `folder`. A missing picture, or one whose
    // size is not its table size, stays empty and is named in the error;
    // an empty picture paints nothing and advances nothing.
    static ClockStyleSet load(const QString& folder);

    // Picture `number` of `style`; an empty surface out of range.
    const Surface& picture(int style, int number) const;
    void setPicture(int style, int number, Surface s);

    bool complete() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }

private:
    std::array<std::vector<Surface>, ClockStyleCount> lists_;
    QString error_;
};

} // namespace px
