// The item renderers: one horizontal pass with its 3D copies and the outline
// at the largest boards, the outline alone, a full blink set of a long strip
// with the memory it holds, and the costliest page change. A pass must stay
// well under one tick of the frame loop (target: under 1 ms).
#include "foundation/BoardValues.h"
#include "mainwindow/BoardLayout.h"
#include "mainwindow/ItemList.h"
#include "mainwindow/MainState.h"
#include "mainwindow/StripRules.h"
#include "pipeline/FrameState.h"
#include "renderers/BlinkFrames.h"
#include "renderers/ItemRendererSet.h"
#include "renderers/Outline.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace px;

namespace {

// A board, one selected item with its picture and the work pictures.
struct Bench {
    TabloSettings settings;
    BoardValues values;
    ItemList list;
    std::unique_ptr<MainState> main = std::make_unique<MainState>();
    std::unique_ptr<FrameLoopState> frame = std::make_unique<FrameLoopState>();
    std::unique_ptr<ItemRendererSet> renderers;

    Bench(int W, int H, ItemKind kind, const Surface& picture)
    {
        settings.Width = std::int16_t(W);
        settings.Height = std::int16_t(H);
        settings.ColorCount = 3;
        values.BaseDepth3D = baseDepthForBoard(settings.Width, settings.Height);
        LstItem item;
        item.setItemName(kindLabel(kind) + QStringLiteral("1"));
        item.Effectl3D = 2;
        item.CountRepet = 10;
        list.LST_Add.push_back(item.itemName());
        list.record(0) = item;
        replaceItemPicture(list, 0, picture);
        list.ListIndex = 0;
        alignWindow(list);
        sizeWorkPictures(frame->surfaces, W, H);
        MainSurfaces& s = main->surfaces;
        s.PicOrginalFrameHorizantal[0].load(picture);
        s.PicOrginalFrameCenter[0].load(picture);
        s.PicOrginalFrameHorizantal3D[0].load(halfBright(picture));
        s.PicOrginalFrameCenter3D[0].load(halfBright(picture));
        renderers = std::make_unique<ItemRendererSet>(
            ItemRendererParts{list, settings, values, main->surfaces, frame->phases, RGB(40, 40, 40),
                              DefaultRandomSeed, nullptr, nullptr, QString()});
    }
};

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
    Bench b(W, H, ItemKind::TextH, letters(3 * W, H));
    b.list.record(0).KeyHorizantal = std::int16_t(style);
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
// Plain, a perspective style (swing) and the drum, at 640 x 64 and 320 x 128.
BENCHMARK(BM_HorizontalPassWithOutline)
    ->Args({640, 64, 0})->Args({640, 64, 2})->Args({640, 64, 14})
    ->Args({320, 128, 0})->Args({320, 128, 2})->Args({320, 128, 14})
    ->Unit(benchmark::kMicrosecond);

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
    Bench b(W, H, ItemKind::TextM, pages);
    LstItem& item = b.list.record(0);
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
