/*
 * Checks how the command line becomes one file path, and how file types are registered at the
 * first start. Registration runs a registrar program and, if that succeeds, leaves the marker file
 * Reg so that later starts skip it. Small shell scripts in temporary folders play the registrar,
 * so success, failure and a start that fails can each be brought about. Most cases go through both
 * the blocking call and the one with a callback, which must agree.
 */
#include "foundation/FirstRun.h"

#include "platform/FileSystem.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace px;

// The arguments are joined with single spaces first, so a quoted path that was split in two still
// loses its pair. Quotes go only when both ends have one: a lone quote is not its own partner, and
// of two pairs the inner one stays.
TEST(FirstRun, CommandLinePathLosesOnePairOfEnclosingQuotes)
{
    const struct {
        QStringList args;
        const char* path;
    } cases[] = {
        {{}, ""},
        {{"/home/a/show.VK3"}, "/home/a/show.VK3"},
        {{"\"/home/a/my show.VK3\""}, "/home/a/my show.VK3"},
        {{"/home/a/my", "show.VK3"}, "/home/a/my show.VK3"},
        {{"\"/home/a/my", "show.VK3\""}, "/home/a/my show.VK3"},
        {{"\"\"/x.VK3\"\""}, "\"/x.VK3\""},
        {{"\"/x.VK3"}, "\"/x.VK3"},
        {{"\""}, "\""},
        {{"\"\""}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandLinePath(c.args), QString::fromUtf8(c.path)) << c.args.join('|').toStdString();
}

namespace {

// A stand-in registrar that counts its starts and ends with a chosen code.
struct FakeRegistrar {
    QTemporaryDir dir;
    QString program;
    explicit FakeRegistrar(int exitCode, const char* says = "")
    {
        // The space in the name shows that the path is passed whole and not split into program and
        // argument.
        program = dir.path() + "/hook well";
        QFile f(program);
        f.open(QIODevice::WriteOnly);
        // Each start appends one line, so the number of lines is the number of starts, across
        // processes too.
        f.write("#!/bin/sh\necho started >> '" + dir.path().toUtf8() + "/starts'\n");
        if (*says)
            f.write(QByteArray("echo '") + says + "' >&2\n");
        f.write("exit " + QByteArray::number(exitCode) + "\n");
        // The script must be closed before it is run: closing writes it out, and Linux can refuse
        // to start a file that is still open for writing.
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    int starts() const
    {
        QFile f(dir.path() + "/starts");
        // A file that does not exist means that the script never ran.
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
    }
};

// Turns the callback form into a plain call that returns the result, and checks that the callback
// came exactly once.
FirstRunResult registerAndWaitForCallback(const Paths& paths, const QString& registrar, bool* calledAtOnce = nullptr)
{
    QObject context;
    QEventLoop loop;
    FirstRunResult result;
    int calls = 0;
    RegisterFileTypes(paths, registrar, &context, [&](const FirstRunResult& r) {
        result = r;
        ++calls;
        loop.quit();
    });
    // Read before any event loop has run, so it tells whether the callback came from within the
    // call itself.
    if (calledAtOnce)
        *calledAtOnce = calls > 0;
    // Quitting a loop that is not running has no effect; without this check a callback that came
    // at once would leave exec waiting for the full minute.
    if (calls == 0) {
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // A late second call would show here.
    QEventLoop settle;
    QTimer::singleShot(50, &settle, &QEventLoop::quit);
    settle.exec();
    EXPECT_EQ(calls, 1);
    return result;
}

} // namespace

TEST(FirstRun, StartsTheRegistrarOnceAndNotAgain)
{
    QTemporaryDir root;
    const Paths paths = Paths::under(root.path());
    FakeRegistrar hook(0);
    const FirstRunResult first = RegisterFileTypesAndWait(paths, hook.program);
    EXPECT_EQ(first.outcome, FirstRunResult::Registered) << first.message.toStdString();
    EXPECT_TRUE(fileExists(paths.config("Reg")));
    EXPECT_EQ(hook.starts(), 1);

    EXPECT_EQ(RegisterFileTypesAndWait(paths, hook.program).outcome, FirstRunResult::AlreadyRegistered);
    // Starts as true, so the check below also proves that the helper has set it.
    bool atOnce = true;
    EXPECT_EQ(registerAndWaitForCallback(paths, hook.program, &atOnce).outcome, FirstRunResult::AlreadyRegistered);
    // Even with nothing to do the callback comes later, so callers can rely on one order of
    // events.
    EXPECT_FALSE(atOnce);
    // Three calls, one start: the marker stops the other two.
    EXPECT_EQ(hook.starts(), 1);
}

TEST(FirstRun, AFailedRegistrationIsTriedAgainAtTheNextStart)
{
    QTemporaryDir root;
    const Paths paths = Paths::under(root.path());
    // Exit code 3 and a text on standard error, both of which must reach the result.
    FakeRegistrar failing(3, "cannot write the folder");
    const FirstRunResult blocking = RegisterFileTypesAndWait(paths, failing.program);
    EXPECT_EQ(blocking.outcome, FirstRunResult::RegistrarFailed);
    EXPECT_EQ(blocking.exitCode, 3);
    EXPECT_EQ(blocking.message, "cannot write the folder");
    EXPECT_FALSE(blocking.ok());

    const FirstRunResult async = registerAndWaitForCallback(paths, failing.program);
    EXPECT_EQ(async.outcome, FirstRunResult::RegistrarFailed);
    EXPECT_EQ(async.exitCode, 3);
    EXPECT_EQ(failing.starts(), 2);
    // A failure leaves no marker, which is what lets the next registrar be tried.
    EXPECT_FALSE(fileExists(paths.config("Reg")));

    FakeRegistrar working(0);
    bool atOnce = true;
    EXPECT_EQ(registerAndWaitForCallback(paths, working.program, &atOnce).outcome, FirstRunResult::Registered);
    EXPECT_FALSE(atOnce);
    EXPECT_TRUE(fileExists(paths.config("Reg")));
}

TEST(FirstRun, ARegistrarThatCannotStartLeavesNoMarker)
{
    QTemporaryDir root;
    const Paths paths = Paths::under(root.path());
    // Executable, but its interpreter does not exist: the start itself fails.
    const QString broken = root.path() + "/broken";
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/nonexistent/interpreter\n");
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);

    // A path that does not exist, a bare name without a folder, and a script that cannot run. Both
    // forms must report them as a failed start, not as a failed registrar.
    for (const QString& registrar : {root.path() + "/missing", QString("hookwell"), broken}) {
        EXPECT_EQ(RegisterFileTypesAndWait(paths, registrar).outcome, FirstRunResult::StartFailed)
            << registrar.toStdString();
        const FirstRunResult r = registerAndWaitForCallback(paths, registrar);
        EXPECT_EQ(r.outcome, FirstRunResult::StartFailed) << registrar.toStdString();
        EXPECT_FALSE(r.message.isEmpty());
    }
    EXPECT_FALSE(fileExists(paths.config("Reg")));
    // By default the registrar is expected beside the program.
    EXPECT_EQ(registrarPath(paths), paths.programDir + "/hookwell");
}

TEST(FirstRun, TheRealRegistrarRegistersForThisUser)
{
    QTemporaryDir root;
    const Paths paths = Paths::under(root.path());
    // Hookwell takes the user's folders from the environment it inherits.
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_DATA_HOME", (root.path() + "/xdg-data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (root.path() + "/xdg-config").toUtf8());
    const FirstRunResult r = RegisterFileTypesAndWait(paths, PIXORA_HOOKWELL_PATH);
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing, so both states can be put back exactly.
    auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    // Restored before the checks, so that later tests in this process find the old environment.
    restore("XDG_DATA_HOME", oldData);
    restore("XDG_CONFIG_HOME", oldConfig);

    EXPECT_EQ(r.outcome, FirstRunResult::Registered) << r.message.toStdString();
    EXPECT_TRUE(fileExists(root.path() + "/xdg-data/applications/pixora.desktop"));
    EXPECT_TRUE(fileExists(root.path() + "/xdg-config/mimeapps.list"));
    EXPECT_TRUE(fileExists(paths.config("Reg")));
}

TEST(FirstRun, AContextThatGoesAwayEndsTheWaitQuietly)
{
    QTemporaryDir root;
    const Paths paths = Paths::under(root.path());
    const QString slow = root.path() + "/slow";
    QFile f(slow);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // exec replaces the shell with sleep, so there is a single process to end and no child left
    // running.
    f.write("#!/bin/sh\nexec sleep 60\n");
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);

    int calls = 0;
    {
        // Destroyed at the end of this block while the registrar is still running; calls lives
        // outside because a late callback would write to it.
        QObject context;
        RegisterFileTypes(paths, slow, &context, [&calls](const FirstRunResult&) { ++calls; });
        QEventLoop started;
        // Gives the process time to start before the context goes.
        QTimer::singleShot(100, &started, &QEventLoop::quit);
        started.exec();
    }
    // Runs events once more, so that a callback sent too late would be counted.
    QEventLoop settle;
    QTimer::singleShot(50, &settle, &QEventLoop::quit);
    settle.exec();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(fileExists(paths.config("Reg")));
}
