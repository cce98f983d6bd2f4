// Random frames coded by every encoder and decoded again give back the lit
// LEDs of their lit test; and the choice of encoders for a composed frame.
#include "EncoderRig.h"
#include "FrameDecoder.h"
#include "pipeline/VirtualPixel.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace px;
using namespace px::test;

namespace {

// Reds around every threshold of the lit tests, and any other value.
Surface randomFrame(int w, int h, std::mt19937& rng)
{
    // Values on both sides of the limits 1, 64, 128 and 192, where a wrong comparison or a wrong
    // bit would show.
    static constexpr int edges[] = {0, 1, 63, 64, 65, 127, 128, 129, 191, 192, 255};
    // pick has 22 outcomes for 11 edges, so about half the reds are edge values and the rest are
    // uniform over 0 to 255.
    std::uniform_int_distribution<int> pick(0, 21), any(0, 255);
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = pick(rng);
            const int red = i < 11 ? edges[i] : any(rng);
            // The order in which the two any(rng) arguments are evaluated is unspecified, so green
            // and blue may differ between compilers. The tests allow for that, as they work out
            // what they expect from the frame itself.
            s.setPixel(x, y, makePixel(red, any(rng), any(rng)));
        }
    // Long runs too, so that run limits are reached.
    const int band = std::uniform_int_distribution<int>(0, h - 1)(rng);
    for (int x = 0; x < w; ++x)
        s.setPixel(x, band, makePixel(255, 0, 0));
    return s;
}

// Mask asks for the bits of the plane being coded; HalfTone ignores the mask and decides by red
// and position.
enum class Lit { Mask, HalfTone };

// Model of the lit tests, kept apart from the encoders so that they are checked against something
// independent. With mask 64, red 200 is lit (64 is among its bits) but 128 is not. In half tone 64
// to 127 light only where column + row is odd, and 128 or more light everywhere.
bool litBy(Lit test, int red, std::uint8_t mask, int x, int r)
{
    if (test == Lit::Mask)
        return (red & mask) == mask;
    return red >= 128 || ((red & 64) != 0 && (x + r) % 2 == 1);
}

// Red plane of the code picture: the board at the top left of width x 128,
// averaged for 2RGB modules.
std::vector<int> codeRed(const Surface& frame, int width, bool twoRgb, std::uint8_t mode)
{
    ImageData d(width, 128);
    // Both limits matter: a frame smaller than the code picture leaves the rest of the array as
    // constructed, and a larger one is cut at its right and lower edges.
    for (int r = 0; r < std::min(128, frame.height()); ++r)
        for (int x = 0; x < std::min(width, frame.width()); ++x) {
            const Pixel p = frame.pixel(x, r);
            d(0, x, 127 - r) = std::uint8_t(pixelBlue(p));
            d(1, x, 127 - r) = std::uint8_t(pixelGreen(p));
            d(2, x, 127 - r) = std::uint8_t(pixelRed(p));
        }
    // Averaging has to wait until all three planes are filled, since green and blue means replace
    // some of the reds.
    if (twoRgb)
        AverageVirtualPixel(d, width, 128, mode);
    // Turns the array's bottom-up rows back into top-down ones, so that callers find column x of
    // row r at r * width + x.
    std::vector<int> red(std::size_t(width) * 128);
    for (int r = 0; r < 128; ++r)
        for (int x = 0; x < width; ++x)
            red[std::size_t(r) * std::size_t(width) + std::size_t(x)] = d(2, x, 127 - r);
    return red;
}

using RowFn = bool (*)(CodeState&, const EncoderContext&, const Surface&, std::uint8_t, std::int16_t);

// Ties an encoder to what is needed to check it: how its runs are packed, which lit test it
// applies, whether it averages first, and the model its rig is built for.
struct RowEncoderCase {
    const char* name;
    RowFn fn;
    RunScheme scheme;
    Lit test;
    bool twoRgb;
    int mainBoard;
};

