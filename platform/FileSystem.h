#pragma once
// File and folder services, and the one way the program replaces a user's
// file: write a temporary file beside it and rename it into place.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace px {

bool fileExists(const QString& path);     // false for folders and missing paths
bool folderExists(const QString& path);
bool createFolder(const QString& path);   // the parent must exist
bool createFolders(const QString& path);  // with every missing parent
bool deleteFolder(const QString& path);   // with everything in it, read-only files too
bool deleteFile(const QString& path);

// Replaces (or creates) the file with `bytes` through a temporary file in the
// same folder; on failure the old file is untouched and the text says why.
QString writeFileAtomic(const QString& path, const QByteArray& bytes);

// Reads a whole file of at most maxBytes; nothing when it is missing,
// unreadable or larger.
std::optional<QByteArray> readFileLimited(const QString& path, std::int64_t maxBytes);

} // namespace px
