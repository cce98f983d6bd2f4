#pragma once
// The whole of a file as bytes, empty when it cannot be read: for tests that
// compare what the program wrote.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace px::testsupport {

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace px::testsupport
