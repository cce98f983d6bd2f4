// Texts the interface shows in every language through the string table: the
// board settings dialog's labels, the explanation pages, the status line and
// the board size line of the main window.
#include "foundation/BoardLimits.h"
#include "foundation/Strings.h"
#include "support/QtPrinters.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace px;

// Checks a fixed list of keys for text in every language, for translations that differ from
// English, and for matching number places.
TEST(UiTexts, EveryDialogAndStatusTextExistsInEachLanguage)
{
    const char* const keys[] = {
        "Explain.1.Title", "Explain.1.Text", "Explain.2.Title", "Explain.2.Text", "Explain.3.Title",
        "Explain.3.Text", "Explain.4.Title", "Explain.4.Text", "Set.DataLow", "Set.DataHigh", "Set.OeLow",
        "Set.OeHigh", "Set.DefaultPolarity", "Set.Explain", "Set.Language", "Set.MaxWidth", "Set.MaxHeight",
        "Set.BoardSize", "Set.TempNoChange", "Set.TempPlus", "Set.TempMinus", "Set.SupplyTotal",
        "Set.ConstantCurrent", "Set.PowerCount", "Set.AmpereType", "Set.PowerProtection", "Main.DisplaySize",
        "Main.SaveFirst", "Main.SaveProject", "Main.OpenProject", "Main.EmptyList", "Main.CardFile",
        "Status.Name.TextH", "Status.Name.TextV", "Status.Name.TextC", "Status.Name.TextCH", "Status.Name.TextM",
        "Status.Name.Input", "Status.Tab.0", "Status.Tab.1", "Status.Tab.5", "Status.Tab.6", "Status.Tab.7",
        "Status.Tab.8"};
    for (const char* key : keys) {
        // This has to come first: uiText answers an unknown key with the key itself, which would
        // pass the check for empty text below.
        ASSERT_TRUE(hasUiText(QString::fromLatin1(key))) << key;
        const QString english = uiText(QString::fromLatin1(key), LangEnglish);
        for (int lang = 0; lang < LanguageCount; ++lang) {
            const QString t = uiText(QString::fromLatin1(key), lang);
            // Trimmed first, so a text made of blanks counts as missing.
            EXPECT_FALSE(t.trimmed().isEmpty()) << key << ' ' << lang;
            // English is left out because it would be compared with itself.
            if (lang != LangEnglish)
                EXPECT_NE(t, english) << key << " falls back to English in language " << lang;
            // Texts with numbers keep their places.
            EXPECT_EQ(t.count(QStringLiteral("%1")), english.count(QStringLiteral("%1"))) << key << ' ' << lang;
            // Counting, rather than looking for one place, also catches a translation that uses a
            // place twice.
            EXPECT_EQ(t.count(QStringLiteral("%2")), english.count(QStringLiteral("%2"))) << key << ' ' << lang;
        }
    }
}

// Calls without a language must give the English wording; calls with one must give that
// language's.
TEST(UiTexts, TheTextsTheDialogGivesKeepTheirOwnLanguage)
{
    // English as the dialog has always said it.
    EXPECT_EQ(maxSizeLabel(0, false), maxSizeLabel(0, false, LangEnglish));
    EXPECT_TRUE(maxSizeLabel(0, false).startsWith("Max Width : "));
    // The argument counts modules, not pixels: 12 x 32 = 384 and 4 x 16 = 64.
    EXPECT_EQ(boardSizeLabel({12, 4}), "Width x Height : 384 x 64");
    EXPECT_EQ(temperatureText(0), "Temp No change.");
    // The label shows rating times count, 40 x 2 = 80, without the tenth that CreatAmperAmperAll
    // takes off.
    EXPECT_EQ(supplyTotalText(40, 2), "Display Full Ampere is 80 A - 5V");
    EXPECT_EQ(constantCurrentNotice(LangEnglish), QString::fromLatin1(ConstantCurrentNotice));
    // Other languages.
    EXPECT_EQ(boardSizeLabel({12, 4}, LangTurkish), QStringLiteral("Genişlik x Yükseklik : 384 x 64"));
    // The sign is set apart from the number by a blank, so -3 reads "- 3".
    EXPECT_EQ(temperatureText(-3, LangArabic), QStringLiteral("الحرارة - 3"));
    EXPECT_EQ(supplyTotalText(10, 3, LangAzerbaijani), QStringLiteral("Lövhənin tam cərəyanı 30 A - 5V"));
    // Only the Farsi wording is looked for, which leaves the rest of the label free.
    EXPECT_TRUE(maxSizeLabel(0, false, LangFarsi).contains(QStringLiteral("حداکثر عرض")));
}

