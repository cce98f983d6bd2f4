/*
 * Maps a background number to its strip file and frame height, and loads that strip into the two
 * picture boxes ShowBackground works from. backgroundFile resolves the name for the picture set
 * and board height, and both the loader and the list of all names go through it, so they agree.
 * Load_PicBackground empties the strip first, then loads or blanks it, sizes the window, and
 * recolours last.
 */
#include "layers/BackgroundStrip.h"

#include "foundation/LedColor.h"
#include "layers/TagPicture.h"

#include <QDir>

#include <array>

namespace px {

namespace {

struct Row {
    // Null means the background has no file.
    const char* name;
    // Rows in one frame; the 0 of the last row is replaced in backgroundFile.
    int windowHeight;
};

// Background number k is row k - 1. Row 4 has no file; row 58 is chosen by
// the board height.
constexpr std::array<Row, BackgroundCount> Rows = {{
    {"Rain 02", 128}, {"Balon", 128}, {"Snow 03", 128}, {nullptr, RaysWindowHeight},
    {"Backgrund 17", 128}, {"Adamak-Color", 32}, {"Flower 01", 128}, {"Piano", 32},
    {"Backgrund 14", 128}, {"Star", 128}, {"Left 03", 128}, {"Right 03", 128},
    {"Left Right", 128}, {"Rotate", 128}, {"Rotate2", 128}, {"Mokab", 32},
    {"Mokab2", 128}, {"Backgrund 16", 128}, {"Bom", 64}, {"Snow", 128},
    {"Flower 02", 128}, {"Backgrund 05", 128}, {"Taif 07", 128}, {"Caffe 01", 128},
    {"Circle 02", 128}, {"Floting", 128}, {"Line 01", 128}, {"Star 02", 128},
    {"Rain", 128}, {"Line 02", 128}, {"Line 03", 16}, {"Boom 02", 128},
    {"Snow 02", 128}, {"Note", 128}, {"Pich", 128}, {"Mazalakh", 128},
    {"Star 03", 128}, {"Boom 03", 128}, {"Line 04", 128}, {"Line 05", 128},
    {"Feshan", 128}, {"Taif 05", 128}, {"Noor", 128}, {"Boom 05", 128},
    {"Divar", 128}, {"Backgrund 01", 128}, {"Line 06", 128}, {"Star 05", 128},
    {"Charkh Dandeh", 128}, {"Lozi", 128}, {"Backgrund 02", 128}, {"Koreh 02", 128},
    {"Star 04", 128}, {"Boom 06", 128}, {"Koreh", 128}, {"Backgrund 03", 128},
    {"Dod", 128}, {"Haram", 0},
}};

} // namespace

BackgroundFile backgroundFile(int k, int clasic, int boardHeight)
{
    BackgroundFile f;
    if (k < 1 || k > BackgroundCount)
        return f;
    const Row& row = Rows[std::size_t(k - 1)];
    f.windowHeight = row.windowHeight;
    // Background 4 leaves here with its window height set but name and extension empty.
    if (!row.name)
        return f;
    f.name = QString::fromLatin1(row.name);
    if (k == BackgroundCount) {
        // Heights other than 32 and 48 take the 64 strip, so a board of 16 gets "Haram 64".
        f.windowHeight = boardHeight == 32 ? 32 : boardHeight == 48 ? 48 : 64;
        f.name += QStringLiteral(" %1").arg(f.windowHeight);
    }
    // Added after the height, which gives "Haram 32-M". Background 6 has its whole name replaced
    // instead.
    if (clasic != 0)
        f.name = k == 6 ? QStringLiteral("Adamak-M") : f.name + QStringLiteral("-M");
    f.extension = k == 46 ? QStringLiteral(".VKP") : QStringLiteral(".VKp");
    return f;
}

// Each set gives 56 names of one strip each, without background 4, plus three heights of
// background 58: 59 names, 118 for both sets.
QStringList allBackgroundFileNames()
{
    QStringList names;
    for (int clasic : {0, 1})
        for (int k = 1; k <= BackgroundCount; ++k) {
            if (k == BackgroundCount) {
                for (int h : {32, 48, 64}) {
                    const BackgroundFile f = backgroundFile(k, clasic, h);
                    names << f.name + f.extension;
                }
            } else if (k != RaysBackground) {
                const BackgroundFile f = backgroundFile(k, clasic, 0);
                names << f.name + f.extension;
            }
        }
    return names;
}

void Load_PicBackground(const LstItem& item, const TabloSettings& settings, const QString& nimazPath,
                        PictureBox& strip, PictureBox& window, QString* error)
{
    const int c = item.ColorBackground;
    // The strip is emptied; it keeps its size until a picture comes.
    strip.picture = Surface();
    strip.image.fill(colors::Black);

    const int k = item.KeyBackgrund;
    bool loaded = false;
    if (k == RaysBackground) {
        // 16256 / 8 gives 2032 window indexes, and drawRays turns the fan by 0.01 radian for each.
        // The strip's pixels are not used.
        strip.load(Surface(RaysStripWidth, RaysStripHeight));
        // The window keeps its width; one that has none yet takes the strip's.
        window.setSize(window.width() > 0 ? window.width() : RaysStripWidth, RaysWindowHeight);
    } else if (k >= 1 && k <= BackgroundCount) {
        const BackgroundFile f = backgroundFile(k, settings.Clasic, settings.Height);
        const QString path = findFileNoCase(nimazPath, f.name + f.extension);
        const QString failed = LoadTagPicture(strip, path);
        loaded = failed.isEmpty();
        if (!loaded) {
            // A blank strip of one window: the layer then places nothing.
            strip.load(Surface(strip.width() > 0 ? strip.width() : RaysStripWidth, f.windowHeight));
            // Written only on failure, so a caller that reuses the string must clear it before the
            // call.
            if (error)
                *error = failed;
        }
        // Runs after a failed load too, so window and blank strip have the same size. Numbers
        // outside the table leave the window as it was.
        window.setSize(strip.width(), f.windowHeight);
    }
    // Only a loaded strip is recoloured: a blank one stays black (as a
    // negative it would light the whole board).
    if (!loaded)
        return;
    // Rays do not get this far, as `loaded` stays false for them; rayColor applies their colour
    // when they are drawn.
    if (item.BackgruondNegativ != 0)
        ChangPicColorNegativ(strip, c);
    else
        ChangPicColor(strip, c);
}

} // namespace px