// A new whole-frame row encoder needs only an entry here to be covered by the round trip. Both
// pair encoders run on model 2.
const RowEncoderCase rowEncoders[] = {
    {"CreateCodeRunPair", CreateCodeRunPair, RunScheme::Pairs, Lit::Mask, false, 2},
    {"CreateCodeRunPairMono", CreateCodeRunPairMono, RunScheme::Pairs, Lit::HalfTone, false, 2},
    {"CreateCodeRunNibble", CreateCodeRunNibble, RunScheme::Nibbles, Lit::Mask, false, 0},
    {"CreateCodeRunNibble2RGB", CreateCodeRunNibble2RGB, RunScheme::Nibbles, Lit::Mask, true, 1},
    {"CreateCodeRunNibble2RGBMono", CreateCodeRunNibble2RGBMono, RunScheme::Nibbles, Lit::HalfTone, true, 3},
    {"CreateCodeRunNibbleMono", CreateCodeRunNibbleMono, RunScheme::Nibbles, Lit::HalfTone, false, 4},
};

struct BoardSize {
    int w, h;
};

} // namespace

TEST(RoundTrip, WholeFrameRowEncoders)
{
    std::mt19937 rng(20161);
    // All widths are multiples of 16, so no padding columns arise and the decoder can be given the
    // board's own width.
    const BoardSize sizes[] = {{16, 16}, {64, 16}, {160, 32}, {384, 64}, {96, 128}};
    for (const RowEncoderCase& enc : rowEncoders) {
        for (const BoardSize size : sizes) {
            for (int majol : {0, 1, 2}) {
                // The 2RGB encoders run only with module type 2, the others only with types 0 and
                // 1.
                if (enc.twoRgb != (majol == 2))
                    continue;
                for (int polarity : {0, 1}) {
                    for (std::uint8_t mask : {std::uint8_t(128), std::uint8_t(64)}) {
                        BoardRig rig(size.w, size.h, enc.mainBoard, majol, polarity);
                        // Drawn for each rig, but only the 2RGB encoders depend on it; codeRed
                        // gets the same value, so both sides average alike.
                        rig.settings.Mode2RGB = std::uint8_t(rng() % 4);
                        const Surface frame = randomFrame(size.w, size.h, rng);
                        ASSERT_TRUE(enc.fn(rig.state, rig.cx(), frame, mask, -1));
                        const Bytes coded = rig.last();
                        // The longest run a code may hold. A pair stores 255 - length, so 254 is
                        // stored as 1. A one-byte code keeps the length in its low nibble; 15 dark
                        // columns would make 0xFF, the byte that opens a split marker.
                        const int maxRun = enc.scheme == RunScheme::Pairs ? 254 : 14;
                        const DecodedFrame d = decodeRowFrame(coded, enc.scheme, maxRun, size.w, rig.tables, rig.lit);
                        ASSERT_TRUE(d.ok()) << enc.name << ": " << d.error;
                        const std::vector<int> red = codeRed(frame, size.w, enc.twoRgb, rig.settings.Mode2RGB);
                        // Goes over every row the decoder returns, not just the board's, so that
                        // LEDs lit below the board are caught too.
                        for (int r = 0; r < d.rows; ++r)
                            for (int x = 0; x < size.w; ++x) {
                                const bool want = r < size.h &&
                                                  litBy(enc.test, red[std::size_t(r * size.w + x)], mask, x, r);
                                // ASSERT ends the test at the first wrong LED instead of reporting
                                // thousands; the message names the combination to rerun.
                                ASSERT_EQ(d.at(x, r), want)
                                    << enc.name << " " << size.w << "x" << size.h << " type " << majol
                                    << " polarity " << polarity << " mask " << int(mask) << " at " << x << "," << r;
                            }
                    }
                }
            }
        }
    }
}

