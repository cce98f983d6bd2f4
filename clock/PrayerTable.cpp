/*
 * Supplies a year of prayer times for one place, from a cache file when it decodes cleanly and
 * otherwise by computation. FindAzan drives the rest: the coordinate texts become hundredths,
 * which give both the file name and the place computed for. The table is then encoded into fixed
 * 48-byte slots and written for the next call. Encoder and decoder share the same offsets, so a
 * layout change must reach both.
 */
#include "clock/PrayerTable.h"

#include "clock/PrayerTimes.h"
#include "foundation/Numeric.h"
#include "platform/FileSystem.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace px {

namespace {

// Where each field of the 37-byte record lies.
constexpr int TimeOffsets[PrayerCount] = {0, 6, 18, 23, 32};
// Each time takes four bytes, and the spares fill the gaps at 4..5, 10..17, 22, 27..31 and 36,
// which accounts for all 37 bytes.
constexpr int Spare1Offset = 4;
constexpr int Spare2Offset = 10;
constexpr int Spare3Offset = 22;
constexpr int SpareTextOffset = 27;
constexpr int Spare4Offset = 36;

// Sunset and its minute lie at odd offsets, so the value goes through Qt's byte-order helper,
// which needs no alignment, and not through a cast pointer.
void put16(char* p, std::int16_t v)
{
    qToLittleEndian<std::int16_t>(v, p);
}

std::int16_t get16(const char* p)
{
    return qFromLittleEndian<std::int16_t>(p);
}

AzanTime toAzanTime(const std::optional<double>& hours)
{
    if (!hours)
        return {AzanTime::None, AzanTime::None};
    // Hour and minute as the time text shows them; seconds are dropped.
    const Hms t = clsOvghatSharee::splitHms(*hours);
    return {std::int16_t(t.hour), std::int16_t(t.minute)};
}

// Both parts must be valid or both None; a mixed pair such as {-1, 30} is refused.
bool soundTime(const AzanTime& t)
{
    return (t.Hour >= 0 && t.Hour <= 23 && t.Minute >= 0 && t.Minute <= 59) ||
           (t.Hour == AzanTime::None && t.Minute == AzanTime::None);
}

bool allZero(const char* p, int n)
{
    return std::all_of(p, p + n, [](char c) { return c == 0; });
}

// Zero-based: month 2 day 1 gives 31, and month 12 day 31 gives 371, the last of 372 slots.
int slotIndex(int month, int day)
{
    return (month - 1) * 31 + (day - 1);
}

} // namespace

AzanTime& AzanDay::prayer(int k)
{
    switch (k) {
    case 1: return Sunrise;
    case 2: return Noon;
    case 3: return Sunset;
    case 4: return Evening;
    default: return Dawn;
    }
}

const AzanTime& AzanDay::prayer(int k) const
{
    // The cast is harmless because the other overload only selects a member and writes nothing.
    return const_cast<AzanDay*>(this)->prayer(k);
}

QString DigitsToLetters(const QString& text)
{
    QString r = text;
    // Minus signs and the separator are not digits and stay as they are.
    for (QChar& c : r)
        if (c >= '0' && c <= '9')
            c = QChar(u'A' + (c.unicode() - u'0'));
    return r;
}

std::int64_t azanHundredths(const QString& text)
{
    const double v = Val(text);
    if (std::isnan(v))
        return 0;
    // Clamping before the multiplication bounds the result to +-10,000,000, even for an infinite
    // value.
    return toWhole(std::clamp(v, -100000.0, 100000.0) * 100);
}

QString azanCacheName(const QString& Arz, const QString& Tool, std::int16_t Kabish)
{
    // The flag is one digit at the very end, so it cannot be mistaken for part of the longitude.
    // Kabish affects the name only, not the computed times.
    const QString name = QString::number(azanHundredths(Arz)) + '_' + QString::number(azanHundredths(Tool)) +
                         (Kabish != 0 ? '0' : '1');
    return DigitsToLetters(name) + QStringLiteral(".VKP");
}

AzanTableArray computeAzanTable(const clsOvghatSharee& Ovghat, double latitude, double longitude)
{
    (void)Ovghat;  // the computation depends on its arguments only
    AzanTableArray table{};
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) {
            // Longitude is passed first here, the reverse of this function's own parameters.
            const PrayerHours h = clsOvghatSharee::computeDay(m, d, longitude, latitude);
            AzanDay& day = table[m][d];
            day.Dawn = toAzanTime(h.dawn);
            day.Sunrise = toAzanTime(h.sunrise);
            day.Noon = toAzanTime(h.noon);
            day.Sunset = toAzanTime(h.sunset);
            day.Evening = toAzanTime(h.evening);
        }
    }
    return table;
}

