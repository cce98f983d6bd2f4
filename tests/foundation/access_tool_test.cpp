// pixora-tool access-code: sets the code of the board settings dialog in the
// user's preferences file, and brings back the default.
#include "foundation/UserPreferences.h"
#include "platform/Paths.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace px;

namespace {

// Runs the tool with every user folder moved below the given home, so the real user's preferences
// are not touched. A tool that does not finish within a minute gives -1, which differs from its
// own codes 0 and 2.
int runAccessTool(const QString& home, const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_CACHE_HOME", home + "/.cache");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PIXORA_TOOL_PATH), QStringList{"access-code"} + args);
    if (!p.waitForFinished(60000))
        return -1;
    return p.exitCode();
}

// Reads the file through the library, which shows that the program would see what the tool wrote.
UserPreferences preferencesOf(const QString& home)
{
    Paths paths;
    paths.configDir = home + "/.config/Pixora/pixora";
    return loadUserPreferences(paths);
}

} // namespace

TEST(AccessCodeTool, SetsANewCodeAndBringsBackTheDefault)
{
    QTemporaryDir home;
    // No file exists yet, so the default must hold without one.
    EXPECT_TRUE(preferencesOf(home.path()).accessCodeAccepts("QX527"));

    ASSERT_EQ(runAccessTool(home.path(), {"Sign42"}), 0);
    const UserPreferences changed = preferencesOf(home.path());
    EXPECT_TRUE(changed.accessCodeAccepts("Sign42"));
    // Upper and lower case count as equal.
    EXPECT_TRUE(changed.accessCodeAccepts("SIGN42"));
    // The former default must stop working, and neither the empty text nor a part of the new code
    // may pass.
    for (const char* refused : {"QX527", "527", "", "Sign4", "42"})
        EXPECT_FALSE(changed.accessCodeAccepts(QString::fromLatin1(refused))) << refused;

    ASSERT_EQ(runAccessTool(home.path(), {"--default"}), 0);
    EXPECT_TRUE(preferencesOf(home.path()).accessCodeAccepts("QX527"));
    EXPECT_FALSE(preferencesOf(home.path()).accessCodeAccepts("Sign42"));

    // No code, one too short, one with a space, and two arguments. Each is refused and leaves the
    // stored code alone.
    for (const QStringList& bad : {QStringList{}, QStringList{"ab"}, QStringList{"with space"},
                                   QStringList{"Sign42", "more"}})
        EXPECT_EQ(runAccessTool(home.path(), bad), 2) << bad.join(' ').toStdString();
    EXPECT_TRUE(preferencesOf(home.path()).accessCodeAccepts("QX527"));
}
