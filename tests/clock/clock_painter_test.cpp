/*
 * Checks clock painting by reading back which numbered picture covers chosen pixels, using marked
 * styles whose blue channel carries the picture number. The draw calls share positions through
 * ClockRenderState: the hour sets where the minute's colon starts, year and month set the date
 * line that day and weekday rely on, and the temperature's tens set the width its ones start
 * after. The tests therefore draw in that order. Hands are checked both as computed end points and
 * as red pixels, and the last tests load styles from disk, once from a complete folder and once
 * from a missing one.
 */
#include "clock/ClockPainter.h"
#include "clock/MarkedStyles.h"
#include "clock/ClockFrames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace px;

namespace {

// Fresh painter, state and target for one case. The member order matters: members are initialised
// in declaration order, so styles and state must exist before painter is built from them.
struct Rig {
    ClockStyleSet styles = clocktest::markedClockStyles();
    ClockRenderState state;
    ClockPainter painter{styles, state};
    PictureBox box{ClockAreaWidth, ClockAreaHeight};
    // Returns the number of the topmost marked picture at a pixel, or 0 where nothing was painted
    // on the black box.
    int at(int x, int y) const { return pixelBlue(box.image.pixel(x, y)); }
};

} // namespace

TEST(ClockPainter, TimeDigitsColonAndItsShift)
{
    // In the expected columns digit d is picture d + 1, the colon is 11 and 0 is unpainted, so
    // 12:34 reads 2, 3, 11, 4, 5.
    struct Case {
        int style, hour, minute;
        std::vector<std::pair<int, int>> columns;  // column -> picture at row 0
        int clockX;
    };
    // In the large styles 10:10 moves the colon from column 50 to 58. It then hides the first 8
    // columns of the tens digit, which starts at 62, so picture 2 shows only from column 70.
    const Case cases[] = {
        // Hour digits 0..27, colon 28..35, minute digits 36..63.
        {0, 12, 34, {{0, 2}, {13, 2}, {14, 3}, {27, 3}, {28, 11}, {35, 11}, {36, 4}, {50, 5}, {63, 5}, {64, 0}}, 28},
        // Minute 15: the colon moves right by 8 / 1.5 -> 5 and covers the tens digit's first columns.
        {0, 9, 15, {{0, 1}, {14, 10}, {28, 0}, {32, 0}, {33, 11}, {40, 11}, {41, 2}, {50, 6}}, 28},
        // Minutes 0..9 and 20..59 leave the colon in place.
        {1, 23, 5, {{28, 11}, {35, 11}, {36, 1}, {50, 6}}, 28},
        {1, 0, 59, {{28, 11}, {36, 6}, {50, 10}}, 28},
        // Large styles: digits 25 wide, colon 12, the shift 8.
        {2, 10, 10, {{0, 2}, {25, 1}, {50, 0}, {57, 0}, {58, 11}, {69, 11}, {70, 2}, {87, 1}}, 50},
        {3, 7, 45, {{50, 11}, {61, 11}, {62, 5}, {87, 6}, {111, 6}}, 50},
    };
    for (const Case& c : cases) {
        Rig r;
        // The hour must come first, because the minute call places its colon and digits from the
        // Int_ClockX it leaves: two digits of 14 give 28, two of 25 give 50.
        r.painter.DrawClockHour(r.box, c.style, c.hour);
        EXPECT_EQ(r.state.Int_ClockX, c.clockX);
        r.painter.DrawClockMinute(r.box, c.style, c.minute);
        for (const auto& [x, n] : c.columns)
            EXPECT_EQ(r.at(x, 0), n) << "style " << c.style << " " << c.hour << ":" << c.minute << " column " << x;
    }
}

