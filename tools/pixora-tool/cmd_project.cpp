// project-dump and project-resave: project files through the program's own
// reader and writer.
#include "Command.h"

#include "model/ProjectFile.h"

using namespace pixora_tool;

namespace {

// Reads project files and either lists their content or saves them again. Both commands report a
// failed read through the shared helper, which puts the reason in brackets after the message. The
// dump prints straight from the parsed content. The resave moves that content into a fresh item
// list and settings and saves those, so the output is written anew from the model, not copied.
int cannotLoad(Io& io, const px::ProjectRead& r)
{
    // One arg call fills both places in a single pass, so a percent mark inside the message or the
    // reason is not taken for a placeholder.
    return badInput(io, QStringLiteral("%1(%2)").arg(QString::fromLatin1(px::CannotLoadMessage).trimmed() + ' ', r.reason));
}

} // namespace

PIXORA_TOOL_COMMAND("project-dump", "counters, items and picture sizes of a project file", "FILE",
                    [](const QStringList& args, Io& io) {
                        if (args.size() != 1)
                            return badInput(io, "project-dump takes one FILE");
                        const px::ProjectRead r = px::readProjectFile(args[0]);
                        if (!r.ok())
                            return cannotLoad(io, r);
                        const px::ProjectContent& c = *r.content;
                        io.out << "counters:";
                        for (std::uint8_t n : c.counters)
                            io.out << ' ' << n;
                        io.out << "\nitems: " << c.count() << '\n';
                        for (int k = 0; k < c.count(); ++k) {
                            // Records and pictures run in parallel: index k means the same item in
                            // both. Items are numbered from 0 here, whereas play counts from 1.
                            const px::LstItem& item = c.records[std::size_t(k)];
                            const px::Surface& picture = c.pictures[std::size_t(k)];
                            io.out << "item " << k << ": label \"" << item.itemName() << "\" kind \""
                                   << item.kindPrefix() << "\" picture " << picture.width() << " x "
                                   << picture.height() << '\n';
                        }
                        return ExitOk;
                    });

PIXORA_TOOL_COMMAND("project-resave", "opens a project file and saves it again", "IN OUT",
                    [](const QStringList& args, Io& io) {
                        if (args.size() != 2)
                            return badInput(io, "project-resave takes IN and OUT");
                        px::ProjectRead r = px::readProjectFile(args[0]);
                        if (!r.ok())
                            return cannotLoad(io, r);
                        px::ItemList list;
                        // applyProject is given only the list and the settings, so main reaches
                        // Save_Project with its default values.
                        px::MainState main;
                        px::TabloSettings settings;
                        px::applyProject(list, settings, std::move(*r.content));
                        const QString error = px::Save_Project(list, settings, main, args[1]);
                        // A failed save is not the input's fault, so it returns ExitFailure where
                        // a failed read returns badInput's code.
                        if (!error.isEmpty()) {
                            io.err << error << '\n';
                            return ExitFailure;
                        }
                        return ExitOk;
                    });
