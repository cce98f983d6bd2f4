// The picture message box: answers of every button set to Enter, Esc and a
// close by the window manager, the picture per language and message, the beep.
#include "foundation/MessageBoxLogic.h"
#include "foundation/StartupPictures.h"
#include "foundation/ui/MessageBoxWindow.h"
#include "foundation/ui/WindowHelpers.h"
#include "platform/System.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace px;

namespace {

// Gives each test a fresh state, settings and picture set, and counts beeps instead of sounding
// them. Tests choose language and message through these members, because the boxes work on the
// same objects through ctx.
struct MessageBoxFixture : ::testing::Test {
    ModuleState state;
    TabloSettings settings;
    PictureProvider pictures;
    // Must stay below the three objects it refers to, as members are built in the order of their
    // declaration.
    UiContext ctx{state, settings, pictures};
    int beeps = 0;

    void SetUp() override
    {
        addStartupPictures(pictures);
        setBeepHandler([this] { ++beeps; });
    }
    // The handler holds a pointer to this fixture, so it has to go before the fixture does.
    void TearDown() override { setBeepHandler({}); }

    // Runs ShowMessagePicture and does `act` to the box once it is shown.
    std::int16_t showAndDo(int set, int number, std::function<void(QWidget*)> act)
    {
        // The timer is set first because ShowMessagePicture returns only once the box has been
        // answered. The timer then fires inside the box's own event loop, when the box is the
        // active modal widget.
        QTimer::singleShot(0, [act] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            act(box);
        });
        return ShowMessagePicture(ctx, std::int16_t(set), std::int16_t(number));
    }
};

void pressKey(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // sendEvent handles the key before it returns and does not take the event over, so an event on
    // the stack will do and the effect can be checked straight away.
    QCoreApplication::sendEvent(w, &press);
}

} // namespace

// Checks the button positions as plain numbers, without opening a window.
TEST(MessageBoxLogic, ButtonsAreCentredSideBySide)
{
    const MessageBoxButtons one = layoutMessageButtons(MsgSetOk);
    ASSERT_EQ(one.shown.size(), 1u);
    EXPECT_EQ(one.shown[0].index, MsgButtonOk);
    EXPECT_EQ(one.shown[0].left, 218);

    const MessageBoxButtons yesNo = layoutMessageButtons(MsgSetYesNo);
    ASSERT_EQ(yesNo.shown.size(), 2u);
    EXPECT_EQ(yesNo.shown[0].left, 188);
    // Buttons are 59 wide and touch each other. Each added button moves the row's left edge by
    // about half of that: 218, 188, 159.
    EXPECT_EQ(yesNo.shown[1].left, 188 + 59);
    EXPECT_EQ(yesNo.shown[1].index, MsgButtonNo);

    const MessageBoxButtons three = layoutMessageButtons(MsgSetYesNoCancel);
    ASSERT_EQ(three.shown.size(), 3u);
    EXPECT_EQ(three.shown[0].left, 159);
    EXPECT_EQ(three.shown[2].left, 159 + 2 * 59);
    EXPECT_EQ(three.shown[2].index, MsgButtonCancel);

    // A set number without buttons gives an empty layout, and message numbers just outside 1 to 3
    // give an empty key.
    EXPECT_TRUE(layoutMessageButtons(2).shown.empty());
    EXPECT_EQ(messagePictureKey(0), QString());
    EXPECT_EQ(messagePictureKey(4), QString());
}

// One button set with the answers expected from it; the test below runs once for each.
struct AnswerCase {
    int set;
    int enter;    // 0: Enter does nothing
    int dismiss;  // Esc and a close by the window manager
};

class MessageBoxAnswers : public MessageBoxFixture, public ::testing::WithParamInterface<AnswerCase> {};

// Opens the same box three times: once for Enter, once for Esc and once for a close.
TEST_P(MessageBoxAnswers, EnterEscAndClose)
{
    const AnswerCase c = GetParam();
    if (c.enter != 0) {
        // Cleared first, so the answer must come from the key press and not from an earlier box.
        state.Int_MsgResult = 0;
        EXPECT_EQ(showAndDo(c.set, 1, [](QWidget* box) { pressKey(box, Qt::Key_Return); }), c.enter);
    } else {
        // Enter does nothing: the box stays until Esc.
        EXPECT_EQ(showAndDo(c.set, 1,
                            [](QWidget* box) {
                                pressKey(box, Qt::Key_Return);
                                // The press has been handled by now, so a box that Enter had
                                // closed would already be hidden.
                                EXPECT_TRUE(box->isVisible());
                                pressKey(box, Qt::Key_Escape);
                            }),
                  c.dismiss);
    }
    // A stale Yes from an earlier box never leaks into a dismissal.
    state.Int_MsgResult = MsgYes;
    EXPECT_EQ(showAndDo(c.set, 1, [](QWidget* box) { pressKey(box, Qt::Key_Escape); }), c.dismiss);
    state.Int_MsgResult = MsgYes;
    // close() takes the path of a window manager's close, which must answer just like Esc.
    EXPECT_EQ(showAndDo(c.set, 1, [](QWidget* box) { box->close(); }), c.dismiss);
    // The answer is left in the state as well as returned, and both must agree.
    EXPECT_EQ(state.Int_MsgResult, c.dismiss);
}

