/*
 * Holds the interface texts as one constant table and answers lookups by text key and language
 * number. The rows are written once in kRows; the first lookup builds a hash from key to row, and
 * later lookups reuse it without copying a text. Language numbers pass through validLanguage
 * before they index anything, so a bad number falls back to Farsi. A lookup that finds no row
 * hands back the key itself, and an empty text falls back to English and then to Farsi. The hash
 * holds bare pointers into kRows, so the rows have to stay where they are for as long as the
 * program runs.
 */
#include "foundation/Strings.h"

#include <QHash>

namespace px {

namespace {

// One line of the table: a key with its texts side by side. Keeping the languages together in a
// row means that a new text is added in one place, with its translations next to each other. The
// member order matters, because the rows of kRows are filled by position: first the key, then the
// inner braces with the texts.
struct Row {
    // The name that callers pass to uiText, matched exactly: case, dots and spaces count, so
    // "Msg.Create MMC" is found only with its space. It points to a string literal, which lives as
    // long as the program and is never freed. Keep keys unique: with two rows of the same key the
    // hash keeps the later one, while uiTextKeys would list the key twice. Several groups end in a
    // number, such as "Main.Button.0" to "Main.Button.16", so renumbering one row changes which
    // text that number finds.
    const char* key;
    LanguageTexts texts; // Farsi, English, Turkish, Azerbaijani, Arabic
};

// Every text the interface shows, in all five languages: the interface
// pictures and the windows read it through uiText. Texts that exist in
// Farsi alone (the Persian date's captions, the weekdays) carry the Farsi
// text in every language.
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
    {"Set.Date", {"تاریخ امروز", "تاریخ امروز", "تاریخ امروز", "تاریخ امروز", "تاریخ امروز"}},
    {"Set.Year", {"سال", "سال", "سال", "سال", "سال"}},
    {"Set.Month", {"ماه", "ماه", "ماه", "ماه", "ماه"}},
    {"Set.Day", {"روز", "روز", "روز", "روز", "روز"}},
    {"Set.Weekday", {"روز هفته", "روز هفته", "روز هفته", "روز هفته", "روز هفته"}},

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
    {"Week.1", {"یکشنبه", "یکشنبه", "یکشنبه", "یکشنبه", "یکشنبه"}},
    {"Week.2", {"دوشنبه", "دوشنبه", "دوشنبه", "دوشنبه", "دوشنبه"}},
    {"Week.3", {"سه‌شنبه", "سه‌شنبه", "سه‌شنبه", "سه‌شنبه", "سه‌شنبه"}},
    {"Week.4", {"چهارشنبه", "چهارشنبه", "چهارشنبه", "چهارشنبه", "چهارشنبه"}},
    {"Week.5", {"پنجشنبه", "پنجشنبه", "پنجشنبه", "پنجشنبه", "پنجشنبه"}},
    {"Week.6", {"جمعه", "جمعه", "جمعه", "جمعه", "جمعه"}},
    {"Week.7", {"شنبه", "شنبه", "شنبه", "شنبه", "شنبه"}},

    // The picture editor and its logo import.
    {"Paint.Logo", {"لوگو", "Logo", "Logo", "Loqo", "شعار"}},
    {"Paint.KeepBack", {"با زمینه", "With background", "Arka planlı", "Fonla", "مع الخلفية"}},
    {"Paint.NoBack", {"بدون زمینه", "Without background", "Arka plansız", "Fonsuz", "بدون الخلفية"}},
    {"Paint.Rendering", {"3D Rendering", "3D Rendering", "3D Rendering", "3D Rendering", "3D Rendering"}},
    {"Paint.OpenLogo",
     {"انتخاب تصویر لوگو",
      "Choose a logo picture",
      "Logo resmi seçin",
      "Loqo şəklini seçin",
      "اختر صورة الشعار"}},
    {"Paint.AllImages",
     {"همه تصاویر",
      "All Image format",
      "Tüm resim biçimleri",
      "Bütün şəkil formatları",
      "كل صيغ الصور"}},
    {"Paint.NotPicture",
     {"این فایل تصویر نیست یا خوانده نمی‌شود.",
      "This file is not a picture that can be read.",
      "Bu dosya okunabilir bir resim değil.",
      "Bu fayl oxuna bilən şəkil deyil.",
      "هذا الملف ليس صورة يمكن قراءتها."}},
    {"Paint.TooLarge",
     {"این تصویر برای لوگو بیش از حد بزرگ است.",
      "This picture is too large for a logo.",
      "Bu resim logo için çok büyük.",
      "Bu şəkil loqo üçün çox böyükdür.",
      "هذه الصورة كبيرة جدًا للشعار."}},
    {"Paint.Crop",
     {"قسمتی از تصویر را انتخاب کنید یا برای انتخاب کل تصویر ENTER را بزنید",
      "Select a part of the picture, or press ENTER to take the whole picture",
      "Resmin bir bölümünü seçin veya tüm resim için ENTER'a basın",
      "Şəklin bir hissəsini seçin və ya bütün şəkil üçün ENTER düyməsini basın",
      "حدد جزءًا من الصورة أو اضغط ENTER لأخذ الصورة كاملة"}},
    {"Paint.Width", {"عرض", "Width", "Genişlik", "En", "العرض"}},
    {"Paint.Height", {"ارتفاع", "Height", "Yükseklik", "Hündürlük", "الارتفاع"}},
    {"Paint.Red", {"قرمز", "Red", "Kırmızı", "Qırmızı", "أحمر"}},
    {"Paint.Green", {"سبز", "Green", "Yeşil", "Yaşıl", "أخضر"}},
    {"Paint.Blue", {"آبی", "Blue", "Mavi", "Mavi", "أزرق"}},
    {"Paint.Light", {"روشنایی", "Light", "Parlaklık", "Parlaqlıq", "الإضاءة"}},
    {"Paint.Threshold", {"آستانه", "Threshold", "Eşik", "Hədd", "العتبة"}},
    {"Paint.Normal", {"عادی", "Normal", "Normal", "Normal", "عادي"}},

