#pragma once
// The prayer table: hour and minute of the five daily times for every day of
// the Persian year at one place, kept in a cache file per place so that the
// year is computed once.
//
// Cache file: 372 slots of 48 bytes, slot (m - 1) * 31 + d for month m 1..12
// and day 1..31 (days the calendar lacks included); each slot is the 37-byte
// AzanDay record, little-endian, followed by 11 zero bytes. A file that is not
// exactly what the writer writes is ignored and written again.
#include "platform/Paths.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace px {

class clsOvghatSharee;

struct AzanTime {
    // Hour and minute of a time that does not occur that day (the sun never
    // reaches the event's angle at that latitude).
    static constexpr std::int16_t None = -1;

    std::int16_t Hour = 0;
    std::int16_t Minute = 0;

    bool occurs() const { return Hour >= 0 && Minute >= 0; }
    friend bool operator==(const AzanTime&, const AzanTime&) = default;
};

// Prayer index: 0 dawn prayer, 1 sunrise, 2 noon prayer, 3 sunset, 4 evening prayer.
constexpr int PrayerCount = 5;

// One day. The spare fields only mirror the cache record; nothing reads them.
struct AzanDay {
    AzanTime Dawn;
    std::int16_t Spare1 = 0;
    AzanTime Sunrise;
    std::array<std::uint8_t, 8> Spare2{};
    AzanTime Noon;
    std::uint8_t Spare3 = 0;
    AzanTime Sunset;
    std::array<char, 5> SpareText{};
    AzanTime Evening;
    std::uint8_t Spare4 = 0;

    // The time of prayer k (0..4); k outside gives the dawn prayer's slot.
    AzanTime& prayer(int k);
    const AzanTime& prayer(int k) const;
    friend bool operator==(const AzanDay&, const AzanDay&) = default;
};

// Indexed by month 0..12 and day 0..31; month 0 and day 0 stay unused.
using AzanTableArray = std::array<std::array<AzanDay, 32>, 13>;

constexpr int AzanRecordSize = 37;
constexpr int AzanSlotSize = 48;
constexpr int AzanSlotCount = 12 * 31;
constexpr int AzanCacheSize = AzanSlotCount * AzanSlotSize;  // 17,856 bytes
// The cache folder below the per-user cache folder.
inline const QString AzanCacheFolder = QStringLiteral("Backgrund");

// Every digit replaced by a letter: 0 -> A, 1 -> B, ... 9 -> J.
QString DigitsToLetters(const QString& text);

// A coordinate text as the table uses it: its leading number in hundredths of
// a degree, to the nearest (halves to even), kept within +-100000 degrees.
std::int64_t azanHundredths(const QString& text);

// The cache file name of a place: the latitude and longitude in hundredths,
// a separator between them, the flag digit (0 when Kabish is not 0, 1 when
// it is), every digit turned into a letter, and ".VKP": 35.70 / 51.41 / -1
// gives DFHA_FBEBA.VKP. Different places never share a name.
QString azanCacheName(const QString& Arz, const QString& Tool, std::int16_t Kabish);

// The year of one place, computed (no summer hour: Iran keeps none).
AzanTableArray computeAzanTable(const clsOvghatSharee& Ovghat, double latitude, double longitude);

// Cache file bytes and their strict reading: nothing unless the bytes are
// exactly what encodeAzanCache writes for some table.
QByteArray encodeAzanDay(const AzanDay& day);  // 37 bytes
QByteArray encodeAzanCache(const AzanTableArray& table);
std::optional<AzanTableArray> decodeAzanCache(const QByteArray& bytes);

enum class AzanSource {
    Cache,     // read from the place's cache file
    Computed,  // computed and written to the cache file
    Unsaved,   // computed; the cache file could not be written
};

// Fills `table` for the place given by the latitude text Arz and longitude
// text Tool (decimal numbers, "." as the point), from its cache file in the
// per-user cache folder when that holds a sound table, else by computation,
// writing the cache file. Creates the calculator when Ovghat is empty.
// Month and day entries 1..12 x 1..31 are filled; month 0 and day 0 stay.
AzanSource FindAzan(AzanTableArray& table, std::unique_ptr<clsOvghatSharee>& Ovghat, const Paths& paths,
                    const QString& Arz, const QString& Tool, std::int16_t Kabish);

} // namespace px