TEST(RoundTrip, SplitRowEncoders)
{
    std::mt19937 rng(777);
    for (RunScheme scheme : {RunScheme::Nibbles, RunScheme::Pairs}) {
        for (int majol : {0, 1}) {
            for (const BoardSize size : {BoardSize{112, 32}, BoardSize{256, 64}, BoardSize{112, 128}}) {
                for (int trial = 0; trial < 4; ++trial) {
                    // Polarity follows trial % 2 and the mask below follows trial < 2, so the four
                    // trials cover each pairing of the two once.
                    BoardRig rig(size.w, size.h, scheme == RunScheme::Pairs ? 2 : 0, majol, trial % 2);
                    const Surface frame = randomFrame(size.w, size.h, rng);
                    // A position inside the scan row, counted in column bytes, of which there are
                    // 4 per board column. It is a whole number of clock steps from 0 up to the
                    // last step that fits, so a marker at the very start can come up too.
                    const int split = 4 * rig.tables.Int_ClockStep *
                                      int(rng() % std::size_t(size.w / rig.tables.Int_ClockStep + 1));
                    const std::uint8_t mask = trial < 2 ? 128 : 64;
                    const bool ok = scheme == RunScheme::Pairs
                                        ? CreateCodeSplitRunPair(rig.state, rig.cx(), frame, mask, std::int16_t(split))
                                        : CreateCodeSplitRunNibble(rig.state, rig.cx(), frame, mask, std::int16_t(split));
                    ASSERT_TRUE(ok);
                    // Split rows limit runs to 14 in both schemes, unlike whole-frame pairs, which
                    // go to 254.
                    const DecodedFrame d = decodeRowFrame(rig.last(), scheme, 14, size.w, rig.tables, rig.lit);
                    ASSERT_TRUE(d.ok()) << d.error;
                    // The 64 plane of a split frame weighs 40, half the 80 it has in a whole
                    // frame.
                    EXPECT_EQ(d.time, mask == 128 ? 254 : 40);
                    // Each of the four scan rows carries a marker of its own, at the same
                    // position.
                    for (int k = 0; k < 4; ++k)
                        ASSERT_EQ(d.split[k], split) << "scan row " << k;
                    const std::vector<int> red = codeRed(frame, size.w, false, 0);
                    for (int r = 0; r < d.rows; ++r)
                        for (int x = 0; x < size.w; ++x)
                            ASSERT_EQ(d.at(x, r), r < size.h && litBy(Lit::Mask, red[std::size_t(r * size.w + x)], mask, x, r))
                                << x << "," << r;
                }
            }
        }
    }
}

TEST(RoundTrip, ColumnAndClockEncoders)
{
    std::mt19937 rng(5);
    for (const BoardSize size : {BoardSize{32, 16}, BoardSize{384, 96}, BoardSize{160, 128}}) {
        BoardRig rig(size.w, size.h, 5);
        const Surface frame = randomFrame(size.w, size.h, rng);
        ASSERT_TRUE(CreateCodeColumns(rig.state, rig.cx(), frame));
        const DecodedFrame d = decodeColumnFrame(rig.last(), size.w);
        ASSERT_TRUE(d.ok()) << d.error;
        // Covers the 96 rows a column record holds. The 128-row board has more, which are not
        // sent; the 16-row board has fewer, and there r < size.h also keeps pixel() within the
        // surface.
        for (int r = 0; r < 96; ++r)
            for (int x = 0; x < size.w; ++x)
                ASSERT_EQ(d.at(x, r), r < size.h && pixelRed(frame.pixel(x, r)) > 63) << x << "," << r;
    }
    // Model 0 stands for the row layout of the clock picture and model 5 for the column layout.
    // The picture stays 112 x 128 whatever the board's size.
    for (int model : {0, 5}) {
        for (int majol : {0, 1}) {
            for (int polarity : {0, 1}) {
                BoardRig rig(128, 32, model, majol, polarity);
                const Surface clock = randomFrame(112, 128, rng);
                ASSERT_TRUE(CreateCodeClock(rig.state, rig.cx(), clock));
                const DecodedFrame d = model == 5 ? decodeClockColumns(rig.last())
                                                  : decodeClockRows(rig.last(), rig.tables, rig.lit);
                ASSERT_TRUE(d.ok()) << d.error;
                for (int r = 0; r < 64; ++r)
                    for (int x = 0; x < 112; ++x) {
                        const int red = pixelRed(clock.pixel(x, r));
                        // The two layouts have different limits: reds from 1 to 63 are lit in the
                        // row layout and dark in model 5's. Rows from 64 on are not compared
                        // because they are not coded.
                        ASSERT_EQ(d.at(x, r), model == 5 ? red > 63 : red != 0) << x << "," << r;
                    }
            }
        }
    }
}

