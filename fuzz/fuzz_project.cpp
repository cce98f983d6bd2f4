// Project files (.VK3): the whole image through the reader.
#include "FuzzSupport.h"
#include "model/ProjectFile.h"

// Parses the input in memory and applies an accepted project to a fresh item list and settings
// record.
PIXORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = pixora_fuzz::bytesOf(data, size);
    const px::ProjectRead r = px::parseProject(QByteArrayView(bytes));
    if (r.ok() && r.content) {
        px::ItemList list;
        px::TabloSettings settings;
        // The content is moved from here.
        px::applyProject(list, settings, std::move(*r.content));
    }
    return 0;
}
