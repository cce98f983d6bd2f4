/*
 * Checks the file type registration at two levels: the library call registerFileTypes on a
 * prepared Target, and the built hookwell program run as a process with its own home folder.
 * Everything is written below temporary folders, so the settings of the user running the tests
 * stay untouched. The repeat tests register once, take a snapshot, register again and compare, so
 * that order matters. The library tests give an empty tool search path, while the last part uses
 * the desktop tools of the machine and is skipped without them.
 */
#include "registrar/lib/Registrar.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "support/FileBytes.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace px::hookwell;

using px::testsupport::readAll;

namespace {

void writeFile(const QString& path, const QByteArray& bytes, bool executable = false)
{
    // QFile does not create missing folders, so they are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

// Every file below `root` with its bytes and modification time.
QMap<QString, QPair<QByteArray, qint64>> snapshot(const QString& root)
{
    // The map is sorted by path, so two snapshots compare directly. The time exposes a file that
    // was rewritten with the same bytes.
    QMap<QString, QPair<QByteArray, qint64>> files;
    // Hidden entries must be included, because a home folder keeps the registrations under .local
    // and .config. Empty folders do not show up.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        files[p] = {readAll(p), QFileInfo(p).lastModified().toMSecsSinceEpoch()};
    }
    return files;
}

// A program folder with a stand-in Pixora, and XDG folders, all temporary.
struct Fixture {
    QTemporaryDir root;
    QTemporaryDir noTools;  // an empty tool search path
    Target target;
    Fixture()
    {
        // The space in the folder name makes the Exec line depend on its quotes.
        target.programDir = root.path() + "/My Programs/bin";
        target.dataHome = root.path() + "/data";
        target.configHome = root.path() + "/config";
        // With nothing to find here, the library runs no tool of the machine, and the list of
        // tools run stays empty.
        target.toolSearchPath = {noTools.path()};
        // Registration is refused when the program folder holds no pixora, so an executable one is
        // put there.
        writeFile(target.programDir + "/pixora", "#!/bin/sh\n", true);
    }
};

} // namespace

