/*
 * Paints the main window's buttons and tabs as rounded gradient faces with a label in the
 * requested language, and builds the text key that identifies each look. The drawing is reached in
 * two ways: through recipes registered with the picture provider, or directly when there is no
 * provider or it lacks the key. Keys, index ranges and sizes must therefore agree between the
 * drawing functions and the registration.
 */
#include "mainwindow/ui/MainPictures.h"

#include "foundation/PictureDrawing.h"
#include "foundation/PictureProvider.h"
#include "foundation/Strings.h"

#include <QLinearGradient>
#include <QPainter>

#include <array>

namespace px {

namespace {

QImage drawFace(QSize size, const QString& text, int lang, QColor top, QColor bottom, QColor ink, QColor edge,
                int pixelSize)
{
    QImage img(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and RGB32 has no transparency, so this black is what
    // remains visible outside the rounded corners.
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.setPen(QPen(edge, 1));
    // The half-pixel offset puts the 1-pixel outline on pixel centres: at 144 x 46 it runs from
    // 0.5 to 143.5 and from 0.5 to 45.5, inside the image on all sides.
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 6, 6);
    p.setPen(ink);
    p.setFont(uiFont(lang, pixelSize, true));
    p.setLayoutDirection(isRightToLeft(lang) ? Qt::RightToLeft : Qt::LeftToRight);
    p.drawText(QRect(4, 0, size.width() - 8, size.height()), Qt::AlignCenter | Qt::TextWordWrap, text);
    return img;
}

} // namespace

QString mainButtonKey(int button, bool hover)
{
    // The normal look passes an empty string, since without a second argument the text %2 would
    // stay in the key.
    return QStringLiteral("MainButton%1%2").arg(button).arg(hover ? QStringLiteral("Hover") : QString());
}

QString mainTabKey(int tab, bool selected)
{
    // Here the suffix marks the unselected look, so the plain key belongs to the selected tab.
    return QStringLiteral("MainTab%1%2").arg(tab).arg(selected ? QString() : QStringLiteral("Off"));
}

QImage drawMainButton(int button, bool hover, int lang)
{
    // An index outside 0..16 yields a null image.
    if (button < 0 || button >= 17)
        return QImage();
    const bool column = button < 10;
    const QSize size = column ? QSize(144, 46) : QSize(62, 23);
    const QColor top = hover ? QColor(90, 140, 230) : QColor(60, 70, 95);
    const QColor bottom = hover ? QColor(30, 60, 150) : QColor(25, 28, 40);
    return drawFace(size, uiText(QStringLiteral("Main.Button.%1").arg(button), lang), lang, top, bottom, Qt::white,
                    QColor(150, 160, 190), column ? 15 : 10);
}

QImage drawMainTab(int tab, bool selected, int lang)
{
    if (tab < 0 || tab >= 9)
        return QImage();
    const QColor top = selected ? QColor(230, 200, 90) : QColor(70, 70, 70);
    const QColor bottom = selected ? QColor(170, 120, 20) : QColor(35, 35, 35);
    return drawFace(QSize(90, 28), uiText(QStringLiteral("Main.Tab.%1").arg(tab), lang), lang, top, bottom,
                    selected ? Qt::black : QColor(220, 220, 220), QColor(120, 120, 120), 11);
}

void addMainWindowPictures(PictureProvider& provider)
{
    for (int b = 0; b < 17; ++b)
        for (bool hover : {false, true}) {
            // Repeats the size choice of drawMainButton(); change both together, or the recipe
            // announces another size than it draws.
            const QSize s = b < 10 ? QSize(144, 46) : QSize(62, 23);
            provider.add(mainButtonKey(b, hover), PictureRecipe{s.width(), s.height(), true,
                                                                [b, hover](QImage& img, int lang) {
                                                                    // The index and look are captured by value because
                                                                    // the recipe can run after the loop has ended.
                                                                    img = drawMainButton(b, hover, lang);
                                                                }});
        }
    for (int t = 0; t < 9; ++t)
        for (bool selected : {false, true})
            provider.add(mainTabKey(t, selected), PictureRecipe{90, 28, true, [t, selected](QImage& img, int lang) {
                                                                    img = drawMainTab(t, selected, lang);
                                                                }});
}

QImage mainButtonPicture(const PictureProvider* provider, int button, bool hover, int lang)
{
    const QString key = mainButtonKey(button, hover);
    if (provider && provider->has(key))
        return provider->image(key, lang);
    return drawMainButton(button, hover, lang);
}

QImage mainTabPicture(const PictureProvider* provider, int tab, bool selected, int lang)
{
    const QString key = mainTabKey(tab, selected);
    if (provider && provider->has(key))
        return provider->image(key, lang);
    return drawMainTab(tab, selected, lang);
}

} // namespace px