    // The input-file editor.
    {"InputFile.Title", {"فایل ورودی", "Input file", "Giriş dosyası", "Giriş faylı", "ملف الإدخال"}},
    {"InputFile.LoadGif", {"بارگذاری GIF", "Load GIF", "GIF yükle", "GIF yüklə", "تحميل GIF"}},
    {"InputFile.Normal", {"عادی", "Normal", "Normal", "Normal", "عادي"}},
    {"InputFile.Stretch", {"کشیده", "Stretch", "Uzat", "Dartılmış", "تمديد"}},
    {"InputFile.FitHeight",
     {"هم‌اندازه ارتفاع",
      "Fit height",
      "Yüksekliğe sığdır",
      "Hündürlüyə uyğunlaşdır",
      "ملاءمة الارتفاع"}},
    {"InputFile.FitWidth", {"هم‌اندازه عرض", "Fit width", "Genişliğe sığdır", "Enə uyğunlaşdır", "ملاءمة العرض"}},
    {"InputFile.Negative", {"نگاتیو", "Negative", "Negatif", "Neqativ", "سلبي"}},
    {"InputFile.Cut",
     {"انیمیشن برای این تابلو بلندتر از ظرفیت صفحه فریم‌هاست و پس از %1 فریم بریده شد.",
      "The animation is longer than a frame sheet holds for this board: it was cut after %1 frames.",
      "Animasyon, bu tabela için bir kare sayfasının alabileceğinden uzun: %1 kareden sonra kesildi.",
      "Animasiya bu lövhə üçün kadr vərəqinin tuta biləcəyindən uzundur: %1 kadrdan sonra kəsildi.",
      "الرسوم المتحركة أطول مما تتسع له صفحة الإطارات لهذه اللوحة: قُطعت بعد %1 إطار."}},
    {"InputFile.Skipped",
     {"%1 بخش از فایل تصویری نداشت و کنار گذاشته شد.",
      "%1 parts of the file held no picture and were left out.",
      "Dosyanın %1 bölümünde resim yoktu ve atlandı.",
      "Faylın %1 hissəsində şəkil yox idi və buraxıldı.",
      "لم تحتوِ %1 من أجزاء الملف على صورة فتم تجاهلها."}},
    {"InputFile.SplitShort",
     {"فایل بیش از آنچه خوانده می‌شود فریم دارد؛ بقیه کنار گذاشته شد.",
      "The file holds more frames than can be read; the rest were left out.",
      "Dosya okunabilecekten fazla kare içeriyor; kalanlar atlandı.",
      "Faylda oxuna biləcəkdən çox kadr var; qalanları buraxıldı.",
      "يحتوي الملف على إطارات أكثر مما يمكن قراءته؛ تم تجاهل الباقي."}},

