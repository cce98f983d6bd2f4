#include "mainwindow/ui/EffectPanelPictures.h"

#include "foundation/Strings.h"
#include "model/EffectKeys.h"
#include "mainwindow/KeyGalleries.h"
#include "platform/Paths.h"
#include "platform/PictureFile.h"

namespace px {

namespace {

// ImgLst_Speed: 1..7 the speeds -3..3, 8 and 9 the horizontal directions,
// 10 and 11 the vertical ones.
std::array<QImage, 12> speedImages()
{
    std::array<QImage, 12> out;
    const std::array<Surface, 12> pictures = speedPictures();
    for (int n = 1; n <= 11; ++n)
        out[std::size_t(n)] = toQImage(pictures[std::size_t(n)]);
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
    p.paths = paths;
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
