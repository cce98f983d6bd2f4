// Row encoders: the worked frames, run codes, time byte, power step, the
// half-tone test and split rows.
#include "EncoderRig.h"
#include "FrameDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace px;
using namespace px::test;

namespace {

// Scan row of 256 dark column bytes (0xFF) in one-byte runs.
Bytes darkNibbleRow()
{
    // 256 = 18 * 14 + 4. A code has the value's low nibble on top and the length below, so 0xFE is
    // fourteen dark bytes and 0xF4 the last four.
    return repeated(18, 0xFE) + bytesOf({0xF4});
}

// Scan rows go out from 3 down to 0, each closed by a suffix with time byte t. With 19 bytes of
// runs and 6 of suffix per row, a frame has 4 * 25 = 100 bytes.
Bytes darkNibbleFrame(int t)
{
    Bytes f;
    for (int k = 3; k >= 0; --k)
        f = f + darkNibbleRow() + suffix(t, k);
    return f;
}

} // namespace

TEST(RowEncoders, AllDarkFrameInBothPlanesOfTheWorkedBoard)
{
    BoardRig rig(64, 16);
    const Surface frame = rig.board();
    ASSERT_TRUE(CreateCodeRunNibble(rig.state, rig.cx(), frame, 128, -1));
    // The 64 plane weighs 80 (0x50) against 254 for the 128 plane. Each call adds an entry of its
    // own and leaves Str_FrameCode empty.
    ASSERT_TRUE(CreateCodeRunNibble(rig.state, rig.cx(), frame, 64, 0));
    ASSERT_EQ(rig.state.Int_FrameCodeCount(), 2);
    EXPECT_EQ(rig.entry(0), darkNibbleFrame(254));
    EXPECT_EQ(rig.entry(1), darkNibbleFrame(0x50));
    EXPECT_EQ(rig.entry(0).size(), 100u);
    EXPECT_TRUE(rig.state.Str_FrameCode.empty());
}

TEST(RowEncoders, OneLitLedOfTheWorkedBoard)
{
    BoardRig rig(64, 16);
    Surface frame = rig.board();
    setRed(frame, 0, 0, 255);
    ASSERT_TRUE(CreateCodeRunNibble(rig.state, rig.cx(), frame, 128, -1));
    // 14 + 10 dark bytes, one with bit 0 cleared (low nibble E), then 16 * 14 + 7 = 231 dark ones:
    // 256 in all. Row 0 belongs to scan row 0, so this comes last in the frame.
    const Bytes row0 = bytesOf({0xFE, 0xFA, 0xE1}) + repeated(16, 0xFE) + bytesOf({0xF7}) + suffix(0xFE, 0);
    const Bytes dark3 = darkNibbleRow() + suffix(254, 3);
    const Bytes dark2 = darkNibbleRow() + suffix(254, 2);
    const Bytes dark1 = darkNibbleRow() + suffix(254, 1);
    EXPECT_EQ(rig.last(), dark3 + dark2 + dark1 + row0);

    // Column 9, row 5: scan row 1, segment (8, 4), column byte 49.
    BoardRig other(64, 16);
    Surface f2 = other.board();
    setRed(f2, 9, 5, 255);
    ASSERT_TRUE(CreateCodeRunNibble(other.state, other.cx(), f2, 128, -1));
    // 3 * 14 + 7 = 49 dark bytes lead up to byte 49, and 14 * 14 + 10 = 206 follow it: 49 + 1 +
    // 206 = 256.
    const Bytes row1 = bytesOf({0xFE, 0xFE, 0xFE, 0xF7, 0xE1}) + repeated(14, 0xFE) + bytesOf({0xFA}) + suffix(254, 1);
    EXPECT_EQ(other.last(), dark3 + dark2 + row1 + darkNibbleRow() + suffix(254, 0));
}

