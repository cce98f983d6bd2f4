// Model-5 column frames and the clock-area pictures.
#include "EncoderRig.h"
#include "FrameDecoder.h"

#include <gtest/gtest.h>

using namespace px;
using namespace px::test;

// Each column is a record of 13 bytes, so 384 columns make 4992, followed by the two closing bytes
// 0xFF 0xFC.
TEST(ColumnEncoders, AllDarkModel5Frame)
{
    BoardRig rig(384, 96, 5);
    ASSERT_TRUE(CreateCodeColumns(rig.state, rig.cx(), rig.board()));
    EXPECT_EQ(rig.last(), repeated(4992, 0x00) + bytesOf({0xFF, 0xFC}));
}

// Each group of eight rows has its own byte in the record, and the bit is r % 8. The groups from
// the top go to bytes 2, 6, 4, 8, 1, 3, 7, 5, 10, 12, 9 and 11; the cases touch all twelve. None
// of them uses byte 0.
TEST(ColumnEncoders, RecordBytesOfLitLeds)
{
    struct Case {
        int x, r;
        int recordByte;
        int bit;
    };
    const Case cases[] = {
        {0, 0, 2, 0},    {5, 7, 2, 7},   {383, 8, 6, 0}, {100, 15, 6, 7},
        {7, 40, 3, 0},   {9, 47, 3, 7},  {200, 88, 11, 0}, {1, 95, 11, 7},
        {2, 32, 1, 0},   {2, 56, 5, 0},  {2, 80, 9, 0},  {2, 72, 12, 0},
        {3, 16, 4, 0},   {3, 24, 8, 0},  {3, 48, 7, 0},  {3, 64, 10, 0},
    };
    for (const Case& c : cases) {
        BoardRig rig(384, 96, 5);
        Surface frame = rig.board();
        // 64 is the lowest red that lights a column LED, so this also pins the threshold from
        // above.
        setRed(frame, c.x, c.r, 64);
        ASSERT_TRUE(CreateCodeColumns(rig.state, rig.cx(), frame));
        Bytes expected = repeated(4992, 0x00) + bytesOf({0xFF, 0xFC});
        // The rightmost column is sent first. For x = 100, r = 15 the byte is 13 * 283 + 6 = 3685
        // and its value 1 << 7 = 0x80.
        expected[std::size_t(13 * (383 - c.x) + c.recordByte)] = std::uint8_t(1 << c.bit);
        EXPECT_EQ(rig.last(), expected) << c.x << "," << c.r;
    }
}

// Three LEDs that must stay dark: red 63 is just under the threshold, and rows 96 and 127 lie past
// the twelve groups a record holds. Dark is 0x00 here although the rig is set to polarity 1.
TEST(ColumnEncoders, ThresholdIgnoresDataPolarityAndRowsFrom96)
{
    BoardRig rig(32, 128, 5, 0, 1);
    Surface frame = rig.board();
    setRed(frame, 0, 0, 63);
    setRed(frame, 0, 96, 255);
    setRed(frame, 0, 127, 255);
    ASSERT_TRUE(CreateCodeColumns(rig.state, rig.cx(), frame));
    EXPECT_EQ(rig.last(), repeated(13 * 32, 0x00) + bytesOf({0xFF, 0xFC}));
}

TEST(ColumnEncoders, SplitFrameMarksTheColumnsRightOfTheClockArea)
{
    BoardRig rig(384, 32, 5);
    Surface frame = rig.board();
    setRed(frame, 383, 0, 255);
    setRed(frame, 0, 0, 255);
    ASSERT_TRUE(CreateCodeSplitColumns(rig.state, rig.cx(), frame, 0));
    Bytes f = rig.last();
    ASSERT_EQ(f.size(), 13u * 384 + 4);
    // The clock area is 112 columns wide, so 384 - 112 - 0 = 272 records (columns 383 to 112)
    // precede the marker. The marker's two bytes add to the closing two, hence the 4 in the size.
    EXPECT_EQ(f[13 * 272], 0xFF);
    EXPECT_EQ(f[13 * 272 + 1], 0x31);
    EXPECT_EQ(Bytes(f.end() - 2, f.end()), bytesOf({0xFF, 0xFC}));
    const DecodedFrame d = decodeColumnFrame(f, 384);
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.split[0], 272);
    EXPECT_TRUE(d.at(383, 0));
    EXPECT_TRUE(d.at(0, 0));

    // A board exactly as wide as the clock area: the marker comes first.
    BoardRig narrow(144, 16, 5);
    // The position counts too: 144 - 112 - 32 = 0 records come before the marker.
    ASSERT_TRUE(CreateCodeSplitColumns(narrow.state, narrow.cx(), narrow.board(), 32));
    f = narrow.last();
    EXPECT_EQ(Bytes(f.begin(), f.begin() + 2), bytesOf({0xFF, 0x31}));
    EXPECT_EQ(f.size(), 13u * 144 + 4);

    // A clock area that does not fit puts the marker first as well.
    BoardRig tooNarrow(96, 16, 5);
    // Here 96 - 112 is negative and counts as zero; the frame still carries all 96 records.
    ASSERT_TRUE(CreateCodeSplitColumns(tooNarrow.state, tooNarrow.cx(), tooNarrow.board(), 0));
    f = tooNarrow.last();
    EXPECT_EQ(Bytes(f.begin(), f.begin() + 2), bytesOf({0xFF, 0x31}));
    EXPECT_EQ(f.size(), 13u * 96 + 4);
}