TEST(ClockPainter, DateLineUnderTheWeekdayName)
{
    struct Case {
        int style, weekdayX, lineWidth, rowY;
    };
    // The weekday name is centred over the date line: 12, 0, 20 and 8.
    const Case cases[] = {{0, 12, 64, 16}, {1, 0, 64, 16}, {2, 20, 112, 24}, {3, 8, 112, 24}};
    for (const Case& c : cases) {
        Rig r;
        // Year and month lay out the line and store its origin and width; the day continues from
        // that origin and the weekday name is centred on that width, so neither can be drawn
        // first.
        r.painter.DrawDateYearMonth(r.box, c.style, 5, 1403);
        r.painter.DrawDateDay(r.box, c.style, 9);
        r.painter.DrawWeekDay(r.box, c.style, 3);
        EXPECT_EQ(r.state.Int_DateY, c.rowY);
        EXPECT_EQ(r.state.Int_DateWidth, c.lineWidth);
        // The line has eight equal slots: two year digits, separator, two month digits, separator,
        // two day digits. A width of 64 gives slots of 8, and 112 gives 14. Small digit d is
        // picture 13 + d and the separator is 30.
        const int d = c.lineWidth / 8;  // one digit or separator
        // 1403/05/09 reads 0 3 / 0 5 / 0 9.
        const int want[8] = {13, 16, 30, 13, 18, 30, 13, 22};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(r.at(i * d, c.rowY), want[i]) << "style " << c.style << " slot " << i;
        // Six slots precede the day, so this is 48 or 84. It still holds after DrawDateDay, which
        // leaves the stored origin where it was.
        EXPECT_EQ(r.state.Int_DateX, 6 * d);
        EXPECT_EQ(r.at(c.weekdayX, 0), 26) << "style " << c.style;  // weekday 3 -> 23 + 3
        if (c.weekdayX > 0) {
            EXPECT_EQ(r.at(c.weekdayX - 1, 0), 0);
        }
    }
    // The Gregorian year shows its last two digits.
    Rig r;
    // 2024 and month 12 read 2 4 / 1 2, hence pictures 15 and 17 in slots 0 and 1, then 14 and 15
    // in slots 3 and 4.
    r.painter.DrawDateYearMonth(r.box, 0, 12, 2024);
    EXPECT_EQ(r.at(0, 16), 15);
    EXPECT_EQ(r.at(8, 16), 17);
    EXPECT_EQ(r.at(24, 16), 14);
    EXPECT_EQ(r.at(32, 16), 15);
}

TEST(ClockPainter, WeekdaySevenAndZeroShareThePicture)
{
    for (int w : {0, 7, 1, 6}) {
        Rig r;
        // The date line is drawn only for its width: without it DrawWeekDay would have no 64
        // columns to centre on and the name would not start at column 12.
        r.painter.DrawDateYearMonth(r.box, 0, 1, 1403);
        r.painter.DrawDateDay(r.box, 0, 1);
        r.painter.DrawWeekDay(r.box, 0, w);
        r.painter.DrawWeekDayName(r.box, 1, w);  // the sheet's lit right half
        const int name = (w == 0 || w == 7) ? 23 : 23 + w;
        const int sheet = (w == 0 || w == 7) ? 62 : 62 + w;
        EXPECT_EQ(r.at(12, 0), name) << w;
        EXPECT_EQ(r.at(79, 31), sheet) << w;
    }
    // A weekday that does not exist paints nothing.
    Rig r;
    r.painter.DrawWeekDayName(r.box, 0, 8);
    r.painter.DrawWeekDayName(r.box, 0, -1);
    EXPECT_EQ(r.box.image, Surface(ClockAreaWidth, ClockAreaHeight));
}

TEST(ClockPainter, CalendarSheetsLayTransparently)
{
    Rig r;
    // A grey-free blue of 200 lies outside the picture numbers used here, so a pixel that still
    // reads 200 proves that neither sheet covered it.
    r.box.image.fill(makePixel(0, 0, 200));
    r.painter.DrawMonthName(r.box, 0, 5);
    r.painter.DrawDayName(r.box, 0, 31);
    EXPECT_EQ(r.at(79, 0), 61);      // the day sheet lies over the month sheet
    EXPECT_EQ(r.at(0, 0), 200);      // black halves let through what lay below
    // Month 13 and day 0 do not exist and must paint nothing, so the day sheet from before, 30 +
    // 31 = 61, stays on top.
    r.painter.DrawMonthName(r.box, 0, 13);
    r.painter.DrawDayName(r.box, 0, 0);
    EXPECT_EQ(r.at(79, 0), 61);
}

