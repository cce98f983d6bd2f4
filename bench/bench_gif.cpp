// Splitting a 100-frame 640 x 64 animated GIF into its frames, as the
// input-file editor does when an animation is loaded (target: under 200 ms).
#include "painter/GifSplitter.h"

#include "painter/GifBuilder.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

using namespace px;

namespace {

QByteArray hundredFrames()
{
    using namespace gifbuild;
    const std::vector<Rgb> colours{{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0}};
    QByteArray gif = header(640, 64, colours) + looping();
    for (int k = 0; k < 100; ++k) {
        // A moving bar on a plain ground: every frame is the full board.
        std::vector<int> pixels(std::size_t(640 * 64), 1);
        for (int y = 0; y < 64; ++y)
            for (int x = (k * 6) % 640; x < std::min(640, (k * 6) % 640 + 40); ++x)
                pixels[std::size_t(y * 640 + x)] = 2 + (y / 8) % 2;
        gif += control(4) + image(0, 0, 640, 64, pixels);
    }
    return gif + trailer();
}

void BM_SplitHundredFrameGif(benchmark::State& state)
{
    const QByteArray gif = hundredFrames();
    InputFile module;
    std::vector<Surface> frames;
    for (auto _ : state) {
        const int count = SplitAnimatedGifBytes(module, gif, frames);
        if (count != 100)
            state.SkipWithError("the split did not give 100 frames");
        benchmark::DoNotOptimize(frames.data());
    }
    state.counters["bytes"] = double(gif.size());
}
BENCHMARK(BM_SplitHundredFrameGif)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
