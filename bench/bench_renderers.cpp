// The item renderers: one horizontal pass with its 3D copies and the outline
// at the largest boards, the outline alone, a full blink set of a long strip
// with the memory it holds, and the costliest page change. A pass must stay
// well under one tick of the frame loop (target: under 1 ms).
#include "renderers/BlinkFrames.h"
#include "renderers/Outline.h"
#include "tests/renderers/RenderRig.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

using namespace px;
using px::rendertest::RenderRig;

namespace {

// A strip of letters: lit blocks with gaps, as a text looks.
Surface letters(int w, int h)
{
    Surface s(w, h);
    for (int x = 2; x + 6 < w; x += 10)
        s.fillRect(x, h / 4, 6, h / 2, makePixel(255, 0, 0));
    return s;
}

void BM_HorizontalPassWithOutline(benchmark::State& state)
{
    const int W = int(state.range(0)), H = int(state.range(1)), style = int(state.range(2));
    RenderRig b(W, H, ItemKind::TextH, letters(3 * W, H), 3);
    b.depthFor(2);
    b.item().KeyHorizantal = std::int16_t(style);
    FrameSurfaces& s = b.frame->surfaces;
    FramePhases& ph = b.frame->phases;
    ph.ItemProgress = W;
    for (auto _ : state) {
        clearPicture(s.Pic_EffectEnd);
        ph.ItemFrameNo += 1;
        b.renderers->ShowEffectHorizantal(s.Pic_EffectEnd, s.PicTemp_Horizantal, s.Pic3DHorizantal,
                                          s.Pic3DHorizantalBoad);
        b.renderers->CreateOutline(s.Pic_EffectEnd, s.PicTemp);
        benchmark::DoNotOptimize(s.Pic_EffectEnd.image.data());
    }
}
// Every one of the sixteen styles at 640 x 64 and 320 x 128 (2, 5, 6, 7 and 9
// are the perspective warps, 14 and 15 the drums).
void horizontalArgs(benchmark::internal::Benchmark* b)
{
    for (const auto& [w, h] : {std::pair{640, 64}, std::pair{320, 128}})
        for (int style = 0; style < 16; ++style)
            b->Args({w, h, style});
}
BENCHMARK(BM_HorizontalPassWithOutline)->Apply(horizontalArgs)->Unit(benchmark::kMicrosecond);

void BM_CreateOutline(benchmark::State& state)
{
    PictureBox layer(640, 128), work;
    const Surface text = letters(640, 128);
    for (auto _ : state) {
        layer.image = text;
        CreateOutline(layer, work, makePixel(40, 40, 40));
        benchmark::DoNotOptimize(layer.image.data());
    }
}
BENCHMARK(BM_CreateOutline)->Unit(benchmark::kMicrosecond);

void BM_BlinkSet(benchmark::State& state)
{
    const Surface strip = letters(3000, 64);
    BlinkFrameSet set;
    for (auto _ : state) {
        buildBlinkFrames(set, strip, int(state.range(0)), BlinkBuildOptions{3, makePixel(40, 40, 40)});
        benchmark::DoNotOptimize(set.frames.data());
    }
    state.counters["bytes_held"] = double(set.bytesHeld());
    state.counters["strip_bytes"] = double(strip.width()) * strip.height() * 4;
}
// Modes 2 (hollow), 5 (three dimmed pictures) and 7 (the wipe).
BENCHMARK(BM_BlinkSet)->Arg(2)->Arg(5)->Arg(7)->Unit(benchmark::kMillisecond);

void BM_PageChangePass(benchmark::State& state)
{
    const int W = 640, H = 64, e = int(state.range(0));
    Surface pages(W, 3 * H);
    pages.fillRect(0, 0, W, 3 * H, makePixel(255, 0, 0));
    for (int y = 0; y < 3 * H; y += 8)
        pages.fillRect(0, y, W, 3, colors::Black);
    RenderRig b(W, H, ItemKind::TextM, pages, 3);
    b.depthFor(2);
    LstItem& item = b.item();
    item.KeyMultiLine = std::int16_t(e);
    item.MultiLineSpeed = 3;
    item.CenterMaks = 10;
    FrameSurfaces& s = b.frame->surfaces;
    FramePhases& ph = b.frame->phases;
    for (auto _ : state) {
        // Within the opening transition of the first page.
        ph.ItemProgress = 5;
        clearPicture(s.Pic_EffectEnd);
        b.renderers->ShowEffectMultiLine(s.Pic_EffectEnd, s.PicTemp_Center, s.PicTemp_Center2, s.PicTemp_Center3,
                                         s.PicTemp_Center4, s.Pic3DCenter, s.Pic3DCenterBoad);
        benchmark::DoNotOptimize(s.Pic_EffectEnd.image.data());
    }
}
// The perspective pairs (5, 6, 19), the column wave (9) and the streaks (21).
BENCHMARK(BM_PageChangePass)->Arg(5)->Arg(6)->Arg(9)->Arg(19)->Arg(21)->Unit(benchmark::kMicrosecond);

} // namespace
