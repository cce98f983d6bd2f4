// The language file "SETLanguage.SET".
#include "FuzzSupport.h"
#include "foundation/Settings.h"

PIXORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const px::Paths& paths = pixora_fuzz::scratchPaths();
    pixora_fuzz::writeInput(paths.config(QString::fromLatin1(px::LanguageFileName)), data, size);
    px::TabloSettings s;
    px::LoadZaban(s, paths);
    if (s.Zaban < 0 || s.Zaban >= px::LanguageCount)
        __builtin_trap();  // the reader promises an index in range
    return 0;
}
