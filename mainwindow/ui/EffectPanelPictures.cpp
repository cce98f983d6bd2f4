#include "mainwindow/ui/EffectPanelPictures.h"

#include "foundation/Strings.h"
#include "mainwindow/EffectKeys.h"
#include "platform/Paths.h"
#include "platform/PictureFile.h"

#include <QPainter>
#include <QPolygon>

namespace px {

namespace {

struct GalleryShape {
    int count;
    int rowLength;
    QSize size;
};

constexpr std::array<GalleryShape, PanelGalleryCount> Shapes{{
    {59, 6, {96, 48}},   // ImgLst_Key_Backgrund
    {16, 6, {96, 48}},   // ImgLst_Key_Horizantal
    {6, 3, {96, 48}},    // Img_Key_Vertical(0..5)
    {8, 4, {96, 48}},    // Img_Key_Center(0..7)
    {22, 5, {96, 48}},   // ImgLst_Key_MultiLine
    {11, 6, {96, 48}},   // ImageListKeyForGrund
}};

// A numbered thumbnail: the stand-in until the galleries' own pictures are drawn.
QImage numberedThumb(QSize size, int number)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(16, 16, 16));
    QPainter p(&img);
    p.setPen(QColor(90, 90, 90));
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    p.setPen(QColor(255, 60, 60));
    QFont f = p.font();
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.drawText(img.rect(), Qt::AlignCenter, QString::number(number));
    return img;
}

// The gallery pictures of one gallery.
PanelGalleryPictures galleryPictures(PanelGallery g, const Paths& paths)
{
    (void)paths;
    const GalleryShape& s = Shapes[std::size_t(g)];
    PanelGalleryPictures out;
    out.rowLength = s.rowLength;
    for (int i = 0; i < s.count; ++i)
        out.pictures.push_back(numberedThumb(s.size, i));
    return out;
}

// ImgLst_Speed: 1..7 the speeds -3..3 as a row of rising bars, 8 and 9 the
// horizontal directions, 10 and 11 the vertical ones.
std::array<QImage, 12> speedImages()
{
    std::array<QImage, 12> out;
    const QSize size(32, 20);
    for (int n = 1; n <= 11; ++n) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(QColor(16, 16, 16));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        if (n <= 7) {
            for (int b = 0; b < 7; ++b) {
                const int h = 3 + b * 2;
                p.fillRect(2 + b * 4, size.height() - 2 - h, 3, h, b < n ? QColor(80, 220, 80) : QColor(60, 60, 60));
            }
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(240, 200, 60));
            const int cx = size.width() / 2;
            const int cy = size.height() / 2;
            QPolygon arrow;
            if (n == 8)        // right to left
                arrow << QPoint(cx - 12, cy) << QPoint(cx + 4, cy - 9) << QPoint(cx + 4, cy + 9);
            else if (n == 9)   // left to right
                arrow << QPoint(cx + 12, cy) << QPoint(cx - 4, cy - 9) << QPoint(cx - 4, cy + 9);
            else if (n == 10)  // upwards
                arrow << QPoint(cx, cy - 10) << QPoint(cx - 10, cy + 8) << QPoint(cx + 10, cy + 8);
            else               // downwards
                arrow << QPoint(cx, cy + 10) << QPoint(cx - 10, cy - 8) << QPoint(cx + 10, cy - 8);
            p.drawPolygon(arrow);
            if (n <= 9)
                p.fillRect(n == 8 ? cx + 4 : cx - 14, cy - 2, 10, 4, QColor(240, 200, 60));
            else
                p.fillRect(cx - 2, n == 10 ? cy + 8 : cy - 14, 4, 6, QColor(240, 200, 60));
        }
        out[std::size_t(n)] = img;
    }
    return out;
}

using Texts = std::array<const char*, 5>;   // Farsi, English, Turkish, Azerbaijani, Arabic

const std::array<Texts, int(PanelText::Count)>& texts()
{
    static const std::array<Texts, int(PanelText::Count)> t{{
        {"سرعت", "Speed", "Hız", "Sürət", "السرعة"},
        {"سرعت چشمک", "Blink speed", "Yanıp sönme hızı", "Yanıb-sönmə sürəti", "سرعة الوميض"},
        {"چشمک", "Blink", "Yanıp sönme", "Yanıb-sönmə", "الوميض"},
        {"جهت", "Direction", "Yön", "İstiqamət", "الاتجاه"},
        {"شروع از داخل تابلو", "Start inside the board", "Panonun içinden başla", "Lövhənin içindən başla",
         "البدء من داخل اللوحة"},
        {"سه بعدی", "3D", "3B", "3D", "ثلاثي الأبعاد"},
        {"مکث", "Pause", "Bekleme", "Fasilə", "التوقف"},
        {"تکرار", "Repeat", "Tekrar", "Təkrar", "التكرار"},
        {"رنگ", "Colour", "Renk", "Rəng", "اللون"},
        {"حرکت", "Movement", "Hareket", "Hərəkət", "الحركة"},
        {"رو به جلو", "Forward", "İleri", "İrəli", "للأمام"},
        {"رو به عقب", "Backward", "Geri", "Geri", "للخلف"},
        {"نگاتیو", "Negative", "Negatif", "Neqativ", "سالب"},
        {"جلوه", "Effect", "Efekt", "Effekt", "التأثير"},
        {"ثابت", "Steady", "Sabit", "Sabit", "ثابت"},
        {"روشن و خاموش", "On and off", "Yanıp sönen", "Yanıb-sönən", "تشغيل وإطفاء"},
        {"توخالی", "Hollow", "İçi boş", "İçi boş", "مجوف"},
        {"نگاتیو", "Negative", "Negatif", "Neqativ", "سالب"},
        {"نگاتیو، سپس ثابت", "Negative, then steady", "Negatif, sonra sabit", "Neqativ, sonra sabit",
         "سالب ثم ثابت"},
        {"کم نور شدن", "Dimming", "Kararma", "Qaralma", "تعتيم"},
        {"نور کامل", "Full brightness", "Tam parlaklık", "Tam parlaqlıq", "سطوع كامل"},
        {"نگاتیو رونده", "Negative wipe", "Negatif silme", "Neqativ silmə", "مسح سالب"},
    }};
    return t;
}

} // namespace

QImage PanelPictures::speedImage(int picture) const
{
    return picture >= 1 && picture <= 11 ? speed[std::size_t(picture)] : QImage();
}

PanelPictures makePanelPictures(const Paths& paths)
{
    PanelPictures p;
    for (int g = 0; g < PanelGalleryCount; ++g)
        p.galleries[std::size_t(g)] = galleryPictures(PanelGallery(g), paths);
    p.speed = speedImages();
    const auto swatches = CreateColorBackgroundAndCharchob();
    for (int k = 0; k < SwatchCount; ++k)
        p.swatches[std::size_t(k)] = toQImage(swatches[std::size_t(k)]);
    return p;
}

QString panelText(PanelText t, int language)
{
    const int i = int(t);
    if (i < 0 || i >= int(PanelText::Count))
        return QString();
    return QString::fromUtf8(texts()[std::size_t(i)][std::size_t(validLanguage(language))]);
}

} // namespace px
