// pixora-tool: the headless driver of Pixora's core, for tests, benchmarks
// and scripted work. Every subcommand goes through the program's own code.
#include "Command.h"

#include <QDir>
#include <QGuiApplication>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace pixora_tool {

std::vector<Command>& registry()
{
    static std::vector<Command> commands;
    return commands;
}

int badInput(Io& io, const QString& message)
{
    io.err << message << '\n';
    io.err.flush();
    return ExitBadInput;
}

bool number(const QString& text, int lo, int hi, int& out)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

} // namespace pixora_tool

using namespace pixora_tool;

static void printOverview(QTextStream& out)
{
    out << "usage: pixora-tool COMMAND [ARGS...]\n"
           "       pixora-tool COMMAND --help\n\ncommands:\n";
    auto commands = registry();
    std::sort(commands.begin(), commands.end(),
              [](const Command& a, const Command& b) { return qstrcmp(a.name, b.name) < 0; });
    for (const Command& c : commands)
        out << "  " << QString::fromLatin1(c.name).leftJustified(18) << c.summary << '\n';
}

int main(int argc, char** argv)
{
    // Fonts and picture codecs need a gui application, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a session (a script, CI) there is no runtime folder: give Qt
    // a private one so that it has nothing to warn about on standard error.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray dir = QDir::tempPath().toLocal8Bit() + "/runtime-" + QByteArray::number(uint(getuid()));
        ::mkdir(dir.constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", dir);
    }
    // The arguments belong to the commands: the application object sees only
    // the program's name, so no option (-reverse, -style, -platform ...) is
    // taken away from a command before it reads its arguments.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QCoreApplication::setOrganizationName("Pixora");
    QCoreApplication::setApplicationName("pixora");

    QTextStream out(stdout);
    QTextStream err(stderr);
    Io io{out, err, [](const QByteArray& bytes) {
              std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
              std::fflush(stdout);
          }};

    if (args.isEmpty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printOverview(out);
        return args.isEmpty() ? ExitBadInput : ExitOk;
    }
    const QString name = args.takeFirst();
    for (const Command& c : registry()) {
        if (name != QLatin1String(c.name))
            continue;
        if (args.contains("--help") || args.contains("-h")) {
            out << "pixora-tool " << c.name << ": " << c.summary << "\nusage: pixora-tool " << c.name << ' '
                << c.usage << '\n';
            return ExitOk;
        }
        const int rc = c.run(args, io);
        out.flush();
        err.flush();
        return rc;
    }
    return badInput(io, QStringLiteral("unknown command '%1' (see pixora-tool --help)").arg(name));
}