    // The clock editor.
    {"Clock.Title", {"ساعت و تاریخ", "Clock", "Saat", "Saat", "الساعة"}},
    {"Clock.KindTime", {"ساعت", "Time", "Saat", "Saat", "الوقت"}},
    {"Clock.KindDate", {"تاریخ", "Date", "Tarih", "Tarix", "التاريخ"}},
    {"Clock.KindTemp", {"دما", "Temperature", "Sıcaklık", "Temperatur", "درجة الحرارة"}},
    {"Clock.KindPage", {"برگ تقویم", "Calendar page", "Takvim yaprağı", "Təqvim vərəqi", "ورقة التقويم"}},
    {"Clock.KindAnalog", {"ساعت عقربه‌ای", "Analogue clock", "Analog saat", "Analoq saat", "ساعة بعقارب"}},
    {"Clock.KindPrayer", {"اوقات شرعی", "Prayer time", "Namaz vakti", "Namaz vaxtı", "وقت الصلاة"}},
    {"Clock.Style", {"سبک", "Style", "Stil", "Üslub", "النمط"}},
    {"Clock.Solar", {"شمسی", "Solar (Persian)", "Hicri şemsi", "Hicri-şəmsi", "هجري شمسي"}},
    {"Clock.Gregorian", {"میلادی", "Gregorian", "Miladi", "Miladi", "ميلادي"}},
    {"Clock.Caption", {"متن عنوان...", "Caption text...", "Başlık metni...", "Başlıq mətni...", "نص العنوان..."}},
    {"Clock.Dawn", {"اذان صبح", "Dawn prayer", "Sabah ezanı", "Sübh azanı", "أذان الفجر"}},
    {"Clock.Sunrise", {"طلوع آفتاب", "Sunrise", "Güneş doğuşu", "Gün çıxışı", "الشروق"}},
    {"Clock.Noon", {"اذان ظهر", "Noon prayer", "Öğle ezanı", "Günorta azanı", "أذان الظهر"}},
    {"Clock.Sunset", {"غروب آفتاب", "Sunset", "Güneş batışı", "Gün batışı", "الغروب"}},
    {"Clock.Evening", {"اذان مغرب", "Evening prayer", "Akşam ezanı", "Axşam azanı", "أذان المغرب"}},
    {"Clock.ByCity", {"انتخاب شهر", "City", "Şehir", "Şəhər", "المدينة"}},
    {"Clock.ByCoordinates", {"مختصات", "Coordinates", "Koordinatlar", "Koordinatlar", "الإحداثيات"}},
    {"Clock.Country", {"کشور", "Country", "Ülke", "Ölkə", "الدولة"}},
    {"Clock.Province", {"استان", "Province", "İl", "Vilayət", "المحافظة"}},
    {"Clock.City", {"شهر", "City", "Şehir", "Şəhər", "المدينة"}},
    {"Clock.Latitude", {"عرض جغرافیایی", "Latitude", "Enlem", "Enlik", "خط العرض"}},
    {"Clock.Longitude", {"طول جغرافیایی", "Longitude", "Boylam", "Uzunluq", "خط الطول"}},
    {"Clock.Iran", {"ایران", "ایران", "ایران", "ایران", "ایران"}},
    {"Clock.Kind", {"نوع", "Kind", "Tür", "Növ", "النوع"}},
    {"Clock.Calendar", {"تقویم", "Calendar", "Takvim", "Təqvim", "التقويم"}},
    {"Clock.PrayerTime", {"وقت", "Prayer", "Vakit", "Vaxt", "الصلاة"}},

    // The border tile editor.
    {"TileEditor.LettersTab", {"حروف LED", "LED letters", "LED harfler", "LED hərflər", "حروف LED"}},
    {"TileEditor.DotsTab", {"نقاط LED", "LED dots", "LED noktalar", "LED nöqtələr", "نقاط LED"}},

    // The main window: its command buttons by number, its effect tabs by number.
    {"Main.Button.0", {"متن افقی", "Horizontal text", "Yatay metin", "Üfüqi mətn", "نص أفقي"}},
    {"Main.Button.1", {"متن عمودی", "Vertical text", "Dikey metin", "Şaquli mətn", "نص عمودي"}},
    {"Main.Button.2", {"جلوه ویژه", "Special text", "Özel metin", "Xüsusi mətn", "نص خاص"}},
    {"Main.Button.3", {"متن دو قسمتی", "Two-part text", "İki bölümlü metin", "İki hissəli mətn", "نص من جزأين"}},
    {"Main.Button.4", {"فایل ورودی", "Input file", "Giriş dosyası", "Giriş faylı", "ملف إدخال"}},
    {"Main.Button.5", {"ساعت و تاریخ", "Clock and date", "Saat ve tarih", "Saat və tarix", "الساعة والتاريخ"}},
    {"Main.Button.6",
     {"متن چند صفحه ای",
      "Multi-page text",
      "Çok sayfalı metin",
      "Çoxsəhifəli mətn",
      "نص متعدد الصفحات"}},
    {"Main.Button.7", {"ساعت و تاریخ", "Clock and date", "Saat ve tarih", "Saat və tarix", "الساعة والتاريخ"}},
    {"Main.Button.8", {"ساعت و تاریخ", "Clock and date", "Saat ve tarih", "Saat və tarix", "الساعة والتاريخ"}},
    {"Main.Button.9", {"ساعت و تاریخ", "Clock and date", "Saat ve tarih", "Saat və tarix", "الساعة والتاريخ"}},
    {"Main.Button.10", {"جدید", "New", "Yeni", "Yeni", "جديد"}},
    {"Main.Button.11", {"باز کردن", "Open", "Aç", "Aç", "فتح"}},
    {"Main.Button.12", {"ساخت فایل", "MMC file", "MMC dosyası", "MMC faylı", "ملف MMC"}},
    {"Main.Button.13", {"ذخیره", "Save", "Kaydet", "Saxla", "حفظ"}},
    {"Main.Button.14", {"تنظیمات", "Settings", "Ayarlar", "Ayarlar", "الإعدادات"}},
    {"Main.Button.15", {"درباره", "About", "Hakkında", "Haqqında", "حول"}},
    {"Main.Button.16", {"زبان", "Language", "Dil", "Dil", "اللغة"}},
    {"Main.Tab.0", {"زمینه", "Background", "Arka plan", "Fon", "الخلفية"}},
    {"Main.Tab.1", {"افقی", "Horizontal", "Yatay", "Üfüqi", "أفقي"}},
    {"Main.Tab.2", {"عمودی", "Vertical", "Dikey", "Şaquli", "عمودي"}},
    {"Main.Tab.3", {"ویژه", "Special", "Özel", "Xüsusi", "خاص"}},
    {"Main.Tab.4", {"چند صفحه", "Pages", "Sayfalar", "Səhifələr", "صفحات"}},
    {"Main.Tab.5", {"جلوه", "Foreground", "Ön plan", "Ön plan", "المقدمة"}},
    {"Main.Tab.6", {"انیمیشن", "Animation", "Animasyon", "Animasiya", "الرسوم"}},
    {"Main.Tab.7", {"چهارچوب", "Frame", "Çerçeve", "Çərçivə", "الإطار"}},
    {"Main.Tab.8", {"فایل ورودی", "Input file", "Giriş dosyası", "Giriş faylı", "ملف الإدخال"}},

