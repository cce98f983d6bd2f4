// Interface pictures: the string table, the picture provider with its
// overrides, and the splash LED strip.
#include "foundation/PictureProvider.h"
#include "foundation/SplashLed.h"
#include "foundation/StartupPictures.h"
#include "foundation/Strings.h"
#include "platform/FileSystem.h"
#include "platform/PictureFile.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace px;

// Goes through a sample of keys in every language and checks that no two languages share a text
// and that the script fits the reading direction.
TEST(UiStrings, EveryTranslatedTextDiffersByLanguageAndRunsTheRightWay)
{
    for (const char* key : {"Msg.Delet", "Msg.Create MMC", "Msg.Cancel", "Pass.Prompt", "Button.Yes", "Button.No",
                            "Button.Cancel", "Set.ControlBoard", "Set.PowerCount", "Set.AmpereType"}) {
        // A set drops repeats, so it reaches LanguageCount entries only if all the texts differ.
        QSet<QString> seen;
        for (int lang = 0; lang < LanguageCount; ++lang) {
            const QString t = uiText(QString::fromLatin1(key), lang);
            ASSERT_FALSE(t.isEmpty()) << key << ' ' << lang;
            seen.insert(t);
            // One character from U+0600 to U+06FF is enough to count as Arabic script. The
            // comparison below works both ways: Latin text in a right-to-left language fails, and
            // so does Arabic script in a left-to-right one.
            const bool arabicScript =
                std::any_of(t.begin(), t.end(), [](QChar ch) { return ch.unicode() >= 0x0600 && ch.unicode() <= 0x06FF; });
            EXPECT_EQ(arabicScript, isRightToLeft(lang)) << key << ' ' << lang;
        }
        EXPECT_EQ(seen.size(), LanguageCount) << key;
    }
    EXPECT_EQ(uiText(QStringLiteral("Msg.Delet"), LangEnglish), QStringLiteral("Do you want to delete this item?"));
    // Farsi-only pictures fall back to their Farsi text; unknown keys show themselves.
    EXPECT_EQ(uiText(QStringLiteral("Week.1"), LangEnglish), QStringLiteral("یکشنبه"));
    EXPECT_EQ(uiText(QStringLiteral("No.Such.Key"), LangTurkish), QStringLiteral("No.Such.Key"));
    // A language index outside the list, above or below, becomes Farsi.
    EXPECT_EQ(validLanguage(7), LangFarsi);
    EXPECT_EQ(validLanguage(-1), LangFarsi);
    EXPECT_TRUE(isRightToLeft(LangArabic));
    EXPECT_FALSE(isRightToLeft(LangAzerbaijani));
}

// Draws every registered picture, so a recipe added later is covered without touching this test.
TEST(StartupPictures, EveryKeyDrawsAtItsSizeInEveryLanguage)
{
    PictureProvider pp;
    addStartupPictures(pp);
    const QStringList keys = pp.keys();
    ASSERT_FALSE(keys.isEmpty());
    for (const QString& key : keys) {
        for (int lang = 0; lang < LanguageCount; ++lang) {
            const QImage img = pp.image(key, lang);
            ASSERT_EQ(img.size(), pp.size(key)) << key.toStdString();
            if (!pp.perLanguage(key)) {
                EXPECT_EQ(img, pp.image(key, LangFarsi)) << key.toStdString();
                // A key that is not per language is drawn once here and leaves the loop; the other
                // languages would add nothing.
                break;
            }
        }
    }
    EXPECT_EQ(pp.size(QStringLiteral("MessageBox.Delet")), QSize(500, 120));
    EXPECT_EQ(pp.size(QStringLiteral("Access.Background")), QSize(498, 118));
    EXPECT_EQ(pp.size(QStringLiteral("Setting.Background")), QSize(962, 578));
    EXPECT_EQ(pp.size(QStringLiteral("Week.1")), QSize(64, 16));
    EXPECT_EQ(pp.size(QStringLiteral("Majol.24")), QSize(32, 16));
    // Board 5 has a registered picture, while 6 gives an empty key instead of a key nobody
    // registered.
    EXPECT_TRUE(pp.has(mainBoardPictureKey(5)));
    EXPECT_TRUE(mainBoardPictureKey(6).isEmpty());
    // Dialog skins differ by language.
    EXPECT_NE(pp.image(QStringLiteral("Access.Background"), LangFarsi),
              pp.image(QStringLiteral("Access.Background"), LangArabic));
    // The splash keeps its key colour in the corners: that is the window's shape.
    const QImage splash = pp.image(QStringLiteral("Splash.Background"), LangFarsi);
    // The mask drops the alpha byte that QImage::pixel returns, leaving red, green and blue to
    // compare.
    EXPECT_EQ(splash.pixel(0, 0) & 0xFFFFFF, 0x323232u);
    EXPECT_NE(splash.pixel(300, 120) & 0xFFFFFF, 0x323232u);
}

