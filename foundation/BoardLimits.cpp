/*
 * Turns the row numbers, ticks and label texts of the board settings dialog into limits, display
 * texts and record values. Model and module rows index two constant tables, and an unknown row
 * comes back as a null pointer or an empty optional that the caller has to test. When a record is
 * shown, boardLimits feeds countsFromRecord. When it is saved, applyDialogChoices goes the other
 * way through mountedBoardSize and the polarity parsers. The functions keep no state between
 * calls, so the dialog must hold the current counts and texts itself.
 */
#include "foundation/BoardLimits.h"

#include "foundation/Numeric.h"
#include "foundation/Strings.h"

#include <algorithm>

namespace px {

namespace {

QString text(const char* key, int lang)
{
    return uiText(QString::fromLatin1(key), lang);
}

// The language whose polarity line `text` is (one of `low` and `high`), or
// -1 when it is none of them.
int languageOfLine(const QString& line, const char* low, const char* high)
{
    // Tries every interface language, because a label may have been written before the language
    // was changed. If two languages share a line, the lower index is returned.
    for (int lang = 0; lang < LanguageCount; ++lang)
        if (line == text(low, lang) || line == text(high, lang))
            return lang;
    return -1;
}

} // namespace

const char* const ConstantCurrentNotice = "Used 6 Pin module  (constant current)";

QString constantCurrentNotice(int lang)
{
    return text("Set.ConstantCurrent", lang);
}

const std::array<ControllerModel, ControllerModelCount>& controllerModels()
{
    // The position in this table is the MainBoard value kept in records, so reordering rows would
    // change what saved records mean. The constant-current row has to stay at index
    // ConstantCurrentModel.
    static const std::array<ControllerModel, ControllerModelCount> models{{
        {"VK4 - Brisk V 7.9", "4Line1", 1, 4, 12, 20, false, 0},
        {"VK4 - Brisk V 9.1", "4LIine2", 1, 4, 12, 20, false, 0},
        {"VK8 - Brisk V 7.1", "8Line", 5, 8, 7, 10, false, 8},
        {"VK2 - Brisk V 9.1", "2Line Brisk", 1, 2, 12, 20, false, 0},
        {"VK2 - Tovi V 9.9", "2 Line Tovi", 1, 2, 6, 10, false, 0},
        {"VK6 - Constant current", "VK6 constant current", 1, 6, 12, 12, true, 16},
    }};
    return models;
}

const ControllerModel* controllerModel(int mainBoard)
{
    // The range test must come before the cast, since a negative value would turn into a huge
    // index. The returned pointer refers to the static table and must not be freed.
    if (mainBoard < 0 || mainBoard >= ControllerModelCount)
        return nullptr;
    return &controllerModels()[std::size_t(mainBoard)];
}

const std::array<ModuleType, ModuleTypeCount>& moduleTypes()
{
    static const std::array<ModuleType, ModuleTypeCount> types{{
        {"Mono color P10 (Hub12)", 1, 0, 0, false},
        {"Mono color P10 (Hub12) - BMI", 1, 1, 1, false},
        {"P20 2RGB (Hub 12)", 3, 0, 0, true},
    }};
    return types;
}

const ModuleType* moduleType(int majolType)
{
    if (majolType < 0 || majolType >= ModuleTypeCount)
        return nullptr;
    return &moduleTypes()[std::size_t(majolType)];
}

std::optional<BoardLimits> boardLimits(int mainBoard, bool onePlane)
{
    const ControllerModel* m = controllerModel(mainBoard);
    if (!m)
        return std::nullopt;
    BoardLimits l;
    l.minAcross = 1;
    // For model 0, two planes allow 12 modules (384 LEDs) and one plane allows 20 (640 LEDs). For
    // model 5 both columns hold 12, so the option makes no difference there.
    l.maxAcross = (onePlane || m->fixedOnePlane) ? m->maxAcrossOnePlane : m->maxAcrossTwoPlanes;
    l.minDown = m->minRows;
    l.maxDown = m->maxRows;
    return l;
}

QString maxSizeLabel(int mainBoard, bool onePlane, int lang)
{
    // The label states what the limits enforce, so it never promises a board
    // that the module counts cannot reach.
    const auto l = boardLimits(mainBoard, onePlane);
    if (!l)
        return QString();
    // Model 2 with two planes gives 7 x 32 = 224 and 8 x 16 = 128. Each arg call binds to its own
    // text before the parts are joined, so the numbers cannot swap lines.
    return text("Set.MaxWidth", lang).arg(l->maxAcross * ModuleWidthLeds) + QChar(10) + QChar(13) +
           text("Set.MaxHeight", lang).arg(l->maxDown * ModuleHeightLeds);
}

bool modelSelectsOnePlane(int mainBoard)
{
    const ControllerModel* m = controllerModel(mainBoard);
    // An unknown model yields false, which means two planes.
    return m && m->fixedOnePlane;
}

BoardSize mountedBoardSize(ModuleCounts counts, int nasb)
{
    const int w = counts.across * ModuleWidthLeds;
    const int h = counts.down * ModuleHeightLeds;
    // Counts of 12 x 4 give 384 x 64, or 64 x 384 when turned. A mounting value other than 1 or 2
    // counts as unturned.
    if (nasb == 1 || nasb == 2)
        return {h, w};
    return {w, h};
}

ModuleCounts countsFromRecord(const TabloSettings& s, const BoardLimits& limits, ModuleCounts current)
{
    // Swaps the sides back, undoing mountedBoardSize, so that the division uses the module's own
    // width and height.
    const bool turned = s.Nasb == 1 || s.Nasb == 2;
    const double acrossExact = double(turned ? s.Height : s.Width) / ModuleWidthLeds;
    const double downRounded = roundHalfEven(double(turned ? s.Width : s.Height) / ModuleHeightLeds);
    ModuleCounts c = current;
    // The across count is tested before rounding and the down count after it. With limits of 12
    // and 4, a width of 400 (12.5 modules) is refused, while a height of 72 (4.5 modules) rounds
    // to 4 and is taken.
    if (acrossExact >= limits.minAcross && acrossExact <= limits.maxAcross)
        c.across = int(roundHalfEven(acrossExact));
    if (downRounded >= limits.minDown && downRounded <= limits.maxDown)
        c.down = int(downRounded);
    return c;
}

ControlStates controlStates(int mainBoard, int majolType, bool powerProtectionTicked)
{
    ControlStates c;
    c.wiringPanelVisible = majolType == Module2RGB;
    c.powerPanelVisible = powerProtectionTicked;
    // This block has to follow the common part, because it overrides it: with module type 2 and
    // the power tick set, both panels are hidden again for this model.
    if (mainBoard == ConstantCurrentModel) {
        c.codingOptionsEnabled = false;
        c.brightnessEnabled = false;
        c.powerProtectionEnabled = false;
        c.powerPanelVisible = false;
        c.polarityLabelsVisible = false;
        c.moduleTypeListVisible = false;
        c.wiringPanelVisible = false;
        c.constantCurrentNotice = true;
    }
    return c;
}

ModuleCounts clampCounts(ModuleCounts counts, const BoardLimits& limits)
{
    // std::clamp needs each minimum to be no greater than its maximum. The model table satisfies
    // this, and limits built by hand must too. Going from one plane to two on model 0 cuts 20
    // across to 12.
    return {std::clamp(counts.across, limits.minAcross, limits.maxAcross),
            std::clamp(counts.down, limits.minDown, limits.maxDown)};
}

QString boardSizeLabel(ModuleCounts counts, int lang)
{
    return text("Set.BoardSize", lang)
        .arg(counts.across * ModuleWidthLeds)
        .arg(counts.down * ModuleHeightLeds);
}

QString dataPolarityText(std::uint8_t dataPolarity, int lang)
{
    return text(dataPolarity ? "Set.DataHigh" : "Set.DataLow", lang);
}
QString oePolarityText(std::uint8_t oePolarity, int lang)
{
    // The sense is the reverse of the data polarity: here a non-zero value stands for the low
    // text.
    return text(oePolarity ? "Set.OeLow" : "Set.OeHigh", lang);
}
std::uint8_t dataPolarityFromText(const QString& line)
{
    const int lang = languageOfLine(line, "Set.DataLow", "Set.DataHigh");
    // languageOfLine tells only the language, not which of the two texts matched, so the line is
    // compared once more. A text that no language knows gives 1.
    return lang >= 0 && line == text("Set.DataLow", lang) ? 0 : 1;
}
std::uint8_t oePolarityFromText(const QString& line)
{
    const int lang = languageOfLine(line, "Set.OeLow", "Set.OeHigh");
    return lang >= 0 && line == text("Set.OeHigh", lang) ? 0 : 1;
}
QString toggledDataPolarityText(const QString& line, int lang)
{
    return dataPolarityText(dataPolarityFromText(line) ? 0 : 1, lang);
}
QString toggledOePolarityText(const QString& line, int lang)
{
    // Tests for the low text directly instead of using oePolarityFromText, which reads an unknown
    // line as low. Here an unknown line counts as not low, so the click produces the low text.
    const int l = languageOfLine(line, "Set.OeLow", "Set.OeHigh");
    const bool low = l >= 0 && line == text("Set.OeLow", l);
    return oePolarityText(low ? 0 : 1, lang);
}

QStringList frameRepeatDesignTexts()
{
    // The index of a text is the FrameCountThis1Page value, which is why repairOnDialogOpen
    // accepts 0 to 5.
    return {"Auto", "1 - Fast", "2 - Normal", "3 - Slow", "4 - Very Slow", "5 - Very Very Slow"};
}

QStringList frameRepeatTexts(int automatic, const QStringList& current)
{
    static const char* const rows[4][5] = {
        {"1 - Normal Fast", "2 - Normal ", "3 - Normal Slow", "4 - Slow", "5 - Very Slow "},
        {"1 - Fast", "2 - Normal Fast", "3 - Normal ", "4 - Slow", "5 - Very Slow "},
        {"1 - Very Fast", "2 - Fast", "3 - Normal Fast", "4 - Slow", "5 - Very Slow "},
        {"1 - Very Fast", "2 - Fast", "3 - Normal Fast", "4 - Normal ", "5 - Slow "},
    };
    QStringList out = current;
    // Fills a short list with the design text of the same index, so the assignments to rows 0 to 5
    // below stay within the list.
    while (out.size() < 6)
        out.append(frameRepeatDesignTexts().at(out.size()));
    // The number in its sign-reserving form: a blank before 0 and above.
    const QString number = automatic >= 0 ? QStringLiteral(" %1").arg(automatic) : QString::number(automatic);
    // A value of 3 gives "Auto ( 3 )" and -1 gives "Auto (-1 )".
    out[0] = QStringLiteral("Auto (") + number + QStringLiteral(" )");
    // The test also keeps the table index within its four rows. For other values, rows 1 to 5 keep
    // what `current` held, which may be texts from an earlier call.
    if (automatic >= 1 && automatic <= 4)
        for (int r = 0; r < 5; ++r)
            out[r + 1] = QString::fromLatin1(rows[automatic - 1][r]);
    return out;
}

int shownAutomaticRepeat(int frameRepeat, int mainBoardRow)
{
    if (mainBoardRow == 4)
        return int(roundHalfEven(frameRepeat / 2.0));
    return frameRepeat;
}

QString brightnessText(int percent) { return QString::number(percent) + QStringLiteral(" %"); }

QString temperatureText(int calibration, int lang)
{
    if (calibration == 0)
        return text("Set.TempNoChange", lang);
    if (calibration > 0)
        return text("Set.TempPlus", lang).arg(calibration);
    // The number is passed without its sign, so -3 is handed over as 3 and the text itself has to
    // show the minus.
    return text("Set.TempMinus", lang).arg(-calibration);
}

std::optional<int> supplyRating(int powerAmperRow)
{
    // The order is that of the stored PowerAmper row, not ascending. The factors in
    // CreatAmperAmperAll follow the same order, so both tables must change together.
    static const int ratings[] = {40, 10, 20, 30, 60};
    if (powerAmperRow < 0 || powerAmperRow > 4)
        return std::nullopt;
    return ratings[powerAmperRow];
}

QString supplyTotalText(int ratingAmperes, int countPower, int lang)
{
    // Widened before multiplying, so a large product does not overflow int.
    return text("Set.SupplyTotal", lang).arg(qint64(ratingAmperes) * countPower);
}

void applyDialogChoices(TabloSettings& s, const DialogChoices& c)
{
    if (c.nasb)
        s.Nasb = std::int16_t(*c.nasb);
    s.MainBoard = std::int16_t(c.mainBoard);
    // Must run after the mounting is stored, because it reads s.Nasb. With no mounting chosen, the
    // record's earlier one decides whether the sides are swapped. The counts are not clamped here,
    // so clampCounts has to be applied beforehand.
    const BoardSize size = mountedBoardSize(c.counts, s.Nasb);
    s.Width = std::int16_t(size.width);
    s.Height = std::int16_t(size.height);
    s.ShedatNoor = std::int16_t(c.brightness);
    s.MajolType = std::uint8_t(c.majolType);
    s.FrameCountThis1Page = std::int16_t(c.frameCountRow);
    s.DataPolarity = dataPolarityFromText(c.dataPolarityLabel);
    s.OEPolarity = oePolarityFromText(c.oePolarityLabel);
    s.TempCalibr = std::int16_t(c.tempCalibr);
    if (c.mode2RGB)
        s.Mode2RGB = std::uint8_t(*c.mode2RGB);
    s.MohafezatAzPower = c.powerProtection ? 1 : 0;
    s.CountPower = std::int16_t(c.countPower);
    s.PowerAmper = std::int16_t(c.powerAmperRow);
    s.Clasic = c.twoPlanesSelected ? 0 : 1;
    s.ColorCount = s.MajolType != 0 ? 3 : 1;
    // Has to stay last, since it replaces the coding, colour count and module type that were
    // stored from the controls above.
    if (c.mainBoard == ConstantCurrentModel) {
        s.ColorCount = 1;
        s.Clasic = 1;
        s.MajolType = 0;
    }
}

void repairOnDialogOpen(TabloSettings& s)
{
    // Afterwards controllerModel finds a row for this record. The module type and supply row are
    // not checked here.
    if (s.MainBoard >= ControllerModelCount || s.MainBoard < 0)
        s.MainBoard = 0;
    if (s.FrameCountThis1Page >= 6 || s.FrameCountThis1Page < 0)
        s.FrameCountThis1Page = 0;
    if (s.ShedatNoor < 1 || s.ShedatNoor > 100)
        s.ShedatNoor = 100;
}

std::int16_t stepWeekdayOffset(std::int16_t offset, int direction)
{
    // Steps by one and then wraps: 6 forward becomes 7 and then 0, 0 back becomes -1 and then 6. A
    // direction of 0 counts as forward.
    int v = offset + (direction >= 0 ? 1 : -1);
    if (v < 0)
        v = 6;
    if (v > 6)
        v = 0;
    return std::int16_t(v);
}

} // namespace px
