#pragma once
// The pictures and captions of the text editor windows, in the five
// interface languages:
//   TextEditor.Skin.H / .C / .V / .M (window skins), TextEditor.Skin.CH
//   TextEditor.Close, TextEditor.ClosePaint (close; close and open the picture editor)
//   TextEditor.FixedText, TextEditor.MovingText (the two-part editor's buttons)
// A PNG of the same key in an override folder replaces the drawn picture.
#include <QImage>
#include <QSize>
#include <QString>

namespace px {

class PictureProvider;

void addTextEditorPictures(PictureProvider& provider);

// The picture of a key from the provider when it has it, else drawn here.
QImage textEditorPicture(const PictureProvider* provider, const QString& key, int lang);

// Window sizes of the editors.
QSize textEditorWindowSize(const QString& skinKey);

} // namespace px