// Sets up one override that fits, one of the wrong size and one that cannot be read, then counts
// how often the recipe still had to draw.
TEST(PictureProvider, OverridePngReplacesTheDrawnPicture)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    PictureProvider pp({folder});
    // Counts the runs of the Test.Face recipe, which shows whether a picture was drawn, kept or
    // replaced by a file.
    int draws = 0;
    pp.add(QStringLiteral("Test.Face"), {8, 4, true, [&](QImage& img, int) {
                                             ++draws;
                                             img.fill(Qt::red);
                                         }});
    pp.add(QStringLiteral("Test.Plain"), {8, 4, false, [](QImage& img, int) { img.fill(Qt::green); }});

    // The English override in its language folder; a generic one for the plain key.
    ASSERT_TRUE(createFolder(folder + "/en"));
    // These helpers return an error text, so an empty result means that the file was written.
    ASSERT_TRUE(savePicture(Surface(8, 4, makePixel(0, 0, 255)), folder + "/en/Test.Face.png").isEmpty());
    // Twice the recipe's width and height, so the provider has to scale it down to 8 x 4.
    ASSERT_TRUE(savePicture(Surface(16, 8, makePixel(255, 255, 0)), folder + "/Test.Plain.png").isEmpty());
    // A Turkish "override" that is not a picture at all is passed over.
    ASSERT_TRUE(createFolder(folder + "/tr"));
    ASSERT_TRUE(writeFileAtomic(folder + "/tr/Test.Face.png", "not a picture").isEmpty());

    // Blue proves that the file was used, since the recipe can only paint red.
    EXPECT_EQ(pp.image(QStringLiteral("Test.Face"), LangEnglish).pixel(2, 2), qRgb(0, 0, 255));
    EXPECT_EQ(pp.image(QStringLiteral("Test.Face"), LangFarsi).pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(pp.image(QStringLiteral("Test.Face"), LangTurkish).pixel(2, 2), qRgb(255, 0, 0));
    // An override of another size is brought to the recipe's size.
    const QImage plain = pp.image(QStringLiteral("Test.Plain"), LangArabic);
    EXPECT_EQ(plain.size(), QSize(8, 4));
    EXPECT_EQ(plain.pixel(3, 3), qRgb(255, 255, 0));
    // Drawn once per language and kept.
    pp.image(QStringLiteral("Test.Face"), LangFarsi);
    // The two draws are the first Farsi and the Turkish request. English came from its file, and
    // the second Farsi request used the kept picture.
    EXPECT_EQ(draws, 2);
    // An unknown key gives a null image, not an error.
    EXPECT_TRUE(pp.image(QStringLiteral("Test.Missing"), LangFarsi).isNull());
}

TEST(PictureProvider, ReRegisteringAKeyDropsItsDrawnPictures)
{
    PictureProvider pp;
    pp.add(QStringLiteral("K"), {2, 2, true, [](QImage& img, int) { img.fill(Qt::red); }});
    // This request is needed: it makes the provider draw and keep the red picture. Without it the
    // second add would have nothing old to drop.
    EXPECT_EQ(pp.image(QStringLiteral("K"), LangEnglish).pixel(0, 0), qRgb(255, 0, 0));
    pp.add(QStringLiteral("K"), {2, 2, true, [](QImage& img, int) { img.fill(Qt::blue); }});
    EXPECT_EQ(pp.image(QStringLiteral("K"), LangEnglish).pixel(0, 0), qRgb(0, 0, 255));
}

// Follows the three positions through single steps at the edges of their slow zones, where a step
// is 1 instead of 3, and then through a full run.
TEST(SplashLed, StepsFastAtTheEndsSlowInTheMiddleAndWraps)
{
    SplashLedStepper s;
    s.step();
    EXPECT_EQ(s.a, -21);
    EXPECT_EQ(s.b, -151);
    EXPECT_EQ(s.c, -241);

    // Picture 1 is slow only strictly between 80 and 220.
    SplashLedStepper m;
    // 80 itself is still fast, so the step is 3; 81 below is the first slow position.
    m.a = 80;
    m.step();
    EXPECT_EQ(m.a, 83);
    m.a = 81;
    // The other two have their own zones: b is still fast at 100 and goes to 103, while c is slow
    // at 101 and goes to 102.
    m.b = 100;
    m.c = 101;
    m.step();
    EXPECT_EQ(m.a, 82);
    EXPECT_EQ(m.b, 103);
    EXPECT_EQ(m.c, 102);
    // At the upper edge a is fast again at 220, while b at 219 and c at 199 still move by 1.
    m.a = 220;
    m.b = 219;
    m.c = 199;
    m.step();
    EXPECT_EQ(m.a, 223);
    EXPECT_EQ(m.b, 220);
    EXPECT_EQ(m.c, 200);

    // A whole run: c passes 300 and all three start again from the left.
    SplashLedStepper run;
    int steps = 0;
    std::int16_t lastC = run.c;
    // The body has to run before the test, because c begins at StartC and a plain while loop would
    // stop at once. The limit of 10000 ends the loop if c never comes back.
    do {
        lastC = run.c;
        run.step();
        ++steps;
    } while (run.c != SplashLedStepper::StartC && steps < 10000);
    // lastC is the position just before the wrap. With steps of 3, c must be at least 298 to pass
    // 300, since 297 + 3 only reaches it.
    EXPECT_GT(lastC, 297);
    // a and b must be back at their starts in the very step that resets c.
    EXPECT_EQ(run.a, SplashLedStepper::StartA);
    EXPECT_EQ(run.b, SplashLedStepper::StartB);
    EXPECT_LT(steps, 10000);
}
