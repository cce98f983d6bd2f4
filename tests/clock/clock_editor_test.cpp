/*
 * Tests the clock editor from its helper functions up to whole sessions. The first tests call the
 * coordinate, column, width and city grid functions directly. The later ones fill an item, open
 * the model on the rig, make choices as a user would, and close it, which writes the result back
 * to the item and settings. Painted pictures are checked by the number that the marked styles
 * leave in the blue byte.
 */
#include "clock/ClockEditorRig.h"
#include "clock/ClockPreview.h"
#include "platform/System.h"

#include <gtest/gtest.h>

using namespace px;
using namespace px::clocktest;

namespace {

// Counts beeps instead of sounding them. The handler holds a pointer to the fixture, so TearDown
// must remove it before the fixture is destroyed.
class BeepCount : public ::testing::Test {
protected:
    int beeps = 0;
    void SetUp() override { setBeepHandler([this] { ++beeps; }); }
    void TearDown() override { setBeepHandler({}); }
};

} // namespace

TEST(ClockCoordinates, TextsAreReformattedOrRefused)
{
    struct Case {
        const char* in;
        const char* out;
        bool beep;
    };
    // Accepted numbers are rounded to hundredths and held within 00.01 to 99.99 without a beep, so
    // 99.999 gives 99.99 and 0.001 gives 00.01. Text that is no number, or a value of 0 or less or
    // of 100 or more, beeps and gives 00.01. 0.29 is a trap for truncation: times 100 it is just
    // below 29 in binary.
    const Case cases[] = {
        {"35.7", "35.70", false},   {"5.25", "05.25", false},  {"0.29", "00.29", false},
        {" 51.4 ", "51.40", false}, {"35.999", "36.00", false}, {"99.999", "99.99", false},
        {"0.001", "00.01", false},  {"1e1", "10.00", false},    {"35.705", "35.70", false},
        {"0", "00.01", true},       {"120", "00.01", true},     {"100", "00.01", true},
        {"-3", "00.01", true},      {"abc", "00.01", true},     {"", "00.01", true},
        {"35,7", "00.01", true},    {"12abc", "00.01", true},   {"nan", "00.01", true},
    };
    for (const Case& c : cases) {
        const DegreeText t = CheckDegreeText(QString::fromUtf8(c.in));
        EXPECT_EQ(t.text, QString::fromUtf8(c.out)) << c.in;
        EXPECT_EQ(t.beep, c.beep) << c.in;
    }
    struct Split {
        const char* in;
        int degrees, hundredths;
    };
    // The split rounds as well, carrying 35.999 over to 36 and 0. Empty text gives 0 and 0, and
    // 250 is held at 99 and 99.
    for (const Split& s : {Split{"35.70", 35, 70}, Split{"35.999", 36, 0}, Split{"00.29", 0, 29},
                           Split{"05.25", 5, 25}, Split{"", 0, 0}, Split{"250", 99, 99}}) {
        const DegreeParts p = splitDegrees(QString::fromUtf8(s.in));
        EXPECT_EQ(p.degrees, s.degrees) << s.in;
        EXPECT_EQ(p.hundredths, s.hundredths) << s.in;
    }
}

TEST(ClockColumnSplit, AroundTheClockArea)
{
    struct Case {
        int slider, step, width, leftOver, left;
    };
    const Case cases[] = {
        {60, 8, 64, 8, 48},     // e = 56 past f = 48
        {40, 8, 64, 0, 40},     // e = 40 within f
        {48, 8, 64, 0, 48},     // e = f
        {63, 16, 64, 0, 48},    // a 16 grid snaps 63 down to 48
        {100, 8, 112, 96, 0},   // a clock filling the area
        {100, 8, 128, 96, 0},   // no lit pixel: counts as filling the area
        {13, 0, 32, 0, 8},      // no grid yet: 8
        {-5, 8, 32, 0, 0},
    };
    for (const Case& c : cases) {
        const ClockColumn col = splitClockColumn(c.slider, c.step, c.width);
        EXPECT_EQ(col.ClockLeftOver, c.leftOver) << c.slider << "/" << c.step << "/" << c.width;
        EXPECT_EQ(col.ClockLeft, c.left) << c.slider << "/" << c.step << "/" << c.width;
    }
}