// codeComposedFrame is checked by replay: the encoder calls expected for each case are made one by
// one on a second rig, and both must end up with the same entries.
TEST(ComposedFrame, EncodersAndCallsByModelModuleTypeAndPlanes)
{
    struct Call {
        RowFn fn;
        int mask;
        int power;
    };
    // calls lists the row encoders in the order expected, with mask and power argument;
    // columnFrames counts CreateCodeColumns calls, whose signature does not fit RowFn.
    struct Case {
        int model, majol, clasic, g;
        bool toggle;
        std::vector<Call> calls;
        int columnFrames = 0;
    };
    // With Clasic 1 the half-tone encoder runs g times. With Clasic 0, g = 1 gives one plane, 64
    // or, with toggle set, 128; g = 2 gives both and g = 3 gives both twice. Module type 2 selects
    // the 2RGB encoders, except on model 2, which has none: nothing is coded with Clasic 1, plain
    // pairs with Clasic 0. Model 5 codes columns only with Clasic 1, model 6 nothing, and g of 0
    // or less nothing. Success is still returned.
    const Case cases[] = {
        {0, 0, 1, 3, false, {{CreateCodeRunNibbleMono, 128, -1}, {CreateCodeRunNibbleMono, 128, -1},
                             {CreateCodeRunNibbleMono, 128, -1}}},
        {1, 1, 0, 3, false, {{CreateCodeRunNibble, 128, -1}, {CreateCodeRunNibble, 64, 0},
                             {CreateCodeRunNibble, 128, -1}, {CreateCodeRunNibble, 64, 0}}},
        {3, 0, 0, 1, false, {{CreateCodeRunNibble, 64, 0}}},
        {4, 0, 0, 1, true, {{CreateCodeRunNibble, 128, -1}}},
        {3, 2, 1, 2, false, {{CreateCodeRunNibble2RGBMono, 128, -1}, {CreateCodeRunNibble2RGBMono, 128, -1}}},
        {0, 2, 0, 2, true, {{CreateCodeRunNibble2RGB, 128, -1}, {CreateCodeRunNibble2RGB, 64, 0}}},
        {2, 1, 1, 1, false, {{CreateCodeRunPairMono, 128, -1}}},
        {2, 0, 0, 2, false, {{CreateCodeRunPair, 128, -1}, {CreateCodeRunPair, 64, 0}}},
        {2, 2, 1, 2, false, {}},
        {2, 2, 0, 1, false, {{CreateCodeRunPair, 64, 0}}},
        {5, 0, 1, 2, false, {}, 2},
        {5, 0, 0, 2, false, {}},
        {6, 0, 1, 2, false, {}},
        {0, 0, 1, 0, false, {}},
        {0, 0, 0, -1, true, {}},
    };
    std::mt19937 rng(99);
    for (const Case& c : cases) {
        BoardRig rig(64, 32, c.model, c.majol);
        rig.settings.Clasic = std::int16_t(c.clasic);
        // With power protection on, time bytes depend on the power argument and on the ratio kept
        // in the state, so a wrong argument or call order changes the entries.
        rig.settings.MohafezatAzPower = 1;
        BoardRig expected(64, 32, c.model, c.majol);
        expected.settings = rig.settings;
        const Surface frame = randomFrame(64, 32, rng);
        ASSERT_TRUE(codeComposedFrame(rig.state, rig.cx(), frame, std::int16_t(c.g), c.toggle));
        // Replayed in order on one state, because a 64 plane takes its ratio from the 128 plane
        // coded before it.
        for (const Call& call : c.calls)
            ASSERT_TRUE(call.fn(expected.state, expected.cx(), frame, std::uint8_t(call.mask), std::int16_t(call.power)));
        for (int i = 0; i < c.columnFrames; ++i)
            ASSERT_TRUE(CreateCodeColumns(expected.state, expected.cx(), frame));
        // Must be an ASSERT: the loop below reads entries of both rigs up to this count.
        ASSERT_EQ(rig.state.Int_FrameCodeCount(), expected.state.Int_FrameCodeCount())
            << "model " << c.model << " type " << c.majol << " clasic " << c.clasic << " g " << c.g;
        for (int i = 0; i < expected.state.Int_FrameCodeCount(); ++i)
            EXPECT_EQ(rig.entry(i), expected.entry(i)) << "model " << c.model << " entry " << i;
    }
}
