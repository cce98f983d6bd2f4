// The access code, language, about and explanation dialogs.
#include "foundation/Settings.h"
#include "foundation/StartupPictures.h"
#include "foundation/ui/SmallDialogs.h"
#include "foundation/ui/WindowHelpers.h"
#include "platform/FileSystem.h"
#include "platform/System.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace px;

namespace {

// Sends the press directly to the widget and waits for its handler; no release follows.
void pressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QCoreApplication::sendEvent(w, &press);
}

// Sets up the dialogs on a temporary folder and counts beeps instead of sounding them. The handler
// captures the fixture and is registered outside it, so TearDown has to remove it before the
// fixture is destroyed.
struct DialogFixture : ::testing::Test {
    QTemporaryDir dir;
    ModuleState state;
    TabloSettings settings;
    PictureProvider pictures;
    UiContext ctx{state, settings, pictures};
    UserPreferences prefs;
    int beeps = 0;

    void SetUp() override
    {
        state.paths = Paths::under(dir.path());
        createFolders(state.paths.configDir);
        addStartupPictures(pictures);
        setBeepHandler([this] { ++beeps; });
    }
    void TearDown() override { setBeepHandler({}); }

    // Replaces the whole input, so nothing from an earlier try remains, and confirms with Return
    // sent to the dialog itself.
    void typeAndConfirm(FRM_Pass& pass, const QString& text)
    {
        pass.input()->setText(text);
        pressKey(&pass, Qt::Key_Return);
    }
};

} // namespace

TEST_F(DialogFixture, AccessCodeAcceptsEachFormOfTheDefaultCode)
{
    for (const QString& good : {QStringLiteral("qx527"), QStringLiteral("QX527"), QStringLiteral("527"),
                                QStringLiteral("رد527"), QStringLiteral("؛ِ527")}) {
        // Set to something other than MsgCancel, so the next check proves that the constructor
        // puts the cancel answer in place before anything is typed.
        state.Int_MsgResult = 0;
        FRM_Pass pass(ctx, prefs);
        EXPECT_EQ(state.Int_MsgResult, MsgCancel);
        typeAndConfirm(pass, good);
        EXPECT_EQ(state.Int_MsgResult, MsgOk) << good.toStdString();
        EXPECT_EQ(pass.result(), QDialog::Accepted);
    }
    EXPECT_EQ(beeps, 0);
}

