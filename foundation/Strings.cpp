#include "foundation/Strings.h"

#include <QHash>

namespace px {

namespace {

struct Row {
    const char* key;
    LanguageTexts texts; // Farsi, English, Turkish, Azerbaijani, Arabic
};

// Every text an interface picture carries. Rows with only a Farsi text are
// pictures that exist in Farsi alone (the explanation pages, the weekdays).
const Row kRows[] = {
    // Buttons.
    {"Button.OK", {"تأیید", "OK", "Tamam", "Oldu", "موافق"}},
    {"Button.Yes", {"بله", "Yes", "Evet", "Bəli", "نعم"}},
    {"Button.No", {"خیر", "No", "Hayır", "Xeyr", "لا"}},
    {"Button.Cancel", {"انصراف", "Cancel", "İptal", "Ləğv et", "إلغاء"}},
    {"Button.Save", {"ذخیره", "Save", "Kaydet", "Yadda saxla", "حفظ"}},
    {"Button.Close", {"بستن", "Close", "Kapat", "Bağla", "إغلاق"}},

    // The three messages of the message box.
    {"Msg.Delet",
     {"آیا می‌خواهید این آیتم را حذف کنید؟", "Do you want to delete this item?", "Bu öğeyi silmek istiyor musunuz?",
      "Bu elementi silmək istəyirsiniz?", "هل تريد حذف هذا العنصر؟"}},
    {"Msg.Create MMC",
     {"فایل کارت روی دسکتاپ ساخته شد.\nکارت حافظه را فرمت کنید و فایل کارت را روی آن کپی کنید.",
      "The card file was created on the Desktop.\nFormat the memory card and copy the card file onto it.",
      "Kart dosyası Masaüstünde oluşturuldu.\nHafıza kartını biçimlendirin ve kart dosyasını üzerine kopyalayın.",
      "Kart faylı İş masasında yaradıldı.\nYaddaş kartını formatlayın və kart faylını onun üzərinə köçürün.",
      "تم إنشاء ملف البطاقة على سطح المكتب.\nقم بتهيئة بطاقة الذاكرة وانسخ ملف البطاقة إليها."}},
    {"Msg.Cancel",
     {"ساخت فایل کارت لغو شد.", "The card file creation was cancelled.", "Kart dosyası oluşturma iptal edildi.",
      "Kart faylının yaradılması ləğv edildi.", "تم إلغاء إنشاء ملف البطاقة."}},

    {"Msg.NoBoard",
     {"تنظیمات تابلو ذخیره نشد، بنابراین برنامه نمی‌تواند اجرا شود. برنامه را دوباره اجرا کنید و تنظیمات تابلو را ذخیره کنید.",
      "No board settings were saved, so the program cannot start. Start it again and save the board settings.",
      "Tabela ayarları kaydedilmedi, bu nedenle program başlatılamıyor. Programı yeniden başlatın ve tabela ayarlarını kaydedin.",
      "Lövhə parametrləri yadda saxlanmadı, buna görə proqram başlaya bilmir. Proqramı yenidən başladın və lövhə parametrlərini yadda saxlayın.",
      "لم يتم حفظ إعدادات اللوحة، لذلك لا يمكن تشغيل البرنامج. شغّل البرنامج مرة أخرى واحفظ إعدادات اللوحة."}},

    // Main window: project commands and refusals.
    {"Main.SaveProject", {"ذخیره پروژه", "Save the project", "Projeyi kaydet", "Layihəni yadda saxla", "حفظ المشروع"}},
    {"Main.SaveFirst",
     {"ابتدا پروژه فعلی را ذخیره کنید", "Save the current project first", "Önce mevcut projeyi kaydedin",
      "Əvvəlcə cari layihəni yadda saxlayın", "احفظ المشروع الحالي أولاً"}},
    {"Main.OpenProject", {"باز کردن پروژه", "Open a project", "Proje aç", "Layihəni aç", "فتح مشروع"}},
    {"Main.EmptyList",
     {"لیست خالی است. پیش از ساخت فایل کارت یک آیتم اضافه کنید.",
      "The list is empty. Add an item before creating the card file.",
      "Liste boş. Kart dosyasını oluşturmadan önce bir öğe ekleyin.",
      "Siyahı boşdur. Kart faylını yaratmazdan əvvəl bir element əlavə edin.",
      "القائمة فارغة. أضف عنصرًا قبل إنشاء ملف البطاقة."}},
    {"Main.CardFile",
     {"%1 فایل کارت تابلو است، نه پروژه. آن را روی کارت حافظه تابلو کپی کنید؛ برای باز کردن پروژه یک فایل VK3 انتخاب کنید.",
      "%1 is a card file for the board, not a project. Copy it onto the board's memory card; to open a project, choose a .VK3 file.",
      "%1 tabela için bir kart dosyasıdır, proje değildir. Onu tabelanın hafıza kartına kopyalayın; bir proje açmak için .VK3 dosyası seçin.",
      "%1 lövhə üçün kart faylıdır, layihə deyil. Onu lövhənin yaddaş kartına köçürün; layihə açmaq üçün .VK3 faylı seçin.",
      "%1 ملف بطاقة للوحة وليس مشروعًا. انسخه إلى بطاقة ذاكرة اللوحة؛ لفتح مشروع اختر ملف VK3."}},

    // Access code.
    {"Pass.Prompt",
     {"لطفاً رمز عبور را وارد کنید", "Please enter the password", "Lütfen şifreyi girin",
      "Zəhmət olmasa, şifrəni daxil edin", "الرجاء إدخال كلمة المرور"}},

    // Board settings dialog.
    {"Set.Title", {"تنظیمات تابلو", "Board settings", "Tabela ayarları", "Lövhə parametrləri", "إعدادات اللوحة"}},
    {"Set.ControlBoard", {"برد کنترل", "Control board", "Kontrol kartı", "İdarəetmə kartı", "لوحة التحكم"}},
    {"Set.ModuleType", {"نوع ماژول", "Module type", "Modül tipi", "Modul növü", "نوع الوحدة"}},
    {"Set.ModulesNumber", {"تعداد ماژول", "Modules number", "Modül sayısı", "Modul sayı", "عدد الوحدات"}},
    {"Set.Width", {"عرض", "width", "Genişlik", "En", "العرض"}},
    {"Set.Height", {"ارتفاع", "Height", "Yükseklik", "Hündürlük", "الارتفاع"}},
    {"Set.DisplaySpeed", {"سرعت نمایش", "display speed", "Gösterim hızı", "Göstərmə sürəti", "سرعة العرض"}},
    {"Set.Installation", {"نوع نصب", "Installation Type", "Montaj tipi", "Quraşdırma növü", "نوع التركيب"}},
    {"Set.TempCaliber", {"کالیبره دما", "temp caliber", "Sıcaklık kalibrasyonu", "Temperaturun kalibrlənməsi", "معايرة الحرارة"}},
    {"Set.PowerProtection",
     {"محافظت از پاور سوئیچینگ", "power switching protection", "Güç kaynağı koruması", "Enerji blokunun qorunması",
      "حماية مزود الطاقة"}},
    {"Set.Brightness", {"شدت نور", "Screen brightness", "Ekran parlaklığı", "Ekranın parlaqlığı", "سطوع الشاشة"}},
    {"Set.Full3D", {"3D کامل", "Full 3D", "Tam 3D", "Tam 3D", "3D كامل"}},
    {"Set.3D", {"3D", "3D", "3D", "3D", "3D"}},
    {"Set.PowerCount", {"تعداد پاور", "Power count", "Güç kaynağı sayısı", "Enerji bloku sayı", "عدد مزودات الطاقة"}},
    {"Set.AmpereType", {"آمپر پاور", "Ampere type", "Amper tipi", "Amper növü", "نوع الأمبير"}},
    {"Set.Date", {"تاریخ امروز", "", "", "", ""}},
    {"Set.Year", {"سال", "", "", "", ""}},
    {"Set.Month", {"ماه", "", "", "", ""}},
    {"Set.Day", {"روز", "", "", "", ""}},
    {"Set.Weekday", {"روز هفته", "", "", "", ""}},

    // Language dialog: each language named in itself.
    {"Lang.Name.0", {"فارسی", "فارسی", "فارسی", "فارسی", "فارسی"}},
    {"Lang.Name.1", {"English", "English", "English", "English", "English"}},
    {"Lang.Name.2", {"Türkçe", "Türkçe", "Türkçe", "Türkçe", "Türkçe"}},
    {"Lang.Name.3", {"Azərbaycanca", "Azərbaycanca", "Azərbaycanca", "Azərbaycanca", "Azərbaycanca"}},
    {"Lang.Name.4", {"العربية", "العربية", "العربية", "العربية", "العربية"}},

    // Explanation pages of the settings dialog.
    {"Explain.1.Title", {"نصب", "Installation", "Montaj", "Quraşdırma", "التركيب"}},
    {"Explain.1.Text",
     {"تابلو را می‌توان به صورت معمولی، یا ایستاده و چرخیده به راست یا به چپ نصب کرد. "
      "با انتخاب نوع نصب، متن‌ها روی تابلو در جهت درست نمایش داده می‌شوند.",
      "The board can be mounted normally, or standing, turned to the right or to the left. "
      "Choose how it is mounted and the texts show on the board the right way up.",
      "Tabela normal olarak ya da dik, sağa veya sola döndürülmüş olarak monte edilebilir. "
      "Montaj tipini seçin; metinler tabelada doğru yönde görünür.",
      "Lövhəni adi qaydada və ya şaquli, sağa və ya sola çevrilmiş şəkildə quraşdırmaq olar. "
      "Quraşdırma növünü seçin, mətnlər lövhədə düzgün istiqamətdə görünəcək.",
      "يمكن تركيب اللوحة بشكل عادي، أو قائمة ومُدارة إلى اليمين أو إلى اليسار. "
      "اختر نوع التركيب لتظهر النصوص على اللوحة في الاتجاه الصحيح."}},
    {"Explain.2.Title", {"کالیبره دما", "Temperature calibration", "Sıcaklık kalibrasyonu", "Temperaturun kalibrlənməsi",
                         "معايرة الحرارة"}},
    {"Explain.2.Text",
     {"این گزینه حسگر دمای تابلو را کالیبره می‌کند تا تابلو دما را درست نشان دهد.",
      "This calibrates the board's temperature sensor, so that the board shows the temperature correctly.",
      "Bu ayar tabelanın sıcaklık sensörünü kalibre eder; böylece tabela sıcaklığı doğru gösterir.",
      "Bu parametr lövhənin temperatur sensorunu kalibrləyir ki, lövhə temperaturu düzgün göstərsin.",
      "يعاير هذا الخيار حساس الحرارة في اللوحة لكي تعرض اللوحة درجة الحرارة بشكل صحيح."}},
    {"Explain.3.Title", {"محافظت از پاور", "Power supply protection", "Güç kaynağı koruması", "Enerji blokunun qorunması",
                         "حماية مزود الطاقة"}},
    {"Explain.3.Text",
     {"با محافظت از پاور، کنترلر جریان ماژول‌ها را زیر نظر دارد و هر گاه این جریان از جریان کل پاورها "
      "بیشتر شود، در همان لحظه شدت نور را کم می‌کند تا پاورها بیش از اندازه بار نگیرند. "
      "در این حالت تعداد پاورها و آمپر آن‌ها را باید وارد کنید.",
      "With power supply protection the controller watches the current of the modules, and whenever it "
      "would exceed what the power supplies give together, it lowers the brightness at once so that the "
      "supplies are never overloaded. Enter the number of power supplies and their rating in amperes.",
      "Güç kaynağı korumasında denetleyici modüllerin akımını izler; bu akım güç kaynaklarının toplam akımını "
      "aştığında parlaklığı hemen düşürür, böylece güç kaynakları aşırı yüklenmez. "
      "Güç kaynağı sayısını ve amper değerlerini girin.",
      "Enerji blokunun qorunmasında kontroller modulların cərəyanını izləyir və bu cərəyan blokların ümumi "
      "cərəyanını keçdikdə parlaqlığı dərhal azaldır ki, bloklar həddindən artıq yüklənməsin. "
      "Enerji bloklarının sayını və amperini daxil edin.",
      "مع حماية مزود الطاقة تراقب وحدة التحكم تيار الوحدات، وكلما تجاوز التيار الكلي لمزودات الطاقة "
      "خفّضت السطوع فورًا حتى لا تُحمَّل المزودات فوق طاقتها. أدخل عدد مزودات الطاقة وقيمة الأمبير لكل منها."}},
    {"Explain.4.Title", {"شدت نور", "Brightness", "Parlaklık", "Parlaqlıq", "السطوع"}},
    {"Explain.4.Text",
     {"تابلوهایی که در فضای داخلی به کار می‌روند معمولاً به شدت نور کمی نیاز دارند تا چشم بینندگان خسته نشود. "
      "این گزینه شدت نور تابلو را تنظیم می‌کند.",
      "Boards used indoors usually need little brightness, so that the viewers' eyes do not tire. "
      "This sets the brightness of the board.",
      "İç mekânda kullanılan tabelalar, izleyicilerin gözlerini yormamak için genellikle az parlaklık ister. "
      "Bu ayar tabelanın parlaklığını belirler.",
      "Qapalı məkanda istifadə olunan lövhələrə adətən az parlaqlıq lazımdır ki, baxanların gözü yorulmasın. "
      "Bu parametr lövhənin parlaqlığını təyin edir.",
      "اللوحات المستخدمة في الأماكن المغلقة تحتاج عادةً إلى سطوع قليل حتى لا تتعب أعين المشاهدين. "
      "يضبط هذا الخيار سطوع اللوحة."}},

    // Texts of the board settings dialog.
    {"Set.DataLow",
     {"قطبیت داده : فعال با سطح پایین", "Data Polarity  : Low Enable", "Veri polaritesi : Düşük aktif",
      "Məlumat polyarlığı : Aşağı aktiv", "قطبية البيانات : تفعيل منخفض"}},
    {"Set.DataHigh",
     {"قطبیت داده : فعال با سطح بالا", "Data Polarity  : high Enable", "Veri polaritesi : Yüksek aktif",
      "Məlumat polyarlığı : Yuxarı aktiv", "قطبية البيانات : تفعيل مرتفع"}},
    {"Set.OeLow",
     {"قطبیت OE : فعال با سطح پایین", "OE Polarity    : Low Enable", "OE polaritesi : Düşük aktif",
      "OE polyarlığı : Aşağı aktiv", "قطبية OE : تفعيل منخفض"}},
    {"Set.OeHigh",
     {"قطبیت OE : فعال با سطح بالا", "OE Polarity    : high Enable", "OE polaritesi : Yüksek aktif",
      "OE polyarlığı : Yuxarı aktiv", "قطبية OE : تفعيل مرتفع"}},
    {"Set.DefaultPolarity",
     {"پیش‌فرض داده و OE", "Default Data and OE", "Varsayılan veri ve OE", "Defolt məlumat və OE",
      "الافتراضي للبيانات و OE"}},
    {"Set.Explain", {"توضیح", "Explain", "Açıklama", "İzah", "شرح"}},
    {"Set.Language", {"زبان", "Language", "Dil", "Dil", "اللغة"}},
    {"Set.MaxWidth", {"حداکثر عرض : %1 ", "Max Width : %1 ", "En fazla genişlik : %1 ", "Maksimum en : %1 ",
                      "أقصى عرض : %1 "}},
    {"Set.MaxHeight", {" حداکثر ارتفاع : %1", " Max Height : %1", " En fazla yükseklik : %1",
                       " Maksimum hündürlük : %1", " أقصى ارتفاع : %1"}},
    {"Set.BoardSize", {"عرض x ارتفاع : \u202A%1 x %2\u202C", "Width x Height : %1 x %2", "Genişlik x Yükseklik : %1 x %2",
                       "En x Hündürlük : %1 x %2", "العرض x الارتفاع : \u202A%1 x %2\u202C"}},
    {"Set.TempNoChange", {"دما بدون تغییر", "Temp No change.", "Değişiklik yok", "Dəyişiklik yox", "بدون تغيير"}},
    {"Set.TempPlus", {"دما + %1", "Temp + %1", "Sıcaklık + %1", "Temp. + %1", "الحرارة + %1"}},
    {"Set.TempMinus", {"دما - %1", "Temp - %1", "Sıcaklık - %1", "Temp. - %1", "الحرارة - %1"}},
    {"Set.SupplyTotal",
     {"جریان کل تابلو %1 آمپر - 5 ولت", "Display Full Ampere is %1 A - 5V", "Tabelanın toplam akımı %1 A - 5V",
      "Lövhənin tam cərəyanı %1 A - 5V", "التيار الكامل للوحة %1 أمبير - 5 فولت"}},
    {"Set.ConstantCurrent",
     {"ماژول 6 پین به کار رفته است (جریان ثابت)", "Used 6 Pin module  (constant current)",
      "6 pinli modül kullanıldı (sabit akım)", "6 pinli modul istifadə olunub (sabit cərəyan)",
      "تم استخدام وحدة 6 دبابيس (تيار ثابت)"}},
    {"Main.DisplaySize",
     {"اندازه تابلو : \u202A%1 X %2\u202C پیکسل    ", "Display Size : %1 X %2 Pixel    ", "Tabela boyutu : %1 X %2 piksel    ",
      "Lövhə ölçüsü : %1 X %2 piksel    ", "حجم اللوحة : \u202A%1 X %2\u202C بكسل    "}},

    // The status line of the main window: what the showing tab does to which item.
    {"Status.Name.TextH", {"متن افقي ", "horizontal text ", "yatay metin ", "üfüqi mətn ", "نص أفقي "}},
    {"Status.Name.TextV", {"متن عمودي ", "vertical text ", "dikey metin ", "şaquli mətn ", "نص عمودي "}},
    {"Status.Name.TextC", {"جلوه هاي ويژه ", "special effects ", "özel efektler ", "xüsusi effektlər ", "تأثيرات خاصة "}},
    {"Status.Name.TextCH", {"متن دو قسمتي", "two-part text", "iki parçalı metin", "iki hissəli mətn", "نص من جزأين"}},
    {"Status.Name.TextM", {"متن چند صفحه اي", "multi-page text", "çok sayfalı metin", "çox səhifəli mətn",
                           "نص متعدد الصفحات"}},
    {"Status.Name.Input", {"فايل ورودي", "input file", "giriş dosyası", "giriş faylı", "ملف الإدخال"}},
    {"Status.Tab.0", {"افزودن زمينه به ", "Add a background to the ", "Arka plan ekle: ", "Arxa fon əlavə et: ",
                      "إضافة خلفية إلى "}},
    {"Status.Tab.1", {"عمليات افکت گذاري بر روي ", "Effects on the ", "Efektler: ", "Effektlər: ",
                      "تطبيق التأثيرات على "}},
    {"Status.Tab.5", {"افزودن جلوه به روي ", "Add a foreground to the ", "Ön plan ekle: ", "Ön plan əlavə et: ",
                      "إضافة واجهة إلى "}},
    {"Status.Tab.6", {"افزودن انيميشن به ", "Add an animation to the ", "Animasyon ekle: ", "Animasiya əlavə et: ",
                      "إضافة رسوم متحركة إلى "}},
    {"Status.Tab.7", {"افزودن چهارچوب به ", "Add a frame to the ", "Çerçeve ekle: ", "Çərçivə əlavə et: ",
                      "إضافة إطار إلى "}},
    {"Status.Tab.8", {"تنظيمات فايل ورودي", "Input file settings", "Giriş dosyası ayarları", "Giriş faylı parametrləri",
                      "إعدادات ملف الإدخال"}},

    // Weekday names, Sunday first (Farsi only).
    {"Week.1", {"یکشنبه", "", "", "", ""}},
    {"Week.2", {"دوشنبه", "", "", "", ""}},
    {"Week.3", {"سه‌شنبه", "", "", "", ""}},
    {"Week.4", {"چهارشنبه", "", "", "", ""}},
    {"Week.5", {"پنجشنبه", "", "", "", ""}},
    {"Week.6", {"جمعه", "", "", "", ""}},
    {"Week.7", {"شنبه", "", "", "", ""}},
};

const QHash<QString, const LanguageTexts*>& table()
{
    static const QHash<QString, const LanguageTexts*> t = [] {
        QHash<QString, const LanguageTexts*> h;
        for (const Row& r : kRows)
            h.insert(QString::fromUtf8(r.key), &r.texts);
        return h;
    }();
    return t;
}

} // namespace

int validLanguage(int lang)
{
    return lang >= 0 && lang < LanguageCount ? lang : LangFarsi;
}

bool isRightToLeft(int lang)
{
    const int l = validLanguage(lang);
    return l == LangFarsi || l == LangArabic;
}

QString languageCode(int lang)
{
    static const char* const codes[LanguageCount] = {"fa", "en", "tr", "az", "ar"};
    return QString::fromLatin1(codes[validLanguage(lang)]);
}

QString uiText(const QString& key, int lang)
{
    const auto it = table().constFind(key);
    if (it == table().constEnd())
        return key;
    const LanguageTexts& texts = **it;
    const QString& t = texts[std::size_t(validLanguage(lang))];
    if (!t.isEmpty())
        return t;
    if (!texts[LangEnglish].isEmpty())
        return texts[LangEnglish];
    return texts[LangFarsi];
}

bool hasUiText(const QString& key)
{
    return table().contains(key);
}

} // namespace px
