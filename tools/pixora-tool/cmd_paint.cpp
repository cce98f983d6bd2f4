// paint and logo: the picture editor's and the logo import's operations on
// picture files, through the same document the editor window drives.
#include "Command.h"

#include "painter/LogoImport.h"
#include "painter/PaintDocument.h"
#include "platform/PictureFile.h"

#include <random>

using namespace pixora_tool;

namespace {

// Applies editing operations to a picture document, or import options to a logo model, and saves
// the result as PNG. Both commands work on a copy of their arguments, from which colorCountOption
// removes --colors before positions are counted, and read comma lists through numbers. paint
// carries out its words from left to right on one document, so tool, selection and clipboard state
// carry over from one to the next. logo first gathers its options and then applies them in a fixed
// order. Input errors return through badInput before OUT is written.
bool numbers(const QString& text, int count, std::vector<double>& out)
{
    // The callers reuse one vector for several options, so old values are cleared first. After a
    // false return it may hold the parts read so far, and the callers do not read it then.
    out.clear();
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const double v = part.toDouble(&ok);
        // An empty part is not a number, so "1,,2" fails, and so does an empty text, which splits
        // into one empty part.
        if (!ok)
            return false;
        out.push_back(v);
    }
    // The count must match exactly: "4,5,6" is refused where two numbers are wanted.
    return int(out.size()) == count;
}

// Leaves colors alone when the option is absent, so the caller's default of 3 stands.
int colorCountOption(QStringList& args, Io& io, int& colors)
{
    const int i = args.indexOf(QStringLiteral("--colors"));
    if (i < 0)
        return ExitOk;
    bool ok = false;
    // When --colors is the last word there is no value to read; ok then stays false and the test
    // below refuses it.
    colors = i + 1 < args.size() ? args[i + 1].toInt(&ok) : 0;
    if (!ok || colors < 1 || colors > 3)
        return badInput(io, "--colors takes 1, 2 or 3");
    // Option and value go together, so the option may stand anywhere: "--colors 2 IN OUT" becomes
    // "IN OUT", and the fixed indexes of the callers hold.
    args.remove(i, 2);
    return ExitOk;
}

} // namespace

