#pragma once
// The clock renderers: each paints one part of a clock picture by copying
// pictures of a clock style into the target at positions computed from the
// pictures' sizes. They know nothing of items, dates or clocks; the callers
// choose the values and call them in the order of a clock kind, because some
// of them leave a running position that the next one starts from.
#include "clock/ClockStyles.h"
#include "model/FrameInterfaces.h"

#include <cstdint>

namespace px {

// The running positions carried from one renderer to the next (pixels).
struct ClockRenderState {
    std::int16_t Int_ClockX = 0;         // after the two hour digits (DrawClockHour -> DrawClockMinute)
    std::int16_t Int_DateX = 0;          // after year, separator, month, separator
    std::int16_t Int_DateY = 0;          // row of the date line: height of its first digit
    std::int16_t Int_DateWidth = 0;      // after the day digits: width of the date line
    std::int16_t Int_TempTensWidth = 0;  // width of the temperature's tens digit
};

// Where the digits of a prayer time go in the prayer-name picture.
struct AzanDigitPlace {
    int hourX = 0;
    int minuteX = 0;
    int y = 0;
};
AzanDigitPlace azanDigitPlace(int style);

// The two hands of the analogue face: from (cx, cy) to the end point.
struct HandLine {
    double cx = 0;
    double cy = 0;
    double ex = 0;
    double ey = 0;
};
HandLine minuteHand(double dialWidth, double dialHeight, int minute);
HandLine hourHand(double dialWidth, double dialHeight, int hour, int minute);

// A hand two pixels wide: the end points go to the nearest pixel corner and
// every point of the line between them lights the 2 x 2 pixels around it.
void drawHand(Surface& target, const HandLine& hand, Pixel colour);

class ClockPainter final : public ClockRenderers {
public:
    ClockPainter(const ClockStyleSet& styles, ClockRenderState& state) : styles_(styles), state_(state) {}

    void DrawClockHour(PictureBox& target, int style, int hour) override;
    void DrawClockMinute(PictureBox& target, int style, int minute) override;
    void DrawDateYearMonth(PictureBox& target, int style, int month, int year) override;
    void DrawDateDay(PictureBox& target, int style, int day) override;
    void DrawWeekDay(PictureBox& target, int style, int weekday) override;
    void DrawTempTens(PictureBox& target, int style, int value) override;
    void DrawTempOnes(PictureBox& target, int style, int value) override;
    void DrawMonthName(PictureBox& target, int style, int month) override;
    void DrawDayName(PictureBox& target, int style, int day) override;
    void DrawWeekDayName(PictureBox& target, int style, int weekday) override;
    void DrawAnalogMinute(PictureBox& target, int style, int minute) override;
    void DrawAnalogHour(PictureBox& target, int style, int hour, int minute) override;
    void DrawAzanHour(PictureBox& target, int style, int hour, int prayer) override;
    void DrawAzanMinute(PictureBox& target, int style, int minute) override;

    const ClockRenderState& state() const { return state_; }

private:
    // Paints picture n at (x, y) and returns x plus its width.
    int paint(PictureBox& target, int style, int n, int x, int y, bool transparent = false) const;

    // Paints digit d (0..9; another value paints nothing) of the set that
    // starts at picture `first` and returns x plus the digit width.
    int digit(PictureBox& target, int style, int first, int d, int x, int y) const;

    const ClockStyleSet& styles_;
    ClockRenderState& state_;
};

} // namespace px
