// Frames coded per second by every encoder at the largest board of its
// controller models, and writing a 128 MB card against copying the same
// bytes to a file.
#include "pipeline/CardFile.h"
#include "pipeline/Encoders.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

#include <unistd.h>

using namespace px;

namespace {

Surface busyFrame(int w, int h)
{
    std::mt19937 rng(42);
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Text-like content: long dark and lit runs with some noise.
            const bool lit = ((x / 5 + y / 3) % 4 == 0) || (rng() % 50 == 0);
            s.setPixel(x, y, makePixel(lit ? 255 : int(rng() % 64), int(rng() % 256), int(rng() % 256)));
        }
    return s;
}

struct Board {
    TabloSettings settings;
    BoardValues values;
    CodeTables tables;
    CodeState state;
    Surface frame;

    Board(int w, int h, int model, int majol)
    {
        settings.Width = std::int16_t(w);
        settings.Height = std::int16_t(h);
        settings.MainBoard = std::int16_t(model);
        settings.MajolType = std::uint8_t(majol);
        settings.ShedatNoor = 100;
        settings.CountPower = 2;
        settings.MohafezatAzPower = 1;
        CreatAmperAmperAll(settings, values);
        FindDataPolarity(settings, values);
        tables = makeCodeTables(settings.MajolType);
        frame = busyFrame(w, h);
    }
    EncoderContext cx() const { return {settings, values, tables}; }
    // The list is emptied now and then; it keeps its memory, as it does
    // from one card run to the next.
    void keepListSmall()
    {
        if (state.Int_FrameCodeCount() >= 256)
            state.startRun();
    }
};

using RowFn = bool (*)(CodeState&, const EncoderContext&, const Surface&, std::uint8_t, std::int16_t);

void runRow(benchmark::State& st, RowFn fn, int w, int h, int model, int majol, std::uint8_t mask)
{
    Board b(w, h, model, majol);
    for (auto _ : st) {
        fn(b.state, b.cx(), b.frame, mask, -1);
        b.keepListSmall();
    }
    st.SetItemsProcessed(st.iterations());
    st.SetLabel(std::to_string(w) + "x" + std::to_string(h) + ", " +
                std::to_string(b.state.FrameCodeList.entry(0).size()) + " bytes a frame");
}

// Models 0, 1, 3 (one plane: 20 modules of 32, 4 rows of 16).
void BM_RunNibbleMono(benchmark::State& st) { runRow(st, CreateCodeRunNibbleMono, 640, 64, 0, 0, 128); }
void BM_RunNibble(benchmark::State& st) { runRow(st, CreateCodeRunNibble, 384, 64, 0, 0, 128); }
void BM_RunNibble2RGBMono(benchmark::State& st) { runRow(st, CreateCodeRunNibble2RGBMono, 640, 64, 0, 2, 128); }
void BM_RunNibble2RGB(benchmark::State& st) { runRow(st, CreateCodeRunNibble2RGB, 384, 64, 0, 2, 128); }
// Model 2: 10 modules across and 8 rows under one plane, 7 under two.
void BM_RunPairMono(benchmark::State& st) { runRow(st, CreateCodeRunPairMono, 320, 128, 2, 0, 128); }
void BM_RunPair(benchmark::State& st) { runRow(st, CreateCodeRunPair, 224, 128, 2, 0, 128); }

void BM_SplitRunNibble(benchmark::State& st)
{
    Board b(640, 64, 0, 0);
    for (auto _ : st) {
        CreateCodeSplitRunNibble(b.state, b.cx(), b.frame, 128, 4 * 256);
        b.keepListSmall();
    }
    st.SetItemsProcessed(st.iterations());
}

void BM_SplitRunPair(benchmark::State& st)
{
    Board b(320, 128, 2, 0);
    for (auto _ : st) {
        CreateCodeSplitRunPair(b.state, b.cx(), b.frame, 128, 4 * 96);
        b.keepListSmall();
    }
    st.SetItemsProcessed(st.iterations());
}

// Model 5: 12 modules across, 6 rows.
void BM_Columns(benchmark::State& st)
{
    Board b(384, 96, 5, 0);
    for (auto _ : st) {
        CreateCodeColumns(b.state, b.cx(), b.frame);
        b.keepListSmall();
    }
    st.SetItemsProcessed(st.iterations());
}

void BM_ClockArea(benchmark::State& st)
{
    Board b(384, 64, 0, 0);
    const Surface clock = busyFrame(112, 128);
    for (auto _ : st) {
        CreateCodeClock(b.state, b.cx(), clock);
        b.keepListSmall();
    }
    st.SetItemsProcessed(st.iterations());
}

BENCHMARK(BM_RunNibbleMono);
BENCHMARK(BM_RunNibble);
BENCHMARK(BM_RunNibble2RGBMono);
BENCHMARK(BM_RunNibble2RGB);
BENCHMARK(BM_RunPairMono);
BENCHMARK(BM_RunPair);
BENCHMARK(BM_SplitRunNibble);
BENCHMARK(BM_SplitRunPair);
BENCHMARK(BM_Columns);
BENCHMARK(BM_ClockArea);

// 128 entries of 1 MiB: one copy fills the card.
CodeState& bigList()
{
    static CodeState st;
    if (st.Int_FrameCodeCount() == 0) {
        std::mt19937 rng(1);
        for (int i = 0; i < 128; ++i) {
            st.Str_FrameCode.resize(std::size_t(1) << 20);
            for (auto& b : st.Str_FrameCode)
                b = std::uint8_t(rng());
            AddFrameCode(st);
        }
    }
    return st;
}

void BM_WriteCard128MB(benchmark::State& st)
{
    CodeState& list = bigList();
    QTemporaryDir dir;
    const TabloSettings settings;
    const auto write = [&] {
        return WriteMMCCard(list, settings, false, fixedNow(QDateTime(QDate(2026, 1, 1), QTime(0, 0))),
                            cardFilePath(dir.path()));
    };
    write();  // an earlier card to replace, as on a user's Desktop
    for (auto _ : st) {
        const QString error = write();
        if (!error.isEmpty())
            st.SkipWithError(error.toStdString().c_str());
    }
    st.SetBytesProcessed(st.iterations() * list.FrameCodeList.totalBytes());
}

// The same bytes written to a file in one piece; `synced` also flushes them
// to the disk, as the card writer does before it puts the card in place.
void copyBytes(benchmark::State& st, bool synced)
{
    CodeState& list = bigList();
    QTemporaryDir dir;
    const auto bytes = list.FrameCodeList.bytes();
    const auto copy = [&] {
        QFile f(dir.filePath("copy.bin"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size()))
            return false;
        f.flush();
        if (synced)
            ::fsync(f.handle());
        return true;
    };
    copy();  // an earlier copy to replace
    for (auto _ : st) {
        if (!copy())
            st.SkipWithError("cannot write the copy");
    }
    st.SetBytesProcessed(st.iterations() * qint64(bytes.size()));
}

void BM_CopyBytesToFile128MB(benchmark::State& st) { copyBytes(st, false); }
void BM_CopyBytesToFileSynced128MB(benchmark::State& st) { copyBytes(st, true); }

BENCHMARK(BM_WriteCard128MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_CopyBytesToFile128MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_CopyBytesToFileSynced128MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