// 112 columns by 64 rows at one bit per LED are 896 bytes, with no closing bytes. Only the row
// layout follows the polarity: dark is 0xFF under 0 and 0x00 under 1.
TEST(ClockArea, AllDarkPictureUnderBothPolarities)
{
    for (int polarity : {0, 1}) {
        BoardRig rig(64, 16, 0, 0, polarity);
        const Surface clock(112, 128);
        ASSERT_TRUE(CreateCodeClock(rig.state, rig.cx(), clock));
        EXPECT_EQ(rig.last(), repeated(896, polarity == 0 ? 0xFF : 0x00));
    }
}

TEST(ClockArea, BytePositionsOfSingleLeds)
{
    struct Case {
        int x, r;
        std::size_t byte;
        int value;
    };
    // A scan row (r % 4) takes 224 bytes. Column 9, row 5 is in scan row 1 at 224 + 24 = 248;
    // column 111, row 63 is in scan row 3 at 672 + 211 = 883. A lit LED clears its bit under
    // polarity 0: 0xFE clears bit 0, 0xEF bit 4, 0x7F bit 7.
    for (const Case c : {Case{0, 0, 12, 0xFE}, Case{9, 5, 248, 0xEF}, Case{111, 63, 883, 0x7F}}) {
        BoardRig rig(64, 16);
        Surface clock(112, 128);
        setRed(clock, c.x, c.r, 1);  // any red but 0 is lit
        ASSERT_TRUE(CreateCodeClock(rig.state, rig.cx(), clock));
        Bytes expected = repeated(896, 0xFF);
        expected[c.byte] = std::uint8_t(c.value);
        EXPECT_EQ(rig.last(), expected) << c.x << "," << c.r;
    }
}

// The clock surface is 128 rows high but only its upper 64 are coded, in the row layout and in
// model 5's column layout alike. Their dark bytes differ, 0xFF against 0x00.
TEST(ClockArea, RowsFrom64NeverReachTheCard)
{
    Surface clock(112, 128);
    for (int x = 0; x < 112; ++x)
        for (int r = 64; r < 128; ++r)
            setRed(clock, x, r, 255);
    BoardRig rows(64, 16);
    ASSERT_TRUE(CreateCodeClock(rows.state, rows.cx(), clock));
    EXPECT_EQ(rows.last(), repeated(896, 0xFF));
    BoardRig columns(64, 16, 5);
    ASSERT_TRUE(CreateCodeClock(columns.state, columns.cx(), clock));
    EXPECT_EQ(columns.last(), repeated(896, 0x00));
}

TEST(ClockArea, HeaderTravelsWithTheFirstPictureOnly)
{
    BoardRig rig(64, 16);
    const Surface clock(112, 128);
    // Whatever waits in Str_FrameCode goes out ahead of the picture and is used up by it, so the
    // second entry is the bare 896 bytes. The row encoders drop such a prefix instead.
    rig.state.Str_FrameCode = bytesOf({0xFF, 'C'});
    ASSERT_TRUE(CreateCodeClock(rig.state, rig.cx(), clock));
    ASSERT_TRUE(CreateCodeClock(rig.state, rig.cx(), clock));
    EXPECT_EQ(rig.entry(0), bytesOf({0xFF, 'C'}) + repeated(896, 0xFF));
    EXPECT_EQ(rig.entry(1).size(), 896u);
}

// Clock columns have 8 bytes, not 13, and no closing bytes. Row 63 is bit 7 of group 7, so column
// 0 puts 0x80 at 8 * 111 + 4 = 892.
TEST(ClockArea, ColumnLayoutOfModel5)
{
    BoardRig rig(384, 96, 5);
    Surface clock(112, 128);
    setRed(clock, 111, 0, 200);  // first column sent, group 0 is its second byte
    setRed(clock, 0, 63, 64);    // last column sent, group 7 is its fifth byte
    setRed(clock, 50, 10, 63);   // not above 63
    ASSERT_TRUE(CreateCodeClock(rig.state, rig.cx(), clock));
    Bytes expected = repeated(896, 0x00);
    expected[1] = 0x01;
    expected[8 * 111 + 4] = 0x80;
    EXPECT_EQ(rig.last(), expected);
    const DecodedFrame d = decodeClockColumns(rig.last());
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_TRUE(d.at(111, 0));
    EXPECT_TRUE(d.at(0, 63));
}