// Two planes of different weight give four levels: 255 is lit in both, 128 only in the long plane,
// 64 only in the short one, and 0 in neither.
TEST(RowEncoders, PlanesSplitTheFourRedLevels)
{
    BoardRig rig(64, 16);
    Surface frame = rig.board();
    setRed(frame, 0, 0, 255);
    setRed(frame, 1, 0, 128);
    setRed(frame, 2, 0, 64);
    ASSERT_TRUE(CreateCodeRunNibble(rig.state, rig.cx(), frame, 128, -1));
    ASSERT_TRUE(CreateCodeRunNibble(rig.state, rig.cx(), frame, 64, 0));
    // Columns 0 and 1 are lit and neighbours, so they share one code, 0xE2. In the 64 plane below,
    // column 1 is dark and breaks the run into 0xE1 0xF1 0xE1.
    const Bytes plane128 = bytesOf({0xFE, 0xFA, 0xE2}) + repeated(16, 0xFE) + bytesOf({0xF6}) + suffix(254, 0);
    const Bytes plane64 =
        bytesOf({0xFE, 0xFA, 0xE1, 0xF1, 0xE1}) + repeated(16, 0xFE) + bytesOf({0xF5}) + suffix(0x50, 0);
    const Bytes e0 = rig.entry(0), e1 = rig.entry(1);
    ASSERT_EQ(e0.size(), 101u);
    ASSERT_EQ(e1.size(), 103u);
    // Scan row 0 ends the entry, so only its tail is compared; the 75 bytes ahead are three dark
    // scan rows.
    EXPECT_EQ(Bytes(e0.end() - long(plane128.size()), e0.end()), plane128);
    EXPECT_EQ(Bytes(e1.end() - long(plane64.size()), e1.end()), plane64);
}

TEST(RowEncoders, AllDarkFrameInPairsAndUnderHighEnable)
{
    BoardRig pairs(64, 16, 2);
    ASSERT_TRUE(CreateCodeRunPair(pairs.state, pairs.cx(), pairs.board(), 128, -1));
    Bytes expected;
    // A pair stores 255 - length: 0x01 is 254 bytes and 0xFD the remaining 2.
    for (int k = 3; k >= 0; --k)
        expected = expected + bytesOf({0x01, 0xFF, 0xFD, 0xFF}) + suffix(254, k);
    EXPECT_EQ(pairs.last(), expected);
    EXPECT_EQ(expected.size(), 40u);

    BoardRig high(64, 16, 0, 0, 1);
    ASSERT_TRUE(CreateCodeRunNibble(high.state, high.cx(), high.board(), 128, -1));
    Bytes expectedHigh;
    // Under polarity 1 dark is 0, so the value nibble is 0 and only the lengths 14 and 4 show.
    for (int k = 3; k >= 0; --k)
        expectedHigh = expectedHigh + repeated(18, 0x0E) + bytesOf({0x04}) + suffix(254, k);
    EXPECT_EQ(high.last(), expectedHigh);
}

TEST(RowEncoders, RowsBelowTheBoardAreDarkInEveryBand)
{
    struct Case {
        int height;
        int polarity;
        int columnByte;
    };
    // A column byte has one bit per band of 16 rows, the top band in bit 0. A white board 16 rows
    // high clears only bit 0 (0xFE), 64 rows clear four bits (0xF0), 128 all; polarity 1 gives the
    // complement.
    for (const Case c : {Case{16, 0, 0xFE}, Case{16, 1, 0x01}, Case{64, 0, 0xF0}, Case{64, 1, 0x0F},
                         Case{128, 0, 0x00}, Case{128, 1, 0xFF}}) {
        // Model 2 and the pair encoder are needed here, as pairs carry the whole column byte while
        // one-byte runs would lose the upper four bands.
        BoardRig rig(64, c.height, 2, 0, c.polarity);
        Surface lit = rig.board();
        lit.fill(makePixel(255, 255, 255));
        ASSERT_TRUE(CreateCodeRunPair(rig.state, rig.cx(), lit, 128, -1));
        const Bytes f = rig.last();
        EXPECT_EQ(Bytes(f.begin(), f.begin() + 4), bytesOf({0x01, c.columnByte, 0xFD, c.columnByte}))
            << "height " << c.height << " polarity " << c.polarity;
    }
}

