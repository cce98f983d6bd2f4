#pragma once
// What every fuzz target shares: a Qt application for the picture codecs, a
// private folder for the readers that take a path, and the bytes as Qt types.
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace pixora_fuzz {

inline void startQt(int* argc, char*** argv)
{
    static int args = 1;
    static char* name = (*argv)[0];
    static QCoreApplication app(args, &name);
}

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A folder tree of the program's own (settings, caches) that lives as long
// as the fuzzing run.
inline const px::Paths& scratchPaths()
{
    static QTemporaryDir dir;
    static const px::Paths paths = [] {
        px::Paths p = px::Paths::under(dir.path());
        px::createFolders(p.configDir);
        px::createFolders(p.cacheDir);
        px::createFolders(p.tempDir);
        return p;
    }();
    return paths;
}

// Puts the input where a path-taking reader finds it.
inline void writeInput(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char*>(data), qint64(size));
}

} // namespace pixora_fuzz

#define PIXORA_FUZZ_INIT                                        \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) \
    {                                                           \
        pixora_fuzz::startQt(argc, argv);                       \
        return 0;                                               \
    }
