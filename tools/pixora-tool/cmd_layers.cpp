// layer-frames: plays an item's background, foreground and side animation
// over an empty board and writes each frame as a PNG, through the layers of
// the program's frame stack and the pictures of the resource folder.
#include "Command.h"

#include "layers/LayerSet.h"
#include "model/ItemList.h"
#include "pipeline/FrameStack.h"
#include "platform/PictureFile.h"

#include <QCoreApplication>
#include <QDir>

#include <map>

using namespace pixora_tool;

// The options fill one list item and a board, and the frame stack is built over them with a silent
// host and a manual clock, so no window is needed. Each pass of the loop then advances the three
// phases, draws background, foreground and animation in that order, and saves the shown picture.
PIXORA_TOOL_COMMAND(
    "layer-frames", "plays a background, a foreground and a side animation on an empty board and writes PNGs",
    "--board WxH [--background 0..58] [--colour 1..8] [--negative] [--reverse] [--foreground 0..10]\n"
    "    [--fg-colour 1..8] [--animation N] [--side 0..2] [--squeeze] [--speed -3..3] [--frames K] --out DIR\n"
    "  The layers run as in the frame loop at the given speed (the same for all three); the item itself is\n"
    "  empty. --side: 0 right, 1 left, 2 both; --squeeze fits the frame between the strips.",
    [](const QStringList& args, Io& io) {
        struct Range {
            int lo, hi, value;
        };
        // Each entry holds the lowest and highest value allowed and the default, so one branch can
        // check all the number options. A new option needs an entry here and a line that reads its
        // value.
        std::map<QString, Range> values = {
            {"--background", {0, 58, 0}}, {"--colour", {1, 8, 8}},   {"--foreground", {0, 10, 0}},
            {"--fg-colour", {1, 8, 1}},   {"--animation", {0, 199, 0}}, {"--side", {0, 2, 0}},
            {"--speed", {-3, 3, 0}},      {"--frames", {1, 1000, 16}},
        };
        // The board size is optional: without --board the frames are 128 x 32.
        int W = 128, H = 32;
        bool negative = false, reverse = false, squeeze = false;
        QString out;
        for (int i = 0; i < args.size(); ++i) {
            const QString& a = args[i];
            // These flags take no value and must be handled before the test for a following
            // argument, or a flag at the end of the line would be refused.
            if (a == "--negative" || a == "--reverse" || a == "--squeeze") {
                (a == "--negative" ? negative : a == "--reverse" ? reverse : squeeze) = true;
                continue;
            }
            if (i + 1 >= args.size())
                return badInput(io, "layer-frames: " + a + " needs a value");
            const QString v = args[++i];
            bool ok = true;
            if (a == "--out") {
                out = v;
            } else if (a == "--board") {
                const QStringList wh = v.split('x');
                ok = wh.size() == 2;
                // The parts are read only when there are exactly two, so "128" cannot lead to
                // reading a second part that does not exist.
                if (ok) {
                    bool okW = false, okH = false;
                    W = wh[0].toInt(&okW);
                    H = wh[1].toInt(&okH);
                    ok = okW && okH && W >= 16 && W <= 2048 && H >= 16 && H <= 128;
                }
            } else if (auto it = values.find(a); it != values.end()) {
                const int n = v.toInt(&ok);
                // Both limits are allowed values: --speed 3 is accepted and --speed 4 is refused.
                // The entry is changed only when the test passes.
                ok = ok && n >= it->second.lo && n <= it->second.hi;
                if (ok)
                    it->second.value = n;
            } else {
                return badInput(io, "layer-frames: unknown option " + a);
            }
            if (!ok)
                return badInput(io, "layer-frames: bad value for " + a);
        }
        if (out.isEmpty())
            return badInput(io, "layer-frames needs --out");
        if (!QDir().mkpath(out))
            return badInput(io, "layer-frames: cannot create " + out);

        px::ItemList list;
        px::MainState main;
        px::insertItem(list, main, px::itemLabel(px::ItemKind::TextH, 1));
        // The item just inserted is the only one in the list, hence record 0. It is held by
        // reference, so the settings below change the list's own record, which the stack works
        // from.
        px::LstItem& item = list.record(0);
        const int speed = values["--speed"].value;
        // The casts to narrower types lose nothing, because the ranges in the table are far
        // smaller than those types hold.
        item.KeyBackgrund = std::int16_t(values["--background"].value);
        item.ColorBackground = std::uint8_t(values["--colour"].value);
        item.BackgruondNegativ = negative ? 1 : 0;
        item.BackgruondHarakatType = reverse ? 1 : 0;
        item.KeyForeGround = std::int16_t(values["--foreground"].value);
        item.ForeGroundColor = std::uint8_t(values["--fg-colour"].value);
        item.Animation = std::int16_t(values["--animation"].value);
        item.TypeAnimation = std::uint8_t(values["--side"].value);
        item.FitTextAnimation = squeeze ? 1 : 0;
        // --reverse sets the direction of both the background and the animation; there is no
        // separate option for either.
        item.AnimationHarakatType = reverse ? 1 : 0;

        px::TabloSettings board;
        board.Width = std::int16_t(W);
        board.Height = std::int16_t(H);
        px::FrameLoopState frame;
        px::FrameSurfaces& s = frame.surfaces;
        // The shown picture and the background's end picture get the board's size before the first
        // frame is drawn.
        s.Pic_Show.setSize(W, H);
        s.Pic_backgroundEnd.setSize(W, H);
        px::BoardValues boardValues;
        px::SilentFrameHost host;
        px::ManualTickClock tick;
        // The stack is declared after the list, board, values, frame, host and clock it is given,
        // so it is destroyed before them. Keep this order when moving declarations.
        px::FrameStack stack(px::FrameStackParts{host, list, board, boardValues, frame, main.surfaces, tick,
                                                 px::resolveRunPaths({}), px::systemNow(), QString()});
        px::LayerSet& layers = stack.layers();
        px::FramePhases& ph = frame.phases;
        const int frames = values["--frames"].value;
        for (int f = 0; f < frames; ++f) {
            // The phases add up over the loop and are stepped before drawing, so frame 0 already
            // shows one step. All three use the same speed, but each layer has its own second
            // argument: 6, 4 and 8.
            ph.BackgroundPhase += px::phaseStep(std::int16_t(speed), 6);
            // Both background pictures are emptied for each frame, so nothing drawn in the last
            // one shows through.
            px::clearPicture(s.Pic_backgroundEnd);
            px::clearPicture(s.Pic_BackgruondStart);
            layers.ShowBackground(s.PIC_Load_Bagrund, s.Pic_BackgruondStart, s.Pic_backgroundEnd);
            ph.ForegroundPhase += px::phaseStep(std::int16_t(speed), 4);
            // Draws on the picture the background has just been put into, so it has to follow
            // ShowBackground().
            layers.ShowForGround(s.Pic_backgroundEnd, s.PicForGround);
            ph.AnimationPhase += px::phaseStep(std::int16_t(speed), 8);
            // Without an animation the finished background and foreground are copied to the shown
            // picture directly. Otherwise ShowAnimation() takes them as its input and fills the
            // shown picture, which is the one saved in either case.
            if (item.Animation < 1)
                s.Pic_Show.image = s.Pic_backgroundEnd.image;
            else
                layers.ShowAnimation(s.Pic_Animation1, s.Pic_backgroundEnd, s.Pic_Show);
            // Files are numbered from 0. At most 1000 frames are allowed, so the last is
            // frame_999.png and three digits keep the names in order.
            const QString path = QStringLiteral("%1/frame_%2.png").arg(out).arg(f, 3, 10, QLatin1Char('0'));
            const QString error = px::savePicture(s.Pic_Show.image, path, "PNG");
            if (!error.isEmpty()) {
                io.err << error << '\n';
                return ExitFailure;
            }
        }
        // The sizes are read after the loop, when the layers have run at least once, since
        // --frames is at least 1.
        io.out << "frames=" << frames << "\nstrip=" << s.PIC_Load_Bagrund.width() << 'x' << s.PIC_Load_Bagrund.height()
               << "\nforeground=" << s.PicForGround.width() << 'x' << s.PicForGround.height()
               << "\nanimation=" << s.Pic_Animation1.width() << 'x' << s.Pic_Animation1.height() << '\n';
        return ExitOk;
    });