TEST(RunCodes, PairsAndOneByteRunsAtTheirLimits)
{
    // One run length n with its expected code in each scheme; an empty list means that scheme is
    // not checked for that length.
    struct Case {
        std::size_t n;
        Bytes pairs254;
        Bytes pairs14;
        Bytes nibbles;
    };
    // 14 and 15 lie on either side of the short limit, 254 and 255 of the long one. A run of 15
    // splits into 14 and 1: 241 and 254 as pairs, 0x7E and 0x71 as single bytes.
    const Case cases[] = {
        {1, {254, 0x37}, {254, 0x37}, {0x71}},
        {14, {241, 0x37}, {241, 0x37}, {0x7E}},
        {15, {240, 0x37}, {241, 0x37, 254, 0x37}, {0x7E, 0x71}},
        {254, {1, 0x37}, {}, {}},
        {255, {1, 0x37, 254, 0x37}, {}, {}},
    };
    for (const Case& c : cases) {
        const Bytes run = repeated(c.n, 0x37);
        Bytes out;
        runCodePairs(run.data(), run.size(), 254, out);
        EXPECT_EQ(out, c.pairs254) << c.n;
        if (!c.pairs14.empty()) {
            out.clear();
            runCodePairs(run.data(), run.size(), 14, out);
            EXPECT_EQ(out, c.pairs14) << c.n;
        }
        if (!c.nibbles.empty()) {
            out.clear();
            runCodeNibbles(run.data(), run.size(), out);
            EXPECT_EQ(out, c.nibbles) << c.n;
        }
    }

    const Bytes row = repeated(24, 0xFF) + repeated(2, 0xFE) + repeated(230, 0xFF);
    Bytes out;
    runCodePairs(row.data(), row.size(), 254, out);
    // Lengths 24, 2 and 230 are stored as 255 - 24 = 0xE7, 255 - 2 = 0xFD and 255 - 230 = 0x19.
    EXPECT_EQ(out, bytesOf({0xE7, 0xFF, 0xFD, 0xFE, 0x19, 0xFF}));

    // One-byte runs are cut wherever the whole byte changes, though only the
    // low nibble reaches the card.
    const Bytes mixed = bytesOf({0x15, 0x25, 0x25});
    out.clear();
    runCodeNibbles(mixed.data(), mixed.size(), out);
    // Both values have the low nibble 5, yet the result is runs of 1 and 2 rather than a single
    // 0x53.
    EXPECT_EQ(out, bytesOf({0x51, 0x52}));
    // Only the low nibbles of length and value survive, so a length above 15 would be cut without
    // notice; callers have to keep to 14.
    EXPECT_EQ(PackRunNibble(0x1E, 0xAB), 0xBE);
}

TEST(TimeByte, WeightsAtFullAndHalfBrightness)
{
    TabloSettings s;
    struct Case {
        int brightness;
        double weight;
        int t;
    };
    // Fractions are dropped, not rounded: 255 at 50 percent is 127.5 and gives 127, and at 1
    // percent 2.55 gives 2. Full brightness of 255 comes out as 254.
    for (const Case c : {Case{100, 255, 254}, Case{100, 80, 80}, Case{100, 40, 40}, Case{50, 255, 127},
                         Case{50, 80, 40}, Case{50, 40, 20}, Case{1, 255, 2}}) {
        s.ShedatNoor = std::int16_t(c.brightness);
        EXPECT_EQ(timeByte(c.weight, s, 0.0), c.t) << c.brightness << " " << c.weight;
    }
}

TEST(PowerStep, LimitsTheTimeByteToWhatTheSupplyCarries)
{
    BoardRig rig(640, 32);
    rig.settings.MohafezatAzPower = 1;
    Surface frame = rig.board();
    int lit = 0;
    // Fills 29 whole rows (18560 LEDs) and 487 LEDs of the next one, 19047 in all.
    for (int y = 0; y < 32 && lit < 19047; ++y)
        for (int x = 0; x < 640 && lit < 19047; ++x, ++lit)
            setRed(frame, x, y, 255);
    ASSERT_TRUE(CreateCodeRunNibble(rig.state, rig.cx(), frame, 128, -1));
    // One more than the number of lit LEDs, since the count starts at 1; that also keeps it from
    // being zero on a dark board.
    EXPECT_EQ(rig.state.Int_LitCount, 19048);
    EXPECT_NEAR(rig.state.PowerRatio, 0.49999, 0.000005);
    Bytes f = rig.last();
    // The fourth byte from the end is the time byte of the last suffix. 255 * 0.49999 = 127.497 is
    // cut to 127; starting from 254 would give 126.
    EXPECT_EQ(f[f.size() - 4], 127);

    // The 64 plane reuses the ratio: Int(80 x 0.49999) = 39.
    ASSERT_TRUE(CreateCodeRunNibble(rig.state, rig.cx(), frame, 64, 0));
    f = rig.last();
    EXPECT_EQ(f[f.size() - 4], 39);
    // A 64 plane neither recounts the LEDs nor touches the ratio.
    EXPECT_EQ(rig.state.Int_LitCount, 19048);

    // A frame within the supply keeps its weight.
    ASSERT_TRUE(CreateCodeRunNibble(rig.state, rig.cx(), rig.board(), 128, -1));
    EXPECT_EQ(rig.state.PowerRatio, 1.0);
    f = rig.last();
    EXPECT_EQ(f[f.size() - 4], 254);

    // Same lit LEDs under the other data polarity: the same count.
    BoardRig high(640, 32, 0, 0, 1);
    high.settings.MohafezatAzPower = 1;
    ASSERT_TRUE(CreateCodeRunNibble(high.state, high.cx(), frame, 128, -1));
    // The count is of lit LEDs, not of set bits, so inverting the data must not change it.
    EXPECT_EQ(high.state.Int_LitCount, 19048);
}

