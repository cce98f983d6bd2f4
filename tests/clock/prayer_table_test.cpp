/*
 * Checks how a year's prayer table is obtained for a pair of coordinates: computed, written to a
 * cache file named after them, and read back at the next request. The tests that need files use a
 * Fixture, whose temporary folder starts without a cache, so the first find has to compute. They
 * watch the returned AzanSource, the table in memory and the file on disk together. Where a test
 * must show that the table was really filled again, it blanks the table before the next call.
 */
#include "clock/ClockState.h"
#include "clock/PrayerTimes.h"
#include "platform/FileSystem.h"

#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace px;

namespace {

struct Fixture {
    QTemporaryDir root;
    // Built from root, so it must stay declared after it; members are initialised in the order of
    // declaration.
    Paths paths = Paths::under(root.path());
    ClockState state;
    std::unique_ptr<clsOvghatSharee> Ovghat;

    // The same state and calculator go into each call, so a later find sees what an earlier one
    // left behind. The flag kabish goes into the file name: -1 gives a last letter A, 0 gives B.
    AzanSource find(const QString& lat, const QString& lon, std::int16_t kabish = -1)
    {
        return FindAzan(state.AzanTable, Ovghat, paths, lat, lon, kabish);
    }
    QString cachePath(const QString& name) const { return paths.cache("Backgrund/" + name); }
};

AzanTime hm(int h, int m)
{
    return {std::int16_t(h), std::int16_t(m)};
}

// Reads a stored number byte by byte as little-endian, so the result does not depend on the host's
// byte order or on the offset being even.
std::int16_t read16(const QByteArray& b, int offset)
{
    return qFromLittleEndian<std::int16_t>(b.constData() + offset);
}

} // namespace

TEST(PrayerTable, TehranIsComputedOnceThenReadFromItsCacheFile)
{
    Fixture f;
    EXPECT_EQ(f.find("35.70", "51.41"), AzanSource::Computed);
    EXPECT_NE(f.Ovghat, nullptr);  // the calculator is made on first use
    // Each digit of the hundredths becomes a letter, A for 0 to J for 9: 35.70 is 3570 and gives
    // DFHA, 51.41 is 5141 and gives FBEB. The closing A stands for flag -1.
    const QString path = f.cachePath("DFHA_FBEBA.VKP");
    ASSERT_TRUE(fileExists(path));

    // No summer hour: the first day of the year holds the computed times.
    const AzanDay& first = f.state.AzanTable[1][1];
    EXPECT_EQ(first.Dawn, hm(4, 42));
    EXPECT_EQ(first.Sunrise, hm(6, 7));
    EXPECT_EQ(first.Noon, hm(12, 11));
    EXPECT_EQ(first.Sunset, hm(18, 16));
    EXPECT_EQ(first.Evening, hm(18, 33));
    EXPECT_EQ(first.Spare1, 0);
    EXPECT_EQ(first.SpareText, (std::array<char, 5>{}));

    // Months 7..12 likewise: every day is the computation's hour and minute.
    const PrayerHours h = clsOvghatSharee::computeDay(7, 1, double(51.41f), double(35.7f));
    const Hms dawn = clsOvghatSharee::splitHms(*h.dawn);
    // The table holds no seconds; they are cut, not rounded.
    EXPECT_EQ(f.state.AzanTable[7][1].Dawn, hm(dawn.hour, dawn.minute));
    // Month 0 and day 0 are never filled.
    EXPECT_EQ(f.state.AzanTable[0][5], AzanDay{});
    EXPECT_EQ(f.state.AzanTable[5][0], AzanDay{});

    const AzanTableArray before = f.state.AzanTable;
    // A blank table proves that the values compared below came from the file.
    f.state.AzanTable = AzanTableArray{};
    EXPECT_EQ(f.find("35.70", "51.41"), AzanSource::Cache);
    EXPECT_EQ(f.state.AzanTable, before);

    ASSERT_TRUE(deleteFile(path));
    // The table in memory is still full here, yet the answer is Computed: only the file decides
    // whether the work is done again.
    EXPECT_EQ(f.find("35.70", "51.41"), AzanSource::Computed);
    EXPECT_TRUE(fileExists(path));
    EXPECT_EQ(f.state.AzanTable, before);

    // The flag only changes the file name.
    EXPECT_EQ(f.find("35.70", "51.41", 0), AzanSource::Computed);
    EXPECT_TRUE(fileExists(f.cachePath("DFHA_FBEBB.VKP")));
    EXPECT_EQ(f.state.AzanTable, before);
}

