#pragma once
// The first-run registration of the file types, and the project path taken
// from the command line.
//
// On the first run (no marker file "Reg" in the config folder) Pixora starts
// Hookwell, which lies beside it, by its full path and without arguments.
// The marker is written only when Hookwell reports success, so a
// registration that failed is tried again at the next start.
#include "platform/Paths.h"

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace px {

// The project path given on the command line: the arguments after the
// program name taken as one path (a path may hold blanks), with one pair of
// enclosing double quotes removed. Empty without an argument.
QString CommandLinePath(const QStringList& argumentsAfterProgram);

struct FirstRunResult {
    enum Outcome {
        AlreadyRegistered,  // the marker was there; nothing was started
        Registered,         // Hookwell succeeded and the marker was written
        StartFailed,        // Hookwell is missing or could not be started
        RegistrarFailed,    // Hookwell ended with an error, crashed or hung
        MarkerFailed,       // Hookwell succeeded but the marker could not be written
    };
    Outcome outcome = AlreadyRegistered;
    int exitCode = 0;       // Hookwell's exit code when it ran
    QString message;        // what went wrong (Hookwell's own words where it gave some)
    bool ok() const { return outcome == AlreadyRegistered || outcome == Registered; }
};

// The name of the marker file in the config folder, and Hookwell's path.
inline constexpr char RegMarkerName[] = "Reg";
QString registrarPath(const Paths& paths);  // programDir + "/hookwell"

// Starts the registration when the marker is missing and returns at once;
// `done` is called once, from the event loop, when it is over (also when
// nothing had to be done). `registrar` is the program to start; `context`
// owns the running process and ends the wait when it is destroyed.
void RegisterFileTypes(const Paths& paths, const QString& registrar, QObject* context,
                       std::function<void(const FirstRunResult&)> done);

// The same, waiting for the registrar (at most timeoutMs) before it returns.
FirstRunResult RegisterFileTypesAndWait(const Paths& paths, const QString& registrar, int timeoutMs = 60000);

} // namespace px