PIXORA_TOOL_COMMAND(
    "paint", "runs picture editor operations on a picture file and writes the result",
    "IN OUT [--colors N] OP...\n"
    "  OP: tool=0..8  drag=x0,y0,x1,y1  rdrag=x0,y0,x1,y1 (right button)  pick=x,y (palette)\n"
    "      cut copy paste drop discard select-all flip-h flip-v invert undo redo\n"
    "      zoom-in zoom-out opaque transparent nudge=dx,dy  view=FILE (the magnified view as PNG)\n"
    "  Positions are picture pixels, fractions allowed; OUT gets the committed picture after a\n"
    "  final drop. The spray's random numbers come from a fixed seed.",
    [](const QStringList& argsIn, Io& io) {
        QStringList args = argsIn;
        int colors = 3;
        if (const int r = colorCountOption(args, io, colors); r != ExitOk)
            return r;
        // IN and OUT alone are enough; the picture is then opened and saved with no operation in
        // between.
        if (args.size() < 2)
            return badInput(io, "paint takes IN OUT and operations");
        const px::PictureResult in = px::loadPicture(args[0]);
        if (!in.ok())
            return badInput(io, in.error);
        px::PaintSession session;
        std::mt19937 rng(1);
        // The lambda refers to rng instead of copying it, so each draw advances the one generator,
        // and rng has to live as long as the lambda may be called. Draws lie from 0 up to but not
        // including 1.
        session.random = [&] { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); };
        px::Surface clipboard;
        px::PaintDocument doc(session, clipboard, colors);
        doc.open(in.surface);
        std::vector<double> v;
        for (int i = 2; i < args.size(); ++i) {
            const QString op = args[i];
            const QString name = op.section(QLatin1Char('='), 0, 0);
            // Takes everything after the first '=', so view=a=b.png gives the name "view" and the
            // file "a=b.png". A word without '=' gets an empty value, which numbers refuses for
            // drag, pick and nudge.
            const QString value = op.section(QLatin1Char('='), 1);
            if (name == QLatin1String("tool")) {
                bool ok = false;
                const int t = value.toInt(&ok);
                // The range is checked on the int, before the cast to the enum.
                if (!ok || t < 0 || t >= px::PaintToolCount)
                    return badInput(io, "tool takes 0 to 8");
                doc.chooseTool(px::PaintTool(t));
            } else if (name == QLatin1String("drag") || name == QLatin1String("rdrag")) {
                if (!numbers(value, 4, v))
                    return badInput(io, name + " takes x0,y0,x1,y1");
                const px::MouseButton b = name == QLatin1String("drag") ? px::MouseButton::Left : px::MouseButton::Right;
                // A drag is a press at the first point, a single move to the second and a release
                // there with the same button. drag=1,1,5,3 reports no positions between (1,1) and
                // (5,3).
                doc.mouseDown(v[0], v[1], b);
                doc.mouseMove(v[2], v[3]);
                doc.mouseUp(v[2], v[3], b);
            } else if (name == QLatin1String("pick")) {
                if (!numbers(value, 2, v))
                    return badInput(io, "pick takes x,y");
                // The cast cuts toward zero, so pick=3.9,2 asks for 3,2.
                doc.pickColor(int(v[0]), int(v[1]));
            } else if (name == QLatin1String("nudge")) {
                if (!numbers(value, 2, v))
                    return badInput(io, "nudge takes dx,dy");
                // Also cut toward zero: nudge=-1.7,2 passes -1 and 2.
                doc.nudge(int(v[0]), int(v[1]));
            } else if (name == QLatin1String("view")) {
                const int z = doc.ZoomLevel();
                // The view holds the picture's size times the zoom, so 32 x 16 at zoom 4 needs 128
                // x 64. The lower bound of 1 keeps a side from becoming zero.
                px::Surface view(std::max(1, doc.pictureWidth() * z), std::max(1, doc.pictureHeight() * z));
                px::renderZoomed(doc.PicShow(), z, 0, 0, view);
                // savePicture answers with an empty string on success and with the message
                // otherwise. The view shows the document as the operations before this word left
                // it.
                if (const QString e = px::savePicture(view, value, "PNG"); !e.isEmpty())
                    return badInput(io, e);
            } else if (op == QLatin1String("cut")) {
                doc.PicCut();
            } else if (op == QLatin1String("copy")) {
                doc.PicCopy();
            } else if (op == QLatin1String("paste")) {
                doc.PicPast();
            } else if (op == QLatin1String("drop")) {
                doc.dropSelection();
            } else if (op == QLatin1String("discard")) {
                doc.discardSelection();
            } else if (op == QLatin1String("select-all")) {
                doc.PicSelectAll();
            } else if (op == QLatin1String("flip-h")) {
                doc.FlipHorizantal();
            } else if (op == QLatin1String("flip-v")) {
                doc.FlipVertical();
            } else if (op == QLatin1String("invert")) {
                doc.PicInvert();
            } else if (op == QLatin1String("undo")) {
                doc.Undo();
            } else if (op == QLatin1String("redo")) {
                doc.Redo();
            } else if (op == QLatin1String("zoom-in")) {
                doc.ZoomInc();
            } else if (op == QLatin1String("zoom-out")) {
                doc.ZoomDec();
            } else if (op == QLatin1String("opaque") || op == QLatin1String("transparent")) {
                doc.setOpaque(op == QLatin1String("opaque"));
            } else {
                return badInput(io, "unknown operation " + op);
            }
        }
        // Has to come before PicOrginal is read for saving, because a selection may still be
        // floating after the last operation.
        doc.dropSelection();
        if (const QString e = px::savePicture(doc.PicOrginal(), args[1], "PNG"); !e.isEmpty())
            return badInput(io, e);
        return ExitOk;
    });

