/*
 * Holds the state behind the clock editor and composes its preview. The loaded cities are first
 * grouped into a province grid, from which the lists and the chosen coordinates come. A change of
 * place runs findAzan and then Sub_Clock, which redraws and measures the clock and ends in
 * SubShow; a mere move needs only SubShow. open takes an item's values in and corrects bad ones,
 * and close writes the choices back to the item and the settings.
 */
#include "clock/ClockEditor.h"

#include "clock/ClockStyles.h"
#include "foundation/Numeric.h"
#include "platform/System.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace px {

// ---- The city grid ---------------------------------------------------------

namespace {

// Only the province name decides. CreateComboList clears the grid to CityRecord{}, so
// Str_EmptyName must equal that default name for cleared cells to count as free.
bool emptyCell(const ClockState& state, const CityRecord& cell)
{
    return cell.OstanName == state.Str_EmptyName;
}

} // namespace

// Each grid row is one province, named by its first cell. Rows are taken in order of first
// appearance: cities of provinces A, B, A put two cities in row 0 and one in row 1.
void CreateComboList(ClockState& state)
{
    for (auto& province : state.CityGrid)
        province.fill(CityRecord{});
    int lastSlot = 0;
    const int count = std::clamp(int(state.Int_CityCount), 0, int(state.CityList.size()) - 1);
    for (int j = 1; j <= count; ++j) {
        const CityRecord& rec = state.CityList[std::size_t(j)];
        int i = 0;
        while (i < CityGridSize) {
            const CityRecord& head = state.CityGrid[std::size_t(i)][0];
            if (head.OstanName == rec.OstanName || emptyCell(state, head))
                break;
            ++i;
        }
        if (i == CityGridSize)
            continue;  // no province slot left
        auto& slot = state.CityGrid[std::size_t(i)];
        const auto free = std::find_if(slot.begin(), slot.end(),
                                       [&](const CityRecord& cell) { return emptyCell(state, cell); });
        if (free == slot.end())
            continue;  // the province is full
        *free = rec;
        // The province list reaches the last slot in use, wherever in the
        // file its first city stood.
        lastSlot = std::max(lastSlot, i);
    }
    // This is the index of the last row, not a count: two provinces give 1. It is 0 both for one
    // province and for none, so provinceNames also tests the row's first cell.
    state.Int_OstanCount = std::int16_t(lastSlot);
}

QStringList provinceNames(const ClockState& state)
{
    QStringList names;
    const int last = std::clamp(int(state.Int_OstanCount), 0, CityGridSize - 1);
    for (int i = 0; i <= last; ++i) {
        const CityRecord& head = state.CityGrid[std::size_t(i)][0];
        if (emptyCell(state, head))
            break;
        names << fixedNameText(head.OstanName);
    }
    return names;
}

QStringList cityNames(const ClockState& state, int province)
{
    QStringList names;
    if (province < 0 || province >= CityGridSize)
        return names;
    // CreateComboList fills a row from the front, so a position in this list is also the column
    // that gridCity expects.
    for (const CityRecord& cell : state.CityGrid[std::size_t(province)])
        if (!emptyCell(state, cell))
            names << fixedNameText(cell.CityName);
    return names;
}

// The result points into the grid and goes stale when CreateComboList rebuilds it.
const CityRecord* gridCity(const ClockState& state, int province, int city)
{
    if (province < 0 || province >= CityGridSize || city < 0 || city >= CityGridSize)
        return nullptr;
    const CityRecord& cell = state.CityGrid[std::size_t(province)][std::size_t(city)];
    return emptyCell(state, cell) ? nullptr : &cell;
}

// ---- Coordinate texts ------------------------------------------------------

namespace {

constexpr int MaxHundredths = 9999;  // 99.99 degrees

QString hundredthsText(int total)
{
    return PadZero(total / 100, 2) + QLatin1Char('.') + PadZero(total % 100, 2);
}

} // namespace

DegreeText CheckDegreeText(const QString& text)
{
    QLocale c = QLocale::c();
    // Group separators are refused, so "1,234" is not read as a number.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(text.trimmed(), &ok);
    // Not a number, or not strictly between 0 and 100: refused.
    if (!ok || !std::isfinite(v) || !(v > 0) || v >= 100)
        return {QStringLiteral("00.01"), true};
    // Rounding can leave the accepted range, so the total is clamped: 0.001 rounds to 0 and
    // becomes "00.01", 99.999 rounds to 10000 and becomes "99.99".
    const int total = int(std::clamp(roundHalfEven(v * 100), 1.0, double(MaxHundredths)));
    return {hundredthsText(total), false};
}

