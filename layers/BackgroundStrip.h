#pragma once
// Background strips: the table of the 58 backgrounds (file name in the
// two-plane set, extension, window height) and Load_PicBackground, which
// loads the selected item's strip from the background folder, sizes the
// frame window to one window of it and recolours it to the item's LED colour.
#include "foundation/Settings.h"
#include "model/LstItem.h"
#include "platform/PictureBox.h"

#include "model/EffectNumbers.h"

#include <QString>

namespace px {

// Background 4 has no file: a blank strip of 2032 windows of 8 rows.
constexpr int RaysBackground = 4;
constexpr int RaysStripWidth = 8;
constexpr int RaysStripHeight = 16256;
constexpr int RaysWindowHeight = 8;

struct BackgroundFile {
    QString name;        // without extension; empty for background 4 and numbers outside 1..58
    QString extension;   // ".VKp", or ".VKP" for background 46
    int windowHeight = 0;
};

// Row k of the table for the board: the one-plane set (clasic != 0) adds
// "-M" to the name ("Adamak-Color" becomes "Adamak-M"); background 58 takes
// "Haram 32", "Haram 48" or "Haram 64" by the board height.
BackgroundFile backgroundFile(int k, int clasic, int boardHeight);

// Every file name (with extension) of both sets: the 118 strips that the
// background folder holds.
QStringList allBackgroundFileNames();

// Load_PicBackground for `item` on the board `settings`, from `nimazPath`
// (the background folder). A missing or unreadable strip leaves a blank
// (black) strip of one window, so nothing is drawn; `error` receives why.
void Load_PicBackground(const LstItem& item, const TabloSettings& settings, const QString& nimazPath,
                        PictureBox& strip, PictureBox& window, QString* error = nullptr);

} // namespace px
