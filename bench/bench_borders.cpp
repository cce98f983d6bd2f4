// Border frames: the cost of a rebuild (strips and side films) and of a
// frame's play, for square and rounded corners.
#include "layers/BorderFrames.h"

#include <benchmark/benchmark.h>

using namespace px;

namespace {

// Holds the item, tiles and pictures that both border calls take, so what build() makes is still
// there when frames are played from it.
struct Board {
    int W, H;
    LstItem item;
    FrameTileLibrary library;
    BorderPictures pictures;
    PictureBox up, down, right, left2, right2, fixed, show;

    Board(int w, int h, int tile, int roundness) : W(w), H(h)
    {
        library.ImageList_Frame = builtinFrameTiles();
        library.generation = 1;
        item.CharChob = std::int16_t(tile);
        item.ColorCharchob = 1;
        item.FrameRR = std::uint8_t(roundness);
        item.CharchobTop = item.CharchobDown = item.CharchobLeft = item.CharchobRight = 1;
        show = PictureBox(w, h);
    }
    BorderSurfaces surfaces() { return BorderSurfaces{up, down, right, left2, right2, fixed}; }
    void build()
    {
        BorderSurfaces s = surfaces();
        // An empty cache keeps a repeated build from reusing what the previous one stored, so each
        // pass of Rebuild pays the full cost.
        pictures.cache = BorderCache();
        Create_Gab_Dor(BorderContext{item, W, H}, library, pictures, s);
    }
};

void Rebuild(benchmark::State& state)
{
    Board b(int(state.range(0)), int(state.range(1)), 17, int(state.range(2)));
    for (auto _ : state) {
        b.build();
        benchmark::DoNotOptimize(b.pictures.ImgLst_FrameRight.size());
    }
}
// Width, height, then the FrameRR value, which has to fit in eight bits.
BENCHMARK(Rebuild)->Args({128, 32, 0})->Args({128, 32, 50})->Args({512, 128, 100});

void PlayFrame(benchmark::State& state)
{
    Board b(int(state.range(0)), int(state.range(1)), 17, int(state.range(2)));
    // Built once ahead of the timed loop, so that only the drawing is measured.
    b.build();
    double phase = 0;
    for (auto _ : state) {
        // The phase is never wrapped. Its step is exact in binary, so it adds up without drift:
        // 0.875, 1.75, 2.625, reaching a whole number at every eighth frame (7, 14).
        phase += 0.875;
        BorderSurfaces s = b.surfaces();
        ShowGabDor(BorderContext{b.item, b.W, b.H}, phase, 0, b.pictures, s, b.show);
        benchmark::DoNotOptimize(b.show.image.data());
    }
}
BENCHMARK(PlayFrame)->Args({128, 32, 0})->Args({512, 128, 100});

} // namespace