QByteArray encodeAzanDay(const AzanDay& day)
{
    QByteArray r(AzanRecordSize, '\0');
    char* p = r.data();
    for (int k = 0; k < PrayerCount; ++k) {
        put16(p + TimeOffsets[k], day.prayer(k).Hour);
        put16(p + TimeOffsets[k] + 2, day.prayer(k).Minute);
    }
    // Spares are written as they stand, but decodeAzanCache accepts only zeros, so a table with a
    // spare set would not read back.
    put16(p + Spare1Offset, day.Spare1);
    std::copy(day.Spare2.begin(), day.Spare2.end(), p + Spare2Offset);
    p[Spare3Offset] = char(day.Spare3);
    std::copy(day.SpareText.begin(), day.SpareText.end(), p + SpareTextOffset);
    p[Spare4Offset] = char(day.Spare4);
    return r;
}

QByteArray encodeAzanCache(const AzanTableArray& table)
{
    QByteArray r(AzanCacheSize, '\0');
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d) {
            const QByteArray rec = encodeAzanDay(table[m][d]);
            // Only 37 bytes are copied per slot; the other 11 stay zero from the fill above, as
            // the decoder demands.
            std::copy(rec.begin(), rec.end(), r.data() + slotIndex(m, d) * AzanSlotSize);
        }
    return r;
}

std::optional<AzanTableArray> decodeAzanCache(const QByteArray& bytes)
{
    // The exact size keeps every later read in bounds: the last slot starts at 371 * 48 = 17,808
    // and ends at 17,856.
    if (bytes.size() != AzanCacheSize)
        return std::nullopt;
    AzanTableArray table{};
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) {
            const char* p = bytes.constData() + slotIndex(m, d) * AzanSlotSize;
            // The writer leaves every spare field and the slot's tail zero.
            if (!allZero(p + Spare1Offset, 2) || !allZero(p + Spare2Offset, 8) || p[Spare3Offset] != 0 ||
                !allZero(p + SpareTextOffset, 5) || p[Spare4Offset] != 0 ||
                !allZero(p + AzanRecordSize, AzanSlotSize - AzanRecordSize))
                return std::nullopt;
            AzanDay& day = table[m][d];
            for (int k = 0; k < PrayerCount; ++k) {
                AzanTime& t = day.prayer(k);
                t.Hour = get16(p + TimeOffsets[k]);
                t.Minute = get16(p + TimeOffsets[k] + 2);
                // One bad time rejects the whole file, so the caller never gets a partly decoded
                // table.
                if (!soundTime(t))
                    return std::nullopt;
            }
            // The sun crosses the meridian every day.
            if (!day.Noon.occurs())
                return std::nullopt;
        }
    }
    return table;
}

AzanSource FindAzan(AzanTableArray& table, std::unique_ptr<clsOvghatSharee>& Ovghat, const Paths& paths,
                    const QString& Arz, const QString& Tool, std::int16_t Kabish)
{
    if (!Ovghat)
        Ovghat = std::make_unique<clsOvghatSharee>();

    const QString folder = paths.cache(AzanCacheFolder);
    // Texts that round to the same hundredths, such as 35.70 and 35.701, share a file. That works
    // because the computation below starts from the same rounded values.
    const QString path = folder + '/' + azanCacheName(Arz, Tool, Kabish);

    // Results are gathered here first, so the caller's table is touched only once a full year is
    // ready.
    AzanTableArray fresh{};
    bool fromCache = false;
    if (fileExists(path)) {
        if (const auto bytes = readFileLimited(path, AzanCacheSize)) {
            if (auto cached = decodeAzanCache(*bytes)) {
                fresh = *cached;
                fromCache = true;
            }
        }
    }
    AzanSource source = AzanSource::Cache;
    // A missing, unreadable or rejected file all end up here, and the new file takes its place.
    if (!fromCache) {
        // The place in whole hundredths, in single precision as the
        // coordinate boxes hand it over.
        const double lat = double(float(double(azanHundredths(Arz)) / 100.0));
        const double lon = double(float(double(azanHundredths(Tool)) / 100.0));
        fresh = computeAzanTable(*Ovghat, lat, lon);
        // Writing is tried only once the folder exists, and an empty error text counts as success.
        // A failed save changes only the returned source; the times are still delivered.
        const bool saved = (folderExists(folder) || createFolders(folder)) &&
                           writeFileAtomic(path, encodeAzanCache(fresh)).isEmpty();
        source = saved ? AzanSource::Computed : AzanSource::Unsaved;
    }
    // Copying entry by entry spares month 0 and day 0, which assigning the whole array would
    // overwrite.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d)
            table[m][d] = fresh[m][d];
    return source;
}

} // namespace px
