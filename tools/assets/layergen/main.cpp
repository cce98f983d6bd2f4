// Build-time generator of the layer pictures: the 118 background strips of
// the folder "Nimaz" (both plane sets, tagged bitmap files), the fourteen
// foreground sheets of the folder "ForeGround" and the side animation strips
// of the gallery folders. Everything is drawn from code with fixed seeds, so
// every build writes the same bytes.
//   pixora-layergen SHARE_DIR STAMP
#include "Art.h"
#include "Backgrounds.h"
#include "Foregrounds.h"

#include "layers/BackgroundStrip.h"
#include "layers/ForegroundLayer.h"
#include "model/BoardLayout.h"
#include "platform/PictureFile.h"

#include <QDir>

#include <cstdio>

using namespace layergen;

namespace {

bool writeBackgrounds(const QString& share)
{
    const QString folder = share + QStringLiteral("/Nimaz/");
    for (int k = 1; k <= px::BackgroundCount; ++k) {
        if (k == px::RaysBackground)
            continue;
        const std::vector<int> heights = k == px::BackgroundCount ? std::vector<int>{32, 48, 64} : std::vector<int>{0};
        for (int boardHeight : heights) {
            const px::BackgroundFile twoPlane = px::backgroundFile(k, 0, boardHeight);
            const px::Surface art = backgroundStrip(k, twoPlane.windowHeight);
            for (int clasic : {0, 1}) {
                const px::BackgroundFile f = px::backgroundFile(k, clasic, boardHeight);
                px::Surface strip = art;
                quantize(strip, clasic != 0);
                if (!writeFile(folder + f.name + f.extension, encodeBmp4(strip, "VK")))
                    return false;
            }
        }
    }
    return true;
}

bool writeForegrounds(const QString& share)
{
    for (int i = 1; i <= px::ForegroundSheets; ++i) {
        px::Surface sheet = foregroundSheet(i);
        quantize(sheet, false);
        const QString path = px::foregroundFile(share, i);
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QString error = px::savePicture(sheet, path);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
            return false;
        }
    }
    return true;
}

bool writeSideStrips(const QString& share)
{
    // One gallery folder per board height class, in both plane sets.
    for (int clasic : {0, 1})
        for (int H : {32, 48, 64}) {
            const QString folder = px::animationFolder(share, clasic, H);
            for (SideStrip& s : sideStrips(px::animationThumbHeight(H))) {
                quantize(s.strip, clasic != 0);
                if (!writeFile(folder + '/' + s.name + QStringLiteral(".OCX"), encodeBmp4(s.strip)))
                    return false;
            }
        }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: pixora-layergen SHARE_DIR STAMP\n");
        return 2;
    }
    const QString share = QString::fromLocal8Bit(argv[1]);
    if (!writeBackgrounds(share) || !writeForegrounds(share) || !writeSideStrips(share))
        return 1;
    return writeFile(QString::fromLocal8Bit(argv[2]), QByteArray("layers\n")) ? 0 : 1;
}
