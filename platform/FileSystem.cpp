/*
 * Wraps Qt's file classes so that the result describes the state reached: creating a folder that
 * exists or deleting something that is absent counts as success. Writing goes through a temporary
 * file that takes the target's place only on commit, and reading is bounded by a limit from the
 * caller.
 */
#include "platform/FileSystem.h"

#include <algorithm>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace px {

bool fileExists(const QString& path)
{
    const QFileInfo fi(path);
    return fi.exists() && !fi.isDir();
}

bool folderExists(const QString& path)
{
    return QFileInfo(path).isDir();
}

bool createFolder(const QString& path)
{
    // mkdir() returns false for a folder that already exists, so the second test turns that case
    // into success.
    return QDir().mkdir(path) || folderExists(path);
}

bool createFolders(const QString& path)
{
    return QDir().mkpath(path);
}

bool deleteFolder(const QString& path)
{
    // A path that names a plain file also ends here: it is left alone and true is returned.
    if (!folderExists(path))
        return true;
    // Forced deletion: make everything writable first.
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        // The owner bits are added to the present ones. Folders need write and execute permission
        // before their entries can be removed.
        QFile::setPermissions(p, QFile::permissions(p) | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOwner);
    }
    // The iterator yields only what lies below the path, so the top folder is handled separately.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner | QFile::ExeOwner);
    return QDir(path).removeRecursively();
}

bool deleteFile(const QString& path)
{
    // A folder at this path is not deleted either, and the result is still true.
    if (!fileExists(path))
        return true;
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
    return QFile::remove(path);
}

QString writeFileAtomic(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
    }
    // Until commit() succeeds the data sits in the temporary file, so each earlier return leaves
    // the old file as it was.
    if (!file.commit())
        return QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
    return {};
}

std::optional<QByteArray> readFileLimited(const QString& path, std::int64_t maxBytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A quick refusal by reported size; the loop checks again, since a file can grow or report a
    // size that does not match its content.
    if (f.size() > maxBytes)
        return std::nullopt;
    // Read in pieces rather than asking for the limit at once: a buffer of
    // the limit's size would be allocated even for a small file.
    QByteArray bytes;
    constexpr qint64 Piece = 1 << 20;
    while (true) {
        // Asks for up to one byte beyond the limit so that an overlong file shows itself. With a
        // limit of 10 and 10 bytes read, one more byte is requested; if it arrives, the size is 11
        // and the read is refused.
        const qint64 want = std::min<qint64>(Piece, maxBytes + 1 - bytes.size());
        const QByteArray piece = f.read(want);
        if (piece.isEmpty())
            break;
        bytes += piece;
        if (bytes.size() > maxBytes)
            return std::nullopt;
    }
    // An empty piece ends the loop both at the end of the file and on a read error; only the error
    // state tells them apart.
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace px
