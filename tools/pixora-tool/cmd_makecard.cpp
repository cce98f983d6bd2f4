// make-card: a whole card creation run without a window, through the same
// frame engine as the program, writing DIR/3DMMC.3D.
#include "Command.h"

#include "model/ItemList.h"
#include "model/ProjectFile.h"
#include "pipeline/HeadlessCardRun.h"

#include <QDateTime>
#include <QDir>

using namespace pixora_tool;

// The run depends only on its arguments: the project is read into a list and settings, the time
// comes from --now, and makeCard() does the coding and writes the file. Wrong arguments and
// unreadable projects end through badInput(), a failure in the run itself with ExitFailure.
PIXORA_TOOL_COMMAND(
    "make-card", "code a project's whole list into a card file, as the program's card run does",
    "PROJECT --now YYYY-MM-DDTHH:MM:SS --out DIR [--threads N]\n"
    "Opens PROJECT (.VK3), runs the card creation run with the given time as \"now\" and writes DIR/3DMMC.3D.\n"
    "The same project and time give the same card, byte for byte, whatever the number of threads\n"
    "(default: the machine's cores, at most 5; 1 codes the list in one run from the first item to the last).",
    [](const QStringList& args, Io& io) {
        QString project, nowText, outDir;
        // 0 means that --threads was not given; the option itself accepts only 1 to 256, so the
        // two cannot be confused.
        int threads = 0;
        for (int i = 0; i < args.size(); ++i) {
            const QString& a = args[i];
            // An option without a following value matches none of the first three branches and is
            // refused as an unexpected argument, as is a second project name.
            if (a == "--threads" && i + 1 < args.size()) {
                if (!number(args[++i], 1, 256, threads))
                    return badInput(io, QStringLiteral("make-card: --threads takes a number from 1 to 256"));
            } else if ((a == "--now" || a == "--out") && i + 1 < args.size()) {
                (a == "--now" ? nowText : outDir) = args[++i];
            } else if (!a.startsWith("--") && project.isEmpty()) {
                project = a;
            } else {
                return badInput(io, QStringLiteral("make-card: unexpected argument %1").arg(a));
            }
        }
        if (project.isEmpty() || nowText.isEmpty() || outDir.isEmpty())
            return badInput(io, "make-card takes PROJECT --now YYYY-MM-DDTHH:MM:SS --out DIR");
        // The text must fit the whole form, seconds included. A time that cannot exist, such as
        // 2024-02-30T10:00:00, gives an invalid result and is refused.
        const QDateTime now = QDateTime::fromString(nowText, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        if (!now.isValid())
            return badInput(io, QStringLiteral("make-card: %1 is not a time of the form YYYY-MM-DDTHH:MM:SS").arg(nowText));

        px::ProjectRead read = px::readProjectFile(project);
        // Both tests are needed before the content is dereferenced below.
        if (!read.ok() || !read.content)
            return badInput(io, QStringLiteral("make-card: %1 cannot be loaded: %2").arg(project, read.reason));
        px::ItemList list;
        px::TabloSettings settings;
        // The content is moved into the list and settings, so read.content must not be used after
        // this line.
        px::applyProject(list, settings, std::move(*read.content));

        px::CardMakerOptions options;
        // The given time stands in for the system clock, which is what lets a run be repeated with
        // the same result.
        options.now = now;
        options.outDir = outDir;
        options.threads = threads;
        const px::CardMakerResult r = px::makeCard(list, settings, options);
        // An empty error text means success; the other fields of the result are printed only then.
        if (!r.error.isEmpty()) {
            io.err << "make-card: " << r.error << '\n';
            return ExitFailure;
        }
        // The path is printed with the platform's own separators, so on Windows it has backslashes
        // even if --out was typed with slashes.
        io.out << "card=" << QDir::toNativeSeparators(r.cardPath) << "\nitems=" << r.framesPerItem.size()
               << "\nframes=" << r.frames << "\npasses=" << r.passes << '\n';
        return ExitOk;
    });