TEST(ClockPainter, TemperatureAndPrayerTimeDigits)
{
    Rig r;
    // The tens call records its digit width, 14, and the ones call starts there. 23 gives pictures
    // 3 and 4, followed by picture 12 at column 28.
    r.painter.DrawTempTens(r.box, 0, 23);
    EXPECT_EQ(r.state.Int_TempTensWidth, 14);
    r.painter.DrawTempOnes(r.box, 0, 23);
    EXPECT_EQ(r.at(0, 0), 3);
    EXPECT_EQ(r.at(14, 0), 4);
    EXPECT_EQ(r.at(28, 0), 12);

    struct Case {
        int style, hourX, minuteX, y;
    };
    for (const Case& c : {Case{0, 7, 40, 14}, Case{1, 7, 40, 14}, Case{2, 10, 57, 19}, Case{3, 10, 57, 19}}) {
        Rig a;
        // The background is picture 82 plus the last argument, so 3 gives 85. The digits are the
        // small ones from the date line, 13 + d: hour 5 is padded to 0 5 (13, 18) and minute 42
        // gives 17, 15.
        a.painter.DrawAzanHour(a.box, c.style, 5, 3);
        a.painter.DrawAzanMinute(a.box, c.style, 42);
        const int d = clockPictureSize(c.style, 13).width();
        EXPECT_EQ(a.at(0, 0), 85);
        EXPECT_EQ(a.at(c.hourX, c.y), 13);
        EXPECT_EQ(a.at(c.hourX + d, c.y), 18);
        EXPECT_EQ(a.at(c.minuteX, c.y), 17);
        EXPECT_EQ(a.at(c.minuteX + d, c.y), 15);
        // The column just left of the hour still shows the background, which fixes the exact start
        // of the digit.
        EXPECT_EQ(a.at(c.hourX - 1, c.y), 85);
    }
    Rig none;
    // Index 5 has no background picture, so the corner stays black.
    none.painter.DrawAzanHour(none.box, 0, 5, 5);
    EXPECT_EQ(none.at(0, 0), 0);
    // A time that does not occur (-1) paints no digit; the positions stay.
    Rig never;
    never.painter.DrawAzanHour(never.box, 0, -1, 0);
    // The tens slot is expected to show picture 13, the digit 0, while the ones slot at 7 + 8 = 15
    // shows the bare background 82.
    EXPECT_EQ(never.at(7, 14), 13);
    EXPECT_EQ(never.at(15, 14), 82);
}

TEST(ClockPainter, HandEndPoints)
{
    // The tolerance of 0.01 pixel absorbs the small angle error of computing with 3.1415 instead
    // of full pi.
    const auto near = [](const HandLine& h, double x, double y) {
        return std::abs(h.ex - x) < 0.01 && std::abs(h.ey - y) < 0.01;
    };
    // Minute 0 points up, 15 right; the minute hand is cx / 3 * 2 long.
    EXPECT_TRUE(near(minuteHand(32, 32, 0), 16, 16 - 32.0 / 3));
    EXPECT_TRUE(near(minuteHand(32, 32, 15), 16 + 32.0 / 3, 16));
    EXPECT_TRUE(near(minuteHand(48, 48, 30), 24, 40));
    // The hour hand: half as long as the dial's radius, 24 positions.
    EXPECT_TRUE(near(hourHand(32, 32, 3, 0), 24, 16));
    EXPECT_TRUE(near(hourHand(48, 48, 6, 0), 24, 36));
    // The hour hand moves in half-hour steps: minute 30 still gives the position of the full hour
    // and minute 31 the next one. Hours 12 apart must coincide, which leaves 24 positions.
    for (int h = 0; h < 12; ++h) {
        const HandLine onHour = hourHand(32, 32, h, 0);
        EXPECT_TRUE(near(hourHand(32, 32, h, 30), onHour.ex, onHour.ey)) << h;
        const HandLine pm = hourHand(32, 32, h + 12, 31);
        const HandLine half = hourHand(32, 32, h, 31);
        EXPECT_TRUE(near(pm, half.ex, half.ey)) << h;
        EXPECT_FALSE(near(half, onHour.ex, onHour.ey)) << h;
    }
    // On a 60-unit dial hour 2 is 10 and the half step adds 2.5. Screen y grows downwards, hence
    // 16 - ey. The limit of 1e-9 is tight enough to require 3.1415 itself, since full pi would
    // differ by about 8e-6 here.
    const HandLine halfPastTwo = hourHand(32, 32, 2, 45);  // u = 12.5
    EXPECT_NEAR(std::atan2(16 - halfPastTwo.ey, halfPastTwo.ex - 16), (15 - 12.5) * 2 * 3.1415 / 60, 1e-9);
}

