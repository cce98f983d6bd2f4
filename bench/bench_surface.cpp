// Surface operations at the size of a large board (640 x 128).
#include "platform/Surface.h"

#include <benchmark/benchmark.h>

using namespace px;

namespace {

// Pixels whose x + y divides by 3, such as (1, 2), get the colour BM_KeyedCopy uses as its key.
// The others have blue 7 and can never equal it, so about a third of the pixels match.
Surface pattern(int w, int h)
{
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.setPixel(x, y, (x + y) % 3 == 0 ? makePixel(40, 40, 40) : makePixel(x & 0xFF, y, 7));
    return s;
}

const Surface& source()
{
    static const Surface s = pattern(640, 128);
    return s;
}

void BM_Copy(benchmark::State& st)
{
    Surface dst(640, 128);
    for (auto _ : st) {
        bitBlt(dst, 0, 0, 640, 128, source(), 0, 0);
        benchmark::DoNotOptimize(dst.data());
    }
}
BENCHMARK(BM_Copy);

void BM_Stretch(benchmark::State& st)
{
    Surface dst(640, 128);
    for (auto _ : st) {
        // The 320 x 64 corner is doubled in both directions.
        stretchBlt(dst, 0, 0, 640, 128, source(), 0, 0, 320, 64);
        benchmark::DoNotOptimize(dst.data());
    }
}
BENCHMARK(BM_Stretch);

void BM_KeyedCopy(benchmark::State& st)
{
    Surface dst(640, 128);
    for (auto _ : st) {
        transparentBlt(dst, 0, 0, 640, 128, source(), 0, 0, 640, 128, makePixel(40, 40, 40));
        benchmark::DoNotOptimize(dst.data());
    }
}
BENCHMARK(BM_KeyedCopy);

void BM_ParallelogramCopy(benchmark::State& st)
{
    Surface dst(640, 128);
    // The second point lies 10 rows below the first and the third 20 columns to its left, so the
    // target is skewed, not an upright rectangle.
    const Point pts[3] = {{20, 0}, {620, 10}, {0, 128}};
    for (auto _ : st) {
        plgBlt(dst, pts, source(), 0, 0, 640, 128);
        benchmark::DoNotOptimize(dst.data());
    }
}
BENCHMARK(BM_ParallelogramCopy);

} // namespace