    // The border frame page of the effect panel.
    {"FramePage.KindTexts.0", {"کلاسیک", "Clasic", "Klasik", "Klassik", "كلاسيكي"}},
    {"FramePage.KindTexts.1", {"گرافیکی", "Graphic", "Grafik", "Qrafik", "رسومي"}},
    {"FramePage.ColourText", {"رنگ", "Colour", "Renk", "Rəng", "اللون"}},
    {"FramePage.CreateFrameText",
     {"ساخت طرح چهارچوب",
      "Make a frame tile",
      "Çerçeve deseni yap",
      "Çərçivə naxışı yarat",
      "إنشاء نقش الإطار"}},
    {"FramePage.SidesText", {"اضلاع", "Sides", "Kenarlar", "Tərəflər", "الجوانب"}},
    {"FramePage.SideTexts.0", {"بالا", "Top", "Üst", "Yuxarı", "أعلى"}},
    {"FramePage.SideTexts.1", {"پایین", "Bottom", "Alt", "Aşağı", "أسفل"}},
    {"FramePage.SideTexts.2", {"چپ", "Left", "Sol", "Sol", "يسار"}},
    {"FramePage.SideTexts.3", {"راست", "Right", "Sağ", "Sağ", "يمين"}},
    {"FramePage.MovementTitle", {"حرکت", "Movement", "Hareket", "Hərəkət", "الحركة"}},
    {"FramePage.MovementTexts.0",
     {"پادساعتگرد",
      "Anticlockwise",
      "Saat yönü tersine",
      "Saatın əksinə",
      "عكس عقارب الساعة"}},
    {"FramePage.MovementTexts.1", {"ساعتگرد", "Clockwise", "Saat yönünde", "Saat istiqamətində", "مع عقارب الساعة"}},
    {"FramePage.MovementTexts.2", {"چپ و پایین", "Left and down", "Sola ve aşağı", "Sola və aşağı", "يسار وأسفل"}},
    {"FramePage.MovementTexts.3", {"راست و بالا", "Right and up", "Sağa ve yukarı", "Sağa və yuxarı", "يمين وأعلى"}},
    {"FramePage.MovementTexts.4", {"ثابت", "Still", "Sabit", "Sabit", "ثابت"}},
    {"FramePage.MovementTexts.5", {"چشمک زن", "Flash", "Yanıp sönen", "Yanıb-sönən", "وميض"}},
    {"FramePage.MovementTips.0",
     {"پادساعتگرد: بالا به چپ، پهلوی چپ به پایین، پایین به راست، پهلوی راست به بالا",
      "Runs anticlockwise: top to the left, left side down, bottom to the right, right side up",
      "Saat yönü tersine: üst sola, sol kenar aşağı, alt sağa, sağ kenar yukarı",
      "Saat əqrəbinin əksinə: üst sola, sol tərəf aşağı, alt sağa, sağ tərəf yuxarı",
      "عكس عقارب الساعة: الأعلى إلى اليسار، الجانب الأيسر إلى الأسفل، الأسفل إلى اليمين، الجانب الأيمن إلى الأعلى"}},
    {"FramePage.MovementTips.1",
     {"ساعتگرد: بالا به راست، پهلوی راست به پایین، پایین به چپ، پهلوی چپ به بالا",
      "Runs clockwise: top to the right, right side down, bottom to the left, left side up",
      "Saat yönünde: üst sağa, sağ kenar aşağı, alt sola, sol kenar yukarı",
      "Saat əqrəbi istiqamətində: üst sağa, sağ tərəf aşağı, alt sola, sol tərəf yuxarı",
      "مع عقارب الساعة: الأعلى إلى اليمين، الجانب الأيمن إلى الأسفل، الأسفل إلى اليسار، الجانب الأيسر إلى الأعلى"}},
    {"FramePage.MovementTips.2",
     {"بالا و پایین به چپ، هر دو پهلو به پایین",
      "Top and bottom run to the left, both sides run down",
      "Üst ve alt sola, iki kenar aşağı",
      "Üst və alt sola, hər iki tərəf aşağı",
      "الأعلى والأسفل إلى اليسار، والجانبان إلى الأسفل"}},
    {"FramePage.MovementTips.3",
     {"بالا و پایین به راست، هر دو پهلو به بالا",
      "Top and bottom run to the right, both sides run up",
      "Üst ve alt sağa, iki kenar yukarı",
      "Üst və alt sağa, hər iki tərəf yuxarı",
      "الأعلى والأسفل إلى اليمين، والجانبان إلى الأعلى"}},
    {"FramePage.MovementTips.4",
     {"ثابت، بدون حرکت",
      "Stands still",
      "Hareketsiz durur",
      "Hərəkətsiz durur",
      "ثابت بلا حركة"}},
    {"FramePage.MovementTips.5",
     {"چشمک زن: پنج گام روشن، پنج گام خاموش",
      "Flashes: on for five steps, off for five",
      "Yanıp söner: beş adım açık, beş adım kapalı",
      "Yanıb-sönür: beş addım yanır, beş addım sönür",
      "وميض: خمس خطوات مضاء وخمس مطفأ"}},
    {"FramePage.NegativeText", {"نگاتیو", "Negative", "Negatif", "Neqativ", "سالب"}},
    {"FramePage.AnimatedText",
     {"چهارچوب بین انیمیشن‌ها",
      "Frame between the animations",
      "Çerçeve animasyonların arasında",
      "Çərçivə animasiyaların arasında",
      "الإطار بين الرسوم"}},
    {"FramePage.RoundnessText",
     {"گردی گوشه‌ها",
      "Corner roundness",
      "Köşe yuvarlaklığı",
      "Künc dəyirmiliyi",
      "استدارة الزوايا"}},
    {"FramePage.SpeedText", {"سرعت", "Speed", "Hız", "Sürət", "السرعة"}},

