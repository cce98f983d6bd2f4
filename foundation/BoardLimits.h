#pragma once
// Controller models, module types and the board limits they set, and what
// the controls of the board settings dialog do to the settings record. All
// pure: the dialog shows what these return and stores what they compute.
#include "foundation/Settings.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace px {

// One module is 32 LEDs across and 16 down: the steps of the board size.
constexpr int ModuleWidthLeds = 32;
constexpr int ModuleHeightLeds = 16;

constexpr int ControllerModelCount = 6;
constexpr int ConstantCurrentModel = 5;  // fixes coding, colour count and module type
constexpr int ModuleTypeCount = 3;
constexpr int Module2RGB = 2;            // the module type with four wiring variants
constexpr int Mode2RGBCount = 4;
constexpr int MountingCount = 3;         // TabloSettings.Nasb 0..2

struct ControllerModel {
    const char* rowText;      // row of the model list
    const char* pictureKey;   // board picture
    int minRows;              // modules down
    int maxRows;
    int maxAcrossTwoPlanes;   // modules across with two bit planes (Clasic 0)
    int maxAcrossOnePlane;    // modules across with one plane (Clasic 1)
    bool fixedOnePlane;       // coding fixed to one plane, options disabled
    int moduleGroupBase;      // first of the model's eight module pictures, 0-based
};
const std::array<ControllerModel, ControllerModelCount>& controllerModels();
// The model of a TabloSettings.MainBoard value; nothing outside 0..5.
const ControllerModel* controllerModel(int mainBoard);

struct ModuleType {
    const char* rowText;
    std::uint8_t colorCount;     // TabloSettings.ColorCount stored for the type
    std::uint8_t dataPolarity;   // defaults of the polarity labels
    std::uint8_t oePolarity;
    bool hasWiringPanel;         // the four 2RGB wiring variants
};
const std::array<ModuleType, ModuleTypeCount>& moduleTypes();
const ModuleType* moduleType(int majolType);

// Limits of the module counts for a model and coding mode. `onePlane` is the
// one-plane coding option (TabloSettings.Clasic 1); model 5 always uses it.
struct BoardLimits {
    int minAcross = 1;
    int maxAcross = 1;
    int minDown = 1;
    int maxDown = 1;
    bool contains(int across, int down) const
    {
        return across >= minAcross && across <= maxAcross && down >= minDown && down <= maxDown;
    }
};
std::optional<BoardLimits> boardLimits(int mainBoard, bool onePlane);

// The size label of the coding options: the largest board that the limits
// allow, in LEDs ("Max Width : 384 ", characters 10 and 13, " Max Height : 64").
QString maxSizeLabel(int mainBoard, bool onePlane, int lang = LangEnglish);

// The coding option a model selects when it is chosen: one plane for model 5,
// two planes for every other model.
bool modelSelectsOnePlane(int mainBoard);

// Module counts of a board: across (32 LEDs) and down (16 LEDs) before turning.
struct ModuleCounts {
    int across = 0;
    int down = 0;
};

// Board size in LEDs for the counts and mounting: across x 32 by down x 16 as
// drawn, turned a quarter (down x 16 by across x 32) for mountings 1 and 2.
struct BoardSize {
    int width = 0;
    int height = 0;
};
BoardSize mountedBoardSize(ModuleCounts counts, int nasb);

// The counts that the dialog shows when it opens on a record: the unturned
// size divided into modules (halves rounded to even), each taken only when it
// lies within the limits; otherwise that count keeps `current`.
ModuleCounts countsFromRecord(const TabloSettings& s, const BoardLimits& limits, ModuleCounts current);

// Which controls the dialog shows and enables for a model, module type and
// power-protection tick. A model outside 0..5 gets the common part only.
struct ControlStates {
    bool wiringPanelVisible = false;     // the four 2RGB wiring variants
    bool codingOptionsEnabled = true;    // both coding options and their picture labels
    bool brightnessEnabled = true;
    bool powerProtectionEnabled = true;
    bool powerPanelVisible = false;      // supply rating and count
    bool polarityLabelsVisible = true;   // the two polarity labels and "Default Data and OE"
    bool moduleTypeListVisible = true;
    bool constantCurrentNotice = false;  // the notice blinks, one second shown, one hidden
};
ControlStates controlStates(int mainBoard, int majolType, bool powerProtectionTicked);

// Counts brought into the limits (used when a model or coding change narrows them).
ModuleCounts clampCounts(ModuleCounts counts, const BoardLimits& limits);

// "Width x Height : 384 x 64": always the unturned numbers.
QString boardSizeLabel(ModuleCounts counts, int lang = LangEnglish);

// Texts with a language take it from the string table (English by default).
// Polarity label texts, and the member value a text stands for (a line of
// any interface language is understood).
QString dataPolarityText(std::uint8_t dataPolarity, int lang = LangEnglish);
QString oePolarityText(std::uint8_t oePolarity, int lang = LangEnglish);
std::uint8_t dataPolarityFromText(const QString& text);
std::uint8_t oePolarityFromText(const QString& text);
// A click on a polarity label: the other of its two texts.
QString toggledDataPolarityText(const QString& text, int lang = LangEnglish);
QString toggledOePolarityText(const QString& text, int lang = LangEnglish);

// Frame-repetition list: design texts, and the texts after the preview has
// computed the automatic value n (rows 1 to 5 change only for n 1..4).
QStringList frameRepeatDesignTexts();
QStringList frameRepeatTexts(int automatic, const QStringList& current);
// The automatic value shown for the model chosen in the list: halved (halves
// to even) for model 4.
int shownAutomaticRepeat(int frameRepeat, int mainBoardRow);

// Texts of the other labels.
QString brightnessText(int percent);              // "100 %"
QString temperatureText(int calibration, int lang = LangEnglish);         // "Temp No change.", "Temp + 3", "Temp - 3"
// Supply rating of a rating row in amperes; nothing for an invalid row.
std::optional<int> supplyRating(int powerAmperRow);
QString supplyTotalText(int ratingAmperes, int countPower, int lang = LangEnglish);  // "Display Full Ampere is 80 A - 5V"
extern const char* const ConstantCurrentNotice;  // the blinking notice of model 5
QString constantCurrentNotice(int lang);

// Every value the dialog's controls hold when the operator saves.
struct DialogChoices {
    int mainBoard = 0;
    int majolType = 0;
    ModuleCounts counts{2, 2};
    std::optional<int> nasb = 0;        // nothing when no mounting button is selected
    int frameCountRow = 0;
    QString dataPolarityLabel;
    QString oePolarityLabel;
    int tempCalibr = 0;
    std::optional<int> mode2RGB = 0;    // nothing when no wiring button is selected
    bool powerProtection = false;
    int countPower = 1;
    int powerAmperRow = 0;
    bool twoPlanesSelected = true;      // the two-plane option (Clasic 0)
    int brightness = 100;
};

// Writes the dialog's choices into the record as saving does: size from the
// counts and mounting, polarities from the label texts, colour count from
// the module type, model 5's fixed values. Members the dialog does not own
// (reserved bytes, last city and province, weekday offset, language) are
// left as they are.
void applyDialogChoices(TabloSettings& s, const DialogChoices& c);

// Repairs the dialog makes to the record when it opens (not undone by
// cancelling): a model of 6 or more becomes 0, a frame-repetition row outside
// 0..5 becomes 0, a brightness outside 1..100 becomes 100.
void repairOnDialogOpen(TabloSettings& s);

// Weekday offset arrows: +1 / -1, wrapping within 0..6.
std::int16_t stepWeekdayOffset(std::int16_t offset, int direction);

} // namespace px