TEST(ClockWidth, CutAfterTheLastLitColumn)
{
    const Pixel red = makePixel(255, 0, 0);
    struct Case {
        int litColumn;
        int width;
    };
    // The width is the last lit column plus one, rounded up to a multiple of 8: column 31 gives
    // 32, column 32 gives 33 and so 40. With nothing lit the full width comes back. The lit pixel
    // is on the bottom row, so a scan that stops early fails.
    for (const Case& c : {Case{31, 32}, Case{32, 40}, Case{0, 8}, Case{127, 128}, Case{-1, 128}}) {
        Surface s(128, 64);
        if (c.litColumn >= 0)
            s.setPixel(c.litColumn, 63, red);
        s.setPixel(100, 5, makePixel(254, 255, 255));  // not lit: red is not 255
        EXPECT_EQ(clockLitWidth(s, 128), c.width) << c.litColumn;
    }
}

TEST(ClockCityGrid, GroupsByProvinceInFileOrder)
{
    ClockState state;
    // Provinces are interleaved on purpose: the grid has to gather a1 and a2 although b1 stands
    // between them.
    fillCityList(state, {{"A", "a1", 1, 1}, {"B", "b1", 2, 2}, {"A", "a2", 3, 3}, {"C", "c1", 4, 4}, {"B", "b2", 5, 5}});
    CreateComboList(state);
    EXPECT_EQ(provinceNames(state), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(cityNames(state, 0), (QStringList{"a1", "a2"}));
    EXPECT_EQ(cityNames(state, 1), (QStringList{"b1", "b2"}));
    // The last city's province is not the last slot: every province is listed.
    EXPECT_EQ(state.Int_OstanCount, 2);
    // Both indexes count from 0, so (1, 1) is b2, the second city of the second province. An
    // unused cell or a row beyond the grid gives null.
    ASSERT_NE(gridCity(state, 1, 1), nullptr);
    EXPECT_EQ(gridCity(state, 1, 1)->Latitude, 5);
    EXPECT_EQ(gridCity(state, 2, 1), nullptr);
    EXPECT_EQ(gridCity(state, 51, 0), nullptr);
    EXPECT_TRUE(cityNames(state, -1).isEmpty());
    // Building again lists every city once.
    CreateComboList(state);
    EXPECT_EQ(cityNames(state, 0), (QStringList{"a1", "a2"}));
}

TEST(ClockCityGrid, ExtraProvincesAndCitiesAreLeftOut)
{
    ClockState state;
    std::vector<std::string> names;
    std::vector<CityLine> lines;
    // CityLine keeps bare pointers into these strings. Growing the vector would move short strings
    // and leave the pointers dangling, so room is reserved for more than the 115 names added.
    names.reserve(200);
    for (int i = 0; i < 60; ++i)
        names.push_back("city" + std::to_string(i));
    for (int i = 0; i < 60; ++i)
        lines.push_back({"Big", names[std::size_t(i)].c_str(), 30, 50});
    for (int i = 0; i < 55; ++i) {
        names.push_back("P" + std::to_string(i));
        lines.push_back({names.back().c_str(), "x", 30, 50});
    }
    fillCityList(state, lines);
    CreateComboList(state);
    // Of the 60 cities the first 51 are kept, so city50 is the last. Big and the 55 others make 56
    // provinces, cut to 51 in the same way.
    EXPECT_EQ(cityNames(state, 0).size(), CityGridSize);
    EXPECT_EQ(cityNames(state, 0).last(), "city50");
    EXPECT_EQ(provinceNames(state).size(), CityGridSize);
    EXPECT_EQ(state.Int_OstanCount, CityGridSize - 1);

    ClockState empty;
    CreateComboList(empty);
    EXPECT_TRUE(provinceNames(empty).isEmpty());
    // Int_OstanCount is the index of the last province, not a count: it is 0 for one province and
    // also for none. Only the name list tells these apart.
    EXPECT_EQ(empty.Int_OstanCount, 0);
}

TEST_F(BeepCount, ChoosingACityFillsThePrayerTableOnce)
{
    ClockEditorRig r;
    r.item.ClockDateTemp = ClockAzanKind;
    r.open();
    EXPECT_EQ(r.model.provinces(), (QStringList{"Tehran", "Isfahan"}));
    EXPECT_EQ(r.model.cities(), (QStringList{"Tehran", "Shemiran", "Rey"}));
    EXPECT_EQ(r.model.latitudeText(), "35.69");
    EXPECT_EQ(r.model.longitudeText(), "51.42");
    // Opening may already have asked for a table, so calls are counted from here.
    const std::size_t before = r.calendar.places.size();
    r.model.chooseProvince(1);
    ASSERT_EQ(r.calendar.places.size(), before + 1);
    // The place is passed on as the two-decimal text on show: 32.6539 becomes 32.65 and 51.6660
    // becomes 51.67.
    EXPECT_EQ(r.calendar.places.back(), (std::pair<QString, QString>{"32.65", "51.67"}));
    r.model.chooseProvince(0);
    r.model.chooseCity(2);
    // Going back to the first province asks for its first city, and choosing Rey asks again, which
    // makes two more calls.
    EXPECT_EQ(r.calendar.places.size(), before + 3);
    EXPECT_EQ(r.calendar.places.back(), (std::pair<QString, QString>{"35.59", "51.43"}));
    r.model.chooseCity(2);  // the same place: the table is kept
    EXPECT_EQ(r.calendar.places.size(), before + 3);
    EXPECT_EQ(beeps, 0);

    r.model.close(r.item, r.settings);
    EXPECT_EQ(r.item.Ostan, 0);
    // The city is stored as its column within the province (2 for Rey), not as its record number
    // 4.
    EXPECT_EQ(r.item.City, 2);
    EXPECT_EQ(r.item.ArzDegree, 35);
    // Degrees and hundredths are stored apart, taken from the rounded text: 35.5925 is shown as
    // 35.59 and kept as 35 and 59.
    EXPECT_EQ(r.item.ArzHundredth, 59);
    EXPECT_EQ(r.item.ToolDegree, 51);
    EXPECT_EQ(r.item.ToolHundredth, 43);
    EXPECT_EQ(r.settings.LastCity, 2);
    EXPECT_EQ(r.settings.LastOstan, 0);
    EXPECT_EQ(r.item.ClockTime, 10);
}

TEST_F(BeepCount, TypedCoordinatesSurviveAReopen)
{
    ClockEditorRig r;
    r.item.ClockDateTemp = ClockAzanKind;
    r.open();
    r.model.choosePlaceMode(1);
    // Typed coordinates start at the lowest accepted value, not at those of the city chosen
    // before.
    EXPECT_EQ(r.model.latitudeText(), "00.01");
    r.model.setLatitudeText("38.08");
    r.model.setLongitudeText("46.3");
    EXPECT_EQ(r.model.longitudeText(), "46.30");
    EXPECT_EQ(r.calendar.places.back(), (std::pair<QString, QString>{"38.08", "46.30"}));
    // Refused text does not keep the last good value: 46.30 is lost and the field falls back to
    // 00.01.
    r.model.setLongitudeText("hello");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(r.model.longitudeText(), "00.01");
    r.model.setLongitudeText("46.29");
    r.model.close(r.item, r.settings);
    EXPECT_EQ(r.item.CitySelect, 1);

    // A second rig has its own empty log, so the place found in it can only come from the stored
    // item.
    ClockEditorRig again;
    again.item = r.item;
    again.open();
    EXPECT_EQ(again.model.placeMode(), 1);
    EXPECT_EQ(again.model.latitudeText(), "38.08");
    EXPECT_EQ(again.model.longitudeText(), "46.29");
    EXPECT_EQ(again.calendar.places.back(), (std::pair<QString, QString>{"38.08", "46.29"}));
    again.model.close(again.item, again.settings);
    EXPECT_EQ(again.item.ArzDegree, 38);
    // The hundredths are a plain 8 and must come back as "08"; without the leading zero 38.08
    // would reopen as 38.8.
    EXPECT_EQ(again.item.ArzHundredth, 8);
    EXPECT_EQ(again.item.ToolDegree, 46);
    EXPECT_EQ(again.item.ToolHundredth, 29);
    // The count is still that of "hello": reopening stored values must not beep.
    EXPECT_EQ(beeps, 1);
}

TEST(ClockEditor, OpeningMendsTheRecordAndShowsItsChoices)
{
    ClockEditorRig r;
    r.item.FontCloak = 1;      // a 64-wide time clock
    r.item.MiladiShamsi = 7;   // neither calendar: becomes solar
    r.item.Ostan = 9;          // past the provinces
    r.item.City = -2;
    r.item.ClockLeft = 40;
    r.item.ClockLeftOver = 0;
    r.item.XText = 500;
    r.item.YText = -3;
    r.open();
    // The mended values are read from the item given to open(), so they are corrected in the
    // record at once and not only on closing.
    EXPECT_EQ(r.item.MiladiShamsi, 0);
    EXPECT_EQ(r.item.Ostan, 0);
    EXPECT_EQ(r.item.City, 0);
    EXPECT_EQ(r.model.style(), 1);
    EXPECT_EQ(r.model.calendar(), 0);
    EXPECT_EQ(r.model.position(), 40);
    // The caption may move by half the board each way, 64 columns and 16 rows here: 500 is held at
    // 64 while -3 is in range and stays.
    EXPECT_EQ(r.model.captionX(), 64);
    EXPECT_EQ(r.model.captionY(), -3);
    EXPECT_EQ(r.model.captionXMin(), -64);
    EXPECT_EQ(r.model.captionYMax(), 16);
    EXPECT_EQ(r.model.styleNames().first(), "01 - Model A (Persian)");
    EXPECT_EQ(r.model.styleNames().last(), "04 - Model D (Latin)");
}

TEST(ClockEditor, StyleChoosesTheCalendarWhichStaysChangeable)
{
    ClockEditorRig r;
    r.open();
    // Choosing a style sets the calendar too, so a calendar of one's own must be chosen after the
    // style, as below.
    r.model.chooseStyle(1);
    EXPECT_EQ(r.model.calendar(), 1);
    r.model.chooseStyle(2);
    EXPECT_EQ(r.model.calendar(), 0);
    r.model.chooseCalendar(1);
    r.model.close(r.item, r.settings);
    EXPECT_EQ(r.item.FontCloak, 2);
    EXPECT_EQ(r.item.MiladiShamsi, 1);
}

TEST(ClockEditor, PreviewOfEachKindAndItsWidth)
{
    struct Case {
        int kind, style, width;
    };
    // Marked pictures are solid, so the width is the drawn extent rounded up to 8.
    const Case cases[] = {{ClockTimeKind, 0, 64},  {ClockTimeKind, 2, 112}, {ClockDateKind, 0, 64},
                          {ClockTempKind, 0, 64},  {ClockNamesKind, 1, 80}, {ClockAnalogKind, 0, 32},
                          {ClockAzanKind, 0, 64},  {ClockAzanKind, 3, 96}};
    for (const Case& c : cases) {
        ClockEditorRig r;
        r.item.ClockDateTemp = std::uint8_t(c.kind);
        r.item.FontCloak = std::uint8_t(c.style);
        r.open();
        EXPECT_EQ(r.model.clockWidth(), c.width) << c.kind << "/" << c.style;
        // The clock can start no further right than where its last column still fits: a 112-wide
        // clock leaves positions up to 16.
        EXPECT_EQ(r.model.positionMax(), 128 - c.width);
        EXPECT_EQ(r.model.prayerPanelVisible(), c.kind == ClockAzanKind);
        // The clock lies over the board preview at its column.
        r.model.setClockPosition(13);
        // Position 13 is cut to column 8 of the grid, hence 8 + x below. It is in range for all
        // the cases, as the widest clock allows 16. The counter makes sure that an all-black
        // picture cannot pass without a comparison.
        int lit = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < r.model.clockWidth(); ++x) {
                const Pixel p = r.model.clockPicture().pixel(x, y);
                if (p != colors::Black) {
                    ++lit;
                    ASSERT_EQ(r.model.board().pixel(8 + x, y), p) << c.kind << " " << x << "," << y;
                }
            }
        EXPECT_GT(lit, 0);
    }
}

