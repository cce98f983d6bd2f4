/*
 * Draws the window skins and captioned buttons of the text editors in code and registers them with
 * the picture provider under their keys. One drawing function serves both ways in: the provider
 * calls it back with an image and a language, and a caller whose provider is null or lacks the key
 * gets its result directly. Nothing is kept here, so each direct request paints a new image. The
 * skin table also gives the window sizes, which keeps a drawn skin and its window equal.
 */
#include "texteditors/ui/TextEditorPictures.h"

#include "foundation/PictureDrawing.h"
#include "foundation/PictureProvider.h"
#include "foundation/Strings.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace px {

namespace {

// title is a text key that uiText turns into the caption of a language, not the caption itself.
struct SkinSpec {
    const char* key;
    const char* title;
    int w;
    int h;
};

constexpr std::array<SkinSpec, 5> Skins = {{
    {"TextEditor.Skin.H", "Editor.Title.H", 867, 515},
    {"TextEditor.Skin.C", "Editor.Title.C", 867, 518},
    {"TextEditor.Skin.V", "Editor.Title.V", 870, 630},
    {"TextEditor.Skin.M", "Editor.Title.M", 1067, 518},
    {"TextEditor.Skin.CH", "Editor.Title.CH", 880, 420},
}};

void drawSkin(QImage& img, int lang, const QString& title)
{
    fillVertical(img, QColor(46, 52, 78), QColor(14, 16, 26));
    QPainter p;
    beginSmooth(p, img);
    p.setPen(QPen(QColor(110, 130, 190), 2));
    p.setBrush(Qt::NoBrush);
    // The 2-pixel pen is centred on its path, so the inset of 1 keeps the whole stroke inside the
    // image.
    p.drawRoundedRect(QRectF(img.rect()).adjusted(1, 1, -1, -1), 10, 10);
    drawUiText(p, QRectF(14, 4, 300, 26), title, lang, 15, QColor(220, 226, 245),
               isRightToLeft(lang) ? TextPlace::End : TextPlace::Start, true);
}

QImage drawPicture(const QString& key, int lang)
{
    for (const SkinSpec& s : Skins) {
        if (key == QLatin1String(s.key)) {
            QImage img(s.w, s.h, QImage::Format_RGB32);
            drawSkin(img, lang, uiText(QString::fromLatin1(s.title), lang));
            return img;
        }
    }
    struct Button {
        const char* key;
        const char* text;
        int w;
        int h;
        QColor face;
    };
    static const Button buttons[] = {
        {"TextEditor.Close", "Editor.Close", 90, 28, QColor(225, 228, 236)},
        {"TextEditor.ClosePaint", "Editor.ClosePaint", 150, 28, QColor(200, 220, 240)},
        {"TextEditor.FixedText", "Editor.FixedText", 220, 30, QColor(230, 214, 170)},
        {"TextEditor.MovingText", "Editor.MovingText", 220, 30, QColor(180, 220, 190)},
    };
    for (const Button& b : buttons) {
        if (key == QLatin1String(b.key)) {
            QImage img(b.w, b.h, QImage::Format_RGB32);
            drawButtonFace(img, uiText(QString::fromLatin1(b.text), lang), lang, b.face, Qt::black);
            return img;
        }
    }
    // An unknown key gives a null image, which callers can test with isNull().
    return {};
}

} // namespace

QSize textEditorWindowSize(const QString& skinKey)
{
    for (const SkinSpec& s : Skins)
        if (skinKey == QLatin1String(s.key))
            return QSize(s.w, s.h);
    // An unknown key gets the size of the first skin in the table.
    return QSize(867, 515);
}

void addTextEditorPictures(PictureProvider& provider)
{
    const QStringList keys = {QStringLiteral("TextEditor.Skin.H"),     QStringLiteral("TextEditor.Skin.C"),
                              QStringLiteral("TextEditor.Skin.V"),     QStringLiteral("TextEditor.Skin.M"),
                              QStringLiteral("TextEditor.Skin.CH"),    QStringLiteral("TextEditor.Close"),
                              QStringLiteral("TextEditor.ClosePaint"), QStringLiteral("TextEditor.FixedText"),
                              QStringLiteral("TextEditor.MovingText")};
    for (const QString& key : keys) {
        // Drawn once just to learn the size; width and height come from the tables and are the
        // same in every language.
        const QImage sample = drawPicture(key, 1);
        // The key is captured by value because the callback is used after this loop has ended.
        provider.add(key, {sample.width(), sample.height(), true,
                           [key](QImage& img, int lang) { img = drawPicture(key, lang); }});
    }
}

QImage textEditorPicture(const PictureProvider* provider, const QString& key, int lang)
{
    if (provider && provider->has(key))
        return provider->image(key, lang);
    return drawPicture(key, lang);
}

} // namespace px
