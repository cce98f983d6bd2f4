/*
 * Turns a clock item into what the preview shows and what the card stores. The table path picks a
 * header, fills the prayer table if needed, then draws each picture of the item's kind into one
 * scratch picture, moves it to its column in a second and hands it to the card output. The split
 * path codes the composed frame together with the clock's column. In a pass, clockStep lays the
 * caption and, in the preview, the live clock over the background and ends the item when its time
 * is up. The calendar must hold the place's prayer table before any time is read from it.
 */
#include "clock/ClockFrames.h"

#include "clock/ClockPreview.h"
#include "foundation/Numeric.h"

namespace px {

int weekdayValue(const QDate& day, int offset)
{
    const int sundayFirst = day.dayOfWeek() % 7 + 1; // Qt: Monday 1 .. Sunday 7
    int w = (sundayFirst + offset) % 7;
    // The remainder keeps the sign of the dividend: Sunday with offset -3 gives -2, which becomes
    // 5.
    if (w < 0)
        w += 7;
    return w == 0 ? 7 : w;
}

// The solar date is worked out even for a Gregorian item, because the prayer table is indexed by
// solar month and day whichever calendar the item shows.
ClockDate clockDateOf(const QDateTime& now, const LstItem& item, int hatehOffset, ClockCalendar& calendar)
{
    const QDate today = now.date();
    const SolarDate solar = calendar.MiladiToShamsi(today);
    ClockDate d;
    if (item.MiladiShamsi != 0) {
        d.year = today.year();
        d.month = today.month();
        d.day = today.day();
    } else {
        d.year = solar.year;
        d.month = solar.month;
        d.day = solar.day;
    }
    d.solarMonth = solar.month;
    d.solarDay = solar.day;
    d.weekday = weekdayValue(today, hatehOffset);
    d.hour = now.time().hour();
    d.minute = now.time().minute();
    return d;
}

// Padding the hundredths matters: 35 and 7 must read 35.07, since 35.7 would be another place.
QString coordinateText(int degrees, int hundredths)
{
    return PadZero(degrees, 2) + QLatin1Char('.') + PadZero(hundredths, 2);
}

// The date and names kinds share a letter whose case tells the calendar: capital for solar, small
// for Gregorian. The 0 of an unknown kind leads to an empty header, on which codeClockTable
// returns before it writes to the card.
char clockKindLetter(const LstItem& item)
{
    switch (item.ClockDateTemp) {
    case ClockTimeKind: return 'C';
    case ClockDateKind:
    case ClockNamesKind: return item.MiladiShamsi != 0 ? 'd' : 'D';
    case ClockTempKind: return 'T';
    case ClockAnalogKind: return 'A';
    case ClockAzanKind: return 'Z';
    default: return 0;
    }
}

// Hands out draw functions instead of drawing, so the caller owns the target and clears it between
// pictures. The order within a kind must stay: ClockPainter places minutes, days, weekdays and
// temperature ones at columns that the earlier pictures left in its shared state. Time, analog and
// prayer kinds give 84 pictures, date and names 50, temperature 20.
void forEachClockTablePicture(const LstItem& item, const ClockDate& date,
                              const std::function<void(const ClockPictureDraw&)>& visit)
{
    const int style = item.FontCloak;
    // Weekday pictures come 1..6 and then 0, which draws as 7.
    static constexpr int weekdays[7] = {1, 2, 3, 4, 5, 6, 0};
    switch (item.ClockDateTemp) {
    case ClockTimeKind:
        for (int h = 0; h <= 23; ++h)
            visit([=](ClockRenderers& r, PictureBox& t) { r.DrawClockHour(t, style, h); });
        for (int m = 0; m <= 59; ++m)
            visit([=](ClockRenderers& r, PictureBox& t) { r.DrawClockMinute(t, style, m); });
        break;
    case ClockDateKind: {
        const int year = date.year;
        for (int m = 1; m <= 12; ++m)
            visit([=](ClockRenderers& r, PictureBox& t) { r.DrawDateYearMonth(t, style, m, year); });
        for (int d = 1; d <= 31; ++d)
            visit([=](ClockRenderers& r, PictureBox& t) { r.DrawDateDay(t, style, d); });
        for (int w : weekdays)
            visit([=](ClockRenderers& r, PictureBox& t) { r.DrawWeekDay(t, style, w); });
        break;
    }
    case ClockTempKind:
        // The full value is passed, not the digit: DrawTempTens divides by ten itself, so 70 draws
        // a 7.
        for (int v = 0; v <= 90; v += 10)
            visit([=](ClockRenderers& r, PictureBox& t) { r.DrawTempTens(t, style, v); });
        for (int v = 0; v <= 9; ++v)
            visit([=](ClockRenderers& r, PictureBox& t) { r.DrawTempOnes(t, style, v); });
        break;
    case ClockNamesKind:
        for (int m = 1; m <= 12; ++m)
            visit([=](ClockRenderers& r, PictureBox& t) { r.DrawMonthName(t, style, m); });
        for (int d = 1; d <= 31; ++d)
            visit([=](ClockRenderers& r, PictureBox& t) { r.DrawDayName(t, style, d); });
        for (int w : weekdays)
            visit([=](ClockRenderers& r, PictureBox& t) { r.DrawWeekDayName(t, style, w); });
        break;
    case ClockAnalogKind:
        for (int m = 0; m <= 59; ++m)
            visit([=](ClockRenderers& r, PictureBox& t) { r.DrawAnalogMinute(t, style, m); });
        // Each hour has two pictures, on its mark and halfway to the next. hourHand moves the hand
        // on only for minutes above 30, so 31 is the smallest value that gives the second one.
        for (int h = 0; h <= 11; ++h) {
            visit([=](ClockRenderers& r, PictureBox& t) { r.DrawAnalogHour(t, style, h, 0); });
            visit([=](ClockRenderers& r, PictureBox& t) { r.DrawAnalogHour(t, style, h, 31); });
        }
        break;
    case ClockAzanKind: {
        const int prayer = item.Azan;
        for (int h = 0; h <= 23; ++h)
            visit([=](ClockRenderers& r, PictureBox& t) { r.DrawAzanHour(t, style, h, prayer); });
        for (int m = 0; m <= 59; ++m)
            visit([=](ClockRenderers& r, PictureBox& t) { r.DrawAzanMinute(t, style, m); });
        break;
    }
    default:
        break;
    }
}

// On a board narrower than the area the picture moves right by the difference, the same shift
// codeClockSplit gives the frame. Board width 96 and ClockLeft 8 give 8 + 16 = 24.
int clockTableColumn(const LstItem& item, int boardWidth)
{
    int x = item.ClockLeft;
    if (boardWidth < ClockAreaWidth)
        x += ClockAreaWidth - boardWidth;
    return x;
}

QByteArray clockTableHeader(const LstItem& item, const ClockCalendar& calendar)
{
    QByteArray bytes;
    const char letter = clockKindLetter(item);
    if (letter == 0)
        return bytes;
    bytes.append(char(0xFF));
    bytes.append(letter);
    if (item.ClockDateTemp == ClockAzanKind && item.Azan <= 4) {
        // Each month takes 31 pairs whatever its real length, so a day's place can be computed:
        // month m, day d starts at byte 2 + ((m - 1) * 31 + d - 1) * 2, which is 64 for month 2,
        // day 1.
        bytes.reserve(2 + 12 * 31 * 2);
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d) {
                // A time the sun never reaches at the place goes out as 0:00.
                const AzanHourMinute t = calendar.azan(m, d, item.Azan);
                const bool occurs = t.hour >= 0 && t.minute >= 0;
                bytes.append(char(std::uint8_t(occurs ? t.hour : 0)));
                bytes.append(char(std::uint8_t(occurs ? t.minute : 0)));
            }
    }
    return bytes;
}

