#pragma once
// The small services every window uses: the work folders, the font list,
// type-ahead in a combo box, dragging a borderless dialog, and hiding the
// background folder.
#include "foundation/ModuleState.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace px {

// Sets the folder variables from state.paths and empties the scratch folder
// (deleting what a former run left, then creating it anew). False with the
// reason when the scratch folder cannot be made even after a second try.
bool FindPaths(ModuleState& state, QString* error = nullptr);

// The installed font families, in the order the system lists them.
void CreateFontList(ModuleState& state);

// What type-ahead does to an editable combo box after a key: the entry it
// shows, and the selection of the untyped tail.
struct Completion {
    int index = -1;
    QString text;
    int selStart = 0;
    int selLength = 0;
};
// Nothing for keys that never complete (0, 8, 33 to 40, 46) or when no entry
// starts with the typed text (compared without letter case).
std::optional<Completion> ComboAutoComplete(const QStringList& entries, const QString& typed, int keyCode);

// The drag protocol of the borderless dialogs.
struct DragMove {
    double left = 0;
    double top = 0;
};
void dragPress(ModuleState& state, float x, float y);
// The new position of a dialog at (left, top) for a pointer move to (x, y);
// nothing when no drag is under way.
std::optional<DragMove> dragMove(const ModuleState& state, double left, double top, float x, float y);
void dragRelease(ModuleState& state);

// Makes the background folder read-only (the nearest this system has to the
// hidden, system and read-only attributes). A missing folder is no error.
// False with a reason when the attributes cannot be set.
bool HideNimazFolder(const ModuleState& state, QString* error = nullptr);

} // namespace px