TEST(PrayerTable, CacheNamesNeverCollide)
{
    EXPECT_EQ(azanCacheName("35.70", "51.41", -1), "DFHA_FBEBA.VKP");
    EXPECT_EQ(azanCacheName("00.00", "00.00", -1), "A_AA.VKP");
    EXPECT_EQ(azanCacheName("00.00", "00.00", 0), "A_AB.VKP");
    // Numbers joined without a separator used to share a name.
    EXPECT_NE(azanCacheName("12.34", "05.67", -1), azanCacheName("01.23", "45.67", -1));
    // 0.29 times 100 is just below 29 in binary; it must not land on 0.28.
    EXPECT_EQ(azanCacheName("00.29", "10.00", -1), "CJ_BAAAA.VKP");
    EXPECT_NE(azanCacheName("00.29", "10.00", -1), azanCacheName("00.28", "10.00", -1));
    // Southern and western places keep their sign.
    EXPECT_NE(azanCacheName("-12.00", "10.00", -1), azanCacheName("12.00", "10.00", -1));
    // Text that is no number counts as zero instead of failing.
    EXPECT_EQ(azanHundredths("not a number"), 0);
    // Huge values are held at a limit, since 1e300 times 100 fits no integer type.
    EXPECT_EQ(azanHundredths("1e300"), 10000000);
}

// Fixes the file format byte by byte, so that a change in the encoder cannot silently move a
// field.
TEST(PrayerTable, SlotsRunMonthByMonthWithTheRecordLayout)
{
    AzanTableArray t{};
    // Hours run 1, 5, 9, 13, 17 and minutes from 2 to 25, all valid times, so the decoder has no
    // reason to refuse them. Month 2, day 1 gets minute 2 * 2 + 1 = 5, the value expected further
    // down.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d)
            for (int k = 0; k < PrayerCount; ++k)
                t[m][d].prayer(k) = hm(k * 4 + 1, m * 2 + (d % 2));
    t[12][31].Evening = hm(AzanTime::None, AzanTime::None);
    const QByteArray bytes = encodeAzanCache(t);
    // 12 months of 31 slots are 372 slots, and 372 * 48 = 17856 bytes. Short months take 31 slots
    // too.
    ASSERT_EQ(bytes.size(), 17856);

    struct Slot {
        int number, month, day;
    };
    // The slot number is (month - 1) * 31 + day, so month 2, day 1 is slot 32.
    for (const Slot s : {Slot{1, 1, 1}, Slot{31, 1, 31}, Slot{32, 2, 1}, Slot{372, 12, 31}}) {
        const QByteArray slot = bytes.mid((s.number - 1) * 48, 48);
        EXPECT_EQ(slot, encodeAzanDay(t[s.month][s.day]) + QByteArray(11, '\0')) << s.number;
    }
    const QByteArray rec = encodeAzanDay(t[2][1]);
    ASSERT_EQ(rec.size(), 37);
    // The hour of each prayer, with its minute two bytes later. The gaps hold other fields, and 23
    // is odd because the record is packed without alignment.
    const int hourAt[5] = {0, 6, 18, 23, 32};
    for (int k = 0; k < PrayerCount; ++k) {
        EXPECT_EQ(read16(rec, hourAt[k]), k * 4 + 1) << k;
        EXPECT_EQ(read16(rec, hourAt[k] + 2), 5) << k;
    }
    // Slot 372 starts at 371 * 48; its last time was set to None, which is stored as -1.
    EXPECT_EQ(read16(bytes, 371 * 48 + 32), -1);

    const auto back = decodeAzanCache(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, t);
}