TEST(ClockEditor, PrayerClockReadsTodaysSolarDayInEitherCalendar)
{
    // The prayer table is kept by solar days, so the Gregorian choice (1) must still ask for month
    // 12, day 30 and not for March 20.
    for (int calendar : {0, 1}) {
        ClockEditorRig r;
        r.item.ClockDateTemp = ClockAzanKind;
        r.item.MiladiShamsi = std::int16_t(calendar);
        r.item.Azan = 4;
        r.open();
        ASSERT_FALSE(r.calendar.asks.empty());
        EXPECT_EQ(r.calendar.asks.back().month, 12);
        EXPECT_EQ(r.calendar.asks.back().day, 30);
        EXPECT_EQ(r.calendar.asks.back().prayer, 4);
        // 05:42 of the recording calendar: prayer name 86, digits 0 5 and 4 2.
        const Surface& clock = r.model.clockPicture();
        // The blue byte holds the picture number. The digit pictures read here start at 13 for 0,
        // so 0, 5, 4 and 2 give 13, 18, 17 and 15.
        EXPECT_EQ(pixelBlue(clock.pixel(0, 0)), 86);
        EXPECT_EQ(pixelBlue(clock.pixel(7, 14)), 13);
        EXPECT_EQ(pixelBlue(clock.pixel(15, 14)), 18);
        EXPECT_EQ(pixelBlue(clock.pixel(40, 14)), 17);
        EXPECT_EQ(pixelBlue(clock.pixel(48, 14)), 15);
    }
}

