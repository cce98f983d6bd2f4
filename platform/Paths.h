#pragma once
// The folders the program reads and writes. Every file function takes its
// folder from a Paths object, so tests run in temporary folders.
#include <QString>

#include <memory>

class QTemporaryDir;

namespace px {

struct Paths {
    QString programDir;   // the folder of the executable
    QString shareDir;     // read-only resources: share/pixora beside the bin folder
    QString configDir;    // settings and markers ("SET.SET", "SETLanguage.SET", "Reg")
    QString dataDir;      // files the user makes (frame tiles)
    QString cacheDir;     // caches and scratch files (prayer tables)
    QString desktopDir;   // where the card file goes
    QString tempDir;      // a private scratch folder for this run

    // The real per-user folders (created when missing) and a private
    // temporary folder that lives as long as the process.
    static Paths forUser();
    // Everything below `root`, for tests; the share folder is the build's.
    static Paths under(const QString& root, const QString& shareDir = QString());

    QString share(const QString& name) const { return shareDir + '/' + name; }
    QString config(const QString& name) const { return configDir + '/' + name; }
    QString data(const QString& name) const { return dataDir + '/' + name; }
    QString cache(const QString& name) const { return cacheDir + '/' + name; }
    QString desktop(const QString& name) const { return desktopDir + '/' + name; }
    QString temp(const QString& name) const { return tempDir + '/' + name; }
};

// The folder holding read-only resources for an executable in `binDir`.
QString shareDirFor(const QString& binDir);

} // namespace px