PIXORA_TOOL_COMMAND(
    "logo", "crops, colours and places a logo picture as the logo import does",
    "IN W H OUT [--colors N] [--box BW,BH] [--crop x1,y1,x2,y2] [--fit 0..3] [--size W%,H%]\n"
    "       [--rgb R,G,B] [--light L] [--threshold T]\n"
    "  W x H: the edited picture's size. The crop corners are preview pixels (the preview fits\n"
    "  BW x BH, 600,400 by default); without --crop the whole preview is taken.",
    [](const QStringList& argsIn, Io& io) {
        QStringList args = argsIn;
        int colors = 3;
        if (const int r = colorCountOption(args, io, colors); r != ExitOk)
            return r;
        // Four positions plus pairs of option and value always make an even count. The loop below
        // relies on this when it reads args[i + 1]: with "--fit" but no value there are five
        // words, and they are refused here.
        if (args.size() < 4 || args.size() % 2 != 0)
            return badInput(io, "logo takes IN W H OUT and options with values");
        bool okW = false, okH = false;
        const int W = args[1].toInt(&okW), H = args[2].toInt(&okH);
        if (!okW || !okH || W < 1 || H < 1 || W > px::Surface::MaxSide || H > px::Surface::MaxSide)
            return badInput(io, "W and H must be 1 to 16384");
        const px::PictureResult in = px::loadPicture(args[0]);
        if (!in.ok())
            return badInput(io, in.error);
        // The width is widened before multiplying, so the product is formed in 64 bits.
        if (std::int64_t(in.surface.width()) * in.surface.height() > px::LogoLimits::MaxPixels)
            return badInput(io, "the picture is too large for a logo");
        px::LogoImportModel m(in.surface, W, H, colors);
        std::vector<double> v;
        // Kept as text and applied after the loop, so the order on the command line does not
        // matter. A repeated option keeps its last value, and an empty value counts as not given.
        QString crop, fit, size, rgb, light, threshold;
        int bw = 600, bh = 400;
        for (int i = 4; i < args.size(); i += 2) {
            const QString& o = args[i];
            const QString& val = args[i + 1];
            if (o == QLatin1String("--box")) {
                // The limits are tested before the cast, so both sides are at least 1 after
                // cutting: 600.9 becomes 600.
                if (!numbers(val, 2, v) || v[0] < 1 || v[1] < 1 || v[0] > 100000 || v[1] > 100000)
                    return badInput(io, "--box takes BW,BH");
                bw = int(v[0]);
                bh = int(v[1]);
            } else if (o == QLatin1String("--crop")) {
                crop = val;
            } else if (o == QLatin1String("--fit")) {
                fit = val;
            } else if (o == QLatin1String("--size")) {
                size = val;
            } else if (o == QLatin1String("--rgb")) {
                rgb = val;
            } else if (o == QLatin1String("--light")) {
                light = val;
            } else if (o == QLatin1String("--threshold")) {
                threshold = val;
            } else {
                return badInput(io, "unknown option " + o);
            }
        }
        // The crop corners are preview pixels, so the preview has to be laid out for the box
        // before they are handed over.
        m.layout(bw, bh);
        if (!crop.isEmpty()) {
            if (!numbers(crop, 4, v))
                return badInput(io, "--crop takes x1,y1,x2,y2");
            // Each release hands over one corner. Only the second completes the crop, so only its
            // answer is checked.
            m.release(v[0], v[1]);
            if (!m.release(v[2], v[3]))
                return badInput(io, "the crop is empty");
        } else {
            m.takeWhole();
        }
        if (!rgb.isEmpty()) {
            if (!numbers(rgb, 3, v))
                return badInput(io, "--rgb takes R,G,B");
            // The sliders are numbered in the order of the option: 10,20,30 sets slider 0 to 10,
            // slider 1 to 20 and slider 2 to 30.
            for (int c = 0; c < 3; ++c)
                m.setColorSlider(c, int(v[std::size_t(c)]));
        }
        if (!light.isEmpty())
            m.setLight(light.toInt());
        if (!threshold.isEmpty())
            m.setThreshold(threshold.toInt());
        if (!fit.isEmpty())
            m.chooseFit(fit.toInt());
        // Comes after chooseFit, so a size given explicitly is the last setting made before PicEnd
        // is saved.
        if (!size.isEmpty()) {
            if (!numbers(size, 2, v))
                return badInput(io, "--size takes W%,H%");
            m.setSize(int(v[0]), int(v[1]));
        }
        if (const QString e = px::savePicture(m.PicEnd(), args[3], "PNG"); !e.isEmpty())
            return badInput(io, e);
        // Printed only once the file is saved. The numbers are read back from the model, not
        // repeated from the options.
        io.out << "preview=" << m.PicSelect().width() << 'x' << m.PicSelect().height() << "\ncrop="
               << m.PicOrginal().width() << 'x' << m.PicOrginal().height() << "\nsize=" << m.sizes().width << ','
               << m.sizes().height << '\n';
        return ExitOk;
    });
