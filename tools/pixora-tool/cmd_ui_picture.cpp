// ui-picture: draws an interface picture (message, button, dialog skin) the
// way the program does, and writes it as PNG to standard output.
#include "Command.h"

#include "foundation/PictureProvider.h"
#include "foundation/StartupPictures.h"
#include "platform/PictureFile.h"

using namespace pixora_tool;

// Fills a picture provider with the start-up pictures, then either lists their keys or draws one
// for a language as PNG bytes on standard output. The provider is built before the arguments are
// checked, because both uses need it.
PIXORA_TOOL_COMMAND(
    "ui-picture", "draws an interface picture as PNG (or lists the keys)",
    "KEY LANGUAGE [OVERRIDE-FOLDER] | --list\n"
    "  LANGUAGE: 0 Farsi, 1 English, 2 Turkish, 3 Azerbaijani, 4 Arabic",
    [](const QStringList& args, Io& io) {
        // Only a third argument names an override folder; otherwise the provider gets an empty
        // list.
        px::PictureProvider provider(args.size() == 3 ? QStringList{args[2]} : QStringList{});
        px::addStartupPictures(provider);
        if (args.size() == 1 && args[0] == QLatin1String("--list")) {
            for (const QString& k : provider.keys())
                io.out << k << (provider.perLanguage(k) ? " (per language)" : "") << '\n';
            return ExitOk;
        }
        if (args.size() != 2 && args.size() != 3)
            return badInput(io, "ui-picture takes KEY LANGUAGE [OVERRIDE-FOLDER] or --list");
        bool ok = false;
        const int lang = args[1].toInt(&ok);
        if (!ok || lang < 0 || lang > 4)
            return badInput(io, "LANGUAGE must be 0 to 4");
        if (!provider.has(args[0]))
            return badInput(io, "no picture has the key " + args[0]);
        // The bytes go through writeBinary, and nothing is printed to io.out on this path, since
        // text would mix with the PNG data.
        io.writeBinary(px::encodePicture(provider.surface(args[0], lang), "PNG"));
        return ExitOk;
    });
