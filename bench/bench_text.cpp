// Typing speed of the text editor: a 40-character Farsi text to its LED
// picture on a board 32 rows high, as the editor redraws it on every key
// (target: well under 5 ms), and the closing render with its threshold.
#include "texteditors/TextEditorModel.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

const QString Text = QStringLiteral("سلام به تابلوی روان خوش آمدید، روز خوبی د");

px::TextEditorModel makeEditor(px::LastTextFont& last)
{
    static int argc = 1;
    static char name[] = "bench_text";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
    px::TextEditorEnv env;
    env.W = 128;
    env.H = 32;
    env.fonts = QFontDatabase::families();
    env.fonts.sort(Qt::CaseInsensitive);
    px::TextEditorModel m(px::TextEditorKind::Horizontal, env, last);
    px::LstItem item;
    m.open(item, 0);
    m.chooseSize(16);   // 24 pt
    m.setRightToLeft(true);
    m.setText(Text);
    m.marge = px::RGB(0, 255, 0);
    return m;
}

void BM_FarsiLinePreview(benchmark::State& state)
{
    px::LastTextFont last;
    const px::TextEditorModel m = makeEditor(last);
    for (auto _ : state)
        benchmark::DoNotOptimize(m.preview());
}
BENCHMARK(BM_FarsiLinePreview)->Unit(benchmark::kMillisecond);

void BM_FarsiLineClosingPicture(benchmark::State& state)
{
    px::LastTextFont last;
    const px::TextEditorModel m = makeEditor(last);
    for (auto _ : state)
        benchmark::DoNotOptimize(m.finalPicture());
}
BENCHMARK(BM_FarsiLineClosingPicture)->Unit(benchmark::kMillisecond);

} // namespace
