// Pinned results of the layer passes as the frame loop runs them: every
// background, foreground and side-animation setting and both border kinds,
// on several boards and phases, drawn from the shipped pictures over a
// picture of mixed pixels. The digests were taken from the straight drawing
// code; a faster drawing path must give every pixel the same.
#include "support/SurfaceDigest.h"
#include "layers/LayerSet.h"
#include "model/ItemList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>

using namespace px;

namespace {

using testsupport::Digest;

// Lit blocks of several colours, a few pixels of the colour key and of black
// on white, so that the keyed copies meet every kind of pixel.
Surface mixedPicture(int w, int h, std::uint32_t seed)
{
    Surface s(w, h);
    std::uint32_t r = seed;
    auto next = [&r] { return r = r * 1103515245u + 12345u, (r >> 16) & 0x7fff; };
    for (int x = 1; x + 4 < w; x += 9) {
        const Pixel c = makePixel(int(next() % 256), int(next() % 256), int(next() % 256));
        s.fillRect(x, h / 5 + int(next() % 3), 3 + int(next() % 3), h / 2 + int(next() % 4), c);
    }
    for (int i = 0; i < w * h / 40; ++i) {
        const int x = int(next()) % w, y = int(next()) % h;
        switch (next() % 3) {
        case 0: s.setPixel(x, y, makePixel(40, 40, 40)); break;
        case 1: s.setPixel(x, y, colors::White); break;
        default: s.setPixel(x, y, makePixel(int(next() % 256), 0, int(next() % 256))); break;
        }
    }
    return s;
}

struct Board {
    int W, H;
};
const Board Boards[] = {{640, 64}, {320, 128}, {128, 32}, {96, 48}, {64, 16}};

const int BackgroundKeys[] = {1, 10, 65, 11, 23, 8, 6, 35, 58, 9, 72, 5, 42, 80, 17, 52, 26, 27, 30, 31, 4, 0, 81};

enum class Family { Backgrounds, Foregrounds, SideAnimations, ClassicBorders, FixedBorders };

// One item on one board, its layers played as the frame loop plays them.
struct LayerRig {
    ItemList list;
    MainState main;
    TabloSettings settings;
    FrameLoopState frame;
    std::unique_ptr<LayerSet> layers;
    Surface base;

    explicit LayerRig(const Board& b)
    {
        settings.Width = std::int16_t(b.W);
        settings.Height = std::int16_t(b.H);
        settings.ColorCount = 1;
        insertItem(list, main, itemLabel(ItemKind::TextH, 1));
        FrameSurfaces& s = frame.surfaces;
        for (PictureBox* p : {&s.Pic_Show, &s.Pic_backgroundEnd, &s.Pic_EffectEnd})
            p->setSize(b.W, b.H);
        base = mixedPicture(b.W, b.H, std::uint32_t(b.W * 7 + b.H));
        Paths paths;
        paths.shareDir = QStringLiteral(PIXORA_SHARE_DIR);
        layers = std::make_unique<LayerSet>(LayerContext{list, settings, frame.phases, s, paths});
    }
    LstItem& item() { return list.record(0); }