TEST(Registrar, ExecQuotesTheProgramAndPassesTheFileAsOneArgument)
{
    // The expected text is escaped twice, first for a quoted argument and then for a string in a
    // desktop file. A dollar sign becomes \$ and then \\$, and one backslash becomes two and then
    // four. A percent sign is doubled, since a single one starts a field code such as %f, which
    // itself stays outside the quotes.
    const struct {
        const char* program;
        const char* exec;
    } cases[] = {
        {"/opt/pixora/bin/pixora", R"("/opt/pixora/bin/pixora" %f)"},
        {"/home/sign maker/bin/pixora", R"("/home/sign maker/bin/pixora" %f)"},
        {"/a$b/`x`/pixora", R"("/a\\$b/\\`x\\`/pixora" %f)"},
        {"/q\"uote/pixora", R"("/q\\"uote/pixora" %f)"},
        {"/back\\slash/pixora", R"("/back\\\\slash/pixora" %f)"},
        {"/100%/pixora", R"("/100%%/pixora" %f)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(execLine(QString::fromUtf8(c.program)), QString::fromUtf8(c.exec)) << c.program;
    // A path with a control character gives no line at all, and desktopEntry passes that refusal
    // on instead of writing a broken entry.
    EXPECT_FALSE(execLine("/bad\nline/pixora").has_value());
    EXPECT_FALSE(desktopEntry("/bad\tpath/pixora").has_value());
}

TEST(Registrar, DefaultApplicationsAreSetAndEverythingElseKept)
{
    const QByteArray ours = "application/x-vesmorkelt=pixora.desktop;\napplication/x-vk-mmc=pixora.desktop;\n";
    // A missing group is added at the end after a blank line, even when the old text lacks its
    // last newline. In an existing group the old default is replaced where it stands, and the
    // missing one goes at the end of that group, before the blank line.
    const struct {
        const char* name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"empty", "", "[Default Applications]\n" + ours},
        {"other group only", "[Added Associations]\ntext/plain=gedit.desktop;",
         "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n" + ours},
        {"group with others and an old default",
         "[Default Applications]\ntext/plain=gedit.desktop;\napplication/x-vk-mmc = other.desktop;\n\n"
         "[Added Associations]\nimage/png=eog.desktop;\n",
         "[Default Applications]\ntext/plain=gedit.desktop;\napplication/x-vk-mmc=pixora.desktop;\n"
         "application/x-vesmorkelt=pixora.desktop;\n\n[Added Associations]\nimage/png=eog.desktop;\n"},
    };
    for (const auto& c : cases) {
        const QByteArray once = withPixoraDefaults(c.before);
        EXPECT_EQ(once, c.after) << c.name;
        // Applying it to its own result must change nothing, otherwise each registration would
        // make the file grow or reorder it.
        EXPECT_EQ(withPixoraDefaults(once), once) << c.name;
    }
}

TEST(Registrar, WritesTheRegistrationsAndASecondRunChangesNothing)
{
    Fixture fx;
    const Outcome first = registerFileTypes(fx.target);
    ASSERT_EQ(first.exitCode, ExitOk) << first.message.toStdString();
    EXPECT_TRUE(first.toolsRun.isEmpty());

    const QString data = fx.target.dataHome;
    const QByteArray package = readAll(data + "/mime/packages/pixora.xml");
    EXPECT_TRUE(package.contains(R"(<mime-type type="application/x-vesmorkelt">)"));
    EXPECT_TRUE(package.contains(R"(<glob pattern="*.VK3"/>)"));
    EXPECT_TRUE(package.contains(R"(<match type="string" offset="0" value="3D LED VESMOR KELT V 13.00"/>)"));
    EXPECT_TRUE(package.contains(R"(<mime-type type="application/x-vk-mmc">)"));
    EXPECT_TRUE(package.contains(R"(<glob pattern="*.3D"/>)"));

    const QByteArray entry = readAll(data + "/applications/pixora.desktop");
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    // The space in the program folder needs no escape inside the quotes. The newlines on both
    // sides make sure that the whole line matches.
    EXPECT_TRUE(entry.contains("\nExec=\"" + fx.target.programDir.toUtf8() + "/pixora\" %f\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nMimeType=application/x-vesmorkelt;application/x-vk-mmc;\n"));

    EXPECT_EQ(readAll(fx.target.configHome + "/mimeapps.list"),
              "[Default Applications]\napplication/x-vesmorkelt=pixora.desktop;\n"
              "application/x-vk-mmc=pixora.desktop;\n");
    for (const char* icon : {"application-x-vesmorkelt", "application-x-vk-mmc"})
        EXPECT_TRUE(readAll(data + "/icons/hicolor/scalable/mimetypes/" + icon + ".svg").contains("<svg"));
    // The type package, the desktop entry, the default list and the two icons.
    EXPECT_EQ(first.changedFiles.size(), 5);

    const auto before = snapshot(fx.root.path());
    const Outcome second = registerFileTypes(fx.target);
    EXPECT_EQ(second.exitCode, ExitOk);
    EXPECT_TRUE(second.changedFiles.isEmpty());
    // Times are compared too, so the second run must leave the files alone and not just write the
    // same content again.
    EXPECT_EQ(snapshot(fx.root.path()), before);
}

TEST(Registrar, RefusesWithoutPixoraOrAWritableFolder)
{
    Fixture fx;
    Target missing = fx.target;
    missing.programDir = fx.root.path() + "/elsewhere";
    const Outcome noPixora = registerFileTypes(missing);
    EXPECT_EQ(noPixora.exitCode, ExitNoPixora);
    EXPECT_FALSE(noPixora.message.isEmpty());
    // The program is looked for before anything is written, so not even the data folder exists
    // after the refusal.
    EXPECT_FALSE(QFileInfo::exists(fx.target.dataHome));

    // A folder below a plain file cannot be made, whoever runs the test.
    writeFile(fx.root.path() + "/plain", "x");
    Target blocked = fx.target;
    // The data folder can still be made, so the failure has to come from the configuration folder,
    // and the message must name it.
    blocked.configHome = fx.root.path() + "/plain/config";
    const Outcome outcome = registerFileTypes(blocked);
    EXPECT_EQ(outcome.exitCode, ExitWriteFailed);
    EXPECT_TRUE(outcome.message.contains(fx.root.path() + "/plain/config")) << outcome.message.toStdString();
}

namespace {

QProcessEnvironment userEnvironment(const QString& home)
{
    // Starts from the real environment because the program and its tools still need PATH and the
    // like. Only the places that hold user settings are moved.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    // xdg-mime chooses its way of asking by the desktop, so a value inherited from the machine
    // would change the answers.
    env.remove("XDG_CURRENT_DESKTOP");
    return env;
}

struct ProcessRun {
    // Stays at -1 if the program did not start, ran out of time or crashed, which no expected exit
    // code here equals.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ProcessRun run(const QString& program, const QStringList& args, const QProcessEnvironment& env)
{
    QProcess p;
    // The environment is read when the process starts, so it has to be set before that.
    p.setProcessEnvironment(env);
    p.start(program, args);
    ProcessRun r;
    if (!p.waitForFinished(120000))
        return r;
    // After a crash exitCode() has no meaning, so it is used only for a normal exit.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().trimmed();
    r.err = p.readAllStandardError().trimmed();
    return r;
}

} // namespace

TEST(Hookwell, ReportsAFolderItCannotWrite)
{
    QTemporaryDir home;
    writeFile(home.path() + "/plain", "x");
    QProcessEnvironment env = userEnvironment(home.path());
    // Replaces the data folder set by userEnvironment with one below a plain file, which cannot be
    // created.
    env.insert("XDG_DATA_HOME", home.path() + "/plain/data");
    const ProcessRun r = run(PIXORA_HOOKWELL_PATH, {}, env);
    EXPECT_EQ(r.exitCode, ExitWriteFailed);
    EXPECT_TRUE(r.err.contains("plain/data")) << r.err.toStdString();
}

TEST(Hookwell, TheDesktopKnowsBothTypesAndOpensThemWithPixora)
{
    const QString xdgMime = QStandardPaths::findExecutable("xdg-mime");
    // Without update-mime-database the new types would not reach the database that xdg-mime asks,
    // so both tools are needed.
    if (xdgMime.isEmpty() || QStandardPaths::findExecutable("update-mime-database").isEmpty())
        GTEST_SKIP() << "xdg-mime or update-mime-database is not installed";

    QTemporaryDir home;
    const QProcessEnvironment env = userEnvironment(home.path());
    const ProcessRun first = run(PIXORA_HOOKWELL_PATH, {}, env);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const auto before = snapshot(home.path());
    ASSERT_EQ(run(PIXORA_HOOKWELL_PATH, {}, env).exitCode, 0);
    // The caches the tools rebuild come out the same.
    const auto after = snapshot(home.path());
    // The sets of files must agree first, or the loop below would miss an added file.
    ASSERT_EQ(after.keys(), before.keys());
    for (const QString& file : before.keys())
        EXPECT_EQ(after[file].first, before[file].first) << file.toStdString();

    // A project is known by its name and, without one, by its signature.
    writeFile(home.path() + "/show.VK3", QByteArray(ProjectSignature) + QByteArray(40, '\0'));
    // The same content without a suffix, so no file name pattern can match and the signature has
    // to decide.
    writeFile(home.path() + "/show-without-suffix", QByteArray(ProjectSignature) + QByteArray(40, '\0'));
    // The card file holds no project signature and is recognised by its .3D suffix.
    writeFile(home.path() + "/3DMMC.3D", QByteArray(16, '\0') + "\xff\xfe");

    // Without a desktop session, and as a desktop session (through gio) does.
    QList<QProcessEnvironment> sessions{env};
    // The second session is added only where gio is installed; the one without a desktop is tested
    // either way.
    if (!QStandardPaths::findExecutable("gio").isEmpty()) {
        QProcessEnvironment xfce = env;
        xfce.insert("XDG_CURRENT_DESKTOP", "XFCE");
        sessions << xfce;
    }
    for (const QProcessEnvironment& session : sessions) {
        const QString name = session.value("XDG_CURRENT_DESKTOP", "none");
        const struct {
            const char* file;
            const char* type;
        } files[] = {{"/show.VK3", ProjectMimeType},
                     {"/show-without-suffix", ProjectMimeType},
                     {"/3DMMC.3D", CardMimeType}};
        for (const auto& f : files) {
            const ProcessRun r = run(xdgMime, {"query", "filetype", home.path() + f.file}, session);
            EXPECT_EQ(r.out, QByteArray(f.type)) << f.file << " session " << name.toStdString();
        }
        for (const char* type : {ProjectMimeType, CardMimeType}) {
            const ProcessRun r = run(xdgMime, {"query", "default", type}, session);
            // A known type is not enough: the default list must also lead from the type to the
            // desktop entry.
            EXPECT_EQ(r.out, QByteArray(DesktopFileName)) << type << " session " << name.toStdString();
        }
    }
}

TEST(Hookwell, HelpPrintsTheUsageAndRegistersNothing)
{
    // Help works only as the sole argument, so "--help more" counts as a wrong call, like an
    // unknown option.
    const struct {
        QStringList args;
        int exitCode;
    } cases[] = {{{"--help"}, 0}, {{"-h"}, 0}, {{"--frobnicate"}, 1}, {{"--help", "more"}, 1}};
    for (const auto& c : cases) {
        // A new home for each case, so files written by one call cannot be blamed on the next.
        QTemporaryDir home;
        const ProcessRun r = run(PIXORA_HOOKWELL_PATH, c.args, userEnvironment(home.path()));
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        // Requested help goes to standard output, and the usage after a wrong call goes to
        // standard error.
        EXPECT_TRUE((c.exitCode == 0 ? r.out : r.err).contains("usage: hookwell")) << c.args.join(' ').toStdString();
        EXPECT_TRUE(snapshot(home.path()).isEmpty()) << c.args.join(' ').toStdString();
    }
}
