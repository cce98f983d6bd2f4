/*
 * Pins the 47-byte little-endian file form of a settings record by writing records out, reading
 * them back and comparing the two. One sample record with a different value in each member feeds
 * all three tests. The first looks for each member's bytes at a fixed offset, the second sends raw
 * bytes and the sample through both directions, and the third tries input that is longer or
 * shorter than a record.
 */
#include "foundation/Settings.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace px;

namespace {

// A record whose every member holds a different, recognisable value, with
// high bytes that differ from low bytes so a swapped or shifted member shows.
TabloSettings distinctRecord()
{
    TabloSettings s;
    s.Width = 0x0180;  // 384
    s.Height = 0x0040;
    s.ColorCount = 3;
    s.MajolType = 2;
    s.FrameCountThis1Page = 0x0504;
    s.DataPolarity = 0x11;
    s.OEPolarity = 0x22;
    s.Reserved1 = 0xA1;
    s.Mode2RGB = 0x33;
    s.Nasb = 0x0102;
    s.MohafezatAzPower = 0x44;
    s.CountPower = 0x0A14;
    s.PowerAmper = 0x0B04;
    s.Reserved2 = {0xB1, 0xB2};
    s.Clasic = 0x0C01;
    s.TempCalibr = -3;  // FD FF
    s.MainBoard = 0x0D05;
    s.ShedatNoor = 0x0E64;
    s.LastCity = 0x55;
    s.LastOstan = 0x66;
    s.HatehOffset = 0x0F06;
    s.Zaban = 0x1004;
    s.Reserved3 = {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB};
    return s;
}

// The cast keeps a byte such as 0xFD at 253. A signed char would give -3, and its sign bits would
// spoil both the comparison and the word built from it.
unsigned byteAt(const QByteArray& b, int i) { return static_cast<unsigned char>(b.at(i)); }
// Low byte first: 0x80 at 0 and 0x01 at 1 give 0x80 + 0x0100 = 384. The byte at i + 1 must exist
// too.
unsigned wordAt(const QByteArray& b, int i) { return byteAt(b, i) | (byteAt(b, i + 1) << 8); }

} // namespace

TEST(TabloSettingsRecord, MembersLieAtTheirFileOffsetsLittleEndian)
{
    const QByteArray b = distinctRecord().toFileBytes();
    ASSERT_EQ(b.size(), 47);

    struct Word { const char* name; int offset; unsigned value; };
    // Words are compared unsigned, so TempCalibr's -3 appears as 65533, which is 0xFFFD.
    const Word words[] = {
        {"Width", 0, 0x0180},          {"Height", 2, 0x0040},     {"FrameCountThis1Page", 6, 0x0504},
        {"Nasb", 12, 0x0102},          {"CountPower", 15, 0x0A14}, {"PowerAmper", 17, 0x0B04},
        {"Clasic", 21, 0x0C01},        {"TempCalibr", 23, 0xFFFD}, {"MainBoard", 25, 0x0D05},
        {"ShedatNoor", 27, 0x0E64},    {"HatehOffset", 31, 0x0F06}, {"Zaban", 33, 0x1004},
    };
    for (const Word& w : words)
        EXPECT_EQ(wordAt(b, w.offset), w.value) << w.name;

    // The 12 words, these 11 single bytes and the 12 bytes of Reserved3 add up to 24 + 11 + 12 =
    // 47, so no byte of the record goes unchecked.
    const Word bytes[] = {
        {"ColorCount", 4, 3},     {"MajolType", 5, 2},          {"DataPolarity", 8, 0x11},
        {"OEPolarity", 9, 0x22},  {"Reserved1", 10, 0xA1},      {"Mode2RGB", 11, 0x33},
        {"MohafezatAzPower", 14, 0x44}, {"Reserved2[0]", 19, 0xB1}, {"Reserved2[1]", 20, 0xB2},
        {"LastCity", 29, 0x55},   {"LastOstan", 30, 0x66},
    };
    for (const Word& w : bytes)
        EXPECT_EQ(byteAt(b, w.offset), w.value) << w.name;
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(byteAt(b, 35 + i), 0xC0u + i) << "Reserved3[" << i << "]";

    // No alignment byte in front of CountPower: its low byte is file byte 15.
    EXPECT_EQ(byteAt(b, 15), 0x14u);
    EXPECT_EQ(TabloOffset::CountPower, 15);
}

TEST(TabloSettingsRecord, ArbitraryBytesSurviveARoundTripUnchanged)
{
    // Every byte pattern is a valid record: reading and writing again must
    // give the very same 47 bytes, reserved bytes included.
    QByteArray bytes(47, '\0');
    // The values pass 255 on the way: i = 43 gives 128 + 129 = 257, which is stored as 1.
    for (int i = 0; i < 47; ++i)
        bytes[i] = char(0x80 + i * 3);
    const auto s = TabloSettings::fromFileBytes(bytes);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->toFileBytes(), bytes);

    const TabloSettings d = distinctRecord();
    EXPECT_EQ(TabloSettings::fromFileBytes(d.toFileBytes()), d);
}

TEST(TabloSettingsRecord, ReadsTheFirst47BytesAndRefusesFewer)
{
    QByteArray longer = distinctRecord().toFileBytes() + QByteArray("tail");
    EXPECT_EQ(TabloSettings::fromFileBytes(longer), distinctRecord());
    // One byte short is enough to get no record at all, rather than one that is partly filled.
    EXPECT_FALSE(TabloSettings::fromFileBytes(longer.left(46)).has_value());
    EXPECT_FALSE(TabloSettings::fromFileBytes(QByteArray()).has_value());
}
