// Saving and opening a project of 100 items with 640 x 64 pictures, next to
// writing and reading the same bytes as a plain file.
#include "model/ProjectFile.h"
#include "platform/FileSystem.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

using namespace px;

namespace {

// Members are built in declaration order, so the temporary folder exists before the constructor
// body forms paths in it. It goes away with the fixture.
struct Fixture {
    QTemporaryDir dir;
    ItemList list;
    MainState main;
    TabloSettings settings;
    QString projectPath;
    QString rawPath;
    QByteArray bytes;

    Fixture()
    {
        settings.Width = 640;
        settings.Height = 64;
        settings.ColorCount = 1;
        settings.CountPower = 4;
        settings.ShedatNoor = 100;
        settings.Clasic = 1;
        Surface picture(640, 64);
        // The colours vary from pixel to pixel. Red and blue are masked to a byte, and green peaks
        // at 63 * 4 = 252, so every component stays within 0 to 255.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 640; ++x)
                picture.setPixel(x, y, makePixel(x & 0xFF, y * 4, (x + y) & 0xFF));
        for (int k = 0; k < ItemList::MaxItems; ++k) {
            addItem(list, main, ItemKind(k % ItemKindCount), settings);
            // The picture goes to the item ListIndex names once addItem has returned, so the two
            // calls must stay in this order.
            replaceItemPicture(list, list.ListIndex, picture);
        }
        projectPath = dir.filePath("bench.VK3");
        rawPath = dir.filePath("raw.bin");
        // Saving comes before the read below: bytes is the finished file image, which the raw
        // writes and the in-memory parse use and which sets the byte count of each throughput
        // figure.
        Save_Project(list, settings, main, projectPath);
        QFile f(projectPath);
        f.open(QIODevice::ReadOnly);
        bytes = f.readAll();
    }
};

// The local static is built on the first call and then shared. Each benchmark calls this ahead of
// its timing loop, so the set-up is not measured.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_SaveProject(benchmark::State& st)
{
    Fixture& f = fixture();
    for (auto _ : st)
        benchmark::DoNotOptimize(Save_Project(f.list, f.settings, f.main, f.projectPath));
    st.SetBytesProcessed(std::int64_t(st.iterations()) * f.bytes.size());
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_WriteRaw(benchmark::State& st)
{
    Fixture& f = fixture();
    for (auto _ : st) {
        // The file object lives for one pass, so its destructor closes the file, buffered data
        // included, inside the measured time.
        QFile out(f.rawPath);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        benchmark::DoNotOptimize(out.write(f.bytes));
    }
    st.SetBytesProcessed(std::int64_t(st.iterations()) * f.bytes.size());
}
BENCHMARK(BM_WriteRaw)->Unit(benchmark::kMillisecond);

// The same bytes through a temporary file that is synced and renamed, as a
// project is saved.
void BM_WriteRawAtomic(benchmark::State& st)
{
    Fixture& f = fixture();
    for (auto _ : st)
        benchmark::DoNotOptimize(writeFileAtomic(f.rawPath, f.bytes));
    st.SetBytesProcessed(std::int64_t(st.iterations()) * f.bytes.size());
}
BENCHMARK(BM_WriteRawAtomic)->Unit(benchmark::kMillisecond);

void BM_OpenProject(benchmark::State& st)
{
    Fixture& f = fixture();
    // Both targets outlive the loop, so from the second pass on a loaded project is replaced, not
    // an empty one filled.
    ItemList list;
    TabloSettings settings;
    for (auto _ : st) {
        ProjectRead r = readProjectFile(f.projectPath);
        // The content is moved out of r, so each pass needs a fresh read.
        applyProject(list, settings, std::move(*r.content));
        benchmark::DoNotOptimize(list.ImgLst_ALL_Item_OrginalPic.data());
    }
    st.SetBytesProcessed(std::int64_t(st.iterations()) * f.bytes.size());
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);

void BM_ReadRaw(benchmark::State& st)
{
    Fixture& f = fixture();
    for (auto _ : st) {
        // This reads the project file, not rawPath, and so does not depend on a write benchmark
        // having run first.
        QFile in(f.projectPath);
        in.open(QIODevice::ReadOnly);
        const QByteArray b = in.readAll();
        benchmark::DoNotOptimize(b.constData());
    }
    st.SetBytesProcessed(std::int64_t(st.iterations()) * f.bytes.size());
}
BENCHMARK(BM_ReadRaw)->Unit(benchmark::kMillisecond);

// Checking and decoding the file image alone, without the file and without
// putting the project in place.
void BM_ParseProjectInMemory(benchmark::State& st)
{
    Fixture& f = fixture();
    for (auto _ : st) {
        ProjectRead r = parseProject(f.bytes);
        benchmark::DoNotOptimize(r.content->pictures.data());
    }
    st.SetBytesProcessed(std::int64_t(st.iterations()) * f.bytes.size());
}
BENCHMARK(BM_ParseProjectInMemory)->Unit(benchmark::kMillisecond);

} // namespace
