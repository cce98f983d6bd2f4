// Start-up cost of the effect panel's key pictures: each gallery drawn from
// the build's resource folder through the frame engine, the renderers and
// the layers, as the panel draws it when first shown.
#include "mainwindow/KeyGalleries.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

px::Paths paths()
{
    static int argc = 1;
    static char name[] = "bench_key_galleries";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
    px::Paths p;
    p.shareDir = px::shareDirFor(QCoreApplication::applicationDirPath());
    return p;
}

void BM_KeyGallery(benchmark::State& state)
{
    const auto g = px::AllKeyGalleries[std::size_t(state.range(0))];
    const px::Paths p = paths();
    state.SetLabel(px::keyGalleryName(g));
    for (auto _ : state)
        benchmark::DoNotOptimize(px::drawKeyGallery(g, p));
}
BENCHMARK(BM_KeyGallery)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_SpeedPictures(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(px::speedPictures());
}
BENCHMARK(BM_SpeedPictures)->Unit(benchmark::kMicrosecond);

} // namespace
