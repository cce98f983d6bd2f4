#include "texteditors/ui/TextEditorPictures.h"

#include "foundation/PictureDrawing.h"
#include "foundation/PictureProvider.h"
#include "foundation/Strings.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace px {

namespace {

using Texts = std::array<const char*, 5>;   // Farsi, English, Turkish, Azerbaijani, Arabic

const QHash<QString, Texts>& texts()
{
    static const QHash<QString, Texts> t = {
        {"Title.H", {"متن افقی", "Horizontal text", "Yatay metin", "Üfüqi mətn", "نص أفقي"}},
        {"Title.C", {"متن ثابت", "Centred text", "Ortalanmış metin", "Mərkəzləşdirilmiş mətn", "نص في الوسط"}},
        {"Title.V", {"متن عمودی", "Vertical text", "Dikey metin", "Şaquli mətn", "نص عمودي"}},
        {"Title.M", {"متن چند صفحه‌ای", "Multi-page text", "Çok sayfalı metin", "Çoxsəhifəli mətn",
                     "نص متعدد الصفحات"}},
        {"Title.CH", {"متن دو بخشی", "Two-part text", "İki bölümlü metin", "İki hissəli mətn", "نص من جزأين"}},
        // %1: the face that draws in place of the chosen one.
        {"DrawnWith", {"نصب نیست؛ نمایش با %1", "Not installed: drawn with %1", "Yüklü değil: %1 ile çizilir",
                       "Quraşdırılmayıb: %1 ilə çəkilir", "غير مثبّت: يُرسم بخط %1"}},
        {"Close", {"بستن", "Close", "Kapat", "Bağla", "إغلاق"}},
        {"ClosePaint", {"بستن و ویرایش تصویر", "Close and paint", "Kapat ve çiz", "Bağla və çək",
                        "إغلاق وتحرير الصورة"}},
        {"FixedText", {"متن ثابت (بالا)", "Fixed text (upper)", "Sabit metin (üst)", "Sabit mətn (yuxarı)",
                       "نص ثابت (أعلى)"}},
        {"MovingText", {"متن متحرک (پایین)", "Moving text (lower)", "Kayan metin (alt)", "Hərəkətli mətn (aşağı)",
                        "نص متحرك (أسفل)"}},
        {"Fore", {"متن", "Fore", "Yazı", "Mətn", "النص"}},
        {"Back", {"زمینه", "Back", "Zemin", "Fon", "الخلفية"}},
        {"Marge", {"حاشیه", "marge", "Kenar", "Haşiyə", "الحافة"}},
        {"Fit", {"تمام عرض", "Fit", "Sığdır", "Sığdır", "ملء العرض"}},
        {"Width", {"عرض: X", "Width: X", "Genişlik: X", "En: X", "العرض: X"}},
        {"Reset", {"بازنشانی", "Reset", "Sıfırla", "Sıfırla", "إعادة"}},
        {"Y", {"Y", "Y", "Y", "Y", "Y"}},
        {"Spacing", {"Y:", "Y:", "Y:", "Y:", "Y:"}},
        {"Stretch", {"X:", "X:", "X:", "X:", "X:"}},
        {"Bold", {"B", "B", "B", "B", "B"}},
        {"Italic", {"I", "I", "I", "I", "I"}},
        {"LeftToRight", {"چپ به راست", "Left to right", "Soldan sağa", "Soldan sağa", "من اليسار"}},
        {"RightToLeft", {"راست به چپ", "Right to left", "Sağdan sola", "Sağdan sola", "من اليمين"}},
        {"AlignLeft", {"چپ", "Left", "Sol", "Sol", "يسار"}},
        {"AlignCentre", {"وسط", "Centre", "Orta", "Orta", "وسط"}},
        {"AlignRight", {"راست", "Right", "Sağ", "Sağ", "يمين"}},
        {"PreviewTip", {"کلیک کنید و بالا و پایین ببرید", "Click and move up down", "Tıklayıp yukarı aşağı sürükleyin",
                        "Klikləyib yuxarı-aşağı çəkin", "انقر وحرّك لأعلى ولأسفل"}},
        {"Pages", {"صفحه‌ها", "Pages", "Sayfalar", "Səhifələr", "الصفحات"}},
        {"Page", {"صفحه", "Page", "Sayfa", "Səhifə", "صفحة"}},
    };
    return t;
}

struct SkinSpec {
    const char* key;
    const char* title;
    int w;
    int h;
};

constexpr std::array<SkinSpec, 5> Skins = {{
    {"TextEditor.Skin.H", "Title.H", 867, 515},
    {"TextEditor.Skin.C", "Title.C", 867, 518},
    {"TextEditor.Skin.V", "Title.V", 870, 630},
    {"TextEditor.Skin.M", "Title.M", 1067, 518},
    {"TextEditor.Skin.CH", "Title.CH", 880, 420},
}};

void drawSkin(QImage& img, int lang, const QString& title)
{
    fillVertical(img, QColor(46, 52, 78), QColor(14, 16, 26));
    QPainter p;
    beginSmooth(p, img);
    p.setPen(QPen(QColor(110, 130, 190), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(img.rect()).adjusted(1, 1, -1, -1), 10, 10);
    drawUiText(p, QRectF(14, 4, 300, 26), title, lang, 15, QColor(220, 226, 245),
               isRightToLeft(lang) ? TextPlace::End : TextPlace::Start, true);
}

QImage drawPicture(const QString& key, int lang)
{
    for (const SkinSpec& s : Skins) {
        if (key == QLatin1String(s.key)) {
            QImage img(s.w, s.h, QImage::Format_RGB32);
            drawSkin(img, lang, textEditorText(QString::fromLatin1(s.title), lang));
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
        {"TextEditor.Close", "Close", 90, 28, QColor(225, 228, 236)},
        {"TextEditor.ClosePaint", "ClosePaint", 150, 28, QColor(200, 220, 240)},
        {"TextEditor.FixedText", "FixedText", 220, 30, QColor(230, 214, 170)},
        {"TextEditor.MovingText", "MovingText", 220, 30, QColor(180, 220, 190)},
    };
    for (const Button& b : buttons) {
        if (key == QLatin1String(b.key)) {
            QImage img(b.w, b.h, QImage::Format_RGB32);
            drawButtonFace(img, textEditorText(QString::fromLatin1(b.text), lang), lang, b.face, Qt::black);
            return img;
        }
    }
    return {};
}

} // namespace

QString textEditorText(const QString& key, int lang)
{
    const auto it = texts().constFind(key);
    if (it == texts().constEnd())
        return key;
    return QString::fromUtf8((*it)[std::size_t(validLanguage(lang))]);
}

QSize textEditorWindowSize(const QString& skinKey)
{
    for (const SkinSpec& s : Skins)
        if (skinKey == QLatin1String(s.key))
            return QSize(s.w, s.h);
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
        const QImage sample = drawPicture(key, 1);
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
