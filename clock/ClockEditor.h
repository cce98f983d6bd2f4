#pragma once
// The clock item editor without its window: the province and city grid, the
// coordinate texts, the preview of the clock over the caption on a board-size
// picture, and what closing writes into the item and the settings. The
// window (clock/ui) shows this state and forwards the operator's choices.
#include "clock/ClockPreview.h"
#include "clock/ClockState.h"
#include "foundation/Settings.h"
#include "model/LstItem.h"
#include "clock/ClockFrames.h"
#include "model/FrameInterfaces.h"
#include "platform/PictureBox.h"
#include "platform/Time.h"

#include <QString>
#include <QStringList>

namespace px {

// ---- The city grid ---------------------------------------------------------

// Sorts the city list into the grid: one province slot per province name (in
// the order they first appear), its cities below it in file order. Cities
// past 51 provinces or 51 cities in a province are left out. Int_OstanCount
// is the last province slot in use (0 for an empty list).
void CreateComboList(ClockState& state);
// The province names of the grid, and the city names of province p.
QStringList provinceNames(const ClockState& state);
QStringList cityNames(const ClockState& state, int province);
// The grid cell, or null for an empty or out-of-range cell.
const CityRecord* gridCity(const ClockState& state, int province, int city);

// ---- Coordinate texts ------------------------------------------------------

struct DegreeText {
    QString text;       // "35.70": two digits, a point, two digits
    bool beep = false;  // the text was refused and replaced
};
// Validates and reformats a latitude or longitude text. A text that is not a
// number, or a value not strictly between 0 and 100, becomes "00.01" with a
// beep. The value is rounded to hundredths first, so 35.999 becomes 36.00.
DegreeText CheckDegreeText(const QString& text);

struct DegreeParts {
    std::uint8_t degrees = 0;
    std::uint8_t hundredths = 0;
};
// Whole degrees and hundredths of a coordinate text, rounded to hundredths
// (halves to even) before the split; the value is kept within 0 .. 99.99.
DegreeParts splitDegrees(const QString& text);

// ---- Clock width and column ------------------------------------------------

// The clock picture's width cut after its last lit column (a pixel whose red
// byte is 255): the next multiple of 8 above that column; `fallback` when no
// pixel is lit.
int clockLitWidth(const Surface& clock, int fallback);

struct ClockColumn {
    std::int16_t ClockLeftOver = 0;
    std::int16_t ClockLeft = 0;
};
// Where a clock of `clockWidth` columns stands when the position slider is at
// `sliderValue` on a grid of `step`: the column e = the value snapped down to
// the grid; the 112-column clock area starts ClockLeftOver columns in and the
// clock ClockLeft columns into the area, so that ClockLeftOver + ClockLeft = e.
ClockColumn splitClockColumn(int sliderValue, int step, int clockWidth);

// ---- The editor ------------------------------------------------------------

struct ClockEditorContext {
    ClockState& clock;            // city list, grid, prayer table
    ClockCalendar& calendar;      // today's solar date, FindAzan
    ClockRenderers& renderers;    // the clock renderers the preview draws with
    int clockStep = 8;            // the grid of the clock's column (8 or 16)
    NowSource now;
};

constexpr int ClockPreviewWidth = 128;
constexpr int ClockPreviewHeight = 64;

class ClockEditorModel {
public:
    explicit ClockEditorModel(ClockEditorContext context);

    // Opening: reads the item (setting an out-of-range calendar, province or
    // city to 0 in the record), the board and the caption picture.
    void open(LstItem& item, const TabloSettings& settings, const Surface& caption);

    // The operator's choices. Each redraws the preview.
    void chooseKind(int kind);
    void chooseStyle(int style);        // also picks the style's calendar
    void chooseCalendar(int calendar);  // 0 solar, 1 Gregorian
    void choosePrayer(int prayer);
    void choosePlaceMode(int mode);     // 0 a city of the lists, 1 typed coordinates
    void chooseProvince(int province);
    void chooseCity(int city);
    // A finished coordinate text: reformatted (a beep for a refused one),
    // then the prayer table of the place and the preview.
    void setLatitudeText(const QString& text);
    void setLongitudeText(const QString& text);
    void setClockPosition(int value);
    void setCaptionX(int value);
    void setCaptionY(int value);
    void setCaption(const Surface& caption);

    struct CloseResult {
        bool noStyle = false;  // no style was chosen: style 0 was stored
    };
    // Closing: writes the choices into the item and the settings.
    CloseResult close(LstItem& item, TabloSettings& settings);

    // What the window shows.
    int kind() const { return kind_; }
    int style() const { return style_; }
    int calendar() const { return calendar_; }
    int prayer() const { return prayer_; }
    int placeMode() const { return placeMode_; }
    int province() const { return province_; }
    int city() const { return city_; }
    const QString& latitudeText() const { return latitude_; }
    const QString& longitudeText() const { return longitude_; }
    QStringList styleNames() const;
    const QStringList& provinces() const { return provinces_; }
    const QStringList& cities() const { return cities_; }
    bool prayerPanelVisible() const { return kind_ == ClockAzanKind; }
    bool positionVisible() const { return positionVisible_; }
    int positionMin() const { return 0; }
    int positionMax() const { return positionMax_; }
    int position() const { return position_; }
    int captionXMin() const { return -xRange_; }
    int captionXMax() const { return xRange_; }
    int captionYMin() const { return -yRange_; }
    int captionYMax() const { return yRange_; }
    int captionX() const { return captionX_; }
    int captionY() const { return captionY_; }
    int clockWidth() const { return clock_.width(); }
    const Surface& clockPicture() const { return clock_.image; }
    const Surface& caption() const { return caption_; }
    const Surface& board() const { return show_; }  // the board-size preview
    int azanFills() const { return azanFills_; }   // prayer tables asked for so far

private:
    void fillCities();
    void takeCityPlace();
    void findAzan();
    void Sub_Clock();
    void SubShow();

    ClockEditorContext c_;
    int boardWidth_ = 0;
    int boardHeight_ = 0;
    int mainBoard_ = 0;
    int hatehOffset_ = 0;
    int kind_ = 0;
    int style_ = -1;
    int calendar_ = 0;
    int prayer_ = 0;
    int placeMode_ = 0;
    int province_ = -1;
    int city_ = -1;
    QString latitude_ = QStringLiteral("00.00");
    QString longitude_ = QStringLiteral("00.00");
    QStringList provinces_;
    QStringList cities_;
    bool positionVisible_ = true;
    int positionMax_ = 1;
    int position_ = 0;
    int xRange_ = 0;
    int yRange_ = 0;
    int captionX_ = 0;
    int captionY_ = 0;
    int azanFills_ = 0;
    QString azanPlace_;  // the place whose prayer table was asked for last
    PictureBox clock_{ClockPreviewWidth, ClockPreviewHeight};
    Surface caption_;
    Surface show_;
};

} // namespace px
