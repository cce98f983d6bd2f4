// The frame loop: one composition pass in the preview at the largest board
// sizes through the program's frame stack, and a whole headless card run of
// a 20-item project. A preview pass must stay well under one tick of the
// counter (target: under 1 ms).
#include "model/BoardLayout.h"
#include "model/ItemList.h"
#include "pipeline/FrameStack.h"
#include "pipeline/HeadlessCardRun.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace px;

namespace {

QString shippedShare()
{
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return shareDirFor(QFileInfo(exe).absolutePath());
}

// A host that only keeps the selection.
class QuietHost : public FrameHost {
public:
    QuietHost(ItemList& list, FrameLoopState& frame) : list_(list), frame_(frame) {}
    void GotoHomeSelect() override { select(gotoHomeSelect(list_)); }
    void SelectNext() override { select(selectNext(list_)); }
    void SHOW_ZOOM() override {}
    void showCreationPanel(bool) override {}
    void ShowMessagePicture(int, int) override {}
    void showRefusal(const QString&) override {}

private:
    void select(bool moved)
    {
        if (moved)
            frame_.phases.ItemProgress = 0;
    }
    ItemList& list_;
    FrameLoopState& frame_;
};

void BM_PreviewPass(benchmark::State& state)
{
    const int W = int(state.range(0));
    const int H = int(state.range(1));
    ItemList list;
    TabloSettings settings;
    settings.Width = std::int16_t(W);
    settings.Height = std::int16_t(H);
    MainState main;
    FrameLoopState frame;
    QuietHost host(list, frame);
    BoardValues values;
    ManualTickClock tick;
    QTemporaryDir dir;
    FrameStack stack(FrameStackParts{host, list, settings, values, frame, main.surfaces, tick,
                                     Paths::under(dir.path(), shippedShare()),
                                     fixedNow(QDateTime(QDate(2026, 12, 17), QTime(12, 0))), dir.path()});
    FrameEngine& engine = stack.engine();
    insertItem(list, main, QStringLiteral("Text  H1"));
    // A lit text strip twice the board's width as the item picture.
    Surface picture(2 * W, H, makePixel(40, 40, 40));
    picture.fillRect(0, H / 4, 2 * W, H / 2, makePixel(255, 0, 0));
    main.surfaces.PicOrginalFrameCenter[0].image = picture;
    sizeWorkPictures(frame.surfaces, W, H);
    for (auto _ : state) {
        engine.step();
        benchmark::DoNotOptimize(frame.surfaces.Pic_Show.image.data());
    }
}
BENCHMARK(BM_PreviewPass)->Args({640, 64})->Args({320, 128})->Unit(benchmark::kMicrosecond);

// A whole card creation run of a 20-item project on a 128 x 32 board, every
// kind of item, with the real encoders and card file.
void BM_CardRun20Items(benchmark::State& state)
{
    QTemporaryDir dir;
    TabloSettings settings;
    settings.Width = 128;
    settings.Height = 32;
    settings.ShedatNoor = 100;
    settings.CountPower = 1;
    settings.FrameCountThis1Page = 0;
    const ItemKind kinds[] = {ItemKind::TextH, ItemKind::TextV, ItemKind::TextC, ItemKind::TextCH, ItemKind::TextM,
                              ItemKind::Input};
    ItemList list;
    auto mainState = std::make_unique<MainState>();
    for (int i = 0; i < 20; ++i) {
        insertItem(list, *mainState, itemLabel(kinds[i % 6], i + 1));
        list.record(list.ListIndex).CountRepet = 1;
        Surface picture(256, 32, makePixel(40, 40, 40));
        picture.fillRect(i * 7, 4, 60, 20, makePixel(255, 0, 0));
        replaceItemPicture(list, list.ListIndex, picture);
    }
    CardMakerOptions options;
    options.now = QDateTime(QDate(2026, 12, 17), QTime(12, 0));
    options.outDir = dir.path();
    options.paths = Paths::under(dir.path());
    std::int64_t frames = 0;
    for (auto _ : state) {
        ItemList copy = list;
        const CardMakerResult r = makeCard(copy, settings, options);
        if (!r.error.isEmpty())
            state.SkipWithError(r.error.toStdString().c_str());
        frames = r.frames;
    }
    state.counters["frames"] = double(frames);
}
BENCHMARK(BM_CardRun20Items)->Unit(benchmark::kMillisecond);

} // namespace