// Rounding comes before the integer split because 0.29 * 100 falls just below 29 in binary and
// would truncate to 28. "35.70" gives 3570, then 35 and 70.
DegreeParts splitDegrees(const QString& text)
{
    const double v = Val(text);
    const double total = std::isfinite(v) ? std::clamp(roundHalfEven(v * 100), 0.0, double(MaxHundredths)) : 0.0;
    const int t = int(total);
    return {std::uint8_t(t / 100), std::uint8_t(t % 100)};
}

// ---- Clock width and column ------------------------------------------------

int clockLitWidth(const Surface& clock, int fallback)
{
    // Scans from the right edge for a pixel with full red and rounds its column up to whole blocks
    // of 8: a last lit column of 20 gives width 24, and 24 gives 32. Other colours without full
    // red do not count.
    for (int x = clock.width() - 1; x >= 0; --x)
        for (int y = 0; y < clock.height(); ++y)
            if (pixelRed(clock.pixel(x, y)) == 255)
                return 8 * (x / 8 + 1);
    return fallback;
}

ClockColumn splitClockColumn(int sliderValue, int step, int clockWidth)
{
    if (step <= 0)
        step = 8;
    // The position is first cut down to a whole step: 45 with step 8 becomes 40.
    const int e = step * (std::max(sliderValue, 0) / step);
    // A clock wider than the clock area (one with no lit pixel) counts as
    // filling it.
    const int f = ClockAreaWidth - std::clamp(clockWidth, 0, ClockAreaWidth);
    // f is the room left beside the clock in its area. When the position exceeds it, the excess
    // goes to ClockLeftOver: e = 40 and f = 30 store 10 and 30. The two parts add up to e, which
    // open relies on to restore the position.
    if (f < e)
        return {wrap16(e - f), wrap16(f)};
    return {0, wrap16(e)};
}

// ---- The editor ------------------------------------------------------------

ClockEditorModel::ClockEditorModel(ClockEditorContext context) : c_(std::move(context))
{
    // Sub_Clock calls now without a test, so an unset one is replaced here.
    if (!c_.now)
        c_.now = systemNow();
}

QStringList ClockEditorModel::styleNames() const
{
    QStringList names;
    for (int i = 0; i < ClockStyleCount; ++i)
        names << PadZero(i + 1, 2) + QStringLiteral(" - ") + clockStyleKey(i);
    return names;
}

// The order matters: the grid comes before the lists, and the clock is drawn before its position
// is checked. Invalid calendar, province and city values are corrected in the item itself, not
// just in the editor.
void ClockEditorModel::open(LstItem& item, const TabloSettings& settings, const Surface& caption)
{
    boardWidth_ = std::max(0, int(settings.Width));
    boardHeight_ = std::max(0, int(settings.Height));
    mainBoard_ = settings.MainBoard;
    hatehOffset_ = settings.HatehOffset;
    show_ = Surface(boardWidth_, boardHeight_);
    caption_ = caption;
    xRange_ = int(roundHalfEven(boardWidth_ / 2.0));
    yRange_ = int(roundHalfEven(boardHeight_ / 2.0));

    CreateComboList(c_.clock);
    provinces_ = provinceNames(c_.clock);

    // The style picks its calendar; the item's own calendar follows below.
    style_ = item.FontCloak < ClockStyleCount ? int(item.FontCloak) : -1;
    calendar_ = style_ >= 0 ? (style_ & 1) : 0;
    kind_ = item.ClockDateTemp <= ClockAzanKind ? int(item.ClockDateTemp) : ClockTimeKind;
    // Measures the clock and sets positionMax_, which the check of the stored position needs. The
    // prayer table is not yet set for this item's place, but both branches at the end draw again.
    Sub_Clock();
    const int sum = int(item.ClockLeft) + int(item.ClockLeftOver);
    // An out-of-range position falls back to 0 instead of the nearest limit.
    position_ = sum >= 0 && sum <= positionMax_ ? sum : 0;
    captionX_ = std::clamp(int(item.XText), -xRange_, xRange_);
    captionY_ = std::clamp(int(item.YText), -yRange_, yRange_);
    if (item.MiladiShamsi != 1)
        item.MiladiShamsi = 0;
    calendar_ = item.MiladiShamsi;
    prayer_ = item.Azan <= 4 ? int(item.Azan) : 0;
    placeMode_ = item.CitySelect == 1 ? 1 : 0;

    if (item.Ostan < 0 || item.Ostan >= provinces_.size())
        item.Ostan = 0;
    // -1 stands for an empty list here and for city_; close stores it as 0.
    province_ = provinces_.isEmpty() ? -1 : int(item.Ostan);
    fillCities();
    if (item.City < 0 || item.City >= cities_.size())
        item.City = 0;
    city_ = cities_.isEmpty() ? -1 : int(item.City);

    // Either branch refreshes the prayer table and redraws, which also brings in the item's
    // calendar and prayer set above.
    if (placeMode_ == 0) {
        takeCityPlace();
    } else {
        // Typed coordinates come back as they were stored.
        latitude_ = CheckDegreeText(coordinateText(item.ArzDegree, item.ArzHundredth)).text;
        longitude_ = CheckDegreeText(coordinateText(item.ToolDegree, item.ToolHundredth)).text;
        findAzan();
        Sub_Clock();
    }
}

