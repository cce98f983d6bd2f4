/*
 * Turns the city list between its three forms: checked CSV text, fixed 96-byte slots and
 * CityRecord values in memory. parseCityCsv validates the text and yields records, encodeCityFile
 * packs them into slots, and LoadCityList reads such a file back into the clock state. Numbering
 * shifts on the way: the first slot of a file becomes entry 1 of the list in memory. Reading a
 * file tolerates a short or missing one, while parsing the text stops at the first bad line.
 */
#include "clock/CityList.h"

#include "clock/ClockState.h"
#include "foundation/Codec1256.h"

#include <QFile>
#include <QList>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace px {

namespace {

// The fields follow one another without gaps: two 20-byte names end at 40, and two 8-byte doubles
// end at 56, which is CityRecordUsed.
constexpr int OstanOffset = 20;
constexpr int LongitudeOffset = 40;
constexpr int LatitudeOffset = 48;

// Copying the bits through an integer fixes the byte order on every host and needs no alignment of
// p.
void putDouble(char* p, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    qToLittleEndian<quint64>(bits, p);
}

double getDouble(const char* p)
{
    const quint64 bits = qFromLittleEndian<quint64>(p);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// A name that fits its field and that the code page can hold.
bool nameFits(const QString& name, QString& why)
{
    const QByteArray encoded = encode1256(name);
    if (name.isEmpty()) {
        why = QStringLiteral("empty name");
        return false;
    }
    // The limit counts encoded bytes, since those are what the field stores.
    if (encoded.size() > CityNameLength) {
        why = QStringLiteral("name longer than %1 characters: %2").arg(CityNameLength).arg(name);
        return false;
    }
    // More question marks after encoding than before mean that characters were replaced. Comparing
    // counts still lets a name contain a '?' of its own.
    if (encoded.count('?') != name.count(u'?')) {
        why = QStringLiteral("name has characters outside the code page: %1").arg(name);
        return false;
    }
    return true;
}

// The sign is free, but infinities and NaN are refused. value is overwritten even when the result
// is false.
bool readCoordinate(const QString& text, double limit, double& value)
{
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value) && std::abs(value) <= limit;
}

} // namespace

FixedName fixedName(const QString& text)
{
    FixedName n{};
    const QByteArray b = encodeFixed(text, CityNameLength);
    // The length is bounded on both sides, so the copy can neither read past b nor write past the
    // field.
    std::copy_n(b.constData(), std::min<qsizetype>(b.size(), CityNameLength), n.begin());
    return n;
}

QString fixedNameText(const FixedName& name)
{
    int end = CityNameLength;
    while (end > 0 && (name[end - 1] == ' ' || name[end - 1] == '\0'))
        --end;
    return decode1256(QByteArray(name.data(), end));
}

QByteArray encodeCityRecord(const CityRecord& record)
{
    QByteArray r(CityRecordSize, '\0');
    char* p = r.data();
    std::copy(record.CityName.begin(), record.CityName.end(), p);
    std::copy(record.OstanName.begin(), record.OstanName.end(), p + OstanOffset);
    putDouble(p + LongitudeOffset, record.Longitude);
    putDouble(p + LatitudeOffset, record.Latitude);
    return r;
}

CityRecord decodeCityRecord(const char* slot)
{
    CityRecord r;
    std::copy_n(slot, CityNameLength, r.CityName.begin());
    std::copy_n(slot + OstanOffset, CityNameLength, r.OstanName.begin());
    r.Longitude = getDouble(slot + LongitudeOffset);
    r.Latitude = getDouble(slot + LatitudeOffset);
    return r;
}

// The records are packed from index 0, without the empty entry 0 that the list in memory carries.
QByteArray encodeCityFile(const std::vector<CityRecord>& records)
{
    QByteArray r;
    r.reserve(qsizetype(records.size()) * CityRecordSize);
    for (const CityRecord& c : records)
        r += encodeCityRecord(c);
    return r;
}

std::int16_t readCityFile(const QString& path, std::vector<CityRecord>& list)
{
    std::fill(list.begin(), list.end(), CityRecord{});
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = f.read(qint64(CityListCapacity) * CityRecordSize);
    const qsizetype size = bytes.size();
    // The last slot may lack its unread tail: 56 to 151 bytes give 1 record, 152 bytes give 2.
    int count = size >= CityRecordUsed ? int((size - CityRecordUsed) / CityRecordSize + 1) : 0;
    // One less than the list size, because entry 0 is not filled. An empty list makes this -1,
    // which the return raises to 0.
    count = std::min({count, CityListCapacity, int(list.size()) - 1});
    for (int r = 1; r <= count; ++r)
        list[r] = decodeCityRecord(bytes.constData() + qsizetype(r - 1) * CityRecordSize);
    return std::int16_t(std::max(count, 0));
}

CityCsv parseCityCsv(const QByteArray& utf8)
{
    CityCsv result;
    const QList<QByteArray> lines = utf8.split('\n');
    bool headerSeen = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const auto fail = [&](const QString& why) {
            // Records already parsed are dropped, so an error never comes with a partial list. The
            // reported line number counts from 1 and includes blank and comment lines.
            result.records.clear();
            result.error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
            return result;
        };
        if (!headerSeen) {
            // After trimming, the header must match exactly; a space after a comma is refused.
            if (line != QLatin1String("province,city,latitude,longitude"))
                return fail(QStringLiteral("expected the header province,city,latitude,longitude"));
            headerSeen = true;
            continue;
        }
        const QStringList f = line.split(',');
        if (f.size() != 4)
            return fail(QStringLiteral("expected four fields"));
        const QString province = f[0].trimmed();
        const QString city = f[1].trimmed();
        QString why;
        if (!nameFits(province, why) || !nameFits(city, why))
            return fail(why);
        CityRecord r;
        // The text gives latitude before longitude, the reverse of the stored slot, hence the
        // limits of 90 and then 180.
        if (!readCoordinate(f[2].trimmed(), 90, r.Latitude) || !readCoordinate(f[3].trimmed(), 180, r.Longitude))
            return fail(QStringLiteral("latitude or longitude is not a number in range"));
        if (int(result.records.size()) >= CityListCapacity)
            return fail(QStringLiteral("more than %1 cities").arg(CityListCapacity));
        r.CityName = fixedName(city);
        r.OstanName = fixedName(province);
        result.records.push_back(r);
    }
    if (!headerSeen)
        result.error = QStringLiteral("no header line");
    return result;
}

QString cityFilePath(const Paths& paths)
{
    return paths.share(QStringLiteral("Backgrund/Mosque.Dll"));
}

void LoadCityList(ClockState& state, const Paths& paths)
{
    // readCityFile clears and fills entries but never resizes, so the list must have its 1001
    // entries first.
    if (state.CityList.size() != std::size_t(CityListCapacity + 1))
        state.CityList.assign(CityListCapacity + 1, CityRecord{});
    state.Int_CityCount = readCityFile(cityFilePath(paths), state.CityList);
}

} // namespace px
