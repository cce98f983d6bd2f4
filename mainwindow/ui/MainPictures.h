#pragma once
// The pictures of the main window's shell: the command buttons in their
// normal and hover looks and the effect tabs, selected and not, in each of
// the five interface languages. A picture of the same key from the picture
// provider (an override PNG or a registered recipe) takes precedence.
#include <QImage>
#include <QString>

namespace px {

class PictureProvider;

QString mainButtonKey(int button, bool hover);   // "MainButton3", "MainButton3Hover"
QString mainTabKey(int tab, bool selected);       // "MainTab2", "MainTab2Off"

// Left-column buttons (0..9) are 144 x 46, top-bar buttons (10..16) 62 x 23.
QImage drawMainButton(int button, bool hover, int lang);
QImage drawMainTab(int tab, bool selected, int lang);

// Registers the recipes of every key above with the provider.
void addMainWindowPictures(PictureProvider& provider);

// The picture of a key from the provider when it knows the key, else drawn.
QImage mainButtonPicture(const PictureProvider* provider, int button, bool hover, int lang);
QImage mainTabPicture(const PictureProvider* provider, int tab, bool selected, int lang);

} // namespace px
