// play: runs the frame loop on one item of a project, as the preview plays
// it or as a card run codes it, and writes every composed frame as a PNG at
// one pixel per LED.
#include "Command.h"

#include "model/ItemList.h"
#include "model/ProjectFile.h"
#include "pipeline/HeadlessCardRun.h"
#include "platform/FileSystem.h"
#include "platform/PictureFile.h"

#include <QDateTime>
#include <QDir>

using namespace pixora_tool;

namespace {

// Plays one project item through px::playItem and saves each frame handed to the callback as a
// numbered PNG. Arguments are first collected as text and then checked, so the options may come in
// any order. The project's content is moved into an item list and settings, and the output folder
// is made before the loop starts. Bad arguments and projects that cannot be loaded end in
// badInput, while errors from the loop or from writing a frame give ExitFailure.
constexpr int MaxFrames = 100000;

} // namespace

PIXORA_TOOL_COMMAND(
    "play", "run the frame loop on one item and write each composed frame as a PNG",
    "PROJECT --item N --frames K --out DIR [--now YYYY-MM-DDTHH:MM:SS] [--card]\n"
    "Opens PROJECT (.VK3), selects item N (1-based) and runs K passes of the frame loop as the preview does\n"
    "(with --card: as a card run does, stopping when the item ends). Each frame goes to DIR/frame-00001.png ...\n"
    "at one pixel per LED; one line per frame gives its number, the item progress and whether the item ended.",
    [](const QStringList& args, Io& io) {
        QString project, itemText, framesText, outDir, nowText;
        bool card = false;
        for (int i = 0; i < args.size(); ++i) {
            const QString& a = args[i];
            if (a == "--card") {
                // An option that takes a value but stands last fails this test. It starts with
                // "--", so it is not taken for the project either and is refused as unexpected.
                card = true;
            } else if ((a == "--item" || a == "--frames" || a == "--out" || a == "--now") && i + 1 < args.size()) {
                QString& target = a == "--item" ? itemText : a == "--frames" ? framesText : a == "--out" ? outDir : nowText;
                // Stepping i here keeps the loop from reading the value as an argument of its own.
                // A repeated option overwrites the earlier value.
                target = args[++i];
            } else if (!a.startsWith("--") && project.isEmpty()) {
                project = a;
            } else {
                return badInput(io, QStringLiteral("play: unexpected argument %1").arg(a));
            }
        }
        if (project.isEmpty() || itemText.isEmpty() || framesText.isEmpty() || outDir.isEmpty())
            return badInput(io, "play takes PROJECT --item N --frames K --out DIR [--now YYYY-MM-DDTHH:MM:SS] [--card]");
        bool ok = false;
        const int item = itemText.toInt(&ok);
        if (!ok || item < 1)
            return badInput(io, QStringLiteral("play: --item takes an item number from 1, not %1").arg(itemText));
        const int frames = framesText.toInt(&ok);
        if (!ok || frames < 1 || frames > MaxFrames)
            return badInput(io, QStringLiteral("play: --frames takes a count from 1 to %1, not %2").arg(MaxFrames).arg(framesText));
        // The clock is read once, and --now replaces it, so a run can be repeated for the same
        // moment.
        QDateTime now = QDateTime::currentDateTime();
        if (!nowText.isEmpty()) {
            now = QDateTime::fromString(nowText, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
            if (!now.isValid())
                return badInput(io, QStringLiteral("play: %1 is not a time of the form YYYY-MM-DDTHH:MM:SS").arg(nowText));
        }

        px::ProjectRead read = px::readProjectFile(project);
        if (!read.ok() || !read.content)
            return badInput(io, QStringLiteral("play: %1 cannot be loaded: %2").arg(project, read.reason));
        px::ItemList list;
        px::TabloSettings settings;
        // Moves the content out, so read.content must not be used after this. The item number can
        // be checked only now that the list is filled.
        px::applyProject(list, settings, std::move(*read.content));
        if (item > list.count())
            return badInput(io, QStringLiteral("play: the project holds %1 items, there is no item %2").arg(list.count()).arg(item));
        // Done after the other checks, so a refused argument or project leaves no new folder
        // behind.
        if (!px::folderExists(outDir) && !px::createFolders(outDir))
            return badInput(io, QStringLiteral("play: the folder %1 cannot be created").arg(QDir::toNativeSeparators(outDir)));

        px::PlayOptions options;
        // Items count from 1 on the command line and from 0 here: --item 1 becomes 0.
        options.item = item - 1;
        options.frames = frames;
        options.card = card;
        options.now = now;
        // The callback can answer only true or false, so the reason for a failed write is kept
        // here and printed after playItem returns.
        QString writeError;
        const QString error = px::playItem(list, settings, options, [&](const px::PlayedFrame& f) {
            // Five digits is a minimum width: frame 7 becomes frame-00007.png, while 100000 keeps
            // its six digits.
            const QString path = QDir(outDir).filePath(QStringLiteral("frame-%1.png").arg(f.number, 5, 10, QLatin1Char('0')));
            writeError = px::savePicture(f.frame, path, "PNG");
            if (!writeError.isEmpty())
                return false;
            // Written after the PNG is saved, so a line in the output stands for a frame that was
            // written.
            io.out << "frame " << f.number << " progress " << QString::number(f.progress, 'g', 10) << " ended "
                   << (f.ended ? "yes" : "no") << '\n';
            return true;
        });
        if (!error.isEmpty() || !writeError.isEmpty()) {
            io.err << "play: " << (error.isEmpty() ? writeError : error) << '\n';
            return ExitFailure;
        }
        return ExitOk;
    });