    // The side-animation page of the effect panel.
    {"AnimationPage.SideTitle", {"سمت انیمیشن", "Side", "Taraf", "Tərəf", "الجانب"}},
    {"AnimationPage.SideTexts.0", {"راست", "Right", "Sağ", "Sağ", "يمين"}},
    {"AnimationPage.SideTexts.1", {"چپ", "Left", "Sol", "Sol", "يسار"}},
    {"AnimationPage.SideTexts.2", {"هر دو طرف", "Both sides", "Her iki taraf", "Hər iki tərəf", "الجانبان"}},
    {"AnimationPage.DirectionTitle", {"جهت حرکت", "Direction", "Yön", "İstiqamət", "الاتجاه"}},
    {"AnimationPage.DirectionTexts.0", {"مستقیم", "Forward", "İleri", "İrəli", "أمامي"}},
    {"AnimationPage.DirectionTexts.1", {"معکوس", "Reverse", "Geri", "Geri", "عكسي"}},
    {"AnimationPage.FitText",
     {"جا دادن متن بین انیمیشن",
      "Fit the text between",
      "Metni araya sığdır",
      "Mətni araya yerləşdir",
      "ملاءمة النص بين الرسوم"}},
    {"AnimationPage.NegativeText", {"نگاتیو", "Negative", "Negatif", "Neqativ", "سالب"}},
    {"AnimationPage.SpeedText", {"سرعت", "Speed", "Hız", "Sürət", "السرعة"}},
    {"AnimationPage.NoAnimationTip", {"بدون انیمیشن", "No animation", "Animasyon yok", "Animasiya yoxdur", "بلا رسوم"}},

