// The frame loop: one composition pass in the preview at the largest board
// sizes, and a whole headless card run of a 20-item project. A preview pass
// must stay well under one tick of the counter (target: under 1 ms).
#include "mainwindow/BoardLayout.h"
#include "mainwindow/ItemList.h"
#include "pipeline/FrameEngine.h"
#include "pipeline/StandIns.h"

#include <benchmark/benchmark.h>

using namespace px;

namespace {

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

class NoCard : public CardOutput {
public:
    void beginRun() override {}
    std::int16_t frameRepeat() const override { return 1; }
    void encode(FrameEncoder, PictureBox&, const PictureBox&, std::uint8_t, std::int16_t) override {}
    void encodeSplit(SplitEncoder, PictureBox&, const PictureBox&, std::uint8_t, std::int16_t) override {}
    void encodeSplitColumns(PictureBox&, const PictureBox&, std::int16_t) override {}
    void appendFrameCode(const QByteArray&) override {}
    void encodeClock(const PictureBox&) override {}
    int frameCount() const override { return 0; }
    QString listError() const override { return {}; }
    QString writeCard(Flag16) override { return {}; }
};

class NoCalendar : public ClockCalendar {
public:
    SolarDate MiladiToShamsi(const QDate&) override { return {1405, 1, 1}; }
    void FindAzan(const QString&, const QString&, Flag16) override {}
    AzanHourMinute azan(int, int, int) const override { return {}; }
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
    StandInItemRenderers renderers(list, main.surfaces, frame.phases);
    StandInLayers layers;
    StandInClockRenderers clocks;
    NoCalendar calendar;
    NoCard card;
    ManualTickClock tick;
    FrameEngine engine(FrameEngineParts{host, list, settings, frame, main.surfaces, renderers, layers, clocks,
                                        calendar, card, tick, fixedNow(QDateTime(QDate(2026, 12, 17), QTime(12, 0)))});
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

} // namespace