TEST(ClockPainter, HandsAreTwoPixelsWidePureRed)
{
    Rig r;
    // A plain black dial keeps its own marks from being mistaken for a hand. The hour is drawn
    // second so that its dial would erase the minute hand if black were opaque.
    r.styles.setPicture(0, clockpic::Dial, Surface(32, 32));  // a black dial
    r.painter.DrawAnalogMinute(r.box, 0, 15);   // right from the centre
    r.painter.DrawAnalogHour(r.box, 0, 0, 0);   // up
    const Pixel red = makePixel(255, 0, 0);
    // Centre corner (16, 16): pixels 15 and 16 each way; the minute hand
    // ends at corner (27, 16), the hour hand at (16, 8).
    for (const auto& [x, y] : {std::pair{15, 15}, {16, 16}, {26, 15}, {27, 16}, {15, 7}, {16, 8}})
        EXPECT_EQ(r.box.image.pixel(x, y), red) << x << "," << y;
    // One pixel beyond each tip, and one column left of the hour hand's columns 15 and 16, must
    // not be red; this bounds length and width.
    EXPECT_NE(r.box.image.pixel(28, 15), red);
    EXPECT_NE(r.box.image.pixel(15, 6), red);
    EXPECT_NE(r.box.image.pixel(14, 10), red);
    // The dial under the hour hand is transparent: the minute hand stays.
    EXPECT_EQ(r.box.image.pixel(20, 16), red);
}

TEST(ClockPainter, CardSetsCarryThePositionsOfTheGroupBefore)
{
    // The minute pictures of the card use Int_ClockX from hour 23, the day
    // pictures the date line's start from month 12: each group sits where the preview puts it.
    struct Recorder final : ClockRenderers {
        // Forwards each call to the real painter, so the shared state evolves as in normal
        // drawing. Calls that depend on an earlier group log the state before forwarding, which
        // captures the position they are about to use.
        ClockPainter& p;
        std::vector<std::pair<char, int>> calls;
        explicit Recorder(ClockPainter& painter) : p(painter) {}
        void DrawClockHour(PictureBox& t, int s, int v) override { calls.push_back({'h', v}); p.DrawClockHour(t, s, v); }
        void DrawClockMinute(PictureBox& t, int s, int v) override
        {
            calls.push_back({'m', p.state().Int_ClockX});
            p.DrawClockMinute(t, s, v);
        }
        void DrawDateYearMonth(PictureBox& t, int s, int m, int y) override { p.DrawDateYearMonth(t, s, m, y); }
        void DrawDateDay(PictureBox& t, int s, int v) override
        {
            // Packs both coordinates into one int as x * 100 + y, which is unambiguous while y
            // stays below 100: 84 and 24 become 8424.
            calls.push_back({'d', p.state().Int_DateX * 100 + p.state().Int_DateY});
            p.DrawDateDay(t, s, v);
        }
        void DrawWeekDay(PictureBox& t, int s, int v) override
        {
            calls.push_back({'w', p.state().Int_DateWidth});
            p.DrawWeekDay(t, s, v);
        }
        void DrawTempTens(PictureBox& t, int s, int v) override { p.DrawTempTens(t, s, v); }
        void DrawTempOnes(PictureBox& t, int s, int v) override
        {
            calls.push_back({'t', p.state().Int_TempTensWidth});
            p.DrawTempOnes(t, s, v);
        }
        void DrawMonthName(PictureBox& t, int s, int v) override { p.DrawMonthName(t, s, v); }
        void DrawDayName(PictureBox& t, int s, int v) override { p.DrawDayName(t, s, v); }
        void DrawWeekDayName(PictureBox& t, int s, int v) override { p.DrawWeekDayName(t, s, v); }
        void DrawAnalogMinute(PictureBox& t, int s, int v) override { p.DrawAnalogMinute(t, s, v); }
        void DrawAnalogHour(PictureBox& t, int s, int h, int m) override { p.DrawAnalogHour(t, s, h, m); }
        void DrawAzanHour(PictureBox& t, int s, int h, int a) override { p.DrawAzanHour(t, s, h, a); }
        void DrawAzanMinute(PictureBox& t, int s, int v) override { p.DrawAzanMinute(t, s, v); }
    };
    for (int style = 0; style < ClockStyleCount; ++style) {
        // A new rig for each style prevents positions left by the previous style from satisfying
        // the checks.
        Rig r;
        Recorder rec(r.painter);
        LstItem item;
        item.FontCloak = std::uint8_t(style);
        ClockDate date;
        date.year = 1403;
        for (int kind : {ClockTimeKind, ClockDateKind, ClockTempKind}) {
            item.ClockDateTemp = std::uint8_t(kind);
            forEachClockTablePicture(item, date, [&](const ClockPictureDraw& draw) {
                // Only the picture is cleared between draws; the render state survives, and that
                // carry-over is what is being tested.
                clearPicture(r.box);
                draw(rec, r.box);
            });
        }
        const bool large = style >= 2;
        int minutes = 0, days = 0, weekdays = 0, temps = 0;
        for (const auto& [what, v] : rec.calls) {
            switch (what) {
            case 'm': ++minutes; EXPECT_EQ(v, large ? 50 : 28); break;
            case 'd': ++days; EXPECT_EQ(v, large ? 84 * 100 + 24 : 48 * 100 + 16); break;
            case 'w': ++weekdays; EXPECT_EQ(v, large ? 112 : 64); break;
            case 't': ++temps; EXPECT_EQ(v, large ? 25 : 14); break;
            default: break;
            }
        }
        // The counts guard the switch above, whose checks would pass unnoticed if no such call
        // were made.
        EXPECT_EQ(minutes, 60);
        EXPECT_EQ(days, 31);
        EXPECT_EQ(weekdays, 7);
        EXPECT_EQ(temps, 10);
        EXPECT_EQ(rec.calls.front(), (std::pair<char, int>{'h', 0}));
    }
}

