/*
 * Runs an external registrar program and records its success in a marker file, so that later calls
 * start nothing. The asynchronous and the waiting entry point take the same path: look for the
 * marker, check the registrar's path, set up a QProcess, run it, and let finished() turn its end
 * into a result and write the marker. The asynchronous one hands the result to a callback through
 * the event loop, the waiting one returns it.
 */
#include "foundation/FirstRun.h"

#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QProcess>

#include <memory>

namespace px {

namespace {

// Counted in bytes of raw error output, before decoding and trimming.
constexpr qsizetype MaxMessage = 4000;

QString markerPath(const Paths& paths)
{
    return paths.config(QString::fromLatin1(RegMarkerName));
}

// The registrar as a full path to an executable file, or an error text.
QString checkRegistrar(const QString& registrar, QString& fullPath)
{
    const QFileInfo fi(registrar);
    // QProcess would look up a bare name through the search path and could start a different
    // program.
    if (!fi.isAbsolute())
        return QStringLiteral("The registrar's path is not a full path: %1").arg(registrar);
    if (!fi.isFile() || !fi.isExecutable())
        return QStringLiteral("The registrar was not found: %1").arg(registrar);
    fullPath = fi.absoluteFilePath();
    // The empty text means success; fullPath is set on this path alone.
    return {};
}

// Standard error keeps its pipe because finished() takes the error message from it. Input comes
// from the null device, so a registrar that reads it meets the end at once instead of waiting.
void prepare(QProcess& process, const QString& program)
{
    process.setProgram(program);
    process.setArguments({});
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
}

FirstRunResult failure(FirstRunResult::Outcome outcome, const QString& message, int exitCode = 0)
{
    FirstRunResult r;
    r.outcome = outcome;
    r.message = message;
    r.exitCode = exitCode;
    return r;
}

// What a finished registrar run means; writes the marker after a success.
FirstRunResult finished(const Paths& paths, const QProcess& process, const QByteArray& errorOutput)
{
    const QString said = QString::fromLocal8Bit(errorOutput.left(MaxMessage)).trimmed();
    // Tested first because an exit code means nothing after a crash; -1 is reported in its place.
    if (process.exitStatus() != QProcess::NormalExit)
        return failure(FirstRunResult::RegistrarFailed, QStringLiteral("The registrar stopped abnormally."), -1);
    if (process.exitCode() != 0) {
        return failure(FirstRunResult::RegistrarFailed,
                       said.isEmpty() ? QStringLiteral("The registrar failed (exit code %1).").arg(process.exitCode())
                                      : said,
                       process.exitCode());
    }
    // The marker is empty because its presence is what the entry points test. An empty error text
    // means it was written.
    const QString error = writeFileAtomic(markerPath(paths), QByteArray());
    if (!error.isEmpty())
        return failure(FirstRunResult::MarkerFailed, error);
    FirstRunResult r;
    r.outcome = FirstRunResult::Registered;
    return r;
}

void deliverLater(QObject* context, std::function<void(const FirstRunResult&)> done, FirstRunResult result)
{
    // Without a context the application object receives the call. Queuing it makes done run after
    // RegisterFileTypes() has returned, even when the result is known at once.
    QObject* target = context ? context : QCoreApplication::instance();
    QMetaObject::invokeMethod(
        target, [done = std::move(done), result = std::move(result)] { done(result); }, Qt::QueuedConnection);
}

} // namespace

QString CommandLinePath(const QStringList& argumentsAfterProgram)
{
    QString text = argumentsAfterProgram.join(QLatin1Char(' '));
    // The length test keeps a lone quote from counting as both ends. For "a b" with its quotes the
    // size is 5, and mid(1, 3) leaves a b.
    if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
        text = text.mid(1, text.size() - 2);
    return text;
}

QString registrarPath(const Paths& paths)
{
    return paths.programDir + QStringLiteral("/hookwell");
}

void RegisterFileTypes(const Paths& paths, const QString& registrar, QObject* context,
                       std::function<void(const FirstRunResult&)> done)
{
    if (fileExists(markerPath(paths))) {
        deliverLater(context, std::move(done), FirstRunResult{});
        return;
    }
    QString program;
    const QString error = checkRegistrar(registrar, program);
    if (!error.isEmpty()) {
        deliverLater(context, std::move(done), failure(FirstRunResult::StartFailed, error));
        return;
    }

    // With a null context the process has no parent, and the deleteLater() in deliver is what
    // frees it.
    auto* process = new QProcess(context);
    prepare(*process, program);
    // Called once: a start failure raises no finished signal, a crash raises both.
    auto callback = std::make_shared<std::function<void(const FirstRunResult&)>>(std::move(done));
    auto deliver = [callback, process](const FirstRunResult& r) {
        if (*callback) {
            // Taken out and cleared before the call, so a second signal, even one raised while f
            // runs, finds nothing to call.
            auto f = std::move(*callback);
            *callback = nullptr;
            f(r);
        }
        // Deferred because this runs inside one of the process's own signals.
        process->deleteLater();
    };
    // A context that goes away ends the wait: killing the process on the way
    // out must not reach a callback that belongs to it.
    if (context)
        QObject::connect(context, &QObject::destroyed, process, [callback] { *callback = nullptr; });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, deliver](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            deliver(failure(FirstRunResult::StartFailed,
                            QStringLiteral("The registrar could not be started: %1").arg(process->errorString())));
    });
    // paths is captured by value, as the caller's object may be gone when the process ends.
    QObject::connect(process, &QProcess::finished, process, [paths, process, deliver](int, QProcess::ExitStatus) {
        deliver(finished(paths, *process, process->readAllStandardError()));
    });
    // Started after the connections are made, since a start failure can be signalled from within
    // start().
    process->start();
}

FirstRunResult RegisterFileTypesAndWait(const Paths& paths, const QString& registrar, int timeoutMs)
{
    if (fileExists(markerPath(paths)))
        return {};
    QString program;
    const QString error = checkRegistrar(registrar, program);
    if (!error.isEmpty())
        return failure(FirstRunResult::StartFailed, error);

    QProcess process;
    prepare(process, program);
    process.start();
    if (!process.waitForStarted(timeoutMs))
        return failure(FirstRunResult::StartFailed,
                       QStringLiteral("The registrar could not be started: %1").arg(process.errorString()));
    if (!process.waitForFinished(timeoutMs)) {
        // The wait after the kill gives the process up to 5 seconds to end before the local
        // QProcess is destroyed. No marker is written on this path.
        process.kill();
        process.waitForFinished(5000);
        return failure(FirstRunResult::RegistrarFailed, QStringLiteral("The registrar did not finish."), -1);
    }
    return finished(paths, process, process.readAllStandardError());
}

} // namespace px