    // The effect panel: captions in the order of PanelText.
    {"Panel.Speed", {"سرعت", "Speed", "Hız", "Sürət", "السرعة"}},
    {"Panel.BlinkSpeed", {"سرعت چشمک", "Blink speed", "Yanıp sönme hızı", "Yanıb-sönmə sürəti", "سرعة الوميض"}},
    {"Panel.Blink", {"چشمک", "Blink", "Yanıp sönme", "Yanıb-sönmə", "الوميض"}},
    {"Panel.Direction", {"جهت", "Direction", "Yön", "İstiqamət", "الاتجاه"}},
    {"Panel.StartInside",
     {"شروع از داخل تابلو",
      "Start inside the board",
      "Panonun içinden başla",
      "Lövhənin içindən başla",
      "البدء من داخل اللوحة"}},
    {"Panel.Depth3D", {"سه بعدی", "3D", "3B", "3D", "ثلاثي الأبعاد"}},
    {"Panel.Pause", {"مکث", "Pause", "Bekleme", "Fasilə", "التوقف"}},
    {"Panel.Repeat", {"تکرار", "Repeat", "Tekrar", "Təkrar", "التكرار"}},
    {"Panel.Colour", {"رنگ", "Colour", "Renk", "Rəng", "اللون"}},
    {"Panel.Movement", {"حرکت", "Movement", "Hareket", "Hərəkət", "الحركة"}},
    {"Panel.Forward", {"رو به جلو", "Forward", "İleri", "İrəli", "للأمام"}},
    {"Panel.Backward", {"رو به عقب", "Backward", "Geri", "Geri", "للخلف"}},
    {"Panel.Negative", {"نگاتیو", "Negative", "Negatif", "Neqativ", "سالب"}},
    {"Panel.Effect", {"جلوه", "Effect", "Efekt", "Effekt", "التأثير"}},
    {"Panel.BlinkMode0", {"ثابت", "Steady", "Sabit", "Sabit", "ثابت"}},
    {"Panel.BlinkMode1", {"روشن و خاموش", "On and off", "Yanıp sönen", "Yanıb-sönən", "تشغيل وإطفاء"}},
    {"Panel.BlinkMode2", {"توخالی", "Hollow", "İçi boş", "İçi boş", "مجوف"}},
    {"Panel.BlinkMode3", {"نگاتیو", "Negative", "Negatif", "Neqativ", "سالب"}},
    {"Panel.BlinkMode4",
     {"نگاتیو، سپس ثابت",
      "Negative, then steady",
      "Negatif, sonra sabit",
      "Neqativ, sonra sabit",
      "سالب ثم ثابت"}},
    {"Panel.BlinkMode5", {"کم نور شدن", "Dimming", "Kararma", "Qaralma", "تعتيم"}},
    {"Panel.BlinkMode6", {"نور کامل", "Full brightness", "Tam parlaklık", "Tam parlaqlıq", "سطوع كامل"}},
    {"Panel.BlinkMode7", {"نگاتیو رونده", "Negative wipe", "Negatif silme", "Neqativ silmə", "مسح سالب"}},