int codeClockTable(FrameSurfaces& s, const LstItem& item, int boardWidth, const ClockDate& date,
                   ClockRenderers& renderers, ClockCalendar& calendar, CardOutput& card)
{
    const int x = clockTableColumn(item, boardWidth);
    // Must come before the header is built, since clockTableHeader only reads the table the
    // calendar already holds.
    if (item.ClockDateTemp == ClockAzanKind)
        calendar.FindAzan(coordinateText(item.ArzDegree, item.ArzHundredth),
                          coordinateText(item.ToolDegree, item.ToolHundredth), FlagTrue);
    const QByteArray header = clockTableHeader(item, calendar);
    if (header.isEmpty())
        return 0;
    card.appendFrameCode(header);
    s.PicClock.setSize(ClockAreaWidth, ClockAreaHeight);
    s.PicClock2.setSize(ClockAreaWidth, ClockAreaHeight);
    int count = 0;
    forEachClockTablePicture(item, date, [&](const ClockPictureDraw& draw) {
        // Both pictures are reused for the whole table; uncleared, columns that the next picture
        // does not cover would still show the previous one.
        clearPicture(s.PicClock);
        clearPicture(s.PicClock2);
        draw(renderers, s.PicClock);
        // The draw functions start at column 0; this copy moves the result to the clock's column.
        bitBlt(s.PicClock2.image, x, 0, s.PicClock.width(), s.PicClock.height(), s.PicClock.image, 0, 0);
        card.encodeClock(s.PicClock2);
        ++count;
    });
    return count;
}

