// The user's preferences file (date offset, access code).
#include "FuzzSupport.h"
#include "foundation/UserPreferences.h"

// Stores the input under the preferences file name in the scratch folder, loads it and tries one
// access code on the result.
PIXORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const px::Paths& paths = pixora_fuzz::scratchPaths();
    pixora_fuzz::writeInput(paths.config(QString::fromLatin1(px::PreferencesFileName)), data, size);
    const px::UserPreferences p = px::loadUserPreferences(paths);
    (void)p.accessCodeAccepts(QStringLiteral("1234"));
    return 0;
}