// Dismissing gives the mildest answer of the set: OK where it is the only button, No for Yes/No,
// Cancel otherwise. Sets 0 and 7 have no buttons, so Enter has nothing to press and only a
// dismissal ends the box.
INSTANTIATE_TEST_SUITE_P(Sets, MessageBoxAnswers,
                         ::testing::Values(AnswerCase{MsgSetOk, MsgOk, MsgOk}, AnswerCase{MsgSetYesNo, MsgYes, MsgNo},
                                           AnswerCase{MsgSetYesNoCancel, MsgYes, MsgCancel},
                                           AnswerCase{0, 0, MsgCancel}, AnswerCase{7, 0, MsgCancel}));

TEST_F(MessageBoxFixture, ButtonClicksAnswerAndOnlyTheSetsButtonsShow)
{
    // In the order of the button indexes 0 to 3, so answers[i] belongs to button(i).
    const int answers[4] = {MsgOk, MsgYes, MsgNo, MsgCancel};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(showAndDo(MsgSetYesNoCancel, 1,
                            [i](QWidget* box) {
                                auto* b = static_cast<FRM_MSG*>(box)->button(i);
                                // OK is not part of set 3 but its click still answers 1.
                                b->click();
                            }),
                  answers[i]);
    }
    // The box is built directly here and takes its set and message from the state, so both must be
    // filled in first.
    state.Int_MsgButtons = MsgSetYesNo;
    state.Int_MsgNumber = MsgDelete;
    FRM_MSG box(ctx);
    // isHidden is asked because the box itself is never shown; isVisible would be false for all
    // four buttons.
    EXPECT_TRUE(box.button(MsgButtonOk)->isHidden());
    EXPECT_FALSE(box.button(MsgButtonYes)->isHidden());
    EXPECT_FALSE(box.button(MsgButtonNo)->isHidden());
    EXPECT_TRUE(box.button(MsgButtonCancel)->isHidden());
    // The second button's left edge is 188 + 59 = 247, the same as in the layout test.
    EXPECT_EQ(box.button(MsgButtonNo)->geometry(), QRect(247, 94, 59, 22));
}

TEST_F(MessageBoxFixture, EveryOpeningBeepsOnceBeforeItShows)
{
    // Starts at -1 so that a callback that never ran cannot pass for a box that opened without a
    // beep.
    int beepsWhenShown = -1;
    showAndDo(MsgSetOk, MsgCardCreated, [&](QWidget* box) {
        beepsWhenShown = beeps;
        pressKey(box, Qt::Key_Return);
    });
    EXPECT_EQ(beepsWhenShown, 1);
    // Still one after the answer, so closing the box adds no second beep.
    EXPECT_EQ(beeps, 1);
}

TEST_F(MessageBoxFixture, PictureFollowsLanguageAndMessage)
{
    for (int lang = 0; lang < LanguageCount; ++lang) {
        for (int msg = 1; msg <= 3; ++msg) {
            // Language and message are set before the box is built, as the picture is read from it
            // right after construction.
            settings.Zaban = std::int16_t(lang);
            state.Int_MsgButtons = MsgSetOk;
            state.Int_MsgNumber = std::int16_t(msg);
            FRM_MSG box(ctx);
            EXPECT_EQ(box.messagePicture(), pictures.image(messagePictureKey(msg), lang)) << lang << ' ' << msg;
        }
    }
    // English message 2 is not the Farsi one, nor English message 1.
    EXPECT_NE(pictures.image(messagePictureKey(2), LangEnglish), pictures.image(messagePictureKey(2), LangFarsi));
    // These two comparisons give the loop its meaning: if all pictures were alike, it would pass
    // with the wrong one shown.
    EXPECT_NE(pictures.image(messagePictureKey(2), LangEnglish), pictures.image(messagePictureKey(1), LangEnglish));
    // A language index the list lacks shows Farsi.
    settings.Zaban = 9;
    state.Int_MsgNumber = 1;
    FRM_MSG box(ctx);
    EXPECT_EQ(box.messagePicture(), pictures.image(messagePictureKey(1), LangFarsi));
}

// Paints a picture in the key colour except for two pixels, then asks the widget's mask which
// points remain.
TEST(WindowHelpers, ColourKeyMakesOnlyTheKeyedPixelsSeeThrough)
{
    QWidget w;
    w.resize(40, 20);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(50, 50, 0));
    picture.setPixel(10, 10, qRgb(200, 0, 0));
    // Only one step of blue away from the key colour, yet it must stay visible: the match is
    // exact, with no tolerance.
    picture.setPixel(30, 5, qRgb(50, 50, 1));
    applyColorKey(&w, picture, DialogColorKey);
    EXPECT_TRUE(w.mask().contains(QPoint(10, 10)));
    EXPECT_TRUE(w.mask().contains(QPoint(30, 5)));
    // Points outside the mask are the see-through ones, here two that still have the fill colour.
    EXPECT_FALSE(w.mask().contains(QPoint(0, 0)));
    EXPECT_FALSE(w.mask().contains(QPoint(20, 15)));
}