TEST(ClockStyles, BuiltStylesAreCompleteRedOnBlack)
{
    const ClockStyleSet set = ClockStyleSet::load(QStringLiteral(PIXORA_SHARE_DIR "/Clock"));
    // An assertion, not an expectation: the loop below is pointless on an incomplete set, so the
    // test stops and prints the load error.
    ASSERT_TRUE(set.complete()) << qPrintable(set.error());
    const Pixel red = makePixel(255, 0, 0);
    for (int s = 0; s < ClockStyleCount; ++s)
        for (int n = 1; n <= ClockPictureCount; ++n) {
            const Surface& p = set.picture(s, n);
            EXPECT_EQ(QSize(p.width(), p.height()), clockPictureSize(s, n)) << s << "/" << n;
            // Counting pixels gives one failure per picture instead of one per pixel. A blank
            // picture fails through lit, a stray colour through other.
            int lit = 0, other = 0;
            for (int y = 0; y < p.height(); ++y)
                for (int x = 0; x < p.width(); ++x) {
                    const Pixel v = pixelRgb(p.pixel(x, y));
                    lit += v == red;
                    other += v != red && v != colors::Black;
                }
            EXPECT_EQ(other, 0) << s << "/" << n;
            EXPECT_GT(lit, 0) << s << "/" << n;
        }
    EXPECT_EQ(clockStyleKey(0), "Model A (Persian)");
    EXPECT_EQ(clockStyleKey(3), "Model D (Latin)");
    EXPECT_TRUE(clockStyleKey(4).isEmpty());
}

TEST(ClockStyles, MissingPicturesPaintNothing)
{
    const ClockStyleSet set = ClockStyleSet::load(QStringLiteral("/nonexistent/clock"));
    EXPECT_FALSE(set.complete());
    EXPECT_TRUE(set.picture(0, 1).isNull());
    // Style -1 and picture 87 are requested to show that odd indices yield a null picture too.
    EXPECT_TRUE(set.picture(-1, 1).isNull());
    EXPECT_TRUE(set.picture(0, 87).isNull());
    ClockRenderState state;
    ClockPainter painter(set, state);
    PictureBox box(ClockAreaWidth, ClockAreaHeight);
    painter.DrawClockHour(box, 0, 12);
    painter.DrawClockMinute(box, 0, 15);
    painter.DrawAnalogMinute(box, 0, 15);
    // Styles 7 and 9 do not exist, so these calls combine a bad style with an empty set.
    painter.DrawAnalogHour(box, 7, 3, 0);
    painter.DrawWeekDay(box, 9, 3);
    EXPECT_EQ(box.image, Surface(ClockAreaWidth, ClockAreaHeight));
    // With no hour pictures to measure, the minute's start position stays at 0.
    EXPECT_EQ(state.Int_ClockX, 0);
}
