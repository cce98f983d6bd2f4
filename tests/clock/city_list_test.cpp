/*
 * Checks the city list from its readable CSV source, through the fixed-size binary records, to the
 * slots of ClockState. Small lists are encoded, written to a temporary folder and read back, with
 * sizes cut at the edges of a record. The shipped binary file is compared with a fresh encoding of
 * the CSV, so the two must change together.
 */
#include "clock/ClockState.h"
#include "foundation/Codec1256.h"
#include "platform/FileSystem.h"

#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <map>

using namespace px;

namespace {

// Longitude comes before latitude here, as in the binary record; the CSV and CityLine have
// latitude first.
CityRecord city(const QString& name, const QString& province, double lon, double lat)
{
    CityRecord r;
    r.CityName = fixedName(name);
    r.OstanName = fixedName(province);
    r.Longitude = lon;
    r.Latitude = lat;
    return r;
}

double readDouble(const QByteArray& b, int offset)
{
    // The bytes are taken as little-endian whatever the host's order, and memcpy moves the bits
    // into a double without breaking the aliasing rules.
    const quint64 bits = qFromLittleEndian<quint64>(b.constData() + offset);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

QByteArray sourceCsv()
{
    QFile f(QStringLiteral(PIXORA_SOURCE_DIR "/clock/data/cities.csv"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A temporary folder with one file name: each call of file() replaces the bytes of the one before,
// and the folder goes away with the object.
struct Folder {
    QTemporaryDir root;
    QString file(const QByteArray& bytes)
    {
        const QString p = root.filePath("Mosque.Dll");
        EXPECT_TRUE(writeFileAtomic(p, bytes).isEmpty());
        return p;
    }
};

} // namespace

TEST(CityList, RecordLayout)
{
    const QByteArray slot = encodeCityRecord(city(u"قم"_qs, u"قم"_qs, 50.88, 34.64));
    ASSERT_EQ(slot.size(), 96);
    // The name has two letters of one byte each in the code page, so 18 blanks fill its 20-byte
    // field. City is at 0, province at 20, longitude at 40, latitude at 48, and 40 zero bytes
    // close the slot of 96.
    EXPECT_EQ(slot.left(20), encode1256(u"قم"_qs) + QByteArray(18, ' '));
    EXPECT_EQ(slot.mid(20, 20), encode1256(u"قم"_qs) + QByteArray(18, ' '));
    EXPECT_EQ(readDouble(slot, 40), 50.88);
    EXPECT_EQ(readDouble(slot, 48), 34.64);
    EXPECT_EQ(slot.mid(56), QByteArray(40, '\0'));
    EXPECT_EQ(decodeCityRecord(slot.constData()), city(u"قم"_qs, u"قم"_qs, 50.88, 34.64));
    // Compared with its own trip through the code page rather than with the literal, so a letter
    // that the code page replaces does not fail the test.
    EXPECT_EQ(fixedNameText(fixedName(u"کاشان"_qs)), decode1256(encode1256(u"کاشان"_qs)));
}

TEST(CityList, ReadsWholeRecordsInFileOrder)
{
    Folder dir;
    const std::vector<CityRecord> three{city("A", "P", 1, 2), city("B", "P", 3, 4), city("C", "Q", 5, 6)};
    std::vector<CityRecord> list(CityListCapacity + 1);
    list[7] = three[0];  // left over from an earlier read

    EXPECT_EQ(readCityFile(dir.file(encodeCityFile(three)), list), 3);
    // Records land one slot higher than their place in the file, since slot 0 stays empty.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list[i + 1], three[i]);
    EXPECT_EQ(list[0], CityRecord{});
    EXPECT_EQ(list[4], CityRecord{});
    // The old entry in slot 7 must be gone: a read clears the slots behind its last record too.
    EXPECT_EQ(list[7], CityRecord{});

    // The last slot needs only the 56 bytes that are read.
    const struct {
        // 2 x 96 + 56 = 248 bytes hold three records; with 247 the third lacks one byte of its
        // longitude or latitude data and is dropped.
        int bytes;
        int records;
    } sizes[] = {{2 * 96 + 56, 3}, {2 * 96 + 55, 2}, {55, 0}, {0, 0}};
    for (const auto& s : sizes)
        EXPECT_EQ(readCityFile(dir.file(encodeCityFile(three).left(s.bytes)), list), s.records) << s.bytes;

    // A missing file counts as an empty list, not as an error.
    EXPECT_EQ(readCityFile(dir.root.filePath("missing"), list), 0);
}

TEST(CityList, AFileLongerThanTheListIsCut)
{
    Folder dir;
    std::vector<CityRecord> many;
    for (int i = 0; i < CityListCapacity + 5; ++i)
        many.push_back(city(QString::number(i), "P", i, i));
    std::vector<CityRecord> list(CityListCapacity + 1);
    EXPECT_EQ(readCityFile(dir.file(encodeCityFile(many)), list), CityListCapacity);
    // The last slot holds the record at index CityListCapacity - 1, and the five behind it are
    // dropped.
    EXPECT_EQ(list[CityListCapacity], many[CityListCapacity - 1]);
}

TEST(CityList, FillCharactersTellNamesApart)
{
    CityRecord blanks = city("X", "Tehran", 0, 0);
    CityRecord nuls = blanks;
    // "Tehran" fills 6 bytes, so only the fill from byte 6 on changes. The raw fields then differ
    // while their texts are equal, which matters wherever provinces are grouped by the raw field.
    std::fill(nuls.OstanName.begin() + 6, nuls.OstanName.end(), '\0');
    EXPECT_NE(blanks.OstanName, nuls.OstanName);
    EXPECT_EQ(fixedNameText(blanks.OstanName), fixedNameText(nuls.OstanName));
}

TEST(CityList, LoadCityListReadsTheShippedFileOrNothing)
{
    QTemporaryDir root;
    ClockState state;
    LoadCityList(state, Paths::under(root.path(), QStringLiteral(PIXORA_SHARE_DIR)));
    EXPECT_GE(state.Int_CityCount, 150);
    EXPECT_EQ(state.CityList[0], CityRecord{});

    ClockState empty;
    // Without the share folder there is no file to find, and the count stays 0.
    LoadCityList(empty, Paths::under(root.path()));
    EXPECT_EQ(empty.Int_CityCount, 0);
}

// The shipped file is the readable source, converted record by record, and
// covers every province with sound coordinates.
TEST(CityList, ShippedListCoversIranAndMatchesItsSource)
{
    const CityCsv csv = parseCityCsv(sourceCsv());
    ASSERT_TRUE(csv.error.isEmpty()) << csv.error.toStdString();
    const auto shipped = readFileLimited(QStringLiteral(PIXORA_SHARE_DIR "/Backgrund/Mosque.Dll"), 1 << 20);
    ASSERT_TRUE(shipped.has_value());
    // The comparison is byte for byte, so an edit of the CSV fails here until the binary file is
    // made again.
    EXPECT_EQ(*shipped, encodeCityFile(csv.records));

    EXPECT_GE(csv.records.size(), 150u);
    std::map<FixedName, QSet<FixedName>> provinces;
    for (const CityRecord& c : csv.records) {
        const QString name = fixedNameText(c.CityName);
        // The two ranges do not overlap (25.0 to 39.8 and 44.0 to 63.4), so a row with swapped
        // coordinates fails as well.
        EXPECT_GE(c.Latitude, 25.0) << name.toStdString();
        EXPECT_LE(c.Latitude, 39.8) << name.toStdString();
        EXPECT_GE(c.Longitude, 44.0) << name.toStdString();
        EXPECT_LE(c.Longitude, 63.4) << name.toStdString();
        // Names must be unique within a province only; two provinces may share a city name.
        EXPECT_FALSE(provinces[c.OstanName].contains(c.CityName)) << "twice: " << name.toStdString();
        provinces[c.OstanName].insert(c.CityName);
    }
    EXPECT_EQ(provinces.size(), 31u);
    for (const auto& [province, cities] : provinces)
        EXPECT_LE(cities.size(), 51) << fixedNameText(province).toStdString();  // the editor's grid
    // Each province's capital is its first city; a few spot checks.
    EXPECT_EQ(fixedNameText(csv.records.front().CityName), decode1256(encode1256(u"تبریز"_qs)));
    // Without this flag a list that lacks the city would pass, as the checks in the loop would
    // never run.
    bool tehran = false;
    for (const CityRecord& c : csv.records)
        if (c.CityName == fixedName(u"تهران"_qs)) {
            tehran = true;
            EXPECT_NEAR(c.Latitude, 35.69, 0.05);
            EXPECT_NEAR(c.Longitude, 51.39, 0.05);
        }
    EXPECT_TRUE(tehran);
}

TEST(CityList, SourceErrorsNameTheLine)
{
    const QByteArray header = "province,city,latitude,longitude\n";
    const struct {
        QByteArray text;
        int line;
    } bad[] = {
        {"city,province\n", 1},
        {header + "A,B,1.00\n", 2},
        {header + "A,B,north,2\n", 2},
        {header + "A,B,91,2\n", 2},
        {header + "A,B,1,2\n\nA,,1,2\n", 4},
        {header + QString::fromUtf8(u8"A,اینیکنامخیلیخیلیطولانیاست,1,2\n").toUtf8(), 2},
        {header + QString::fromUtf8(u8"A,東京,1,2\n").toUtf8(), 2},
    };
    for (const auto& b : bad) {
        const CityCsv r = parseCityCsv(b.text);
        // One bad row discards the whole list, even the valid row before it in the fifth case.
        EXPECT_TRUE(r.records.empty()) << b.text.toStdString();
        EXPECT_TRUE(r.error.startsWith(QStringLiteral("line %1:").arg(b.line))) << r.error.toStdString();
    }
    // Comment lines are skipped and a carriage return before the line end is not taken as part of
    // the number.
    const CityCsv good = parseCityCsv(header + "# comment\nP,C,35.50,51.25\r\n");
    ASSERT_TRUE(good.error.isEmpty());
    ASSERT_EQ(good.records.size(), 1u);
    EXPECT_EQ(good.records[0], city("C", "P", 51.25, 35.50));
}
