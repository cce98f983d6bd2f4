#pragma once
// Tagged picture files: bitmap files whose first two bytes carry "VK" where a
// bitmap file carries "BM". The background strips ship in this form. The tag
// is swapped in memory, in a copy of the file's bytes handed to the decoder:
// the file on disk is only read, never written.
#include "platform/PictureBox.h"

#include <QByteArray>
#include <QString>

namespace px {

// The largest tagged file read (a strip of 16256 rows, 24 bits, a little
// wider than the widest board zone, with room to spare).
constexpr qint64 MaxTagPictureBytes = 64 * 1024 * 1024;

// Decodes the bytes of a tagged file ("VK" or "BM" in front). Error text on
// failure, the surface left untouched.
QString decodeTagPicture(const QByteArray& bytes, Surface& out);

// LoadTagPicture: loads the file at `path` into the box, which takes the
// picture's size. On failure the box keeps what it held and the error text
// (the file's name and the reason) is returned; empty on success.
QString LoadTagPicture(PictureBox& box, const QString& path);

// Finds `name` in `folder` without regard to case ("Backgrund 01.VKP" beside
// "backgrund 01.vkp"); the exact path when nothing matches.
QString findFileNoCase(const QString& folder, const QString& name);

} // namespace px
