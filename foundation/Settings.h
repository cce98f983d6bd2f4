#pragma once
// The board and application settings record, its 47-byte file form, the
// settings file "SET.SET" and the language file "SETLanguage.SET".
//
// The record is stored whole as "SET.SET" and, in the same byte form, inside
// every project file. Members are packed in declared order without gaps,
// integers little-endian. (In memory the old layout had one alignment byte in
// front of CountPower; the file form never had it, and neither does this one.)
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

} // namespace px