    // One pass of the layers; every picture a layer leaves goes to the digest.
    void pass(Digest& d, Family f)
    {
        FrameSurfaces& s = frame.surfaces;
        FramePhases& ph = frame.phases;
        const LstItem& it = item();
        ph.BackgroundPhase += 4.0 / 6 + it.BackgruondSpeed / 3.0;
        ph.ForegroundPhase += 1.0 + it.ForeGroundSpeed;
        ph.AnimationPhase += 0.5 + it.SpeedAnimation / 4.0;
        ph.FramePhase += 0.875 + it.SpeedCharchop / 2.0;
        clearPicture(s.Pic_backgroundEnd);
        clearPicture(s.Pic_BackgruondStart);
        layers->ShowBackground(s.PIC_Load_Bagrund, s.Pic_BackgruondStart, s.Pic_backgroundEnd);
        if (f == Family::Backgrounds) {
            d.add(s.Pic_backgroundEnd.image);
            d.add(s.Pic_BackgruondStart.image);
        }
        // The item layer over the background, as the frame loop lays it.
        transparentBlt(s.Pic_backgroundEnd.image, 0, 0, base.width(), base.height(), base, 0, 0, base.width(),
                       base.height(), makePixel(40, 40, 40));
        layers->ShowForGround(s.Pic_backgroundEnd, s.PicForGround);
        if (f == Family::Foregrounds)
            d.add(s.Pic_backgroundEnd.image);
        if (it.Animation < 1)
            s.Pic_Show.image = s.Pic_backgroundEnd.image;
        else
            layers->ShowAnimation(s.Pic_Animation1, s.Pic_backgroundEnd, s.Pic_Show);
        if (f == Family::SideAnimations) {
            d.add(s.Pic_Show.image);
            d.add(std::uint64_t(layers->Int_AnimationWidth()));
        }
        if (it.MoveOrFixeFrame != 0) {
            layers->Create_Gab_FixImage();
            layers->ShowGabFixImage(s.Pic_FrameFixImage, s.Pic_Show);
        } else if (it.CharChob > 1) {
            layers->Create_Gab_Dor();
            layers->ShowGabDor(s.Pic_FrameUP, s.Pic_FrameDown, s.Pic_FrameLeft, s.Pic_FrameRight, s.Pic_FrameLeft2,
                               s.Pic_FrameRight2, s.Pic_Show);
        }
        if (f == Family::ClassicBorders || f == Family::FixedBorders)
            d.add(s.Pic_Show.image);
    }
};

// Plays `settings` (called with the item and a case number) for `passes`
// passes on every board, case after case on the same layer set, as the
// frame loop goes from item to item.
std::uint64_t familyDigest(Family f)
{
    Digest d;
    for (const Board& b : Boards) {
        LayerRig rig(b);
        const EffectListSizes sizes = rig.layers->effectListSizes();
        int cases = 0, passes = 6;
        std::function<void(LstItem&, int)> set;
        switch (f) {
        case Family::Backgrounds:
            // Two or three keys of every placement (bottom and middle rows,
            // centred, full height, band, square, crop, copy, column, rays, none).
            cases = int(std::size(BackgroundKeys));
            set = [](LstItem& it, int i) {
                const int k = BackgroundKeys[i];
                it.KeyBackgrund = std::int16_t(k);
                it.ColorBackground = std::uint8_t(k % 9);
                it.BackgruondHarakatType = std::uint8_t(k / 3 % 2);
                it.BackgruondNegativ = std::uint8_t(k / 5 % 2);
                it.BackgruondSpeed = std::int16_t(k % 4);
            };
            break;
        case Family::Foregrounds:
            cases = 24;
            passes = 14;
            set = [](LstItem& it, int k) {
                it.KeyForeGround = std::int16_t(k % 12);
                it.ForeGroundColor = std::uint8_t(k % 8);
                it.ForeGroundNegativ = std::int16_t(k / 12);
                it.ForeGroundSpeed = std::int16_t(k % 3 * 2);
            };
            break;
        case Family::SideAnimations:
            cases = 4 * (std::max(sizes.animations, 0) + 1);
            set = [](LstItem& it, int k) {
                it.Animation = std::int16_t(k / 4);
                it.TypeAnimation = std::uint8_t(k % 4);
                it.FitTextAnimation = std::int16_t(k / 2 % 2);
                it.AnimationHarakatType = std::uint8_t(k / 3 % 2);
                it.NegativeAniamtion = std::uint8_t(k / 8 % 2);
                it.SpeedAnimation = std::int16_t(k % 3);
            };
            break;
        case Family::ClassicBorders:
            cases = 3 * (sizes.tiles + 2);
            passes = 10;
            set = [](LstItem& it, int k) {
                const int t = k / 3;
                it.CharChob = std::int16_t(t);
                it.ColorCharchob = std::uint8_t(t % 8);
                it.FrameRR = std::uint8_t(k % 3 * 50);
                it.FrameNegativ = std::uint8_t(t / 2 % 2);
                it.FrameNoAnimation = std::uint8_t(t / 3 % 2);
                it.HarakatCharchob = std::uint8_t(k % 6);
                it.SpeedCharchop = std::int16_t(t % 4);
                it.CharchobTop = std::uint8_t(k % 5 != 1);
                it.CharchobDown = std::uint8_t(k % 5 != 2);
                it.CharchobLeft = std::uint8_t(k % 5 != 3);
                it.CharchobRight = std::uint8_t(k % 7 != 4);
                // Every fourth case with side strips, whose width the border keeps clear of.
                it.Animation = std::int16_t(t % 4 == 0 ? 1 : 0);
                it.TypeAnimation = std::uint8_t(t % 3);
            };
            break;
        case Family::FixedBorders:
            cases = 2 * (sizes.designs + 2);
            passes = 10;
            set = [](LstItem& it, int k) {
                it.MoveOrFixeFrame = 1;
                it.CharChobFix = std::int16_t(k / 2);
                it.ColorCharchob = std::uint8_t(k % 8);
                it.FrameNegativ = std::uint8_t(k % 2);
                it.HarakatCharchob = std::uint8_t(k / 3 % 6);
                it.SpeedCharchop = std::int16_t(k % 3);
            };
            break;
        }
        for (int k = 0; k < cases; ++k) {
            set(rig.item(), k);
            for (int p = 0; p < passes; ++p)
                rig.pass(d, f);
        }
    }
    return d.h;
}

struct GoldenCase {
    Family f;
    const char* name;
    std::uint64_t expected;
};

void PrintTo(const GoldenCase& c, std::ostream* os)
{
    *os << c.name;
}

class LayerGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(LayerGolden, EverySettingOnSeveralBoardsKeepsItsPixels)
{
    const GoldenCase& c = GetParam();
    const std::uint64_t got = familyDigest(c.f);
    EXPECT_EQ(got, c.expected) << c.name << " 0x" << std::hex << got;
}

INSTANTIATE_TEST_SUITE_P(
    Families, LayerGolden,
    ::testing::Values(GoldenCase{Family::Backgrounds, "backgrounds", 0xb973ec0e003dd060ull},
                      GoldenCase{Family::Foregrounds, "foregrounds", 0xe80c1202e9beffdeull},
                      GoldenCase{Family::SideAnimations, "side_animations", 0xe60e1134f742a694ull},
                      GoldenCase{Family::ClassicBorders, "classic_borders", 0xc8440176023a8f26ull},
                      GoldenCase{Family::FixedBorders, "fixed_borders", 0x2a72507397e5e8d0ull}),
    [](const ::testing::TestParamInfo<GoldenCase>& i) { return std::string(i.param.name); });

} // namespace
