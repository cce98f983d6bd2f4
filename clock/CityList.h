#pragma once
// The city list: provinces and cities of Iran with their coordinates, from
// which a prayer clock takes its place. The program reads it from the share
// folder's "Backgrund/Mosque.Dll", a file of 96-byte records made at build
// time from the readable list clock/data/cities.csv.
//
// Record: city name (20 bytes, Windows-1256, blank-filled), province name
// (likewise), longitude and latitude (IEEE doubles, little-endian), then 40
// bytes that nothing reads. No header, no count: a slot holds a record when
// its first 56 bytes are in the file.
#include "platform/Paths.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace px {

constexpr int CityNameLength = 20;
constexpr int CityRecordSize = 96;
constexpr int CityRecordUsed = 56;
constexpr int CityListCapacity = 1000;  // CityList holds entries 0..1000; 0 stays empty

// A fixed-length name as stored: all 20 bytes count, fill included; two
// names are the same only when all 20 bytes are.
using FixedName = std::array<char, CityNameLength>;

struct CityRecord {
    FixedName CityName{};
    FixedName OstanName{};
    double Longitude = 0;  // degrees east
    double Latitude = 0;   // degrees north

    friend bool operator==(const CityRecord&, const CityRecord&) = default;
};

// A name as a fixed-length field (encoded, cut or blank-filled to 20 bytes).
FixedName fixedName(const QString& text);
// The text of a fixed-length name without its trailing blanks and NULs.
QString fixedNameText(const FixedName& name);

QByteArray encodeCityRecord(const CityRecord& record);  // one 96-byte slot, the tail zero
CityRecord decodeCityRecord(const char* slot);         // reads the first 56 bytes
QByteArray encodeCityFile(const std::vector<CityRecord>& records);

// Reads the records of a city file into entries 1.. of `list` (which must
// hold CityListCapacity + 1 entries) and returns their number. Every entry is
// emptied first. A missing or unreadable file gives 0; records past the
// capacity are not read.
std::int16_t readCityFile(const QString& path, std::vector<CityRecord>& list);

// The readable source: UTF-8 lines "province,city,latitude,longitude" with
// that header line first; blank lines and lines starting with '#' are skipped.
struct CityCsv {
    std::vector<CityRecord> records;
    QString error;  // empty when every line was sound
};
CityCsv parseCityCsv(const QByteArray& utf8);

// The city file of the share folder.
QString cityFilePath(const Paths& paths);

} // namespace px
