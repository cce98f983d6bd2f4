#pragma once
// Hookwell's work: registering Pixora's project (".VK3") and card (".3D")
// file types with the desktop, so that opening such a file starts Pixora with
// the file's path as its only argument.
//
// On a freedesktop system that is: a shared-mime-info package with one type
// per extension, a desktop entry for Pixora that handles both types, Pixora
// as their default application in mimeapps.list, an icon per type, and the
// caches rebuilt by update-mime-database and update-desktop-database when
// they are installed.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace px::hookwell {

// The two file types. The class names are the ones the types always had.
inline constexpr char ProjectClass[] = "VesmorKelt";
inline constexpr char CardClass[] = "VK_MMC";
inline constexpr char ProjectMimeType[] = "application/x-vesmorkelt";
inline constexpr char CardMimeType[] = "application/x-vk-mmc";
inline constexpr char ProjectIconName[] = "application-x-vesmorkelt";
inline constexpr char CardIconName[] = "application-x-vk-mmc";
// The first 26 bytes of every project file.
inline constexpr char ProjectSignature[] = "3D LED VESMOR KELT V 13.00";
// Pixora's desktop entry and executable.
inline constexpr char DesktopFileName[] = "pixora.desktop";
inline constexpr char PixoraExecutable[] = "pixora";

// Exit codes of Hookwell.
inline constexpr int ExitOk = 0;
inline constexpr int ExitNoPixora = 2;      // Pixora is not beside Hookwell, or its path cannot be registered
inline constexpr int ExitWriteFailed = 3;   // a file or folder could not be written
inline constexpr int ExitToolFailed = 4;    // update-mime-database or update-desktop-database failed

// Where the registration goes.
struct Target {
    QString dataHome;     // the user's XDG data folder (mime/, applications/, icons/)
    QString configHome;   // the user's XDG config folder (mimeapps.list)
    QString programDir;   // the folder of Hookwell, which Pixora shares
    // Folders searched for the database tools; empty means PATH.
    QStringList toolSearchPath;
};

// The user's folders (XDG_DATA_HOME and XDG_CONFIG_HOME or their defaults)
// for programs in `programDir`.
Target targetForUser(const QString& programDir);

struct Outcome {
    int exitCode = ExitOk;
    QString message;          // what went wrong; empty on success
    QStringList changedFiles; // files written because their content differed
    QStringList toolsRun;     // full paths of the database tools that ran
};

// Writes every registration, in order, and stops at the first failure:
// what was written before it stays. A second run writes nothing new.
Outcome registerFileTypes(const Target& target);

// The pieces, each a pure function of its input.
QByteArray mimePackage();
// The Exec value that starts `program` with one file; nothing when the path
// holds control characters, which a desktop entry cannot carry.
std::optional<QString> execLine(const QString& program);
std::optional<QByteArray> desktopEntry(const QString& program);
// `existing` (the text of a mimeapps.list, maybe empty) with Pixora as the
// default application of both types; every other line is kept as it was.
QByteArray withPixoraDefaults(const QByteArray& existing);
QByteArray projectIcon();
QByteArray cardIcon();

} // namespace px::hookwell