// The ratio starts at 0.0 and a 64 plane only reads it: 80 * 0.0 = 0. Under power protection a 128
// plane therefore has to be coded first for the 64 plane to light at all.
TEST(PowerStep, A64PlaneBeforeAnyRatioGetsTimeZero)
{
    BoardRig rig(64, 16);
    rig.settings.MohafezatAzPower = 1;
    ASSERT_TRUE(CreateCodeRunNibble(rig.state, rig.cx(), rig.board(), 64, 0));
    const Bytes f = rig.last();
    EXPECT_EQ(f[f.size() - 4], 0);
    rig.state.startRun();
    EXPECT_EQ(rig.state.PowerRatio, 0.0);
}

// Byte 0 has no predecessor in its scan row, so a count made while comparing neighbours could skip
// it. Four lit LEDs, one in each scan row, plus the starting 1 give 5.
TEST(PowerStep, CountsTheFirstByteOfEveryScanRow)
{
    // Rows 12..15 of column 0 are byte 0 of scan rows 0..3.
    for (int polarity : {0, 1}) {
        BoardRig rig(64, 16, 0, 0, polarity);
        Surface frame = rig.board();
        for (int r = 12; r < 16; ++r)
            setRed(frame, 0, r, 255);
        ASSERT_TRUE(CreateCodeRunNibble(rig.state, rig.cx(), frame, 128, -1));
        EXPECT_EQ(rig.state.Int_LitCount, 5) << polarity;
    }
}

TEST(HalfTone, OnePlaneEncodersLightACheckerboardForMiddleReds)
{
    struct Case {
        int red;
        int expect;  // 0 none, 1 where column + row is odd, 2 all
    };
    // 63 and 64 to 127 and 128 are the borders: 40 and 63 are dark, 96 and 127 make the
    // checkerboard, 128 and 200 light fully.
    for (const Case c : {Case{96, 1}, Case{200, 2}, Case{40, 0}, Case{127, 1}, Case{128, 2}, Case{63, 0}}) {
        BoardRig rig(64, 16, 2);
        Surface frame = rig.board();
        frame.fill(makePixel(c.red, 0, 0));
        // Mask 64 is passed on purpose: it must change neither the lit test nor the time byte,
        // which stays at 254.
        ASSERT_TRUE(CreateCodeRunPairMono(rig.state, rig.cx(), frame, 64, -1));
        const Bytes f = rig.last();
        const DecodedFrame d = decodeRowFrame(f, RunScheme::Pairs, 254, 64, rig.tables, rig.lit);
        ASSERT_TRUE(d.ok()) << d.error;
        EXPECT_EQ(d.time, 254) << "one-plane pairs weigh 255 whatever the mask";
        for (int r = 0; r < 16; ++r)
            for (int x = 0; x < 64; ++x) {
                const bool want = c.expect == 2 || (c.expect == 1 && (x + r) % 2 == 1);
                ASSERT_EQ(d.at(x, r), want) << "red " << c.red << " at " << x << "," << r;
            }
    }
}

