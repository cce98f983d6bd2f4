#pragma once
// The foreground layer: ten kinds of small animated pictures (arrow bands,
// clouds, stars, running side lines, bouncing balls, flames, fish, window
// halves, birds) moving over the board in front of the item. The fourteen
// sheets they are cut from lie in the resource folder "ForeGround", one
// picture file each, named by the sheet's key.
#include "model/EffectNumbers.h"
#include "model/LstItem.h"
#include "platform/PictureBox.h"

#include <QString>

namespace px {

constexpr int ForegroundSheets = 14;

struct ForegroundSheet {
    const char* key;   // the file name without ".png"
    int width;
    int height;
};

// Sheet `index` (1..14); null key outside.
ForegroundSheet foregroundSheet(int index);
// The resource folder's file of sheet `index`.
QString foregroundFile(const QString& shareDir, int index);

// The sheet of kind k (1..10) on a board H high; 0 for kind 0 and every
// kind outside 1..10.
int foregroundPictureIndex(int k, int H);

// Load_PicForGround: puts the sheet of the item's kind into `box` and, for
// kinds 1 and 2, recolours it to the item's foreground colour. Kind 0 and
// kinds outside 1..10 leave the box as it was. A sheet that cannot be read
// empties the box, so nothing is drawn; `error` receives why.
void Load_PicForGround(const LstItem& item, int H, const QString& shareDir, PictureBox& box,
                       QString* error = nullptr);

struct ForegroundInput {
    int W = 0;
    int H = 0;
    int kind = 0;        // LstItem.KeyForeGround
    double phase = 0;    // ForegroundPhase
};

// ShowForGround: draws the kind's pictures from `sheet` onto `target`.
// A bounce range of 0 (a ball as high or wide as the board, birds on a
// board 16 high) draws that piece nothing.
void ShowForGround(const ForegroundInput& in, const PictureBox& sheet, PictureBox& target);

} // namespace px
