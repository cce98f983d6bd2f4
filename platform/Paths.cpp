/*
 * Fills a Paths object either from the system's per-user locations or from subfolders of one root.
 * Both ways pass the folders they create through ensure(), which makes them and returns a cleaned
 * path, so callers can join file names with a slash.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace px {

QString shareDirFor(const QString& binDir)
{
    // cleanPath() resolves the ".." in the text alone: "/opt/app/bin" gives
    // "/opt/app/share/pixora".
    return QDir::cleanPath(binDir + QStringLiteral("/../share/pixora"));
}

namespace {

QString ensure(const QString& dir)
{
    QDir().mkpath(dir);
    return QDir::cleanPath(dir);
}

} // namespace

Paths Paths::forUser()
{
    Paths p;
    // Needs an existing QCoreApplication, and the locations below depend on its application name,
    // so both must be set up before this call.
    p.programDir = QCoreApplication::applicationDirPath();
    p.shareDir = shareDirFor(p.programDir);
    p.configDir = ensure(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    p.dataDir = ensure(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    p.cacheDir = ensure(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    p.desktopDir = ensure(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    // One private scratch folder per run, removed when the program ends.
    static QTemporaryDir runTemp(QDir::tempPath() + QStringLiteral("/pixora-XXXXXX"));
    // The static folder is shared by every call in the process. If it could not be made, a scratch
    // folder in the cache is used, and that one is not removed at exit.
    p.tempDir = runTemp.isValid() ? runTemp.path() : ensure(p.cacheDir + QStringLiteral("/scratch"));
    return p;
}

Paths Paths::under(const QString& root, const QString& shareDir)
{
    Paths p;
    p.programDir = ensure(root + QStringLiteral("/bin"));
    // A share folder given by the caller is used as it stands, neither created nor cleaned.
    p.shareDir = shareDir.isEmpty() ? ensure(root + QStringLiteral("/share/pixora")) : shareDir;
    p.configDir = ensure(root + QStringLiteral("/config"));
    p.dataDir = ensure(root + QStringLiteral("/data"));
    p.cacheDir = ensure(root + QStringLiteral("/cache"));
    p.desktopDir = ensure(root + QStringLiteral("/Desktop"));
    p.tempDir = ensure(root + QStringLiteral("/tmp"));
    return p;
}

} // namespace px
