// Build-time converter: turns the readable city list (CSV) into the city
// file of fixed 96-byte records that the program reads.
//   pixora-citygen CITIES.csv OUT
#include "clock/CityList.h"
#include "platform/FileSystem.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: pixora-citygen CITIES.csv OUT\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    const px::CityCsv csv = px::parseCityCsv(in.readAll());
    if (!csv.error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(csv.error));
        return 1;
    }
    px::createFolders(QFileInfo(target).absolutePath());
    const QString error = px::writeFileAtomic(target, px::encodeCityFile(csv.records));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(error));
        return 1;
    }
    return 0;
}
