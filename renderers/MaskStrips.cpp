/*
 * Supplies the mask pictures by position, loading each from its file on first use and keeping it
 * in a slot of the same number, so slot 0 stays unused.
 */
#include "renderers/MaskStrips.h"

#include "platform/PictureFile.h"

#include <QDir>

namespace px {

QString maskFolderIn(const Paths& paths)
{
    return paths.shareDir.isEmpty() ? QString() : paths.share(QStringLiteral("Masks"));
}

QString MaskStrips::fileName(int position)
{
    // The spellings are part of the file names and must match the files as they are.
    static const char* const names[Count] = {"Hand",        "Muose",        "Line ON", "Lne Off", "Start",
                                             "Podri 01 ON", "Podri 01 Off", "Podri 2", "Galb"};
    if (position < 1 || position > Count)
        return {};
    return QString::fromLatin1(names[position - 1]) + QStringLiteral(".png");
}

const Surface& MaskStrips::operator[](int position) const
{
    static const Surface none;
    if (position < 1 || position > Count)
        return none;
    const std::size_t i = std::size_t(position);
    const std::lock_guard<std::mutex> lock(*reading_);
    if (!tried_[i] && !folder_.isEmpty()) {
        // Marked before loading, so a file that fails is not read again on every pass.
        tried_[i] = true;
        PictureResult r = loadPicture(QDir(folder_).filePath(fileName(position)));
        if (r.ok())
            pictures_[i] = std::move(r.surface);
    }
    return pictures_[i];
}

void MaskStrips::set(int position, Surface picture)
{
    if (position < 1 || position > Count)
        return;
    pictures_[std::size_t(position)] = std::move(picture);
    // Marking the slot as tried keeps a later lookup from replacing this picture with the file.
    tried_[std::size_t(position)] = true;
}

} // namespace px
