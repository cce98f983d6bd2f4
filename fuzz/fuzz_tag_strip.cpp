// Tagged strip files ("VK" in place of a bitmap's "BM"): decoded from
// memory, and loaded as a background strip from the background folder.
#include "FuzzSupport.h"
#include "layers/BackgroundStrip.h"
#include "layers/TagPicture.h"

PIXORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = pixora_fuzz::bytesOf(data, size);
    px::Surface decoded;
    px::decodeTagPicture(bytes, decoded);

    // Background 1 of the two-plane set on a board 32 rows high.
    static const QString folder = pixora_fuzz::scratchPaths().tempDir;
    px::TabloSettings settings;
    settings.Width = 64;
    settings.Height = 32;
    px::LstItem item;
    item.KeyBackgrund = 1;
    item.ColorBackground = std::uint8_t(1 + size % 8);
    const px::BackgroundFile f = px::backgroundFile(1, settings.Clasic, settings.Height);
    pixora_fuzz::writeInput(folder + '/' + f.name + f.extension, data, size);
    px::PictureBox strip;
    px::PictureBox window;
    QString error;
    px::Load_PicBackground(item, settings, folder, strip, window, &error);
    if (error.isEmpty() && strip.picture.isNull() && strip.image.isNull())
        __builtin_trap();  // a strip loaded without a picture
    return 0;
}
