// Whole card runs over long projects of the generated corpus (every item
// kind with its effects, layers, borders, blink, 3D and clocks): frames per
// second and the run's peak resident memory, next to the floor measured in
// the same run, coding and writing as many frames from one composed frame.
//
// Counters: "fps" frames of the card a second, "frames" of one run,
// "peak_MB" the most resident memory while the runs went on, "card_MB" the
// card's size. The floor's fps over the run's tells how much of the run is
// composition.
#include "pipeline/CardFile.h"
#include "pipeline/Encoders.h"
#include "pipeline/HeadlessCardRun.h"
#include "support/ProjectCorpus.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <string>

using namespace px;
using namespace px::corpus;

namespace {

// The peak resident memory is counted from here on.
void resetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakResidentMB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

CardMakerOptions optionsIn(const QTemporaryDir& dir)
{
    CardMakerOptions options;
    options.now = corpusNow();
    options.outDir = dir.filePath("desk");
    // The pictures of the layers, borders and clocks are the build's.
    options.paths = Paths::under(dir.path(), shareDirFor(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath()));
    return options;
}

// The frames one run of the project gives, remembered for the floor.
std::map<std::pair<int, int>, std::int64_t>& framesOfRuns()
{
    static std::map<std::pair<int, int>, std::int64_t> m;
    return m;
}

void BM_CardRun(benchmark::State& st)
{
    const int items = int(st.range(0));
    const CorpusBoard board = st.range(1) == 0 ? CorpusBoard::Wide : CorpusBoard::Tall;
    const CorpusProject project = buildLongProject(items, board);
    QTemporaryDir dir;
    CardMakerOptions options = optionsIn(dir);
    options.threads = int(st.range(2));
    std::int64_t frames = 0;
    resetPeakResident();
    const double before = peakResidentMB();
    for (auto _ : st) {
        ItemList list = project.list;
        const CardMakerResult r = makeCard(list, project.settings, options);
        if (!r.error.isEmpty()) {
            st.SkipWithError(r.error.toStdString().c_str());
            return;
        }
        frames = r.frames;
    }
    framesOfRuns()[{items, int(st.range(1))}] = frames;
    st.counters["frames"] = double(frames);
    st.counters["fps"] = benchmark::Counter(double(frames) * double(st.iterations()), benchmark::Counter::kIsRate);
    st.counters["peak_MB"] = peakResidentMB();
    st.counters["peak_over_start_MB"] = peakResidentMB() - before;
    st.counters["card_MB"] = double(QFileInfo(cardFilePath(options.outDir)).size()) / (1024.0 * 1024.0);
    st.SetLabel(std::string(boardName(board)) + ", " + std::to_string(project.list.count()) + " items, "
                + (options.threads == 1 ? std::string("one thread") : std::string("all cores")));
}

// As many frames as the run above, all from one composed frame (the first
// item's picture on the board), coded with the board's encoders and
// written as a card: what the run costs without composing.
void BM_CardFloor(benchmark::State& st)
{
    const int items = int(st.range(0));
    const CorpusBoard board = st.range(1) == 0 ? CorpusBoard::Wide : CorpusBoard::Tall;
    const auto found = framesOfRuns().find({items, int(st.range(1))});
    if (found == framesOfRuns().end()) {
        st.SkipWithError("the card run of the same project did not run first");
        return;
    }
    const std::int64_t frames = found->second;
    const CorpusProject project = buildLongProject(items, board);
    TabloSettings settings = project.settings;
    BoardValues values;
    CodeTables tables;
    CodeState state;
    prepareCardRun(settings, values, tables, state);
    Surface frame(settings.Width, settings.Height);
    frame.fill(colors::Black);
    const Surface& picture = project.list.picture(0);
    for (int y = 0; y < std::min(picture.height(), frame.height()); ++y)
        for (int x = 0; x < std::min(picture.width(), frame.width()); ++x)
            frame.setPixel(x, y, picture.pixel(x, y));
    QTemporaryDir dir;
    const QString card = cardFilePath(dir.filePath("desk"));
    const EncoderContext cx{settings, values, tables};
    resetPeakResident();
    for (auto _ : st) {
        state.startRun();
        bool toggle = false;
        while (state.Int_FrameCodeCount() < frames) {
            if (!codeComposedFrame(state, cx, frame, state.Int_FrameRepeat, toggle)) {
                st.SkipWithError(state.FrameCodeList.error().toStdString().c_str());
                return;
            }
            toggle = !toggle;
        }
        const QString error = WriteMMCCard(state, settings, false, fixedNow(corpusNow()), card);
        if (!error.isEmpty()) {
            st.SkipWithError(error.toStdString().c_str());
            return;
        }
    }
    st.counters["frames"] = double(state.Int_FrameCodeCount());
    st.counters["fps"] = benchmark::Counter(double(state.Int_FrameCodeCount()) * double(st.iterations()),
                                            benchmark::Counter::kIsRate);
    st.counters["peak_MB"] = peakResidentMB();
    st.counters["card_MB"] = double(QFileInfo(card).size()) / (1024.0 * 1024.0);
    st.SetLabel(std::string(boardName(board)));
}

// 20 items on the one-colour 640 x 64 board and on the three-colour
// 224 x 128 board, and the full 100 items on the wide board.
void runs(benchmark::internal::Benchmark* b)
{
    b->Args({20, 0})->Args({20, 1})->Args({100, 0});
}

// The same, on all cores (third argument 0) and in one thread (1).
void cardRuns(benchmark::internal::Benchmark* b)
{
    for (int threads : {0, 1})
        b->Args({20, 0, threads})->Args({20, 1, threads})->Args({100, 0, threads});
}

BENCHMARK(BM_CardRun)->Apply(cardRuns)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_CardFloor)->Apply(runs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