    // The text editor windows: titles, buttons and captions.
    {"Editor.Title.H", {"متن افقی", "Horizontal text", "Yatay metin", "Üfüqi mətn", "نص أفقي"}},
    {"Editor.Title.C", {"متن ثابت", "Centred text", "Ortalanmış metin", "Mərkəzləşdirilmiş mətn", "نص في الوسط"}},
    {"Editor.Title.V", {"متن عمودی", "Vertical text", "Dikey metin", "Şaquli mətn", "نص عمودي"}},
    {"Editor.Title.M", {"متن چند صفحه‌ای", "Multi-page text", "Çok sayfalı metin", "Çoxsəhifəli mətn",
                        "نص متعدد الصفحات"}},
    {"Editor.Title.CH", {"متن دو بخشی", "Two-part text", "İki bölümlü metin", "İki hissəli mətn", "نص من جزأين"}},
    // %1: the face that draws in place of the chosen one.
    {"Editor.DrawnWith", {"نصب نیست؛ نمایش با %1", "Not installed: drawn with %1", "Yüklü değil: %1 ile çizilir",
                          "Quraşdırılmayıb: %1 ilə çəkilir", "غير مثبّت: يُرسم بخط %1"}},
    {"Editor.Close", {"بستن", "Close", "Kapat", "Bağla", "إغلاق"}},
    {"Editor.ClosePaint", {"بستن و ویرایش تصویر", "Close and paint", "Kapat ve çiz", "Bağla və çək",
                           "إغلاق وتحرير الصورة"}},
    {"Editor.FixedText", {"متن ثابت (بالا)", "Fixed text (upper)", "Sabit metin (üst)", "Sabit mətn (yuxarı)",
                          "نص ثابت (أعلى)"}},
    {"Editor.MovingText", {"متن متحرک (پایین)", "Moving text (lower)", "Kayan metin (alt)", "Hərəkətli mətn (aşağı)",
                           "نص متحرك (أسفل)"}},
    {"Editor.Fore", {"متن", "Fore", "Yazı", "Mətn", "النص"}},
    {"Editor.Back", {"زمینه", "Back", "Zemin", "Fon", "الخلفية"}},
    {"Editor.Marge", {"حاشیه", "marge", "Kenar", "Haşiyə", "الحافة"}},
    {"Editor.Fit", {"تمام عرض", "Fit", "Sığdır", "Sığdır", "ملء العرض"}},
    {"Editor.Width", {"عرض: X", "Width: X", "Genişlik: X", "En: X", "العرض: X"}},
    {"Editor.Reset", {"بازنشانی", "Reset", "Sıfırla", "Sıfırla", "إعادة"}},
    {"Editor.Y", {"Y", "Y", "Y", "Y", "Y"}},
    {"Editor.Spacing", {"Y:", "Y:", "Y:", "Y:", "Y:"}},
    {"Editor.Stretch", {"X:", "X:", "X:", "X:", "X:"}},
    {"Editor.Bold", {"B", "B", "B", "B", "B"}},
    {"Editor.Italic", {"I", "I", "I", "I", "I"}},
    {"Editor.LeftToRight", {"چپ به راست", "Left to right", "Soldan sağa", "Soldan sağa", "من اليسار"}},
    {"Editor.RightToLeft", {"راست به چپ", "Right to left", "Sağdan sola", "Sağdan sola", "من اليمين"}},
    {"Editor.AlignLeft", {"چپ", "Left", "Sol", "Sol", "يسار"}},
    {"Editor.AlignCentre", {"وسط", "Centre", "Orta", "Orta", "وسط"}},
    {"Editor.AlignRight", {"راست", "Right", "Sağ", "Sağ", "يمين"}},
    {"Editor.PreviewTip", {"کلیک کنید و بالا و پایین ببرید", "Click and move up down", "Tıklayıp yukarı aşağı sürükleyin",
                           "Klikləyib yuxarı-aşağı çəkin", "انقر وحرّك لأعلى ولأسفل"}},
    {"Editor.Pages", {"صفحه‌ها", "Pages", "Sayfalar", "Səhifələr", "الصفحات"}},
    {"Editor.Page", {"صفحه", "Page", "Sayfa", "Səhifə", "صفحة"}},
};

// Gives the index from key to row that uiText, hasUiText and uiTextRow search, in place of a walk
// through kRows at each lookup. The index is built on the first call and then kept unchanged, so
// that first call must come after kRows has been constructed. Do not look up texts from the
// initialiser of a global in another source file: the order between files is not fixed, and
// whatever the index read at that moment would stay in it.
const QHash<QString, const LanguageTexts*>& table()
{
    // A static local is initialised once, when control first reaches it, and the language makes
    // other threads wait until that is done. The lambda is called on the spot, by the () after its
    // body, so that the finished hash can be const. Being const, it is only read afterwards, and
    // the pointers and iterators taken from it stay valid. It is completed after kRows and
    // therefore destroyed before it, so its pointers do not outlive the rows.
    static const QHash<QString, const LanguageTexts*> t = [] {
        // A working copy that can still be changed; it becomes the const t when the lambda
        // returns. The values are pointers, so the texts themselves exist once, in kRows, and not
        // a second time in the hash.
        QHash<QString, const LanguageTexts*> h;
        // The loop variable must stay a reference. With a plain Row each turn would make a copy,
        // and &r.texts would then store the address of that copy, which is gone when the turn
        // ends. As a reference, r is the element of kRows itself and its address stays good. The
        // insert replaces the value of a key that is already there, which is why the later of two
        // equal keys wins.
        for (const Row& r : kRows)
            h.insert(QString::fromUtf8(r.key), &r.texts);
        // Returning the hash by value moves it or builds it in place, and the row pointers inside
        // are the same either way, since they point into kRows and not into h.
        return h;
    }();
    // Callers get a reference to the one shared hash. This lets them call table() twice in a
    // lookup, once for constFind and once for constEnd, and compare two iterators that belong to
    // the same container.
    return t;
}

} // namespace

// Turns any int into a number that can index a row or the code list. The other functions here that
// take a language call it first, so they accept a stored or computed number without a check of
// their own. A caller that indexes the result of uiTextRow should pass its number through here as
// well.
int validLanguage(int lang)
{
    // Both ends are tested because the number is signed: -1 fails the first test and LanguageCount
    // itself fails the second, as the last language is LanguageCount - 1. With the five languages
    // of the table, 4 comes back as 4, while 5 and -1 both give LangFarsi. The replacement is
    // silent, so a caller that must tell a bad number from Farsi has to compare the result with
    // what it passed in.
    return lang >= 0 && lang < LanguageCount ? lang : LangFarsi;
}

// Tells whether a language is written from right to left. It depends on the language number alone
// and does not look at a text, so the answer is also true for a Farsi or Arabic row whose text is
// Latin, such as "Set.3D" with "3D".
bool isRightToLeft(int lang)
{
    // The number is corrected before it is compared, so that the direction agrees with the text
    // uiText would return. For 99, uiText gives the Farsi text and this function answers true;
    // comparing the raw 99 would answer false and lay out Farsi from left to right.
    const int l = validLanguage(lang);
    // Azerbaijani is left out because its column in the table is written in Latin letters. If a
    // language with a right-to-left script is added to the table, it has to be named here too,
    // since it would otherwise count as left to right.
    return l == LangFarsi || l == LangArabic;
}

