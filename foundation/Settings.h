#pragma once
// The board and application settings record, its 47-byte file form, the
// settings file "SET.SET" and the language file "SETLanguage.SET".
//
// The record is stored whole as "SET.SET" and, in the same byte form, inside
// every project file. Members are packed in declared order without gaps,
// integers little-endian: CountPower follows the byte MohafezatAzPower at the
// odd offset 15, with no alignment byte in front of it.
#include "foundation/ModuleState.h"
#include "platform/Paths.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace px {

struct TabloSettings {
    std::int16_t Width = 0;                // board width in LEDs; 0 = no settings yet
    std::int16_t Height = 0;               // board height in LEDs; 0 = no settings yet
    std::uint8_t ColorCount = 0;           // colour planes: 1, 3 (readers also handle 2)
    std::uint8_t MajolType = 0;            // module type 0..2; 0 for model 5
    std::int16_t FrameCountThis1Page = 0;  // repetitions of each frame: 0 automatic, 1..5
    std::uint8_t DataPolarity = 0;         // 1 data high enable, 0 data low enable
    std::uint8_t OEPolarity = 0;           // 1 OE low enable, 0 OE high enable
    std::uint8_t Reserved1 = 0;            // written back as read
    std::uint8_t Mode2RGB = 0;             // wiring variant 0..3 of the 2RGB module
    std::int16_t Nasb = 0;                 // mounting 0 as drawn, 1 and 2 turned a quarter
    std::uint8_t MohafezatAzPower = 0;     // power protection 1 on, 0 off
    std::int16_t CountPower = 0;           // number of 5 V supplies
    std::int16_t PowerAmper = 0;           // supply rating row: 0 40 A, 1 10 A, 2 20 A, 3 30 A, 4 60 A
    std::array<std::uint8_t, 2> Reserved2{};   // written back as read
    std::int16_t Clasic = 0;               // 1 one bit plane a frame, 0 two alternating planes
    std::int16_t TempCalibr = 0;           // temperature calibration -10..10
    std::int16_t MainBoard = 0;            // controller model 0..5 (5 constant current)
    std::int16_t ShedatNoor = 0;           // brightness in percent 1..100
    std::uint8_t LastCity = 0;             // city row of the last clock item edited
    std::uint8_t LastOstan = 0;            // province row of the last clock item edited
    std::int16_t HatehOffset = 0;          // weekday offset 0..6
    std::int16_t Zaban = 0;                // interface language 0..4
    std::array<std::uint8_t, 12> Reserved3{};  // written back as read

    bool operator==(const TabloSettings&) const = default;

    // Size of the file form.
    static constexpr int FileSize = 47;

    // The 47 bytes of the file form.
    QByteArray toFileBytes() const;
    // The record from the first 47 bytes of `bytes`; nothing when there are fewer.
    static std::optional<TabloSettings> fromFileBytes(QByteArrayView bytes);
};

// File offsets of the members in the 47-byte form.
namespace TabloOffset {
constexpr int Width = 0, Height = 2, ColorCount = 4, MajolType = 5, FrameCountThis1Page = 6,
              DataPolarity = 8, OEPolarity = 9, Reserved1 = 10, Mode2RGB = 11, Nasb = 12,
              MohafezatAzPower = 14, CountPower = 15, PowerAmper = 17, Reserved2 = 19, Clasic = 21,
              TempCalibr = 23, MainBoard = 25, ShedatNoor = 27, LastCity = 29, LastOstan = 30,
              HatehOffset = 31, Zaban = 33, Reserved3 = 35;
}

// Interface languages (TabloSettings.Zaban).
enum Language : std::int16_t { LangFarsi = 0, LangEnglish = 1, LangTurkish = 2, LangAzerbaijani = 3, LangArabic = 4 };
constexpr int LanguageCount = 5;

// File names in the per-user configuration folder.
inline constexpr const char* SettingsFileName = "SET.SET";
inline constexpr const char* LanguageFileName = "SETLanguage.SET";

// Why a record read from a file is not a board the settings dialog can
// describe (empty text when it is usable): no size, a size that is not whole
// modules or lies beyond the model's limits, an unknown model, module type,
// wiring variant, mounting, coding mode, colour count or language, a
// frame-repetition row, temperature calibration or weekday offset outside
// the dialog's ranges, or fewer than one power supply.
QString settingsProblem(const TabloSettings& s);

// The repairs made wherever a record is read, so that every reader may rely
// on them: a brightness outside 1..100 becomes 100, a supply count above 255
// becomes 255.
void clampReadSettings(TabloSettings& s);

// A record read from bytes (the settings file or a project), checked and
// with the read repairs applied; nothing, with the reason, when it is not usable.
struct SettingsRead {
    std::optional<TabloSettings> settings;
    QString error;
};
SettingsRead readSettingsRecord(QByteArrayView bytes);
SettingsRead readSettingsFile(const QString& path);

// Opens the board settings dialog modally and returns when it has closed. The
// window side provides it; tests pass a stand-in.
using SettingsDialogOpener = std::function<void()>;

// Reads "SET.SET" into the record. When the file is missing, short, unreadable
// or not usable, the record keeps what it held, Bol_FirstStart is -1 while the
// dialog runs, and the dialog fills the record. Ends with Bol_FirstStart 0 and
// the brightness repair. True when the record then describes a board.
bool Load_Setting(TabloSettings& s, ModuleState& state, const SettingsDialogOpener& openDialog);

// Writes the record's 47 bytes at the start of "SET.SET" (anything the file
// holds behind them is kept), then the language file. Empty text on success,
// else why it failed; a failed write leaves the old file whole.
QString Save_Setting(const TabloSettings& s, const Paths& paths);

// Reads the language index from "SETLanguage.SET": the number at the start of
// the first field, rounded half to even; outside 0..4 it gives 0 (the file is
// kept). A missing, empty or unreadable file, or a number beyond 16 bits,
// gives 0 and rewrites the file with 0.
void LoadZaban(TabloSettings& s, const Paths& paths);

// Writes the language index as decimal text and a CR LF line end.
QString SaveZaban(const TabloSettings& s, const Paths& paths);

} // namespace px