TEST(SplitRows, MarkerPlacesAndWeights)
{
    BoardRig rig(64, 16);
    const Surface frame = rig.board();
    ASSERT_TRUE(CreateCodeSplitRunNibble(rig.state, rig.cx(), frame, 128, 0));
    Bytes expected;
    for (int k = 3; k >= 0; --k)
        expected = expected + bytesOf({0xFF, '1' + k}) + darkNibbleRow() + suffix(254, k);
    EXPECT_EQ(rig.last(), expected);

    ASSERT_TRUE(CreateCodeSplitRunNibble(rig.state, rig.cx(), frame, 64, 256));
    expected.clear();
    for (int k = 3; k >= 0; --k)
        expected = expected + darkNibbleRow() + bytesOf({0xFF, '1' + k}) + suffix(40, k);
    EXPECT_EQ(rig.last(), expected);

    // Pairs of split rows run to 14 at most; the second part starts afresh.
    BoardRig pairs(64, 16, 2);
    ASSERT_TRUE(CreateCodeSplitRunPair(pairs.state, pairs.cx(), frame, 128, 8));
    expected.clear();
    for (int k = 3; k >= 0; --k) {
        // The first 8 dark bytes are stored as 255 - 8 = 247. The other 248 are 17 * 14 + 10, so
        // seventeen times 241 and then 245; the run does not continue across the marker.
        expected = expected + bytesOf({247, 0xFF, 0xFF, '1' + k});
        for (int i = 0; i < 17; ++i)
            expected = expected + bytesOf({241, 0xFF});
        expected = expected + bytesOf({245, 0xFF}) + suffix(254, k);
    }
    EXPECT_EQ(pairs.last(), expected);
}

TEST(SplitRows, PowerProtectionDoesNotTouchSplitFrames)
{
    BoardRig rig(64, 16);
    rig.settings.MohafezatAzPower = 1;
    rig.settings.ShedatNoor = 50;
    ASSERT_TRUE(CreateCodeSplitRunNibble(rig.state, rig.cx(), rig.board(), 64, 16));
    const Bytes f = rig.last();
    // 40 at half brightness is 20. A whole-frame 64 plane would get 0 here, because no ratio has
    // been set yet.
    EXPECT_EQ(f[f.size() - 4], 20);
}

// A leftover prefix is dropped, not sent, so the frame equals one coded from an empty buffer.
// CreateCodeClock treats the same field as a header.
TEST(RowEncoders, StrFrameCodeIsEmptiedFirst)
{
    BoardRig rig(64, 16);
    rig.state.Str_FrameCode = bytesOf({1, 2, 3});
    ASSERT_TRUE(CreateCodeRunNibble(rig.state, rig.cx(), rig.board(), 128, -1));
    EXPECT_EQ(rig.last(), darkNibbleFrame(254));
}

TEST(RowEncoders, SizesOutsideTheBoardLimitsAreGuarded)
{
    // A width that is no whole number of 16-column blocks: the last block is
    // padded with dark columns.
    BoardRig odd(40, 16, 2);
    Surface frame = odd.board();
    frame.fill(makePixel(255, 0, 0));
    ASSERT_TRUE(CreateCodeRunPair(odd.state, odd.cx(), frame, 128, -1));
    // 40 columns round up to three blocks, so the scan rows have to be decoded as 48 columns wide.
    const DecodedFrame d = decodeRowFrame(odd.last(), RunScheme::Pairs, 254, 48, odd.tables, odd.lit);
    ASSERT_TRUE(d.ok()) << d.error;
    for (int x = 0; x < 48; ++x)
        EXPECT_EQ(d.at(x, 3), x < 40) << x;

    // Split positions before the start or past the end of a scan row.
    BoardRig rig(64, 16);
    ASSERT_TRUE(CreateCodeSplitRunNibble(rig.state, rig.cx(), rig.board(), 128, -8));
    ASSERT_TRUE(CreateCodeSplitRunNibble(rig.state, rig.cx(), rig.board(), 128, 0));
    // A negative position acts like 0 and one past the end like 256, which is 4 * 64, so each pair
    // of entries must be equal.
    EXPECT_EQ(rig.entry(0), rig.entry(1));
    ASSERT_TRUE(CreateCodeSplitRunNibble(rig.state, rig.cx(), rig.board(), 128, 4000));
    ASSERT_TRUE(CreateCodeSplitRunNibble(rig.state, rig.cx(), rig.board(), 128, 256));
    EXPECT_EQ(rig.entry(2), rig.entry(3));

    // A picture taller than the code picture: rows from 128 on are not carried.
    BoardRig tall(32, 160, 2);
    Surface big(32, 160);
    for (int x = 0; x < 32; ++x)
        setRed(big, x, 150, 255);
    ASSERT_TRUE(CreateCodeRunPair(tall.state, tall.cx(), big, 128, -1));
    const DecodedFrame t = decodeRowFrame(tall.last(), RunScheme::Pairs, 254, 32, tall.tables, tall.lit);
    ASSERT_TRUE(t.ok()) << t.error;
    EXPECT_TRUE(std::none_of(t.lit.begin(), t.lit.end(), [](std::uint8_t v) { return v != 0; }));
}
