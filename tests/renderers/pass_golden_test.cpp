// Pinned results of whole passes: every horizontal, vertical and centre
// style and every page change, on a few boards, 3D settings and phases, with
// the outline after each pass. The digests were taken from the straight
// per-pixel drawing code; a faster drawing path must give every pixel the same.
#include "RenderRig.h"

#include "renderers/PageEffects.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

using namespace px;
using namespace px::rendertest;

namespace {

struct Digest {
    std::uint64_t h = 1469598103934665603ull;
    void add(std::uint64_t v)
    {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    }
    void add(const Surface& s)
    {
        add(std::uint64_t(s.width()) << 32 | std::uint32_t(s.height()));
        const Pixel* p = s.data();
        for (std::size_t i = 0, n = std::size_t(s.width()) * std::size_t(s.height()); i < n; ++i)
            add(p[i]);
    }
};

// Letters of several colours, a few pixels of the outline's key colour, dark
// pixels below the contour threshold and single dots, so that keyed copies,
// the contour table and the stretches all meet every kind of pixel.
Surface mixedPicture(int w, int h)
{
    Surface s(w, h);
    std::uint32_t r = 12345;
    auto next = [&r] { return r = r * 1103515245u + 12345u, (r >> 16) & 0x7fff; };
    for (int x = 1; x + 4 < w; x += 7) {
        const Pixel c = makePixel(int(next() % 256), int(next() % 256), int(next() % 256));
        s.fillRect(x, h / 5 + int(next() % 3), 3 + int(next() % 3), h / 2 + int(next() % 4), c);
    }
    for (int i = 0; i < w * h / 40; ++i) {
        const int x = int(next()) % w, y = int(next()) % h;
        switch (next() % 4) {
        case 0: s.setPixel(x, y, makePixel(40, 40, 40)); break;
        case 1: s.setPixel(x, y, makePixel(int(next() % 50), int(next() % 50), int(next() % 50))); break;
        case 2: s.setPixel(x, y, makePixel(255, 255, 255)); break;
        default: s.setPixel(x, y, makePixel(int(next() % 256), 0, int(next() % 256))); break;
        }
    }
    return s;
}

struct Board {
    int W, H;
};
const Board Boards[] = {{64, 16}, {96, 32}, {160, 48}, {128, 64}};
const std::uint8_t Depths[] = {0, 2, 3};

enum class Family { Horizontal, Vertical, Center, Pages };

std::uint64_t familyDigest(Family f)
{
    Digest d;
    for (const Board& b : Boards) {
        for (std::uint8_t depth : Depths) {
            const int styles = f == Family::Horizontal ? 16 : f == Family::Pages ? PageEffectCount : 16;
            for (int style = 0; style < styles; ++style) {
                const ItemKind kind = f == Family::Horizontal ? ItemKind::TextH
                                      : f == Family::Vertical ? ItemKind::TextV
                                      : f == Family::Center   ? ItemKind::TextC
                                                              : ItemKind::TextM;
                const Surface pic = f == Family::Horizontal ? mixedPicture(3 * b.W, b.H)
                                    : f == Family::Vertical ? mixedPicture(b.W, 3 * b.H)
                                    : f == Family::Center   ? mixedPicture(b.W - 6, b.H - 2)
                                                            : mixedPicture(b.W, 3 * b.H);
                RenderRig rig(b.W, b.H, kind, pic, 3);
                rig.depthFor(depth);
                LstItem& item = rig.item();
                item.KeyHorizantal = std::int16_t(style);
                item.KeyVertical = std::int16_t(style);
                item.KeyCenter = std::int16_t(style);
                item.KeyMultiLine = std::int16_t(style);
                item.MultiLineSpeed = 3;
                item.CenterMaks = 4;
                FrameSurfaces& s = rig.pics();
                const double step = f == Family::Horizontal ? b.W / 3.5 + 0.5 : f == Family::Pages ? 3.0 : 2.5;
                for (int pass = 0; pass < 10; ++pass) {
                    rig.beforeRenderer(step);
                    switch (f) {
                    case Family::Horizontal:
                        rig.renderers->ShowEffectHorizantal(s.Pic_EffectEnd, s.PicTemp_Horizantal,
                                                            s.Pic3DHorizantal, s.Pic3DHorizantalBoad);
                        break;
                    case Family::Vertical:
                        rig.renderers->ShowEffectVertical(s.Pic_EffectEnd, s.PicTemp_Vertical, s.Pic3DVertical,
                                                          s.Pic3DVerticalBoad);
                        break;
                    case Family::Center:
                        rig.renderers->ShowEffectCenter(s.Pic_EffectEnd, s.PicTemp_Center, s.PicTemp_Center2,
                                                        s.Pic3DCenter, s.Pic3DCenterBoad);
                        break;
                    case Family::Pages:
                        rig.renderers->ShowEffectMultiLine(s.Pic_EffectEnd, s.PicTemp_Center, s.PicTemp_Center2,
                                                           s.PicTemp_Center3, s.PicTemp_Center4, s.Pic3DCenter,
                                                           s.Pic3DCenterBoad);
                        break;
                    }
                    d.add(s.Pic_EffectEnd.image);
                    rig.renderers->CreateOutline(s.Pic_EffectEnd, s.PicTemp);
                    d.add(s.Pic_EffectEnd.image);
                    d.add(s.PicTemp.image);
                    if (rig.phases().ItemProgress < 0)
                        rig.phases().ItemProgress = 0;
                }
            }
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

class PassGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(PassGolden, EveryStyleOnSeveralBoardsKeepsItsPixels)
{
    const GoldenCase& c = GetParam();
    const std::uint64_t got = familyDigest(c.f);
    EXPECT_EQ(got, c.expected) << c.name << " 0x" << std::hex << got;
}

INSTANTIATE_TEST_SUITE_P(Families, PassGolden,
                         ::testing::Values(GoldenCase{Family::Horizontal, "horizontal", 0x54f23f3aa5bf7d8bull},
                                           GoldenCase{Family::Vertical, "vertical", 0x722acd5ed142287cull},
                                           GoldenCase{Family::Center, "center", 0x722da8fd3bd6b7e3ull},
                                           GoldenCase{Family::Pages, "pages", 0x1d4de24e090d7b1full}),
                         [](const ::testing::TestParamInfo<GoldenCase>& i) { return std::string(i.param.name); });

} // namespace
