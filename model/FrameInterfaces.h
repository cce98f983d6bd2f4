#pragma once
// The seams of the frame loop. A pass calls the item renderers, the layers,
// the clock renderers and the card output through these interfaces, and
// reaches the main window (item list, selection, preview, panel, messages)
// through FrameHost. The window and the headless card maker each provide a
// host; tests provide recording fakes.
#include "foundation/ModuleState.h"
#include "model/FramePlan.h"
#include "platform/PictureBox.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>

namespace px {

// The main window as the loop sees it: the selection through the list, the
// preview, the creation panel and the messages. The loop reads the item list,
// the settings record and the main window's flags and pictures directly.
class FrameHost {
public:
    virtual ~FrameHost() = default;

    // Selection through the list; each sets ItemProgress to 0, raises the
    // blink rebuild flags and loads the item's source frames and layer
    // pictures (PicOrginalFrameCenter element 0 and the rest).
    virtual void GotoHomeSelect() = 0;
    virtual void SelectNext() = 0;

    virtual void SHOW_ZOOM() = 0;                          // the magnified preview of Pic_Show
    virtual void showCreationPanel(bool visible) = 0;     // Pic_Frm_CrateCode
    virtual void showCodedFrame() {}                      // Pic_Show_Crate holds the frame just coded
    virtual void showSaveProgress(std::int64_t /*done*/, std::int64_t /*total*/) {}  // writing the card
    virtual void ShowMessagePicture(int buttons, int number) = 0;
    virtual void showRefusal(const QString& text) = 0;    // a run that cannot start or cannot finish
};

// Item renderers and effects. Each draws into the pictures it is handed and
// reads the phase counters it was built with.
class ItemRenderers {
public:
    virtual ~ItemRenderers() = default;
    virtual void CreateCheshmak(std::uint8_t mode, std::uint8_t kind, std::uint8_t set) = 0;
    virtual void ShowEffectHorizantal(PictureBox& target, PictureBox& work, PictureBox& work3D,
                                      PictureBox& work3DBoard) = 0;
    virtual void ShowEffectVertical(PictureBox& target, PictureBox& work, PictureBox& work3D,
                                    PictureBox& work3DBoard) = 0;
    virtual void ShowEffectCenter(PictureBox& target, PictureBox& work, PictureBox& work2, PictureBox& work3D,
                                  PictureBox& work3DBoard) = 0;
    virtual void ShowEffectMultiLine(PictureBox& target, PictureBox& work, PictureBox& work2, PictureBox& work3,
                                     PictureBox& work4, PictureBox& work3D, PictureBox& work3DBoard) = 0;
    virtual void ShowEffectInputFile(PictureBox& target) = 0;
    virtual void CreateOutline(PictureBox& picture, PictureBox& work) = 0;
};

// Backgrounds, foregrounds, side animation and border frames.
class FrameLayers {
public:
    virtual ~FrameLayers() = default;
    virtual void ShowBackground(const PictureBox& strip, PictureBox& window, PictureBox& target) = 0;
    virtual void ShowForGround(PictureBox& target, const PictureBox& foreground) = 0;
    virtual void ShowAnimation(const PictureBox& strip, const PictureBox& layered, PictureBox& finished) = 0;
    virtual void Create_Gab_FixImage() = 0;
    virtual void ShowGabFixImage(const PictureBox& fixed, PictureBox& finished) = 0;
    virtual void Create_Gab_Dor() = 0;
    virtual void ShowGabDor(const PictureBox& up, const PictureBox& down, const PictureBox& left,
                            const PictureBox& right, const PictureBox& left2, const PictureBox& right2,
                            PictureBox& finished) = 0;
};

// Clock renderers: draw from the digit pictures of `style` into the target.
class ClockRenderers {
public:
    virtual ~ClockRenderers() = default;
    virtual void DrawClockHour(PictureBox& target, int style, int hour) = 0;
    virtual void DrawClockMinute(PictureBox& target, int style, int minute) = 0;
    virtual void DrawDateYearMonth(PictureBox& target, int style, int month, int year) = 0;
    virtual void DrawDateDay(PictureBox& target, int style, int day) = 0;
    virtual void DrawWeekDay(PictureBox& target, int style, int weekday) = 0;
    virtual void DrawTempTens(PictureBox& target, int style, int value) = 0;
    virtual void DrawTempOnes(PictureBox& target, int style, int value) = 0;
    virtual void DrawMonthName(PictureBox& target, int style, int month) = 0;
    virtual void DrawDayName(PictureBox& target, int style, int day) = 0;
    virtual void DrawWeekDayName(PictureBox& target, int style, int weekday) = 0;
    virtual void DrawAnalogMinute(PictureBox& target, int style, int minute) = 0;
    virtual void DrawAnalogHour(PictureBox& target, int style, int hour, int minute) = 0;
    virtual void DrawAzanHour(PictureBox& target, int style, int hour, int prayer) = 0;
    virtual void DrawAzanMinute(PictureBox& target, int style, int minute) = 0;
};

struct SolarDate {
    int year = 0;
    int month = 1;
    int day = 1;
};

struct AzanHourMinute {
    int hour = 0;
    int minute = 0;
};

// The calendar and the prayer table.
class ClockCalendar {
public:
    virtual ~ClockCalendar() = default;
    virtual SolarDate MiladiToShamsi(const QDate& today) = 0;
    // Fills the prayer table for the place (texts such as "35.07").
    virtual void FindAzan(const QString& latitude, const QString& longitude, Flag16 flag) = 0;
    // Prayer `prayer` (0..4) of solar month 1..12, day 1..31 of the table.
    virtual AzanHourMinute azan(int month, int day, int prayer) const = 0;
};

enum class SplitEncoder { RunNibble, RunPair };

// The encoders, the frame list and the card file.
class CardOutput {
public:
    virtual ~CardOutput() = default;
    // A run starts: the frame list is emptied and the power ratio starts afresh.
    virtual void beginRun() = 0;
    virtual std::int16_t frameRepeat() const = 0;  // Int_FrameRepeat
    // One frame string each, filed in the frame list.
    virtual void encode(FrameEncoder encoder, PictureBox& code, const PictureBox& source, std::uint8_t mask,
                        std::int16_t powerFlag) = 0;
    virtual void encodeSplit(SplitEncoder encoder, PictureBox& code, const PictureBox& source, std::uint8_t mask,
                             std::int16_t splitPosition) = 0;
    virtual void encodeSplitColumns(PictureBox& code, const PictureBox& source, std::int16_t clockPosition) = 0;
    // Clock tables: bytes put in front of the next clock picture, and one
    // clock-area picture (coded, appended and filed).
    virtual void appendFrameCode(const QByteArray& bytes) = 0;
    virtual void encodeClock(const PictureBox& clockPicture) = 0;
    virtual int frameCount() const = 0;
    // Non-empty once the frame list has refused a frame (it is full).
    virtual QString listError() const = 0;
    // Writes the card: body, trailer and header. Returns an error text, empty on success.
    virtual QString writeCard(Flag16 checkSetTime) = 0;
    // The run is over (written, refused or stopped with Esc): what it kept
    // aside for the card is let go; an unwritten card leaves the earlier one.
    virtual void endRun() {}
};

} // namespace px
