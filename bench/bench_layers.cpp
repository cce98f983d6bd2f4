// The layers of one frame: background, foreground and side animation drawn
// from the shipped pictures, as a pass of the frame loop calls them, at
// 640 x 64 and 320 x 128. Target: under 1 ms a pass.
#include "layers/LayerSet.h"
#include "model/ItemList.h"

#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

using namespace px;

namespace {

QString shippedShare()
{
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return shareDirFor(QFileInfo(exe).absolutePath());
}

void BM_LayersPass(benchmark::State& state)
{
    const int W = int(state.range(0));
    const int H = int(state.range(1));
    const int background = int(state.range(2));
    ItemList list;
    MainState main;
    TabloSettings settings;
    settings.Width = std::int16_t(W);
    settings.Height = std::int16_t(H);
    FrameLoopState frame;
    insertItem(list, main, itemLabel(ItemKind::TextH, 1));
    LstItem& item = list.record(0);
    item.KeyBackgrund = std::int16_t(background);
    item.ColorBackground = 8;
    item.KeyForeGround = 6;
    item.Animation = 1;
    item.TypeAnimation = 2;
    item.FitTextAnimation = 1;
    FrameSurfaces& s = frame.surfaces;
    for (PictureBox* b : {&s.Pic_Show, &s.Pic_backgroundEnd})
        b->setSize(W, H);
    Paths paths;
    paths.shareDir = shippedShare();
    LayerSet layers(LayerContext{list, settings, frame.phases, s, paths});
    layers.refreshLayerPictures();
    if (s.PIC_Load_Bagrund.height() <= 8 || s.PicForGround.height() == 0 || s.Pic_Animation1.height() == 0) {
        state.SkipWithError("the shipped layer pictures were not found");
        return;
    }
    for (auto _ : state) {
        frame.phases.BackgroundPhase += 4.0 / 6;
        frame.phases.ForegroundPhase += 1.0;
        frame.phases.AnimationPhase += 0.5;
        s.Pic_backgroundEnd.image.fill(colors::Black);
        s.Pic_BackgruondStart.image.fill(colors::Black);
        layers.ShowBackground(s.PIC_Load_Bagrund, s.Pic_BackgruondStart, s.Pic_backgroundEnd);
        layers.ShowForGround(s.Pic_backgroundEnd, s.PicForGround);
        layers.ShowAnimation(s.Pic_Animation1, s.Pic_backgroundEnd, s.Pic_Show);
        benchmark::DoNotOptimize(s.Pic_Show.image.data());
    }
}

// Backgrounds: 10 tiles the bottom row, 5 stretches a band, 19 fills the
// board, 4 draws the rays.
BENCHMARK(BM_LayersPass)
    ->Args({640, 64, 10})
    ->Args({640, 64, 5})
    ->Args({640, 64, 19})
    ->Args({640, 64, 4})
    ->Args({320, 128, 10})
    ->Args({320, 128, 5})
    ->Args({320, 128, 19})
    ->Args({320, 128, 4})
    ->Unit(benchmark::kMicrosecond);

} // namespace