// Gives the two-letter ISO 639-1 code of a language number, for instance "tr" for the third
// column, Turkish. A number out of range gives "fa", because it goes through validLanguage like
// the others. The result is never empty as long as the list below has an entry for each language.
QString languageCode(int lang)
{
    // The entries stand in the same order as the texts in a Row, and the two must be changed
    // together. The size comes from LanguageCount, so too many entries would not compile, but too
    // few would: the places left over are filled with null pointers. When LanguageCount grows, add
    // the new code here at the same time.
    static const char* const codes[LanguageCount] = {"fa", "en", "tr", "az", "ar"};
    // The index is already within the list after validLanguage, so the array is not read outside
    // its bounds. The codes are plain ASCII, for which reading them as Latin-1 gives the same
    // letters as UTF-8 would.
    return QString::fromLatin1(codes[validLanguage(lang)]);
}

// Returns the text to show for a key in a language. Examples: "Button.Save" with 2 gives "Kaydet",
// with 9 it gives the Farsi text, and the key "No.Such" gives "No.Such". The text comes back as it
// stands in the table: %1 and %2 are still in it for the caller to fill, and spaces at its ends
// are kept, as in "horizontal text ", so that pieces can be joined. The result is a QString of the
// caller's own, which shares its data until one side changes it, so the return is cheap.
QString uiText(const QString& key, int lang)
{
    // The const search neither inserts a missing key, as operator[] on a changeable hash would,
    // nor detaches the shared data. Asking for an unknown key therefore leaves the index as it
    // was.
    const auto it = table().constFind(key);
    // This test has to come before the row is read, because the end iterator must not be
    // dereferenced. Returning the key keeps the place on the screen from being blank and shows
    // which name was not found. The caller gets no other sign of it; hasUiText answers that
    // question.
    if (it == table().constEnd())
        return key;
    // Two steps in one: the first star takes the stored value, which is a pointer to the texts,
    // and the second follows it to the row in kRows. The pointer is not null, since table() stores
    // only addresses of rows. Binding a reference avoids copying the whole set of texts to read
    // one of them.
    const LanguageTexts& texts = **it;
    // The conversion to std::size_t is harmless only because validLanguage runs first. A raw -1
    // would turn into a huge unsigned number and read far outside the row.
    const QString& t = texts[std::size_t(validLanguage(lang))];
    // An empty text counts as not translated, so a column may be left as "" until its translation
    // exists. This also means that a text cannot be made blank on purpose for one language: the
    // English one would appear in its place. A single space would count as a text, because only
    // the length is looked at.
    if (!t.isEmpty())
        return t;
    // English is tried before Farsi, so a missing Turkish text shows in English if there is one.
    // For a missing Farsi text the step gives English too. If English itself was asked for and is
    // empty, the same text is tested a second time and the function goes on to Farsi.
    if (!texts[LangEnglish].isEmpty())
        return texts[LangEnglish];
    // The last resort is returned without a test. A row that has only its Farsi text thus works
    // for all languages, while a row with no text at all gives an empty string and not the key,
    // unlike a key that has no row.
    return texts[LangFarsi];
}

// Tells a key with a row from one without, which uiText does not report, as it returns the key in
// the second case. It is useful when the key is put together from a number: "Status.Tab.1" has a
// row, while "Status.Tab.2" has none and uiText would return that name as the text.
bool hasUiText(const QString& key)
{
    // Only the presence of the row is tested, not its contents, so a row with empty columns also
    // answers true.
    return table().contains(key);
}

// Lists the keys of the whole table, for code that has to go through all texts. Each one can be
// passed to uiTextRow to get its row. The list is built anew at each call, so keep the result when
// it is needed more than once.
QStringList uiTextKeys()
{
    // The list belongs to the caller, who may sort or change it without effect on the table.
    QStringList keys;
    // The walk goes over kRows and not over the hash, because a QHash has no fixed order. The keys
    // come out in the order they are written, from "Button.OK" first to "Editor.Page" last, and
    // the same on each run. It also means that this function does not build the index.
    for (const Row& r : kRows)
        keys << QString::fromUtf8(r.key);
    // The keys were converted with fromUtf8, just as table() does it, so each string in the list
    // equals the one the index was filled with and is found again.
    return keys;
}

// Gives the whole row of a key as it is stored, without the fallbacks of uiText: an empty column
// stays visible as empty, which is what a check for missing translations needs. The pointer is
// null for an unknown key, so test it before use. It refers to the table itself, is not the
// caller's to delete, and stays valid while the program runs.
const LanguageTexts* uiTextRow(const QString& key)
{
    // The same search as in uiText, but a miss is reported as null here and not covered by the
    // key.
    const auto it = table().constFind(key);
    // The end is compared first, so *it is evaluated only for a key that was found. One star is
    // enough here, as the stored value is already the pointer to return, where uiText needs two to
    // reach the texts.
    return it == table().constEnd() ? nullptr : *it;
}

} // namespace px
