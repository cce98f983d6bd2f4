/*
 * Builds clock pictures from the pieces of a style's picture set, such as digits, signs, name
 * sheets and a dial, and draws the analog hands as lines. One clock is painted by several calls
 * that pass columns on through the shared state, so hour comes before minute, temperature tens
 * before ones, and year and month before day before weekday. The digit and paint helpers do the
 * copying and return the column where the next piece starts.
 */
#include "clock/ClockPainter.h"

#include "foundation/Numeric.h"

#include <cmath>
#include <cstdlib>

namespace px {

namespace {

constexpr double ClockPi = 3.1415;  // the hands' angle uses this value of pi
constexpr Pixel HandColour = makePixel(255, 0, 0);

// v \ 10 and v Mod 10 (truncating, with the sign of v).
int tens(int v) { return v / 10; }
// Callers with possibly negative values must test the sign first: -1 gives tens 0 but ones -1, so
// a lone 0 would be painted.
int ones(int v) { return v % 10; }

// Weekday 0 and 7 are the first picture of a weekday set; other values
// outside 1..6 have none.
int weekdayPicture(int first, int weekday)
{
    if (weekday == 0 || weekday == 7)
        return first;
    return weekday >= 1 && weekday <= 6 ? first + weekday : 0;
}

// The picture number is computed before the range is tested, so month 13 yields a number that is
// dropped here for 0.
int inRange(int value, int low, int high, int picture)
{
    return value >= low && value <= high ? picture : 0;
}

} // namespace

AzanDigitPlace azanDigitPlace(int style)
{
    switch (style) {
    case 0:
    case 1: return {7, 40, 14};
    case 2:
    case 3: return {10, 57, 19};
    default: return {};
    }
}

// Minute 15 is angle 0, pointing right, and minute 0 a quarter turn, pointing up because y grows
// downwards and the sine is subtracted. The length is two thirds of half the width: a 96 by 96
// dial has its centre at 48, 48 and minute 0 ends near 48, 16.
HandLine minuteHand(double dialWidth, double dialHeight, int minute)
{
    HandLine h;
    h.cx = dialWidth / 2;
    h.cy = dialHeight / 2;
    const double a = (15 - minute) * 2 * ClockPi / 60;
    const double L = h.cx / 3 * 2;
    h.ex = h.cx + L * std::cos(a);
    h.ey = h.cy - L * std::sin(a);
    return h;
}

// The hour is turned into minute marks, five per hour, so the minute hand's angle formula fits.
// Hour 15 becomes 3 and mark 15, pointing right; at 15:31 the mark is 17.5. The hand is half of
// half the width, shorter than the minute hand.
HandLine hourHand(double dialWidth, double dialHeight, int hour, int minute)
{
    HandLine h;
    h.cx = dialWidth / 2;
    h.cy = dialHeight / 2;
    const int hh = hour > 11 ? hour - 12 : hour;
    double u = hh * 5.0;
    if (minute > 30)
        u += 2.5;
    const double a = (15 - u) * 2 * ClockPi / 60;
    const double L = h.cx / 2;
    h.ex = h.cx + L * std::cos(a);
    h.ey = h.cy - L * std::sin(a);
    return h;
}

// Bresenham's line with a 2 by 2 pen centred on each corner. dy is kept negative so that one error
// term serves both axes: from (0, 0) to (3, 1) it starts at 2 and visits (1, 0), (2, 1) and (3,
// 1). Painting comes before the end test, so the last point is drawn and a hand of no length still
// leaves one block.
void drawHand(Surface& target, const HandLine& hand, Pixel colour)
{
    // A corner (x, y) of the pixel grid lies between pixels x - 1 and x.
    const auto corner = [](double v) {
        const double r = roundHalfEven(v);
        // Infinite, undefined or huge coordinates become 0, which also bounds the number of steps
        // in the loop.
        return std::isfinite(r) && std::abs(r) < 1e6 ? int(r) : 0;
    };
    int x0 = corner(hand.cx), y0 = corner(hand.cy);
    const int x1 = corner(hand.ex), y1 = corner(hand.ey);
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        target.fillRect(x0 - 1, y0 - 1, 2, 2, colour);
        if (x0 == x1 && y0 == y1)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// A d outside 0 to 9 paints nothing but still advances by one digit width, so later pieces keep
// their places.
int ClockPainter::digit(PictureBox& target, int style, int first, int d, int x, int y) const
{
    if (d >= 0 && d <= 9)
        paint(target, style, first + d, x, y);
    // Every digit of one size has the width of the 0.
    return int(wrap16(std::int64_t(x) + styles_.picture(style, first).width()));
}

// An opaque piece replaces what lies under it, black included; a transparent one lets earlier
// painting show through its black pixels.
int ClockPainter::paint(PictureBox& target, int style, int n, int x, int y, bool transparent) const
{
    const Surface& p = styles_.picture(style, n);
    if (transparent)
        transparentBlt(target.image, x, y, p.width(), p.height(), p, 0, 0, p.width(), p.height(), colors::Black);
    else
        bitBlt(target.image, x, y, p.width(), p.height(), p, 0, 0);
    return int(wrap16(std::int64_t(x) + p.width()));
}

// Int_ClockX ends up the same for every hour, as digits advance equally: 16 columns each leave 32.
// The table relies on this, since its minute pictures all follow hour 23.
void ClockPainter::DrawClockHour(PictureBox& target, int style, int hour)
{
    int x = digit(target, style, clockpic::Digit0, tens(hour), 0, 0);
    x = digit(target, style, clockpic::Digit0, ones(hour), x, 0);
    state_.Int_ClockX = std::int16_t(x);
}

// Room for the colon is left between hour and minutes. When the tens digit is 1, a colon 6 wide
// moves right by 4 and covers that digit's first 4 columns, so it has to be painted after the
// digits.
void ClockPainter::DrawClockMinute(PictureBox& target, int style, int minute)
{
    const int x0 = state_.Int_ClockX;
    const int ws = styles_.picture(style, clockpic::Colon).width();
    const int t = tens(minute);
    int x = digit(target, style, clockpic::Digit0, t, x0 + ws, 0);
    digit(target, style, clockpic::Digit0, ones(minute), x, 0);
    // The colon comes last; next to a narrow one it moves right over the
    // digit's first columns.
    const int colonX = t == 1 ? x0 + int(roundHalfEven(ws / 1.5)) : x0;
    paint(target, style, clockpic::Colon, colonX, 0);
}

void ClockPainter::DrawTempTens(PictureBox& target, int style, int value)
{
    state_.Int_TempTensWidth = std::int16_t(digit(target, style, clockpic::Digit0, tens(value), 0, 0));
}

void ClockPainter::DrawTempOnes(PictureBox& target, int style, int value)
{
    const int x = digit(target, style, clockpic::Digit0, ones(value), state_.Int_TempTensWidth, 0);
    paint(target, style, clockpic::TempSymbol, x, 0);
}

// The date line sits one small digit's height down, leaving the top for the weekday. Only the last
// two digits of the year are drawn: 1403 gives 140 mod 10 = 0, then 3.
void ClockPainter::DrawDateYearMonth(PictureBox& target, int style, int month, int year)
{
    state_.Int_DateY = std::int16_t(styles_.picture(style, clockpic::SmallDigit0).height());
    const int y = state_.Int_DateY;
    int x = digit(target, style, clockpic::SmallDigit0, tens(year) % 10, 0, y);
    x = digit(target, style, clockpic::SmallDigit0, ones(year), x, y);
    x = paint(target, style, clockpic::DateSeparator, x, y);
    x = digit(target, style, clockpic::SmallDigit0, tens(month), x, y);
    x = digit(target, style, clockpic::SmallDigit0, ones(month), x, y);
    x = paint(target, style, clockpic::DateSeparator, x, y);
    state_.Int_DateX = std::int16_t(x);
}

// The end of the day is kept as the date line's full width, which DrawWeekDay needs for centring.
void ClockPainter::DrawDateDay(PictureBox& target, int style, int day)
{
    const int y = state_.Int_DateY;
    int x = digit(target, style, clockpic::SmallDigit0, tens(day), state_.Int_DateX, y);
    x = digit(target, style, clockpic::SmallDigit0, ones(day), x, y);
    state_.Int_DateWidth = std::int16_t(x);
}

// Centres the name over the date line: width 80 and a name 50 wide give column 15. A name wider
// than the line starts at a negative column.
void ClockPainter::DrawWeekDay(PictureBox& target, int style, int weekday)
{
    const int n = weekdayPicture(clockpic::WeekdayName, weekday);
    const int w = styles_.picture(style, n).width();
    paint(target, style, n, int(roundHalfEven((state_.Int_DateWidth - w) / 2.0)), 0);
}

// Month, day and weekday sheets all go to the same corner with black left out, so they can be laid
// over each other in one picture.
void ClockPainter::DrawMonthName(PictureBox& target, int style, int month)
{
    paint(target, style, inRange(month, 1, 12, clockpic::MonthSheet + month), 0, 0, true);
}

void ClockPainter::DrawDayName(PictureBox& target, int style, int day)
{
    paint(target, style, inRange(day, 1, 31, clockpic::DaySheet + day), 0, 0, true);
}

void ClockPainter::DrawWeekDayName(PictureBox& target, int style, int weekday)
{
    paint(target, style, weekdayPicture(clockpic::WeekdaySheet, weekday), 0, 0, true);
}

void ClockPainter::DrawAnalogMinute(PictureBox& target, int style, int minute)
{
    paint(target, style, clockpic::Dial, 0, 0);
    const Surface& dial = styles_.picture(style, clockpic::Dial);
    if (!dial.isNull())
        drawHand(target.image, minuteHand(dial.width(), dial.height(), minute), HandColour);
}

// Unlike in DrawAnalogMinute the dial is transparent here, so a minute hand already in the target
// survives where the dial is black. For a full clock the minute must be drawn first, as its opaque
// dial would wipe out the hour hand.
void ClockPainter::DrawAnalogHour(PictureBox& target, int style, int hour, int minute)
{
    paint(target, style, clockpic::Dial, 0, 0, true);
    const Surface& dial = styles_.picture(style, clockpic::Dial);
    if (!dial.isNull())
        drawHand(target.image, hourHand(dial.width(), dial.height(), hour, minute), HandColour);
}

// The prayer's name is opaque and goes in before the digits, which it would otherwise cover where
// they overlap.
void ClockPainter::DrawAzanHour(PictureBox& target, int style, int hour, int prayer)
{
    if (prayer < 0 || prayer > 4)
        return;
    paint(target, style, clockpic::PrayerName + prayer, 0, 0);
    const AzanDigitPlace at = azanDigitPlace(style);
    // A negative value has no digits: neither is painted, never half of it.
    const bool shown = hour >= 0;
    const int x = digit(target, style, clockpic::SmallDigit0, shown ? tens(hour) : -1, at.hourX, at.y);
    digit(target, style, clockpic::SmallDigit0, shown ? ones(hour) : -1, x, at.y);
}

// The minutes have a fixed column of their own and need nothing from the hour's digits. In a
// shared target they still come second, because DrawAzanHour paints its opaque name from the
// corner.
void ClockPainter::DrawAzanMinute(PictureBox& target, int style, int minute)
{
    const AzanDigitPlace at = azanDigitPlace(style);
    const bool shown = minute >= 0;
    const int x = digit(target, style, clockpic::SmallDigit0, shown ? tens(minute) : -1, at.minuteX, at.y);
    digit(target, style, clockpic::SmallDigit0, shown ? ones(minute) : -1, x, at.y);
}

} // namespace px
