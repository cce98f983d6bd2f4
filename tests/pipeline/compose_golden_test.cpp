// Pinned whole composed frames: items of every text kind and the clock with
// random effects, 3D levels, blink, backgrounds, foregrounds, side
// animations and both border kinds, played through the program's frame
// stack on several boards, as the preview and as a card run play them. The
// digests were taken from the straight drawing code; a faster composition
// must give every pixel of every frame the same.
#include "support/SurfaceDigest.h"
#include "model/MainState.h"
#include "pipeline/HeadlessCardRun.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdint>
#include <ostream>
#include <string>

using namespace px;

namespace {

using testsupport::Digest;

// A small linear congruential generator in fixed 32-bit arithmetic, so a seed gives the same
// sequence on every platform. The result is taken from the upper 16 bits and lies in 0 to n - 1:
// from r = 1 the next state is 1103527590, its upper half is 16838, and a call with n = 6 returns
// 2. With n of 0 or less it returns 0 but still moves the state on.
struct Random {
    std::uint32_t r;
    int operator()(int n)
    {
        r = r * 1103515245u + 12345u;
        return n <= 0 ? 0 : int((r >> 16) % std::uint32_t(n));
    }
};

// Lit letters of a few colours, some pixels of the colour key and dark ones.
Surface letters(int w, int h, Random& rnd)
{
    Surface s(w, h);
    const Pixel colours[] = {makePixel(255, 0, 0), makePixel(0, 255, 0), makePixel(255, 255, 0),
                             makePixel(255, 255, 255), makePixel(0, 0, 255)};
    // Bars are 3 to 6 pixels wide and start 7 to 11 pixels apart, so there is always a gap between
    // them, and x + 6 < w keeps the last one inside the right edge.
    for (int x = 1 + rnd(4); x + 6 < w; x += 7 + rnd(5))
        s.fillRect(x, h / 6 + rnd(3), 3 + rnd(4), h / 2 + rnd(h / 4 + 1), colours[rnd(5)]);
    // One speck for every 50 pixels, 81 on a 128x32 picture. They may fall on the letters as well
    // as between them.
    for (int i = 0; i < w * h / 50; ++i)
        s.setPixel(rnd(w), rnd(h), rnd(2) ? makePixel(40, 40, 40) : makePixel(20, 10, 30));
    return s;
}

struct Board {
    int W, H;
    int colours;
};
// The golden cases refer to these by index, and the size also seeds the generator. Reordering the
// boards or changing a size therefore invalidates the digests.
const Board Boards[] = {{640, 64, 1}, {320, 128, 3}, {128, 32, 1}, {192, 48, 3}};

// A project of `n` items with random settings on board b.
void fillProject(ItemList& list, MainState& main, const TabloSettings& settings, const Board& b, int n, Random& rnd)
{
    // Taken in turn, so the twelve items of a digest hold each kind twice.
    const ItemKind kinds[] = {ItemKind::TextH, ItemKind::TextV, ItemKind::TextC, ItemKind::TextCH, ItemKind::TextM,
                              ItemKind::Clock};
    for (int i = 0; i < n; ++i) {
        const ItemKind kind = kinds[i % 6];
        addItem(list, main, kind, settings);
        const int index = list.count() - 1;
        LstItem& it = list.record(index);
        // Every draw moves the one shared generator on. Adding, removing or reordering a draw
        // changes all values after it, in later items too, and with them the pinned digests. The
        // speeds below run from -3 to 3.
        it.KeyHorizantal = std::int16_t(rnd(16));
        it.KeyVertical = std::int16_t(rnd(6));
        it.KeyCenter = std::int16_t(rnd(8));
        it.KeyMultiLine = std::int16_t(rnd(22));
        it.HorizantalSpeed = std::int16_t(rnd(7) - 3);
        it.VerticalSpeed = std::int16_t(rnd(7) - 3);
        it.CenterSpeed = std::int16_t(rnd(7) - 3);
        it.MultiLineSpeed = std::int16_t(rnd(7) - 3);
        it.HorizantalLeftRight = std::uint8_t(rnd(2));
        it.UpDownVertical = std::uint8_t(rnd(2));
        it.CenterMaks = std::uint8_t(rnd(3));
        it.Effectl3D = std::uint8_t(rnd(4));
        // About a third of the items draw a blink value, which may itself be 0. It goes into the
        // fields of all four text groups, so the item's kind does not matter.
        const std::int16_t blink = std::int16_t(rnd(3) == 0 ? rnd(8) : 0);
        it.HorizantalCheshmak = it.VerticalCheshmak = it.CenterCheshmak = it.MultiLineCheshmak = blink;
        it.KeyBackgrund = std::int16_t(rnd(3) == 0 ? 0 : rnd(81));
        it.ColorBackground = std::uint8_t(1 + rnd(8));
        it.BackgruondHarakatType = std::uint8_t(rnd(2));
        it.BackgruondSpeed = std::int16_t(rnd(7) - 3);
        it.KeyForeGround = std::int16_t(rnd(2) == 0 ? 0 : rnd(11));
        it.ForeGroundSpeed = std::int16_t(rnd(7) - 3);
        it.ForeGroundColor = std::uint8_t(1 + rnd(8));
        it.Animation = std::int16_t(rnd(2) == 0 ? 0 : 1 + rnd(6));
        it.TypeAnimation = std::uint8_t(rnd(3));
        it.FitTextAnimation = std::int16_t(rnd(2));
        it.AnimationHarakatType = std::uint8_t(rnd(2));
        it.SpeedAnimation = std::int16_t(rnd(7) - 3);
        // Three equal choices: 0 leaves no border, 1 gives a classic border with a key from 2 to
        // 21, and 2 turns on the graphic border while the classic key stays at 1.
        const int border = rnd(3);
        it.MoveOrFixeFrame = std::uint8_t(border == 2);
        it.CharChob = std::int16_t(border == 1 ? 2 + rnd(20) : 1);
        it.CharChobFix = std::int16_t(1 + rnd(11));
        it.ColorCharchob = std::uint8_t(1 + rnd(8));
        it.HarakatCharchob = std::uint8_t(rnd(6));
        it.SpeedCharchop = std::int16_t(rnd(7) - 3);
        it.FrameRR = std::uint8_t(rnd(3) * 40);
        it.FrameNegativ = std::uint8_t(rnd(2));
        // The offset runs from 0 to W - 128: up to 512 on the 640 board and always 0 on the 128
        // one. A narrower board would make no draw at all.
        it.ClockLeftOver = std::int16_t(b.W >= 128 ? rnd(b.W - 127) : 0);
        const bool tall = kind == ItemKind::TextV || kind == ItemKind::TextM;
        const bool wide = kind == ItemKind::TextH || kind == ItemKind::TextCH;
        // Wide kinds get a picture of one to almost three board widths, tall ones two or three
        // board heights, and the others just over half to a full width: 161 to 320 on the 320
        // board. A clock uses up these draws too, although it gets no picture.
        const int pw = wide ? b.W + rnd(2 * b.W) : tall ? b.W : std::max(8, b.W - rnd(b.W / 2));
        const int ph = tall ? b.H * (2 + rnd(2)) : b.H;
        if (kind != ItemKind::Clock)
            replaceItemPicture(list, index, letters(pw, ph, rnd));
    }
}

// Card mode changes the seed as well as the way of playing, so a card digest covers other items
// than the preview digest of the same board and the two cannot be compared.
enum class Mode { Preview, Card };

std::uint64_t boardDigest(const Board& b, Mode mode)
{
    QTemporaryDir dir;
    TabloSettings settings;
    settings.Width = std::int16_t(b.W);
    settings.Height = std::int16_t(b.H);
    settings.ColorCount = std::int16_t(b.colours);
    settings.CountPower = 1;
    settings.ShedatNoor = 100;
    settings.MainBoard = 1;
    ItemList list;
    MainState main;
    // For the 640x64 board the seed is 640 * 131 + 64 = 83904 in preview and 83911 for the card.
    Random rnd{std::uint32_t(b.W * 131 + b.H + (mode == Mode::Card ? 7 : 0))};
    fillProject(list, main, settings, b, 12, rnd);
    Digest d;
    // One digest runs on through all twelve items, so their order counts and a mismatch does not
    // tell which item changed.
    for (int i = 0; i < list.count(); ++i) {
        PlayOptions options;
        options.item = i;
        options.frames = 28;
        options.card = mode == Mode::Card;
        // A fixed time, since clock items would otherwise draw the current one and no digest could
        // be pinned.
        options.now = QDateTime(QDate(2026, 12, 17), QTime(12, 34, 56));
        options.paths = Paths::under(dir.path(), QStringLiteral(PIXORA_SHARE_DIR));
        const QString error = playItem(list, settings, options, [&d](const PlayedFrame& f) {
            d.add(f.frame);
            // Progress is kept in steps of 1/64, so 0.5 adds 32 and smaller differences are
            // dropped. It passes through a signed integer first because converting a negative
            // floating-point value straight to unsigned is undefined.
            d.add(std::uint64_t(std::int64_t(f.progress * 64)));
            return true;
        });
        // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
    return d.h;
}

struct GoldenCase {
    int board;
    Mode mode;
    const char* name;
    std::uint64_t expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GoldenCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* os)
{
    *os << c.name;
}

class ComposeGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(ComposeGolden, EveryFrameOfRandomItemsKeepsItsPixels)
{
    const GoldenCase& c = GetParam();
    const std::uint64_t got = boardDigest(Boards[c.board], c.mode);
    // The digest found is printed in hex, the form used in the table below, so the two can be
    // compared directly.
    EXPECT_EQ(got, c.expected) << c.name << " 0x" << std::hex << got;
}

// The name becomes part of the test's name, so each must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Boards, ComposeGolden,
                         ::testing::Values(GoldenCase{0, Mode::Preview, "preview_640x64", 0xb343d7d5dfae9dbaull},
                                           GoldenCase{1, Mode::Preview, "preview_320x128", 0x37aa07899e953761ull},
                                           GoldenCase{2, Mode::Preview, "preview_128x32", 0x268ed4e39d81144full},
                                           GoldenCase{3, Mode::Preview, "preview_192x48", 0xc330d5e683b7f5d8ull},
                                           GoldenCase{0, Mode::Card, "card_640x64", 0x29447191b40456eaull},
                                           GoldenCase{1, Mode::Card, "card_320x128", 0x4f998d2ccaf138e7ull}),
                         [](const ::testing::TestParamInfo<GoldenCase>& i) { return std::string(i.param.name); });

} // namespace
