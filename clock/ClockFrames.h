#pragma once
// Clock items in a pass: the clock layer of a frame (caption, the live clock
// in the preview, the item's time) and the two forms a clock item takes on
// the card: once per item the table of clock pictures the controller draws
// from, and in every other pass split frames that mark the clock's place.
#include "foundation/Settings.h"
#include "model/LstItem.h"
#include "model/FrameInterfaces.h"
#include "model/FrameState.h"

#include <QDateTime>

#include <functional>

namespace px {

// Width and height of the clock area and of the clock pictures.
constexpr int ClockAreaWidth = 112;
constexpr int ClockAreaHeight = 128;

// Clock kinds (LstItem.ClockDateTemp).
enum ClockKind : int { ClockTimeKind = 0, ClockDateKind = 1, ClockTempKind = 2, ClockNamesKind = 3,
                       ClockAnalogKind = 4, ClockAzanKind = 5 };

// Date values of a pass: year, month and day in the item's calendar, the
// solar month and day that index the prayer table, and the weekday value.
struct ClockDate {
    int year = 0;
    int month = 1;
    int day = 1;
    int solarMonth = 1;
    int solarDay = 1;
    int weekday = 1;     // 1..7, Sunday = 1 shifted by the weekday offset; 0 becomes 7
    int hour = 0;
    int minute = 0;
};

// (weekday with Sunday = 1, plus the offset) mod 7, 0 written as 7.
int weekdayValue(const QDate& day, int offset);
ClockDate clockDateOf(const QDateTime& now, const LstItem& item, int hatehOffset, ClockCalendar& calendar);

// "35.07": whole degrees and hundredths, at least two digits each.
QString coordinateText(int degrees, int hundredths);

// The header letter of a clock kind, 0 for kinds that have no table.
char clockKindLetter(const LstItem& item);

// One clock picture of the table: draws it into the target.
using ClockPictureDraw = std::function<void(ClockRenderers&, PictureBox& target)>;

// Every picture of the kind's table in card order (none for unknown kinds).
void forEachClockTablePicture(const LstItem& item, const ClockDate& date,
                              const std::function<void(const ClockPictureDraw&)>& visit);

// Column of the clock picture inside the 112-column area.
int clockTableColumn(const LstItem& item, int boardWidth);

// The bytes in front of the first clock picture: 0xFF, the letter and, for
// prayer times, the year's table of the chosen prayer (744 bytes).
QByteArray clockTableHeader(const LstItem& item, const ClockCalendar& calendar);

// The table pass: header, prayer table and every clock picture coded as a
// clock-area entry. Returns the number of pictures coded.
int codeClockTable(FrameSurfaces& s, const LstItem& item, int boardWidth, const ClockDate& date,
                   ClockRenderers& renderers, ClockCalendar& calendar, CardOutput& card);

// A split pass: the composed frame coded with the clock marker in every scan row.
void codeClockSplit(FrameSurfaces& s, const LstItem& item, const TabloSettings& board, CardOutput& card);

// What the clock layer keeps between passes: the place whose prayer table
// was filled last, so the table is filled again only when it changes.
struct ClockLayerState {
    QString azanPlace;
};

// Step 12 of a pass for a clock item: ItemProgress + 1, the caption (the
// item's source frames, PicOrginalFrameCenter element 0) onto the layered frame, in the preview
// the clock picture, then the end test.
void clockStep(FramePhases& phases, FrameSurfaces& s, const Surface& caption, const LstItem& item, const TabloSettings& board,
               bool creation, const ClockDate& date, ClockRenderers& renderers,
               ClockCalendar& calendar, ClockLayerState& state);

} // namespace px
