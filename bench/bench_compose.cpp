// The composition pass with every layer, as the preview runs it through the
// program's frame stack: a text item with its effect style and 3D copies,
// the outline, a background, a foreground, side animation strips and a
// border frame, drawn from the shipped pictures, at 640 x 64 and 320 x 128.
// Target: under 150 us a pass on one core.
#include "model/MainState.h"
#include "pipeline/HeadlessCardRun.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace px;

namespace {

QString shippedShare()
{
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return shareDirFor(QFileInfo(exe).absolutePath());
}

// Letters: lit blocks with gaps, as a text looks.
Surface letters(int w, int h)
{
    Surface s(w, h);
    for (int x = 2; x + 6 < w; x += 10)
        s.fillRect(x, h / 4, 6, h / 2, makePixel(255, 0, 0));
    return s;
}

enum Kind { Horizontal, Vertical, Centre, Pages };
enum BorderKind { NoBorder, Classic, Fixed };

void BM_ComposePass(benchmark::State& state)
{
    const int W = int(state.range(0)), H = int(state.range(1));
    const Kind kind = Kind(state.range(2));
    const int style = int(state.range(3));
    const BorderKind border = BorderKind(state.range(4));
    QTemporaryDir dir;
    TabloSettings settings;
    settings.Width = std::int16_t(W);
    settings.Height = std::int16_t(H);
    settings.ColorCount = 1;
    settings.MainBoard = 1;
    ItemList list;
    MainState main;
    const ItemKind kinds[] = {ItemKind::TextH, ItemKind::TextV, ItemKind::TextC, ItemKind::TextM};
    addItem(list, main, kinds[kind], settings);
    LstItem& item = list.record(0);
    item.KeyHorizantal = item.KeyVertical = item.KeyCenter = item.KeyMultiLine = std::int16_t(style);
    item.Effectl3D = 2;
    item.KeyBackgrund = 10;
    item.ColorBackground = 8;
    item.KeyForeGround = 6;
    item.Animation = 1;
    item.TypeAnimation = 2;
    item.FitTextAnimation = 1;
    item.MoveOrFixeFrame = std::uint8_t(border == Fixed);
    item.CharChob = std::int16_t(border == Classic ? 17 : 1);
    item.CharChobFix = 3;
    item.ColorCharchob = 1;
    item.FrameRR = 50;
    item.CharchobTop = item.CharchobDown = item.CharchobLeft = item.CharchobRight = 1;
    const bool tall = kind == Vertical || kind == Pages;
    replaceItemPicture(list, 0, kind == Horizontal ? letters(3 * W, H) : tall ? letters(W, 3 * H) : letters(W - 8, H));

    PlayOptions options;
    options.frames = 1 << 30;
    options.now = QDateTime(QDate(2026, 12, 17), QTime(12, 0));
    options.paths = Paths::under(dir.path(), shippedShare());
    // The first pass loads the pictures and builds the border; the timing
    // starts with the second.
    const QString error = playItem(list, settings, options, [&state](const PlayedFrame& f) {
        benchmark::DoNotOptimize(f.frame.data());
        return state.KeepRunning();
    });
    if (!error.isEmpty())
        state.SkipWithError(error.toStdString().c_str());
}

void composeArgs(benchmark::internal::Benchmark* b)
{
    for (const auto& [w, h] : {std::pair{640, 64}, std::pair{320, 128}}) {
        for (int style : {0, 1, 3, 5, 8, 11, 14})
            b->Args({w, h, Horizontal, style, Classic});
        b->Args({w, h, Horizontal, 0, Fixed});
        b->Args({w, h, Horizontal, 0, NoBorder});
        b->Args({w, h, Vertical, 0, Classic});
        b->Args({w, h, Centre, 0, Classic});
        b->Args({w, h, Pages, 5, Classic});
    }
}
BENCHMARK(BM_ComposePass)->Apply(composeArgs)->ArgNames({"W", "H", "kind", "style", "border"})->Unit(benchmark::kMicrosecond);

} // namespace
