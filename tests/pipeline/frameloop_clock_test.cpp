// Clock items: the clock layer of a pass, the table pass of every clock kind
// and the split frames. The digit pictures are the tests' own marks.
#include "frameloop_fakes.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace px;
using namespace px::looptest;

namespace {

LstItem clockItem(int kind, int style = 2)
{
    LstItem it = makeItem(ItemKind::Clock);
    it.ClockDateTemp = std::uint8_t(kind);
    it.FontCloak = std::uint8_t(style);
    return it;
}

// The only white pixel's column in row `row`, -1 for none.
int markColumn(const Surface& s, int row)
{
    for (int x = 0; x < s.width(); ++x)
        if (s.pixel(x, row) == colors::White)
            return x;
    return -1;
}

} // namespace

TEST(ClockTable, LayoutOfEveryKind)
{
    struct Case {
        int kind;
        std::int16_t miladi;
        std::uint8_t azan;
        char letter;
        int pictures;
        int headerBytes;
        QString first;
        QString last;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 'C', 84, 2, "DrawClockHour 0 s2", "DrawClockMinute 59 s2"},
        {1, 0, 0, 'D', 50, 2, "DrawDateYearMonth y1405 1 s2", "DrawWeekDay 0 s2"},
        {1, 1, 0, 'd', 50, 2, "DrawDateYearMonth y2026 1 s2", "DrawWeekDay 0 s2"},
        {2, 0, 0, 'T', 20, 2, "DrawTempTens 0 s2", "DrawTempOnes 9 s2"},
        {3, 1, 0, 'd', 50, 2, "DrawMonthName 1 s2", "DrawWeekDayName 0 s2"},
        {4, 0, 0, 'A', 84, 2, "DrawAnalogMinute 0 s2", "DrawAnalogHour m31 11 s2"},
        {5, 0, 2, 'Z', 84, 2 + 744, "DrawAzanHour p2 0 s2", "DrawAzanMinute 59 s2"},
        {5, 0, 7, 'Z', 84, 2, "DrawAzanHour p7 0 s2", "DrawAzanMinute 59 s2"},
        {9, 0, 0, 0, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        Rig rig;
        sizeWorkPictures(rig.frame.surfaces, 128, 32);
        LstItem it = clockItem(c.kind);
        it.MiladiShamsi = c.miladi;
        it.Azan = c.azan;
        const ClockDate date = clockDateOf(rig.now, it, 0, rig.calendar);
        const int n = codeClockTable(rig.frame.surfaces, it, 128, date, rig.clocks, rig.calendar, rig.card);
        const QString what = QStringLiteral("kind %1 miladi %2 azan %3").arg(c.kind).arg(c.miladi).arg(c.azan);
        EXPECT_EQ(n, c.pictures) << what;
        ASSERT_EQ(int(rig.card.clockEntries.size()), c.pictures) << what;
        EXPECT_EQ(rig.log.size(), c.pictures) << what;
        if (c.pictures == 0)
            continue;
        EXPECT_EQ(rig.log.first(), c.first) << what;
        EXPECT_EQ(rig.log.last(), c.last) << what;
        const QByteArray& head = rig.card.clockEntries[0];
        ASSERT_EQ(head.size(), c.headerBytes) << what;
        EXPECT_EQ(std::uint8_t(head[0]), 0xFF);
        EXPECT_EQ(head[1], c.letter);
        for (size_t i = 1; i < rig.card.clockEntries.size(); ++i)
            EXPECT_TRUE(rig.card.clockEntries[i].isEmpty()) << what << " entry " << i;
        if (c.headerBytes > 2) {
            // Hour and minute of prayer 2 on month 1 day 1, then day 2.
            EXPECT_EQ(int(head[2]), 1 + 2);
            EXPECT_EQ(int(head[3]), 1);
            EXPECT_EQ(int(head[5]), 2);
            // Month 12, day 31 closes the table.
            EXPECT_EQ(int(head[2 + 743 - 1]), 12 + 2);
            EXPECT_EQ(int(head[2 + 743]), 31);
        }
        if (c.kind == 5)
            EXPECT_EQ(rig.calendar.places, QStringList{"00.00,00.00"});
        // Weekday pictures come 1..6 and then 0 (drawn as 7).
        if (c.kind == 1)
            EXPECT_EQ(rig.log.mid(43).join('|'),
                      "DrawWeekDay 1 s2|DrawWeekDay 2 s2|DrawWeekDay 3 s2|DrawWeekDay 4 s2|DrawWeekDay 5 s2|"
                      "DrawWeekDay 6 s2|DrawWeekDay 0 s2");
        if (c.kind == 4)
            EXPECT_EQ(rig.log.mid(60, 3).join('|'), "DrawAnalogHour m0 0 s2|DrawAnalogHour m31 0 s2|DrawAnalogHour m0 1 s2");
    }
}

