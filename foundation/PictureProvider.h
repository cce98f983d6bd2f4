#pragma once
// The interface pictures (buttons, tabs, panels, message pictures, dialog
// skins): each is known by a key and drawn at run time, in the language asked
// for, from a drawing recipe and the per-language string table. A PNG named
// after the key in an override folder replaces the drawn picture:
//   <folder>/<language code>/<key>.png  for pictures that differ by language,
//   <folder>/<key>.png                  for the others (and as a fallback).
// Drawn pictures are kept once made.
#include "platform/Surface.h"

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace px {

struct Paths;

struct PictureRecipe {
    int width = 0;
    int height = 0;
    bool perLanguage = true;
    // Paints the whole picture; `img` comes filled black at the recipe's size.
    std::function<void(QImage& img, int lang)> draw;
};

class PictureProvider {
public:
    explicit PictureProvider(QStringList overrideFolders = {});

    // Registers (or replaces) the recipe of a key.
    void add(const QString& key, PictureRecipe recipe);
    bool has(const QString& key) const;
    QSize size(const QString& key) const;
    bool perLanguage(const QString& key) const;
    QStringList keys() const;

    // The picture of `key` in `lang` (an invalid language counts as Farsi), in
    // the recipe's size; a null image for a key nobody registered.
    QImage image(const QString& key, int lang) const;
    Surface surface(const QString& key, int lang) const;

    // The override file that would replace the picture, or "" when none exists.
    QString overridePath(const QString& key, int lang) const;

private:
    QStringList folders_;
    QHash<QString, PictureRecipe> recipes_;
    mutable QHash<QString, QImage> cache_;
};

// The override folders of the program: "pictures" in the read-only resources
// and in the user's settings folder (the user's wins).
QStringList pictureOverrideFolders(const Paths& paths);

} // namespace px
