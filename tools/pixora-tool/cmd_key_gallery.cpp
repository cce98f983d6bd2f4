// key-gallery: draws one gallery of the effect panel's key pictures as the
// program does at start-up and writes each picture as a PNG, key-NN.png for
// effect number NN. "speed" writes the speed and direction pictures 1..11.
#include "Command.h"

#include "mainwindow/KeyGalleries.h"
#include "platform/PictureFile.h"

#include <QCoreApplication>
#include <QDir>

using namespace pixora_tool;

// Both kinds of gallery are first gathered as pairs of file name and picture, so one loop can
// write them. The kind decides where the pictures come from and at which index the numbering
// starts.
PIXORA_TOOL_COMMAND(
    "key-gallery", "draws a gallery of the effect panel's key pictures and writes each as a PNG",
    "KIND --out DIR [--share DIR]\n"
    "  KIND: background, horizontal, vertical, center, multiline, foreground, or speed.\n"
    "  Picture i (the effect number) goes to DIR/key-ii.png; speed writes speed-01.png .. speed-11.png.\n"
    "  The strips and sheets come from the program's resource folder, or from --share.",
    [](const QStringList& args, Io& io) {
        QString kind, out, share;
        for (int i = 0; i < args.size(); ++i) {
            const QString& a = args[i];
            // An option counts only when a value follows. A last "--out" with nothing after it
            // falls through to the error branch, since it begins with "--" and cannot be the kind.
            // If an option is repeated, the last value holds.
            if ((a == "--out" || a == "--share") && i + 1 < args.size())
                (a == "--out" ? out : share) = args[++i];
            else if (!a.startsWith("--") && kind.isEmpty())
                kind = a;
            else
                return badInput(io, "key-gallery: unexpected argument " + a);
        }
        if (kind.isEmpty() || out.isEmpty())
            return badInput(io, "key-gallery takes KIND --out DIR [--share DIR]");
        px::KeyGallery gallery{};
        const bool speed = kind == QLatin1String("speed");
        // "speed" is not one of the named galleries, so it is ruled out before the lookup; gallery
        // then keeps its initial value and is not used.
        if (!speed && !px::keyGalleryFromName(kind, gallery))
            return badInput(io, "key-gallery: unknown kind " + kind
                                    + " (background, horizontal, vertical, center, multiline, foreground, speed)");
        if (!QDir().mkpath(out))
            return badInput(io, "key-gallery: cannot create " + out);

        std::vector<std::pair<QString, px::Surface>> pictures;
        if (speed) {
            auto all = px::speedPictures();
            // Starts at 1, leaving out entry 0, so the index and the number in the file name
            // agree: entry 1 becomes speed-01.png.
            for (int i = 1; i < int(all.size()); ++i)
                pictures.emplace_back(QStringLiteral("speed-%1.png").arg(i, 2, 10, QLatin1Char('0')), std::move(all[std::size_t(i)]));
        } else {
            px::Paths paths;
            // A folder given with --share replaces the one found from the program's own location.
            // Only this branch reads it; the speed pictures are made without it.
            paths.shareDir = share.isEmpty() ? px::shareDirFor(QCoreApplication::applicationDirPath()) : share;
            std::vector<px::Surface> all = px::drawKeyGallery(gallery, paths);
            // Here entry 0 is a picture too and becomes key-00.png, because the index is the
            // effect number. The pictures are moved, not copied, and the source vector is dropped
            // right after.
            for (int i = 0; i < int(all.size()); ++i)
                pictures.emplace_back(QStringLiteral("key-%1.png").arg(i, 2, 10, QLatin1Char('0')), std::move(all[std::size_t(i)]));
        }
        for (const auto& [name, picture] : pictures) {
            // Writing stops at the first picture that fails; those before it stay in the folder.
            const QString error = px::savePicture(picture, QDir(out).filePath(name), "PNG");
            if (!error.isEmpty()) {
                io.err << "key-gallery: " << error << '\n';
                return ExitFailure;
            }
        }
        io.out << "pictures=" << pictures.size() << '\n';
        return ExitOk;
    });
