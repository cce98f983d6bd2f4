/*
 * Keeps one editor function per item kind in an array indexed by the kind; callers must test the
 * looked-up pointer for null before calling through it.
 */
#include "model/EditorRegistry.h"

namespace px {

void EditorRegistry::setEditor(ItemKind kind, EditorFunction editor)
{
    if (kind != ItemKind::Unknown)
        editors_[std::size_t(kind)] = std::move(editor);
}

const EditorFunction* EditorRegistry::editor(ItemKind kind) const
{
    // Unknown never becomes an array index.
    if (kind == ItemKind::Unknown)
        return nullptr;
    const EditorFunction& e = editors_[std::size_t(kind)];
    return e ? &e : nullptr;
}

bool EditorRegistry::opensPictureEditorAfter(ItemKind kind)
{
    return kind == ItemKind::TextH || kind == ItemKind::TextV || kind == ItemKind::TextC || kind == ItemKind::TextM;
}

} // namespace px