void codeClockSplit(FrameSurfaces& s, const LstItem& item, const TabloSettings& board, CardOutput& card)
{
    s.Pic_Show_Crate.image = s.Pic_Show.image;
    const int w = board.Width;
    PictureBox* code = &s.PicCode;
    const PictureBox* source = &s.Pic_Show;
    // A narrow frame is padded on the left to the full area width: a 96-column frame starts at
    // column 16, behind 16 cleared columns.
    if (w < ClockAreaWidth) {
        s.Pic_Show_Width128.setSize(ClockAreaWidth, ClockAreaHeight);
        clearPicture(s.Pic_Show_Width128);
        bitBlt(s.Pic_Show_Width128.image, ClockAreaWidth - w, 0, s.Pic_Show.width(), s.Pic_Show.height(),
               s.Pic_Show.image, 0, 0);
        code = &s.PicCode128Width;
        source = &s.Pic_Show_Width128;
    }
    // Four units per column, so ClockLeftOver 16 gives 64.
    const std::int16_t n = wrap16(4 * std::int64_t(item.ClockLeftOver));
    // The frame is coded twice, first with mask 128 and then with this one: 64, or 128 again when
    // Clasic is set.
    const std::uint8_t secondMask = std::uint8_t(64 + 64 * (board.Clasic != 0 ? 1 : 0));
    switch (board.MainBoard) {
    case 0:
    case 1:
    case 3:
        card.encodeSplit(SplitEncoder::RunNibble, *code, *source, 128, n);
        card.encodeSplit(SplitEncoder::RunNibble, *code, *source, secondMask, n);
        break;
    case 2:
        card.encodeSplit(SplitEncoder::RunPair, *code, *source, 128, n);
        card.encodeSplit(SplitEncoder::RunPair, *code, *source, secondMask, n);
        break;
    case 5:
        // This form takes the unpadded frame and the plain column, even on a board narrower than
        // the area.
        card.encodeSplitColumns(s.PicCode, s.Pic_Show, item.ClockLeftOver);
        break;
    default:
        break; // no split frames on other controller models
    }
}

void clockStep(FramePhases& phases, FrameSurfaces& s, const Surface& caption, const LstItem& item, const TabloSettings& board,
               bool creation, const ClockDate& date, ClockRenderers& renderers,
               ClockCalendar& calendar, ClockLayerState& state)
{
    const int style = item.FontCloak;
    phases.ItemProgress += 1;
    s.PicClock.setSize(ClockAreaWidth, ClockAreaHeight);
    s.PicClock2.setSize(ClockAreaWidth, ClockAreaHeight);
    s.Pic_Show_Width128.setSize(ClockAreaWidth, ClockAreaHeight);

    // Caption: black pixels let the background through.
    {
        // A negative offset cuts the caption's leading columns or rows, a positive one its
        // trailing ones. For a caption 128 wide, x = -5 copies 123 columns from source column 5 to
        // column 0, and x = 10 copies 118 columns from 0 to column 10.
        const int ws = caption.width();
        const int hs = caption.height();
        const int x = item.XText;
        const int y = item.YText;
        const int sx = x < 0 ? -x : 0;
        const int dx = x < 0 ? 0 : x;
        const int cw = x < 0 ? ws + x : ws - x;
        const int sy = y < 0 ? -y : 0;
        const int dy = y < 0 ? 0 : y;
        const int ch = y < 0 ? hs + y : hs - y;
        transparentBlt(s.Pic_backgroundEnd.image, dx, dy, cw, ch, caption, sx, sy, cw, ch, colors::Black);
    }

    // Frames made for the card leave the live clock out, as the controller draws it from the
    // table.
    if (!creation) {
        clearPicture(s.PicClock);
        AzanHourMinute azan;
        if (item.ClockDateTemp == ClockAzanKind) {
            const QString place = coordinateText(item.ArzDegree, item.ArzHundredth) + QLatin1Char(' ')
                                  + coordinateText(item.ToolDegree, item.ToolHundredth);
            // This runs on every preview pass, so FindAzan is called only when the coordinates
            // change. The state must therefore outlive the pass.
            if (place != state.azanPlace) {
                calendar.FindAzan(coordinateText(item.ArzDegree, item.ArzHundredth),
                                  coordinateText(item.ToolDegree, item.ToolHundredth), FlagTrue);
                state.azanPlace = place;
            }
            if (item.Azan <= 4)
                azan = calendar.azan(date.solarMonth, date.solarDay, item.Azan);
        }
        drawClockPreview(renderers, s.PicClock, item.ClockDateTemp, style, date, azan, item.Azan);
        const int x = int(item.ClockLeftOver) + int(item.ClockLeft);
        // Cuts the picture at the board's right edge: on a board 128 wide, x = 8 keeps all 112
        // columns and x = 24 leaves 104.
        const int w = x < board.Width - ClockAreaWidth ? ClockAreaWidth : board.Width - x;
        transparentBlt(s.Pic_backgroundEnd.image, x, 0, w, s.PicClock.height(), s.PicClock.image, 0, 0, w,
                       s.PicClock.height(), colors::Black);
    }

    // ClockTime counts hundreds of passes: 5 gives a limit of 500, and the item ends on the pass
    // that brings ItemProgress to 501.
    const std::int16_t limit = wrap16(std::int64_t(item.ClockTime) * 100);
    if (phases.ItemProgress > double(limit))
        phases.ItemProgress = EndOfItem;
}

} // namespace px
