// Hookwell: registers Pixora's project and card file types with the desktop
// and ends. The registration goes to the user's XDG folders and names the
// Pixora that lies beside Hookwell. `--help` prints the usage and registers
// nothing; any other argument is refused the same way.
#include "lib/Registrar.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

constexpr int ExitUsage = 1;

void printUsage(QTextStream& out)
{
    out << "usage: hookwell\n"
           "Registers Pixora's project files (.VK3) and card files (.3D) with the desktop for\n"
           "this user, so that a double click opens them in the Pixora beside Hookwell.\n"
           "Running it again changes nothing. It takes no arguments.\n"
           "Exit codes: 0 registered, 1 wrong arguments, 2 no Pixora beside Hookwell,\n"
           "3 a folder or file could not be written, 4 the desktop's database tools failed.\n";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (!args.isEmpty()) {
        const bool help = args.size() == 1 && (args[0] == "--help" || args[0] == "-h");
        QTextStream out(help ? stdout : stderr);
        if (!help)
            out << "Hookwell: unknown argument " << args[0] << '\n';
        printUsage(out);
        return help ? px::hookwell::ExitOk : ExitUsage;
    }
    const auto target = px::hookwell::targetForUser(QCoreApplication::applicationDirPath());
    const auto outcome = px::hookwell::registerFileTypes(target);
    if (outcome.exitCode != px::hookwell::ExitOk) {
        QTextStream err(stderr);
        err << "Hookwell: " << outcome.message << '\n';
    }
    return outcome.exitCode;
}