// Damages a good file in one way at a time. Each time the damage must be noticed, the table
// computed again and the file put back byte for byte.
TEST(PrayerTable, ACacheFileNotAsWrittenIsRebuilt)
{
    Fixture f;
    ASSERT_EQ(f.find("35.70", "51.41"), AzanSource::Computed);
    const QString path = f.cachePath("DFHA_FBEBA.VKP");
    const QByteArray good = *readFileLimited(path, 1 << 20);
    const AzanTableArray table = f.state.AzanTable;

    const auto patched = [&](int offset, std::int16_t v) {
        QByteArray b = good;
        qToLittleEndian<std::int16_t>(v, b.data() + offset);
        return b;
    };
    // The offsets are slot * 48 plus the place in the record. 48 * 100 + 23 is an hour in slot
    // 101, 48 * 5 + 2 a minute in slot 6, and 48 * 371 + 40 lies behind the 37 record bytes of the
    // last slot. Writing -1 at offset 0 clears an hour but leaves its minute.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"short by one slot", good.left(good.size() - 48)},
        {"one byte long", good + '\0'},
        {"hour with the old summer shift past midnight", patched(48 * 100 + 23, 24)},
        {"minute out of range", patched(48 * 5 + 2, 60)},
        {"noon that does not occur", patched(18, -1)},
        {"half of a missing time", patched(0, -1)},
        {"spare field set", patched(4, 7)},
        {"slot tail set", patched(48 * 371 + 40, 1)},
    };
    for (const auto& c : cases) {
        // writeFileAtomic returns an error text, so empty means that it worked.
        ASSERT_TRUE(writeFileAtomic(path, c.bytes).isEmpty());
        f.state.AzanTable = AzanTableArray{};
        EXPECT_EQ(f.find("35.70", "51.41"), AzanSource::Computed) << c.what;
        EXPECT_EQ(f.state.AzanTable, table) << c.what;
        EXPECT_EQ(*readFileLimited(path, 1 << 20), good) << c.what;
    }
}

TEST(PrayerTable, AnUnwritableCacheFolderStillFillsTheTable)
{
    Fixture f;
    // A file where the cache folder should be.
    ASSERT_TRUE(writeFileAtomic(f.paths.cache("Backgrund"), "x").isEmpty());
    // Failing to save is reported through the result only; the caller still gets a full table.
    EXPECT_EQ(f.find("35.70", "51.41"), AzanSource::Unsaved);
    EXPECT_EQ(f.state.AzanTable[1][1].Noon, hm(12, 11));
}

TEST(PrayerTable, LateAndMissingTimesAreStoredAsTheyAre)
{
    Fixture f;
    f.find("40.00", "00.01");
    // Sunset at 23:01:13: no hour 24 any more.
    EXPECT_EQ(f.state.AzanTable[3][31].Sunset, hm(23, 1));

    // Far north around midsummer the dawn prayer has no time; the cache keeps that.
    f.find("66.00", "25.00");
    const AzanDay& mid = f.state.AzanTable[4][1];
    EXPECT_FALSE(mid.Dawn.occurs());
    EXPECT_EQ(mid.Dawn, hm(AzanTime::None, AzanTime::None));
    EXPECT_TRUE(mid.Noon.occurs());
    const AzanTableArray computed = f.state.AzanTable;
    f.state.AzanTable = AzanTableArray{};
    // A dawn without a time passes the decoder, while a noon without one makes the file invalid.
    EXPECT_EQ(f.find("66.00", "25.00"), AzanSource::Cache);
    EXPECT_EQ(f.state.AzanTable, computed);
}