void ClockEditorModel::chooseKind(int kind)
{
    if (kind < ClockTimeKind || kind > ClockAzanKind)
        return;
    kind_ = kind;
    Sub_Clock();
}

void ClockEditorModel::chooseStyle(int style)
{
    if (style < 0 || style >= ClockStyleCount)
        return;
    style_ = style;
    calendar_ = style & 1;  // Persian styles show the solar calendar, Latin ones the Gregorian
    Sub_Clock();
}

void ClockEditorModel::chooseCalendar(int calendar)
{
    calendar_ = calendar == 0 ? 0 : 1;
    Sub_Clock();
}

void ClockEditorModel::choosePrayer(int prayer)
{
    if (prayer < 0 || prayer > 4)
        return;
    prayer_ = prayer;
    Sub_Clock();
}

void ClockEditorModel::choosePlaceMode(int mode)
{
    placeMode_ = mode == 1 ? 1 : 0;
    if (placeMode_ == 0) {
        takeCityPlace();
        return;
    }
    // Switching to typed coordinates does not keep the city's place: both texts start at the
    // smallest value CheckDegreeText yields.
    latitude_ = QStringLiteral("00.01");
    longitude_ = QStringLiteral("00.01");
    findAzan();
    Sub_Clock();
}

void ClockEditorModel::chooseProvince(int province)
{
    if (province < 0 || province >= provinces_.size())
        return;
    province_ = province;
    fillCities();
    // The old city index belongs to the previous province, so the first city is taken. With typed
    // coordinates the lists change but the place stays.
    city_ = cities_.isEmpty() ? -1 : 0;
    if (placeMode_ == 0)
        takeCityPlace();
}

void ClockEditorModel::chooseCity(int city)
{
    if (city < 0 || city >= cities_.size())
        return;
    city_ = city;
    if (placeMode_ == 0)
        takeCityPlace();
}

// Refused text is not ignored: it beeps, and "00.01" becomes the latitude in use.
void ClockEditorModel::setLatitudeText(const QString& text)
{
    const DegreeText t = CheckDegreeText(text);
    if (t.beep)
        beep();
    latitude_ = t.text;
    findAzan();
    Sub_Clock();
}

void ClockEditorModel::setLongitudeText(const QString& text)
{
    const DegreeText t = CheckDegreeText(text);
    if (t.beep)
        beep();
    longitude_ = t.text;
    findAzan();
    Sub_Clock();
}

void ClockEditorModel::setClockPosition(int value)
{
    position_ = std::clamp(value, 0, positionMax_);
    // Moving leaves the clock picture unchanged, so recomposing the board is enough.
    SubShow();
}

void ClockEditorModel::setCaptionX(int value)
{
    captionX_ = std::clamp(value, -xRange_, xRange_);
    SubShow();
}

void ClockEditorModel::setCaptionY(int value)
{
    captionY_ = std::clamp(value, -yRange_, yRange_);
    SubShow();
}

void ClockEditorModel::setCaption(const Surface& caption)
{
    caption_ = caption;
    Sub_Clock();
}

