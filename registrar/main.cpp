// Hookwell: registers Pixora's project and card file types with the desktop
// and ends. It reads no arguments; the registration goes to the user's XDG
// folders and names the Pixora that lies beside Hookwell.
#include "lib/Registrar.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto target = px::hookwell::targetForUser(QCoreApplication::applicationDirPath());
    const auto outcome = px::hookwell::registerFileTypes(target);
    if (outcome.exitCode != px::hookwell::ExitOk) {
        QTextStream err(stderr);
        err << "Hookwell: " << outcome.message << '\n';
    }
    return outcome.exitCode;
}
