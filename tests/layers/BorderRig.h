#pragma once
// A board, an item and the border pictures for the border tests.
#include "layers/BorderFrames.h"

#include <QTemporaryDir>

namespace px::test {

constexpr Pixel Key = makePixel(40, 40, 40);
constexpr Pixel Red = makePixel(255, 0, 0);

struct BorderRig {
    int W = 128;
    int H = 32;
    LstItem item;
    FrameTileLibrary library;
    BorderPictures pictures;
    PictureBox up, down, right, left2, right2, fixed;
    PictureBox show;

    BorderRig()
    {
        library.ImageList_Frame = builtinFrameTiles();
        library.generation = 1;
        item.CharChob = 2;
        item.ColorCharchob = 1;
        item.CharchobTop = item.CharchobDown = item.CharchobLeft = item.CharchobRight = 1;
    }

    BorderSurfaces surfaces() { return BorderSurfaces{up, down, right, left2, right2, fixed}; }
    BorderContext context() const { return BorderContext{item, W, H, Key}; }

    void build()
    {
        BorderSurfaces s = surfaces();
        Create_Gab_Dor(context(), library, pictures, s);
    }
    // A dark board with the border played at `phase`.
    void play(double phase, std::int16_t animationWidth = 0)
    {
        show = PictureBox(W, H, makePixel(0, 0, 90));
        BorderSurfaces s = surfaces();
        ShowGabDor(context(), phase, animationWidth, pictures, s, show);
    }
    // Uses `tile` as the item's tile (number 19).
    void useTile(const Surface& tile)
    {
        library.ImageList_Frame.resize(BuiltinTileCount);
        library.ImageList_Frame.push_back(tile);
        ++library.generation;
        item.CharChob = BuiltinTileCount + 1;
    }
};

} // namespace px::test