TEST_F(DialogFixture, WrongCodeBeepsClearsAndAllowsAnotherTry)
{
    FRM_Pass pass(ctx, prefs);
    // Spaces count as part of the code, so a right code with a blank before or after it is
    // refused, as are a shortened code and an empty input.
    for (const QString& bad : {QStringLiteral("رد527 "), QStringLiteral(" 527"), QStringLiteral("QX52"),
                               QStringLiteral("")}) {
        typeAndConfirm(pass, bad);
        EXPECT_EQ(state.Int_MsgResult, MsgCancel) << bad.toStdString();
        EXPECT_TRUE(pass.input()->text().isEmpty());
    }
    // One beep for each of the four refused inputs, the empty one included.
    EXPECT_EQ(beeps, 4);
    // The same dialog still accepts a right code after four failures, in mixed case too.
    typeAndConfirm(pass, QStringLiteral("Qx527"));
    EXPECT_EQ(state.Int_MsgResult, MsgOk);

    // A changed code replaces all four texts.
    prefs.setAccessCode({QStringLiteral("AB123"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("123")});
    FRM_Pass other(ctx, prefs);
    typeAndConfirm(other, QStringLiteral("QX527"));
    EXPECT_EQ(state.Int_MsgResult, MsgCancel);
    typeAndConfirm(other, QStringLiteral("ab123"));
    EXPECT_EQ(state.Int_MsgResult, MsgOk);
}

TEST_F(DialogFixture, AccessCodeEscCancelAndCloseAnswerTwoWhateverCameBefore)
{
    const std::function<void(FRM_Pass&)> ways[] = {
        [](FRM_Pass& p) { pressKey(&p, Qt::Key_Escape); },
        [](FRM_Pass& p) { p.cancelButton()->click(); },
        [](FRM_Pass& p) { p.close(); },
    };
    for (const auto& way : ways) {
        state.Int_MsgResult = MsgOk;  // an earlier dialog's answer
        // askAccessCode blocks until its dialog closes, so the way out is queued first and runs
        // inside the modal loop. Capturing by reference is fine because the call returns before
        // this round of the loop ends.
        QTimer::singleShot(0, [&] {
            auto* p = qobject_cast<FRM_Pass*>(QApplication::activeModalWidget());
            ASSERT_NE(p, nullptr);
            p->input()->setText(QStringLiteral("QX527"));  // typed but never confirmed
            way(*p);
        });
        EXPECT_FALSE(askAccessCode(ctx, prefs));
        EXPECT_EQ(state.Int_MsgResult, MsgCancel);
    }
    // The counterpart to the loop above: the same steps ended with the OK button give true, so the
    // refusals come from the way out and not from the code.
    QTimer::singleShot(0, [] {
        auto* p = qobject_cast<FRM_Pass*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        p->input()->setText(QStringLiteral("527"));
        p->okButton()->click();
    });
    EXPECT_TRUE(askAccessCode(ctx, prefs));
}

TEST_F(DialogFixture, AccessCodeBackgroundFollowsTheLanguage)
{
    settings.Zaban = LangTurkish;
    FRM_Pass pass(ctx, prefs);
    const QImage shown = pass.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage turkish = pictures.image(QStringLiteral("Access.Background"), LangTurkish);
    // Compares the upper left corner with the Turkish picture rather than the whole dialog,
    // because the input and the buttons cover other parts of it.
    EXPECT_EQ(shown.pixel(20, 20), turkish.pixel(20, 20));
    EXPECT_EQ(shown.copy(0, 0, 130, 44), turkish.copy(0, 0, 130, 44));
}

TEST_F(DialogFixture, LanguageChoiceTakesEffectAtOnceAndIsWrittenOnClose)
{
    int mainRefreshes = 0, settingRefreshes = 0;
    // The counters are locals captured by reference. The dialogs that call these functions are
    // declared after them and so are destroyed first.
    ctx.refreshMainWindow = [&] { ++mainRefreshes; };
    ctx.refreshSettingsDialog = [&] { ++settingRefreshes; };
    settings.Zaban = 7;
    {
        Frm_Zaban zaban(ctx);
        // An index the list lacks selects Farsi and becomes 0 at once.
        EXPECT_EQ(settings.Zaban, LangFarsi);
        EXPECT_TRUE(zaban.option(LangFarsi)->isChecked());
        EXPECT_EQ(mainRefreshes, 1);
        EXPECT_EQ(settingRefreshes, 0);  // the settings dialog is not open

        // The flag decides whether a change of language also refreshes the settings dialog, so the
        // same kind of click now raises the second counter.
        state.Bol_SettingOpen = FlagTrue;
        zaban.option(LangEnglish)->click();
        EXPECT_EQ(settings.Zaban, LangEnglish);
        EXPECT_EQ(settingRefreshes, 1);
        // A click on a language's name selects it too.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        // A release on its own is enough for the name area; no press comes before it.
        QCoreApplication::sendEvent(zaban.nameArea(LangArabic), &release);
        EXPECT_TRUE(zaban.option(LangArabic)->isChecked());
        EXPECT_EQ(settings.Zaban, LangArabic);
        zaban.option(LangEnglish)->click();
        // The choice is already in the record, but the file is not written before the dialog
        // closes.
        EXPECT_FALSE(fileExists(state.paths.config(LanguageFileName)));
        // Esc keeps the last choice and writes the file.
        pressKey(&zaban, Qt::Key_Escape);
        EXPECT_TRUE(zaban.saveError().isEmpty());
    }
    const auto bytes = readFileLimited(state.paths.config(LanguageFileName), 100);
    // The last click was on English, index 1, and the file holds that index as text with a line
    // end.
    EXPECT_EQ(bytes.value_or(QByteArray()), QByteArray("1\r\n"));
    EXPECT_EQ(settings.Zaban, LangEnglish);

    // Enter closes too, and the file is written even when nothing changed.
    settings.Zaban = LangTurkish;
    Frm_Zaban again(ctx);
    pressKey(&again, Qt::Key_Enter);
    EXPECT_EQ(readFileLimited(state.paths.config(LanguageFileName), 100).value_or(QByteArray()), QByteArray("2\r\n"));
}

TEST_F(DialogFixture, ExplanationPagesGoRound)
{
    // The page number lives in the shared state: the dialog opens on it and writes it back as the
    // buttons turn the pages. Pages 1 to 4 form the ring, so 4 goes on to 1, and 1 goes back to 4.
    state.Int_ExplainPage = 4;
    Frm_Explain explain(ctx);
    EXPECT_EQ(explain.shownPicture(), pictures.image(QStringLiteral("Explain.4"), 0));
    explain.nextButton()->click();
    EXPECT_EQ(state.Int_ExplainPage, 1);
    EXPECT_EQ(explain.shownPicture(), pictures.image(QStringLiteral("Explain.1"), 0));
    explain.previousButton()->click();
    EXPECT_EQ(state.Int_ExplainPage, 4);
    EXPECT_EQ(beeps, 0);

    // Page 0 lies outside the ring. Opening on it beeps once, and the next button leads from it to
    // page 1.
    state.Int_ExplainPage = 0;
    Frm_Explain design(ctx);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(design.shownPicture(), pictures.image(QStringLiteral("Explain.0"), 0));
    design.nextButton()->click();
    EXPECT_EQ(state.Int_ExplainPage, 1);
    pressKey(&design, Qt::Key_Escape);
    EXPECT_EQ(design.result(), QDialog::Rejected);
    EXPECT_FALSE(design.isVisible());
}

TEST_F(DialogFixture, AboutClosesOnAnyKey)
{
    FRM_About about(ctx);
    // Shown first, because a dialog that was not shown would count as invisible and the check
    // below would pass without the key.
    about.show();
    pressKey(&about, Qt::Key_A);
    EXPECT_FALSE(about.isVisible());
}

namespace {

// A dialog opened from a control deep inside a window is centred over that
// window in screen coordinates, and a dialog larger than the room left is
// kept on the screen.
TEST(CentreWindow, OverTheOwnersWindowAndOnTheScreen)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect avail = screen->availableGeometry();

    QWidget top;
    top.setGeometry(avail.left() + 100, avail.top() + 50, 400, 300);
    auto* panel = new QWidget(&top);
    panel->setGeometry(250, 200, 100, 60);
    // The control sits two levels deep, so its position is relative to the panel and not to the
    // screen. Centring over it requires going up to its top-level window.
    auto* control = new QWidget(panel);
    control->setGeometry(10, 10, 40, 20);
    top.show();
    // Lets pending window events be handled before the frame geometry is read, since the window
    // system may still adjust the frame after show().
    QCoreApplication::processEvents();

    QWidget small;
    small.resize(200, 100);
    centreWindow(&small, control);
    // Half of 200 x 100 is (100, 50), the distance from the centre of the small window to its
    // upper left corner.
    EXPECT_EQ(small.pos(), top.frameGeometry().center() - QPoint(100, 50));

    QWidget wide;
    wide.resize(avail.width() + 200, 120);
    centreWindow(&wide, control);
    // The window is 200 pixels wider than the available area and cannot fit, so its left edge is
    // the one kept on the screen.
    EXPECT_EQ(wide.x(), avail.left());
    EXPECT_GE(wide.y(), avail.top());
    // QRect::bottom() is top + height - 1, hence the + 1: an area from 0 with height 1080 has
    // bottom 1079, and a window may end at 1080.
    EXPECT_LE(wide.y() + wide.height(), avail.bottom() + 1);
}

} // namespace