ClockEditorModel::CloseResult ClockEditorModel::close(LstItem& item, TabloSettings& settings)
{
    CloseResult r;
    if (style_ < 0) {
        r.noStyle = true;
        // Must run before the fields are stored, because it also sets the calendar to 0 and
        // redraws the clock, which can change its width and position. noStyle tells the caller
        // that this default was applied.
        chooseStyle(0);
    }
    item.ClockDateTemp = std::uint8_t(kind_);
    item.FontCloak = std::uint8_t(style_);
    item.ClockTime = 10;
    // Uses the measured width of the clock, not the width of the preview box.
    const ClockColumn column = splitClockColumn(position_, c_.clockStep, clock_.width());
    item.ClockLeftOver = column.ClockLeftOver;
    item.ClockLeft = column.ClockLeft;
    item.XText = std::int16_t(captionX_);
    item.YText = std::int16_t(captionY_);
    item.MiladiShamsi = std::int16_t(calendar_);
    item.Azan = std::uint8_t(prayer_);
    item.CitySelect = std::uint8_t(placeMode_);
    item.City = std::int16_t(std::max(city_, 0));
    item.Ostan = std::int16_t(std::max(province_, 0));
    const DegreeParts lon = splitDegrees(longitude_);
    const DegreeParts lat = splitDegrees(latitude_);
    item.ToolDegree = lon.degrees;
    item.ToolHundredth = lon.hundredths;
    item.ArzDegree = lat.degrees;
    item.ArzHundredth = lat.hundredths;
    settings.LastCity = std::uint8_t(item.City);
    settings.LastOstan = std::uint8_t(item.Ostan);
    return r;
}

// Must follow each change of province_, since city_ indexes this list.
void ClockEditorModel::fillCities()
{
    cities_ = province_ >= 0 ? cityNames(c_.clock, province_) : QStringList();
}

void ClockEditorModel::takeCityPlace()
{
    // Both texts first, then one prayer table for the new place.
    if (const CityRecord* cell = gridCity(c_.clock, province_, city_)) {
        longitude_ = CheckDegreeText(QString::number(cell->Longitude, 'f', 6)).text;
        latitude_ = CheckDegreeText(QString::number(cell->Latitude, 'f', 6)).text;
    }
    findAzan();
    Sub_Clock();
}

void ClockEditorModel::findAzan()
{
    // Both texts are already normalised to two decimals, so "35.7" and "35.70" give the same key,
    // and the table is requested again only when the place really changes.
    const QString place = latitude_ + QLatin1Char(' ') + longitude_;
    if (place == azanPlace_)
        return;
    azanPlace_ = place;
    c_.calendar.FindAzan(latitude_, longitude_, FlagTrue);
    ++azanFills_;
}

void ClockEditorModel::Sub_Clock()
{
    // While no style is chosen (an item whose style is out of range) the
    // preview shows the first style, the one closing then stores.
    const int style = style_ >= 0 ? style_ : 0;
    // clockDateOf takes the calendar from an item, so a temporary one carries the editor's choice
    // and the edited item stays untouched.
    LstItem calendarOf;
    calendarOf.MiladiShamsi = std::int16_t(calendar_);
    const ClockDate date = clockDateOf(c_.now(), calendarOf, hatehOffset_, c_.calendar);
    // A fresh box restores the full preview size, which the previous call had narrowed.
    clock_ = PictureBox(ClockPreviewWidth, ClockPreviewHeight);
    AzanHourMinute azan;
    if (kind_ == ClockAzanKind)
        azan = c_.calendar.azan(date.solarMonth, date.solarDay, prayer_);
    drawClockPreview(c_.renderers, clock_, kind_, style, date, azan, prayer_);
    // Narrowing has to follow the drawing, and the room for movement below depends on the result.
    clock_.setWidth(clockLitWidth(clock_.image, ClockPreviewWidth));

    const int room = boardWidth_ - clock_.width();
    // The range never falls below 1: a 128-column board with a 64-column clock gives 64, and a
    // clock as wide as the board gives 1.
    positionMax_ = room > 0 ? room : 1;
    // A wider clock leaves less room, so a position that was valid before may have to move left.
    position_ = std::clamp(position_, 0, positionMax_);
    positionVisible_ = mainBoard_ != 5;
    if (!positionVisible_)
        position_ = positionMax_;  // the clock stands as far right as it fits
    SubShow();
}

void ClockEditorModel::SubShow()
{
    // Starting from a new surface leaves no trace of earlier positions. The caption goes first and
    // the clock over it, with black as the transparent colour, so the caption shows between the
    // digits.
    show_ = Surface(boardWidth_, boardHeight_);
    bitBlt(show_, captionX_, captionY_, caption_.width(), caption_.height(), caption_, 0, 0);
    const int step = c_.clockStep > 0 ? c_.clockStep : 8;
    // Snaps to the same whole steps as splitClockColumn, so the preview shows the column that
    // close stores: 45 with step 8 is drawn at 40.
    const int x = step * (position_ / step);
    transparentBlt(show_, x, 0, clock_.width(), clock_.height(), clock_.image, 0, 0, clock_.width(), clock_.height(),
                   colors::Black);
}

} // namespace px
