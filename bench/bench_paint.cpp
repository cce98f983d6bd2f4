// The picture editor's work per pointer event on a 640 x 128 picture at
// zoom 5: a flood fill with its repaint, and one undo step with its repaint.
// Target: well under 5 ms each, so the canvas never lags.
#include "painter/PaintDocument.h"

#include <benchmark/benchmark.h>

using namespace px;

namespace {

Surface stripes()
{
    Surface s(640, 128);
    for (int x = 0; x < 640; x += 16)
        drawLine(s, x, 0, x + 100, 127, makePixel(255, 0, 0), true);
    return s;
}

void repaint(const PaintDocument& d, Surface& view)
{
    renderZoomed(d.PicShow(), d.ZoomLevel(), -d.HScroll1().offset, 0, view);
}

void BM_FloodFill(benchmark::State& state)
{
    PaintSession session;
    Surface clipboard;
    PaintDocument d(session, clipboard, 3);
    d.open(stripes());
    d.ZoomInc();
    d.ZoomInc();   // 5
    d.chooseTool(PaintTool::Fill);
    Surface view(PaintView::Width, PaintView::Height);
    int n = 0;
    for (auto _ : state) {
        d.pickColor((n++ * 7) % 64, 40);
        d.mouseDown(1, 64, MouseButton::Left);
        d.mouseUp(1, 64, MouseButton::Left);
        repaint(d, view);
        benchmark::DoNotOptimize(view.data());
    }
}
BENCHMARK(BM_FloodFill)->Unit(benchmark::kMillisecond);

void BM_UndoStep(benchmark::State& state)
{
    PaintSession session;
    Surface clipboard;
    PaintDocument d(session, clipboard, 3);
    d.open(stripes());
    d.chooseTool(PaintTool::Fill);
    d.mouseDown(1, 64, MouseButton::Left);
    d.mouseUp(1, 64, MouseButton::Left);
    Surface view(PaintView::Width, PaintView::Height);
    bool back = true;
    for (auto _ : state) {
        if (back)
            d.Undo();
        else
            d.Redo();
        back = !back;
        repaint(d, view);
        benchmark::DoNotOptimize(view.data());
    }
}
BENCHMARK(BM_UndoStep)->Unit(benchmark::kMillisecond);

} // namespace
