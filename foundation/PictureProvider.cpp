/*
 * Turns a picture key into an image of the recipe's size, from an override PNG if one can be read,
 * else by running the recipe. image() looks up the recipe, then the cache, then the override
 * folders, and keeps what it made; surface() only converts its result. An override file that
 * appears or changes after that is not noticed until add() registers the key again. The const
 * methods fill the cache without a lock, so calls on one object must not overlap between threads.
 */
#include "foundation/PictureProvider.h"

#include "foundation/Strings.h"
#include "platform/Paths.h"
#include "platform/PictureFile.h"

#include <QFileInfo>

namespace px {

PictureProvider::PictureProvider(QStringList overrideFolders)
    : folders_(std::move(overrideFolders))
{
}

void PictureProvider::add(const QString& key, PictureRecipe recipe)
{
    recipes_.insert(key, std::move(recipe));
    // Drop what was drawn from an earlier recipe of this key.
    for (auto it = cache_.begin(); it != cache_.end();) {
        // Both key forms are dropped, since the old recipe may have differed from the new one in
        // perLanguage. The bar keeps the key "tab" from also clearing "table".
        if (it.key() == key || it.key().startsWith(key + QLatin1Char('|')))
            it = cache_.erase(it);
        else
            ++it;
    }
}

bool PictureProvider::has(const QString& key) const
{
    return recipes_.contains(key);
}

QSize PictureProvider::size(const QString& key) const
{
    // An unknown key gives an invalid size (-1 by -1), not 0 by 0.
    const auto it = recipes_.constFind(key);
    return it == recipes_.constEnd() ? QSize() : QSize(it->width, it->height);
}

bool PictureProvider::perLanguage(const QString& key) const
{
    const auto it = recipes_.constFind(key);
    return it != recipes_.constEnd() && it->perLanguage;
}

QStringList PictureProvider::keys() const
{
    QStringList k = recipes_.keys();
    k.sort();
    return k;
}

QString PictureProvider::overridePath(const QString& key, int lang) const
{
    const bool byLanguage = perLanguage(key);
    const QString file = key + QStringLiteral(".png");
    // Later folders win.
    for (auto it = folders_.crbegin(); it != folders_.crend(); ++it) {
        // Within one folder the language's own file goes before the plain one, but the folder
        // counts first: a plain file in a later folder beats a language file in an earlier one.
        if (byLanguage) {
            const QString p = *it + QLatin1Char('/') + languageCode(lang) + QLatin1Char('/') + file;
            if (QFileInfo(p).isFile())
                return p;
        }
        const QString p = *it + QLatin1Char('/') + file;
        if (QFileInfo(p).isFile())
            return p;
    }
    return QString();
}

QImage PictureProvider::image(const QString& key, int lang) const
{
    const auto rit = recipes_.constFind(key);
    if (rit == recipes_.constEnd())
        return QImage();
    // This refers into the hash, so a draw function must not call add() on the same provider.
    const PictureRecipe& recipe = *rit;
    // Done before the cache key is built, so that an invalid number shares the entry of the
    // language it falls back to.
    lang = validLanguage(lang);
    const QString cacheKey = recipe.perLanguage ? key + QLatin1Char('|') + languageCode(lang) : key;
    if (const auto cit = cache_.constFind(cacheKey); cit != cache_.constEnd())
        return *cit;

    QImage img;
    const QString over = overridePath(key, lang);
    if (!over.isEmpty()) {
        // A picture that cannot be read is passed over: the drawn one is used.
        const PictureResult r = loadPicture(over);
        if (r.ok()) {
            img = toQImage(r.surface);
            // Stretched without regard to proportions, so that callers can rely on size() whatever
            // the file holds.
            if (img.size() != QSize(recipe.width, recipe.height))
                img = img.scaled(recipe.width, recipe.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    // Reached without an override or after a failed load. A recipe without a draw function gives a
    // plain black picture.
    if (img.isNull()) {
        img = QImage(recipe.width, recipe.height, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::black);
        if (recipe.draw)
            recipe.draw(img, lang);
    }
    // RGB32 has no alpha, so drawn and override pictures alike come out opaque.
    img = img.convertToFormat(QImage::Format_RGB32);
    cache_.insert(cacheKey, img);
    return img;
}

Surface PictureProvider::surface(const QString& key, int lang) const
{
    const QImage img = image(key, lang);
    return img.isNull() ? Surface() : fromQImage(img);
}

QStringList pictureOverrideFolders(const Paths& paths)
{
    // The order matters: overridePath searches from the end, so the user's folder has to come
    // last.
    return {paths.share(QStringLiteral("pictures")), paths.config(QStringLiteral("pictures"))};
}

} // namespace px