TEST(ClockEditor, PrayerTimeThatDoesNotOccurShowsWholeAsTheCardCodesIt)
{
    // The sun never reaches the angle (-1:-1 in the table): the card codes
    // 0:00, and the preview shows all four digits of 0:00.
    ClockEditorRig r;
    r.calendar.answer = {-1, -1};
    r.item.ClockDateTemp = ClockAzanKind;
    r.item.Azan = 0;
    r.open();
    const Surface& clock = r.model.clockPicture();
    EXPECT_EQ(pixelBlue(clock.pixel(0, 0)), 82);
    for (const int x : {7, 15, 40, 48})
        EXPECT_EQ(pixelBlue(clock.pixel(x, 14)), 13) << x;
    // The conversion to 0:00 is for display; a time that does occur passes through unchanged.
    EXPECT_EQ(shownAzanTime({-1, -1}).hour, 0);
    EXPECT_EQ(shownAzanTime({-1, -1}).minute, 0);
    EXPECT_EQ(shownAzanTime({4, 7}).minute, 7);
}

TEST(ClockEditor, ModelFiveStandsAtTheRightEdge)
{
    ClockEditorRig r;
    r.settings.MainBoard = 5;
    r.settings.Width = 100;
    r.open();  // a 64-wide time clock
    EXPECT_FALSE(r.model.positionVisible());
    // On this model the place is computed, not chosen: 100 - 64 = 36. It need not lie on the grid
    // until closing cuts it to 32.
    EXPECT_EQ(r.model.position(), 36);
    r.model.close(r.item, r.settings);
    // e = 8 * (36 \ 8) = 32 within f = 48.
    EXPECT_EQ(r.item.ClockLeftOver, 0);
    EXPECT_EQ(r.item.ClockLeft, 32);

    ClockEditorRig wide;
    wide.settings.MainBoard = 5;
    wide.open();
    wide.model.close(wide.item, wide.settings);
    // Here the right edge is 128 - 64 = 64, past f = 48, so 16 goes to ClockLeftOver and 48 to
    // ClockLeft.
    EXPECT_EQ(wide.item.ClockLeftOver + wide.item.ClockLeft, 64);
    EXPECT_EQ(wide.item.ClockLeftOver, 16);
}

