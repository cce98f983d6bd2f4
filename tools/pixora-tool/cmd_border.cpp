// border-frames: plays a classic or a graphic border on an empty board and
// writes each frame as a PNG, through the border layer the frame loop uses.
#include "Command.h"

#include "layers/BorderLayer.h"
#include "layers/LayerSet.h"
#include "pipeline/FrameStack.h"
#include "platform/PictureFile.h"

#include <QCoreApplication>
#include <QDir>

using namespace pixora_tool;

// Registers the command during static initialisation, before main() runs. The lambda reads the
// options, builds a frame stack for its border layer, then draws and saves frame by frame. Bad
// options return ExitBadInput, a picture that cannot be saved ExitFailure.
PIXORA_TOOL_COMMAND(
    "border-frames", "plays a border frame on an empty board and writes its frames as PNG",
    "--board WxH (--tile N | --design D) [--motion 0..5] [--round 0..100] [--colour 1..8] [--speed -3..3]\n"
    "    [--frames K] [--tiles DIR] --out DIR\n"
    "  --tile: a classic tile (2..18, or a user tile of DIR); --design: a graphic border 1..11",
    [](const QStringList& args, Io& io) {
        int W = 128, H = 32, tile = 0, design = 0, motion = 0, round = 0, colour = 1, speed = 0, frames = 16;
        QString out, tiles;
        for (int i = 0; i < args.size(); ++i) {
            const QString& a = args[i];
            // Every option takes a value. For an option at the very end v is empty, which the
            // check after the chain rejects.
            const QString v = i + 1 < args.size() ? args[i + 1] : QString();
            bool ok = true;
            if (a == "--board") {
                const QStringList wh = v.split('x');
                ok = wh.size() == 2 && number(wh[0], 16, 1024, W) && number(wh[1], 16, 128, H);
            } else if (a == "--tile")
                ok = number(v, 2, 256, tile);
            else if (a == "--design")
                ok = number(v, 1, 11, design);
            else if (a == "--motion")
                ok = number(v, 0, 5, motion);
            else if (a == "--round")
                ok = number(v, 0, 100, round);
            else if (a == "--colour")
                ok = number(v, 1, 8, colour);
            else if (a == "--speed")
                ok = number(v, -3, 3, speed);
            else if (a == "--frames")
                ok = number(v, 1, 1000, frames);
            else if (a == "--out")
                out = v;
            else if (a == "--tiles")
                tiles = v;
            else
                return badInput(io, "border-frames: unknown option " + a);
            // For --out and --tiles, which leave ok alone, the empty test is the only check.
            if (!ok || v.isEmpty())
                return badInput(io, "border-frames: bad value for " + a);
            // Steps over the value, so the loop lands on the next option.
            ++i;
        }
        // 0 means not given, and neither range lets 0 be typed. The comparison refuses both
        // options together as well as neither.
        if (out.isEmpty() || (tile == 0) == (design == 0))
            return badInput(io, "border-frames needs --out and one of --tile or --design");

        // The borders of the program's frame stack: the built-in tiles and the
        // user's, or those of --tiles.
        px::ItemList list;
        // These objects are declared before the stack they are passed to, so they are destroyed
        // after it.
        px::MainState main;
        px::TabloSettings board;
        board.Width = std::int16_t(W);
        board.Height = std::int16_t(H);
        px::BoardValues values;
        px::FrameLoopState frame;
        px::SilentFrameHost host;
        px::ManualTickClock tick;
        px::FrameStack stack(px::FrameStackParts{host, list, board, values, frame, main.surfaces, tick,
                                                 px::resolveRunPaths({}), px::systemNow(), QString()});
        px::BorderLayer& layer = stack.layers().borders();
        if (!tiles.isEmpty()) {
            if (!QDir(tiles).exists())
                return badInput(io, "border-frames: no folder " + tiles);
            // Must come before the tile count is checked, so that the tiles of this folder are
            // counted.
            px::Load_Image_Frame(layer.library(), QDir(tiles).absolutePath());
        }
        // With --design the tile is 0 and passes.
        if (tile > layer.library().tileCount())
            return badInput(io, QStringLiteral("border-frames: the library has %1 tiles").arg(layer.library().tileCount()));

        px::LstItem item;
        // With --design no tile was given, so tile 1 stands in.
        item.CharChob = std::int16_t(tile ? tile : 1);
        item.MoveOrFixeFrame = design ? 1 : 0;
        item.CharChobFix = std::int16_t(design);
        item.HarakatCharchob = std::uint8_t(motion);
        item.FrameRR = std::uint8_t(round);
        item.ColorCharchob = std::uint8_t(colour);
        item.SpeedCharchop = std::int16_t(speed);
        item.CharchobTop = item.CharchobDown = item.CharchobLeft = item.CharchobRight = 1;

        // Kept outside the loop, so the surfaces carry over from frame to frame, while the picture
        // itself is made anew each time.
        px::FrameSurfaces s;
        const px::Pixel key = px::makePixel(40, 40, 40);
        double phase = 0;
        if (!QDir().mkpath(out))
            return badInput(io, "border-frames: cannot create " + out);
        for (int f = 0; f < frames; ++f) {
            // Speeds -3 to 3 become steps of 0.125 to 0.875, with 0.5 for speed 0, so the border
            // always moves forward. The step comes first, so frame 0 already shows one step of
            // motion.
            phase += double(speed + 4) / 8;
            px::PictureBox show(W, H, px::makePixel(0, 0, 70));
            if (design) {
                // Create goes before Show, which draws from the surfaces in s. The same holds for
                // the tile branch, where both calls must also get the same key.
                layer.Create_Gab_FixImage(item, W, H, s);
                px::ShowGabFixImage(item, W, H, phase, s.Pic_FrameFixImage, show);
            } else {
                layer.Create_Gab_Dor(item, W, H, s, key);
                layer.ShowGabDor(item, W, H, phase, 0, s, show, key);
            }
            // Three digits with leading zeros keep the files in order by name, enough for the
            // limit of 1000 frames: 000 to 999.
            const QString path = QStringLiteral("%1/frame_%2.png").arg(out).arg(f, 3, 10, QLatin1Char('0'));
            const QString error = px::savePicture(show.image, path, "PNG");
            // Stops at the first failure; frames already written stay in the folder.
            if (!error.isEmpty()) {
                io.err << error << '\n';
                return ExitFailure;
            }
        }
        io.out << "frames=" << frames << '\n';
        return ExitOk;
    });
