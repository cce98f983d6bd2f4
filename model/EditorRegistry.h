#pragma once
// The editors of the item kinds plug in here. The main window opens the
// editor of the selected item's kind modally; the editor works on the
// selected record in place and leaves the item's new picture in Pic_TXT. A
// kind whose editor has not been registered opens nothing.
#include "model/LstItem.h"

#include <array>
#include <functional>

namespace px {

struct AppState;

// Runs an editor modally for item `index` of the list and returns when it has
// closed. Text editors that were closed with their second close button set
// ModuleState::Bol_OpenPaint to ask for the picture editor next.
using EditorFunction = std::function<void(AppState& app, int index)>;

class EditorRegistry {
public:
    void setEditor(ItemKind kind, EditorFunction editor);
    const EditorFunction* editor(ItemKind kind) const;

    // The picture editor: edits Pic_TXT in place.
    void setPictureEditor(EditorFunction editor) { paint_ = std::move(editor); }
    const EditorFunction* pictureEditor() const { return paint_ ? &paint_ : nullptr; }

    // Kinds whose editor may hand over to the picture editor afterwards.
    static bool opensPictureEditorAfter(ItemKind kind);

private:
    std::array<EditorFunction, ItemKindCount> editors_;
    EditorFunction paint_;
};

} // namespace px
