// The prayer table: a prayer clock asks for it in every preview pass, so a
// call that finds the cache file must stay far below one tick (15.6 ms); the
// computation of a whole year is paid once per place.
#include "clock/PrayerTable.h"
#include "clock/PrayerTimes.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace px;

static void BM_FindAzanFromCache(benchmark::State& state)
{
    QTemporaryDir root;
    const Paths paths = Paths::under(root.path());
    std::unique_ptr<clsOvghatSharee> Ovghat;
    auto table = std::make_unique<AzanTableArray>();
    FindAzan(*table, Ovghat, paths, "35.70", "51.41", -1);
    for (auto _ : state)
        benchmark::DoNotOptimize(FindAzan(*table, Ovghat, paths, "35.70", "51.41", -1));
}
BENCHMARK(BM_FindAzanFromCache);

static void BM_ComputeYear(benchmark::State& state)
{
    const clsOvghatSharee Ovghat;
    for (auto _ : state)
        benchmark::DoNotOptimize(computeAzanTable(Ovghat, 35.7, 51.41));
}
BENCHMARK(BM_ComputeYear);