// The shown text itself carries the polarity: the readers get a line without its language and must
// still find the value. A translation therefore has to be recognised by the readers as well as
// shown.
TEST(UiTexts, PolarityLinesOfEveryLanguageReadBackAndToggle)
{
    for (int lang = 0; lang < LanguageCount; ++lang) {
        for (std::uint8_t v : {0, 1}) {
            // Read back without naming the language, so the lines for 0 and 1 must be distinct
            // across the whole table.
            EXPECT_EQ(dataPolarityFromText(dataPolarityText(v, lang)), v) << lang;
            EXPECT_EQ(oePolarityFromText(oePolarityText(v, lang)), v) << lang;
            // A toggle in one language, shown in another, is still the other value.
            const int other = (lang + 1) % LanguageCount;
            // The target is the next language, with the last one wrapping round to 0. From 0 the
            // toggled line must read as 1, and from 1 as 0.
            EXPECT_EQ(dataPolarityFromText(toggledDataPolarityText(dataPolarityText(v, lang), other)), 1 - v) << lang;
            EXPECT_EQ(oePolarityFromText(toggledOePolarityText(oePolarityText(v, lang), other)), 1 - v) << lang;
            // Beyond the value, the toggled line must be exactly the wording of the target
            // language.
            EXPECT_EQ(toggledOePolarityText(oePolarityText(v, lang), other), oePolarityText(1 - v, other)) << lang;
        }
    }
    // What is no polarity line reads as the Part's default reading.
    EXPECT_EQ(dataPolarityFromText("anything"), 1);
    EXPECT_EQ(oePolarityFromText("anything"), 1);
    // The data line reads unknown text as 1, so its toggle gives the line for 0.
    EXPECT_EQ(toggledDataPolarityText("anything"), dataPolarityText(0));
    // The OE line behaves differently: unknown text reads as 1 and also toggles to the line for 1.
    EXPECT_EQ(toggledOePolarityText("anything"), oePolarityText(1));
}

// Walks the table by its own key list, so new rows are checked without being named here.
TEST(UiTexts, TheTableIsCompleteInEveryLanguage)
{
    const QStringList keys = uiTextKeys();
    ASSERT_FALSE(keys.isEmpty());
    // A key given twice would hide one of its rows.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    for (const QString& key : keys) {
        const LanguageTexts* row = uiTextRow(key);
        // The row is used through its pointer below, so a missing one has to end the test here.
        ASSERT_NE(row, nullptr) << qPrintable(key);
        for (int lang = 0; lang < LanguageCount; ++lang) {
            // Looks into the row itself before asking uiText, so an empty cell shows up as such.
            // The next check then ties uiText to that same cell.
            EXPECT_FALSE((*row)[std::size_t(lang)].isEmpty()) << qPrintable(key) << ' ' << lang;
            EXPECT_EQ(uiText(key, lang), (*row)[std::size_t(lang)]) << qPrintable(key) << ' ' << lang;
        }
    }
    // A missing key gives a null row here, although uiText would still return a text for it.
    EXPECT_EQ(uiTextRow(QStringLiteral("No.Such.Key")), nullptr);
}

// Compares whole texts for a handful of keys, which catches a changed wording or a swapped
// language that the completeness checks let through.
TEST(UiTexts, WindowsReadTheirTextsFromTheTable)
{
    // A few of every window's texts, as the windows have always shown them.
    struct Case {
        const char* key;
        int lang;
        const char* text;
    };
    // Some keys hold the same script for English too, such as Clock.Iran and Week.7. Texts with a
    // %1 are expected with the place still unfilled, since uiText returns them as they stand in
    // the table.
    const Case cases[] = {
        {"Paint.Logo", LangAzerbaijani, "Loqo"},
        {"Paint.Crop", LangEnglish, "Select a part of the picture, or press ENTER to take the whole picture"},
        {"InputFile.Cut", LangTurkish, "Animasyon, bu tabela için bir kare sayfasının alabileceğinden uzun: %1 "
                                       "kareden sonra kesildi."},
        {"Clock.Iran", LangEnglish, "ایران"},
        {"Clock.PrayerTime", LangArabic, "الصلاة"},
        {"TileEditor.DotsTab", LangAzerbaijani, "LED nöqtələr"},
        {"Main.Button.12", LangFarsi, "ساخت فایل"},
        {"Main.Tab.8", LangArabic, "ملف الإدخال"},
        {"FramePage.MovementTexts.5", LangEnglish, "Flash"},
        {"AnimationPage.NoAnimationTip", LangTurkish, "Animasyon yok"},
        {"Panel.BlinkMode7", LangEnglish, "Negative wipe"},
        {"Week.7", LangEnglish, "شنبه"},
        {"Editor.Title.M", LangFarsi, "متن چند صفحه‌ای"},
        {"Editor.Marge", LangEnglish, "marge"},
        {"Editor.DrawnWith", LangArabic, "غير مثبّت: يُرسم بخط %1"},
        {"Editor.PreviewTip", LangAzerbaijani, "Klikləyib yuxarı-aşağı çəkin"},
    };
    // The keys are plain ASCII, but the texts are not and must be read as UTF-8.
    for (const Case& c : cases)
        EXPECT_EQ(uiText(QString::fromLatin1(c.key), c.lang), QString::fromUtf8(c.text)) << c.key;
}