TEST(ClockTable, PicturesStandAtTheClockColumnOfTheArea)
{
    struct Case {
        int width;
        std::int16_t left;
        int column;
    };
    // On a board narrower than the clock area the pictures move right by the difference.
    const std::vector<Case> cases = {{128, 10, 10}, {112, 0, 0}, {96, 10, 26}};
    for (const Case& c : cases) {
        Rig rig;
        rig.clocks.logCalls = false;
        sizeWorkPictures(rig.frame.surfaces, c.width, 16);
        LstItem it = clockItem(0);
        it.ClockLeft = c.left;
        codeClockTable(rig.frame.surfaces, it, c.width, ClockDate{}, rig.clocks, rig.calendar, rig.card);
        ASSERT_EQ(rig.card.clockPictures.size(), 84u);
        // Hour 5 is marked at column 5 of row 0 of its own picture, alone.
        const Surface& hour5 = rig.card.clockPictures[5];
        EXPECT_EQ(hour5.width(), 112);
        EXPECT_EQ(hour5.height(), 128);
        EXPECT_EQ(markColumn(hour5, 0), c.column + 5) << c.width;
        EXPECT_EQ(markColumn(hour5, 1), -1);
        // Minute 7 is picture 24 + 7 and holds no hour mark.
        EXPECT_EQ(markColumn(rig.card.clockPictures[31], 1), c.column + 7);
        EXPECT_EQ(markColumn(rig.card.clockPictures[31], 0), -1);
    }
}

TEST(ClockSplit, MasksAndSplitPositionByModel)
{
    struct Case {
        std::int16_t model;
        std::int16_t clasic;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {0, 0, {"SplitRunNibble 128 64", "SplitRunNibble 64 64"}},
        {3, 1, {"SplitRunNibble 128 64", "SplitRunNibble 128 64"}},
        {2, 0, {"SplitRunPair 128 64", "SplitRunPair 64 64"}},
        {5, 0, {"SplitColumns 0 16"}},
        {4, 0, {}},
    };
    for (const Case& c : cases) {
        Rig rig;
        sizeWorkPictures(rig.frame.surfaces, 128, 16);
        LstItem it = clockItem(0);
        it.ClockLeftOver = 16;
        const TabloSettings b = board(128, 16, c.model, 0, c.clasic);
        codeClockSplit(rig.frame.surfaces, it, b, rig.card);
        QStringList got;
        for (const EncodeCall& e : rig.card.calls)
            got << QStringLiteral("%1 %2 %3").arg(e.what).arg(e.mask).arg(e.power);
        EXPECT_EQ(got, c.expected) << "model " << c.model;
    }
    // A narrow board's frame is coded from the 112-column picture, moved to end at column 112.
    Rig narrow;
    sizeWorkPictures(narrow.frame.surfaces, 96, 16);
    narrow.frame.surfaces.Pic_Show.image.setPixel(0, 3, colors::White);
    codeClockSplit(narrow.frame.surfaces, clockItem(0), board(96, 16), narrow.card);
    ASSERT_EQ(narrow.card.splitSources.size(), 2u);
    EXPECT_EQ(narrow.card.splitSources[0].width(), 112);
    EXPECT_EQ(narrow.card.splitSources[0].pixel(16, 3), colors::White);
    EXPECT_EQ(markColumn(narrow.card.splitSources[0], 3), 16);
}

TEST(ClockLayer, ItemLastsClockTimeHundredPassesPlusOne)
{
    Rig rig;
    rig.clocks.logCalls = false;
    rig.settings.Width = 128;
    LstItem it = clockItem(0);
    it.ClockTime = 3;
    rig.add(it);
    int passes = 0;
    do {
        rig.step();
        ++passes;
    } while (rig.frame.phases.ItemProgress != EndOfItem && passes < 1000);
    EXPECT_EQ(passes, 301);
    // Restarting from -1.0 in the preview it lasts one pass more.
    passes = 0;
    do {
        rig.step();
        ++passes;
    } while (rig.frame.phases.ItemProgress != EndOfItem && passes < 1000);
    EXPECT_EQ(passes, 302);
}

