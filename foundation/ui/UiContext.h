#pragma once
// What the start-up windows and dialogs work on: the shared module state, the
// settings record and the interface pictures. The program object owns them;
// tests build their own.
#include "foundation/ModuleState.h"
#include "foundation/PictureProvider.h"
#include "foundation/Settings.h"
#include "foundation/Strings.h"

#include <functional>

namespace px {

struct UiContext {
    UiContext(ModuleState& s, TabloSettings& t, const PictureProvider& p)
        : state(s)
        , settings(t)
        , pictures(p)
    {
    }

    ModuleState& state;
    TabloSettings& settings;
    const PictureProvider& pictures;

    // Puts the current language's pictures on the main window (set by the
    // main window) and on the board settings dialog while it is open.
    std::function<void()> refreshMainWindow;
    std::function<void()> refreshSettingsDialog;

    int language() const { return validLanguage(settings.Zaban); }
    QImage picture(const QString& key) const { return pictures.image(key, language()); }
};

} // namespace px
