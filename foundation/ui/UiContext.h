#pragma once
// What the start-up windows and dialogs work on: the shared module state, the
// settings record and the interface pictures. The program object owns them;
// tests build their own.
#include "foundation/ModuleState.h"
#include "foundation/PictureProvider.h"
#include "foundation/Settings.h"
#include "foundation/Strings.h"

namespace px {

struct UiContext {
    ModuleState& state;
    TabloSettings& settings;
    const PictureProvider& pictures;

    int language() const { return validLanguage(settings.Zaban); }
    QImage picture(const QString& key) const { return pictures.image(key, language()); }
};

} // namespace px