TEST(ClockLayer, CaptionOffsetAndClockWidthOnTheBoard)
{
    Rig rig;
    rig.clocks.logCalls = false;
    rig.settings = board(160, 32);
    // A caption of distinct pixels: red = column + 1, green = row + 1.
    Surface caption(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            caption.setPixel(x, y, makePixel(x + 1, y + 1, 0));
    LstItem it = clockItem(2); // temperature: the preview always shows 23
    it.XText = -10;
    it.YText = 5;
    it.ClockLeftOver = 100;
    it.ClockLeft = 10; // the clock starts at 110: 50 columns fit
    rig.add(it, caption);
    rig.step();
    const Surface& f = rig.frame.surfaces.Pic_Show.image;
    // Source column 10, row 0 lands at board column 0, row 5; 30 x 15 copied.
    EXPECT_EQ(f.pixel(0, 5), makePixel(11, 1, 0));
    EXPECT_EQ(f.pixel(29, 19), makePixel(40, 15, 0));
    EXPECT_EQ(f.pixel(30, 5), colors::Black);
    EXPECT_EQ(f.pixel(0, 20), colors::Black);
    // The temperature marks at (23, rows 5 and 6) of the clock picture, at x 110.
    EXPECT_EQ(f.pixel(110 + 23, 5), colors::White);
    EXPECT_EQ(f.pixel(110 + 23, 6), colors::White);

    // At x = W - 50 only the 50 columns that fit are drawn.
    Rig r;
    r.clocks.logCalls = false;
    r.settings = board(160, 16);
    LstItem k = clockItem(0);
    k.ClockLeftOver = 100;
    k.ClockLeft = 10;
    r.add(k);
    r.now = QDateTime(QDate(2026, 1, 1), QTime(7, 49));
    r.step();
    EXPECT_EQ(r.frame.surfaces.Pic_Show.image.pixel(110 + 7, 0), colors::White);
    EXPECT_EQ(r.frame.surfaces.Pic_Show.image.pixel(159, 1), colors::White);
}

TEST(ClockLayer, CreationFramesCarryCaptionButNoDigits)
{
    Rig rig;
    rig.clocks.logCalls = false;
    rig.settings = board(128, 16, 0, 0, 1);
    rig.add(clockItem(0), Surface(4, 4, colors::White));
    rig.frame.flags.Bol_CrateCode_Start = FlagTrue;
    rig.step();
    rig.clocks.logCalls = true;
    rig.log.clear();
    rig.step(); // the table pass
    EXPECT_EQ(rig.log.filter("Draw").size(), 84);
    EXPECT_EQ(rig.card.clockEntries.size(), 84u);
    rig.log.clear();
    rig.step(); // a split pass: no clock drawn into the frame
    EXPECT_TRUE(rig.log.filter("Draw").isEmpty());
    const Surface& f = rig.frame.surfaces.Pic_Show.image;
    EXPECT_EQ(f.pixel(3, 3), colors::White);
    EXPECT_EQ(f.pixel(4, 0), colors::Black);
}

TEST(ClockLayer, WholeClockItemOnTheCard)
{
    // Entered at 0: one table pass and 1,000 split passes, two frames each.
    Rig rig;
    rig.clocks.logCalls = false;
    rig.settings = board(128, 16, 1);
    rig.add(clockItem(0));
    rig.frame.flags.Bol_CrateCode_Start = FlagTrue;
    rig.step();
    rig.runToEnd();
    int clocks = 0, splits = 0;
    for (const EncodeCall& c : rig.card.calls)
        (c.what == "Clock" ? clocks : splits) += 1;
    EXPECT_EQ(clocks, 84);
    EXPECT_EQ(splits, 2000);
    EXPECT_EQ(rig.card.writes, 1);
    // Clock passes leave the plane toggle alone.
    EXPECT_EQ(rig.frame.flags.Bol_PlaneToggle, FlagFalse);
}

TEST(ClockLayer, DateValues)
{
    struct Case {
        QDate day;
        int offset;
        int weekday;
    };
    // 2026-12-19 is a Saturday, 2026-12-18 a Friday, 2026-12-20 a Sunday.
    for (const Case& c : std::vector<Case>{{QDate(2026, 12, 19), 0, 7},
                                           {QDate(2026, 12, 19), 1, 1},
                                           {QDate(2026, 12, 18), 1, 7},
                                           {QDate(2026, 12, 20), 6, 7},
                                           {QDate(2026, 12, 20), 0, 1}})
        EXPECT_EQ(weekdayValue(c.day, c.offset), c.weekday) << c.day.toString() << " +" << c.offset;
    EXPECT_EQ(coordinateText(35, 7), "35.07");
    EXPECT_EQ(coordinateText(5, 50), "05.50");

    // A Gregorian item on 1 January shows the Gregorian date; the prayer
    // table is still looked up by the solar date.
    FixedCalendar cal;
    cal.solar = {1404, 10, 11};
    LstItem it = clockItem(1);
    it.MiladiShamsi = 1;
    const ClockDate d = clockDateOf(QDateTime(QDate(2026, 1, 1), QTime(8, 30)), it, 0, cal);
    EXPECT_EQ(d.year, 2026);
    EXPECT_EQ(d.month, 1);
    EXPECT_EQ(d.day, 1);
    EXPECT_EQ(d.solarMonth, 10);
    EXPECT_EQ(d.solarDay, 11);
    EXPECT_EQ(d.hour, 8);
    EXPECT_EQ(d.minute, 30);
}

TEST(ClockTable, PrayerTimesThatDoNotOccurGoOutAsMidnight)
{
    struct PolarCalendar : FixedCalendar {
        AzanHourMinute azan(int m, int d, int p) const override
        {
            return m == 6 && d == 21 ? AzanHourMinute{-1, -1} : FixedCalendar::azan(m, d, p);
        }
    };
    PolarCalendar cal;
    LstItem it = clockItem(5);
    it.Azan = 0;
    const QByteArray head = clockTableHeader(it, cal);
    ASSERT_EQ(head.size(), 2 + 744);
    const int at = 2 + ((6 - 1) * 31 + (21 - 1)) * 2;
    EXPECT_EQ(int(head[at]), 0);
    EXPECT_EQ(int(head[at + 1]), 0);
    EXPECT_EQ(int(head[at + 2]), 6); // day 22: hour 6 + prayer 0
    EXPECT_EQ(int(head[at + 3]), 22);
}
