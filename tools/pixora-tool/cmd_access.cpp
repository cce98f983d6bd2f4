// access-code: the code that opens the board settings dialog, in the user's
// preferences file.
#include "Command.h"

#include "foundation/UserPreferences.h"
#include "platform/Paths.h"

#include <QRegularExpression>

using namespace pixora_tool;

PIXORA_TOOL_COMMAND(
    "access-code", "set the access code of the board settings dialog, or bring back the default",
    "CODE | --default  (CODE: 3 to 16 letters and digits; the preferences file keeps it salted and hashed)",
    [](const QStringList& args, Io& io) {
        static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9]{3,16}$"));
        if (args.size() != 1 || (args[0] != "--default" && !form.match(args[0]).hasMatch()))
            return badInput(io, "access-code takes one CODE of 3 to 16 letters and digits, or --default");
        const px::Paths paths = px::Paths::forUser();
        px::UserPreferences prefs = px::loadUserPreferences(paths);
        if (args[0] == "--default") {
            prefs.accessSalt.clear();
            prefs.accessDigests = {};
        } else {
            // Typed on any keyboard layout the code reads the same here, so
            // every form is the code itself.
            const QString code = args[0];
            prefs.setAccessCode({code, code, code, code});
        }
        if (const QString error = px::saveUserPreferences(paths, prefs); !error.isEmpty()) {
            io.err << error << '\n';
            return ExitFailure;
        }
        io.out << (args[0] == "--default" ? "The board settings open with the default code again.\n"
                                          : "The board settings open with the new code.\n");
        return ExitOk;
    });