TEST(ClockEditor, ClosingWithoutAStyleStoresTheFirst)
{
    ClockEditorRig r;
    r.item.FontCloak = 9;
    r.item.MiladiShamsi = 1;
    r.open();
    // Style 9 does not exist, and the editor shows this as no choice (-1) instead of picking a
    // style silently.
    EXPECT_EQ(r.model.style(), -1);
    // The preview is not blank: it shows the first style, which closing stores.
    ClockEditorRig first;
    first.item.FontCloak = 0;
    // The same calendar as in r, so that the two previews can differ only through the style.
    first.item.MiladiShamsi = 1;
    first.open();
    EXPECT_GT(r.model.clockWidth(), 0);
    EXPECT_EQ(r.model.clockPicture(), first.model.clockPicture());
    EXPECT_EQ(r.model.board(), first.model.board());
    const auto result = r.model.close(r.item, r.settings);
    EXPECT_TRUE(result.noStyle);
    EXPECT_EQ(r.item.FontCloak, 0);
    // The stored first style brings its own calendar along, so the 1 set above is not kept.
    EXPECT_EQ(r.item.MiladiShamsi, 0);
}

TEST(ClockEditor, WorksWithoutCitiesOrLitPixels)
{
    ClockEditorRig r;
    // The city records are still in their slots; the count alone decides that the list is empty.
    r.clock.Int_CityCount = 0;
    r.styles = ClockStyleSet();  // nothing to paint
    r.item.ClockDateTemp = ClockAzanKind;
    r.open();
    EXPECT_TRUE(r.model.provinces().isEmpty());
    EXPECT_TRUE(r.model.cities().isEmpty());
    r.model.chooseProvince(0);
    r.model.chooseCity(3);
    // With no lit pixel the clock counts as wide as the board.
    EXPECT_EQ(r.model.clockWidth(), 128);
    // 128 - 128 would leave 0, but the range keeps an upper end of at least 1. Position 1 is then
    // cut to column 0 of the grid, as the values stored on closing show.
    EXPECT_EQ(r.model.positionMax(), 1);
    r.model.setClockPosition(1);
    r.model.close(r.item, r.settings);
    EXPECT_EQ(r.item.City, 0);
    EXPECT_EQ(r.item.Ostan, 0);
    EXPECT_EQ(r.item.ClockLeftOver, 0);
    EXPECT_EQ(r.item.ClockLeft, 0);
}
