// input-file: loads an animated GIF as the input-file editor does (split,
// composite, recolour, time, fit, sheet) and writes what the item then plays.
#include "Command.h"

#include "painter/InputFileEditor.h"
#include "platform/FileSystem.h"
#include "platform/PictureFile.h"

#include <QDir>
#include <QFileInfo>

using namespace pixora_tool;

// The command line is read in one pass, then checked for completeness. The editor loads the GIF
// and is closed, and the closed result supplies the sheet and the number of timed frames. Each
// frame file is cut out of that sheet, so the files show what the item plays and not the frames as
// split.
PIXORA_TOOL_COMMAND(
    "input-file", "loads an animated GIF as the input-file editor does and writes its timed frames and sheet",
    "GIF --board WxH [--fit 0..3] [--negative] --out DIR\n"
    "  --fit: 0 normal, 1 stretch, 2 fit height, 3 fit width. Writes DIR/frame-00001.png ... (each timed\n"
    "  frame as the item shows it, one pixel an LED) and DIR/sheet.png; prints frames=N timed=M, then a\n"
    "  line a timed frame: its number and the split frame it shows",
    [](const QStringList& args, Io& io) {
        // W stays 0 until --board is read, and the option accepts no width below 1, so W == 0
        // later means that the option was not given.
        int W = 0, H = 0, fit = 0;
        bool negative = false;
        QString gif, out;
        for (int i = 0; i < args.size(); ++i) {
            const QString& a = args[i];
            // A flag has no value, so it is handled before the next argument is looked at.
            if (a == "--negative") {
                negative = true;
                continue;
            }
            if (!a.startsWith("--")) {
                if (!gif.isEmpty())
                    return badInput(io, "input-file takes one GIF");
                gif = a;
                continue;
            }
            // A missing value becomes an empty string, so the test after the branches refuses
            // "--out" at the end of the line and an empty argument alike.
            const QString v = i + 1 < args.size() ? args[i + 1] : QString();
            bool ok = true;
            if (a == "--board") {
                const QStringList wh = v.split('x');
                // "128x32" splits into two parts and passes; "128" gives one and "128x32x1" three,
                // and both are refused before a part is read.
                ok = wh.size() == 2 && number(wh[0], 1, 2048, W) && number(wh[1], 1, 1024, H);
            } else if (a == "--fit")
                ok = number(v, 0, 3, fit);
            else if (a == "--out")
                out = v;
            else
                return badInput(io, "input-file: unknown option " + a);
            if (!ok || v.isEmpty())
                return badInput(io, "input-file: bad value for " + a);
            // Steps over the value just used, which would otherwise be taken for the GIF or for an
            // option.
            ++i;
        }
        if (gif.isEmpty() || out.isEmpty() || W == 0)
            return badInput(io, "input-file needs a GIF, --board WxH and --out DIR");
        if (!px::fileExists(gif))
            return badInput(io, "input-file: no file " + gif);

        px::InputFileEditor editor(W, H, px::Surface());
        // Fit and negative are set before loadGif(), so that they are in place when the frames are
        // made.
        editor.Int_InputFit = fit;
        editor.Check_Negativ = negative;
        const px::InputFileLoad load = editor.loadGif(gif);
        if (!load.loaded)
            return badInput(io, load.refusal.isEmpty() ? QStringLiteral("%1 cannot be read.").arg(QFileInfo(gif).fileName())
                                                       : load.refusal);
        const px::InputFileClose closed = editor.close();
        // No frame count is treated as 0: no frame and no sheet is written, and the output says
        // timed=0.
        const int n = closed.frameCount ? *closed.frameCount : 0;
        // Comes after the load, so a refused GIF leaves no new folder behind. mkpath() also
        // creates missing parents and accepts a folder that exists.
        if (!QDir().mkpath(out))
            return badInput(io, "input-file: cannot create " + out);

        // Each timed frame is the cell of the sheet that the item shows for it.
        const int perRow = px::frameSheetCellsPerRow(closed.picture.width(), W);
        for (int r = 0; r < n; ++r) {
            // Cells are counted from 0 and files from 1: r = 0 is written as frame-00001.png.
            const px::Point at = px::frameSheetCell(r, perRow, W, H);
            px::Surface cell(W, H);
            px::bitBlt(cell, 0, 0, W, H, closed.picture, at.x, at.y);
            const QString path = QStringLiteral("%1/frame-%2.png").arg(out).arg(r + 1, 5, 10, QLatin1Char('0'));
            const QString error = px::savePicture(cell, path, "PNG");
            // savePicture() returns an error text, empty on success. The first failure ends the
            // command, and the files already written stay.
            if (!error.isEmpty()) {
                io.err << error << '\n';
                return ExitFailure;
            }
        }
        if (n > 0) {
            const QString error = px::savePicture(closed.picture, out + "/sheet.png", "PNG");
            if (!error.isEmpty()) {
                io.err << error << '\n';
                return ExitFailure;
            }
        }
        io.out << "frames=" << load.splitFrames << " timed=" << n << '\n';
        // The editor gives split frames counted from 0; both columns are raised by one to match
        // the file names.
        for (int r = 0; r < n; ++r)
            io.out << r + 1 << ' ' << editor.timedFrame(r) + 1 << '\n';
        return ExitOk;
    });
