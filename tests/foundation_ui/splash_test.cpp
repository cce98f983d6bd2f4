// The splash window: its load steps and the hand-over to the main window.
#include "foundation/StartupPictures.h"
#include "foundation/ui/SplashWindow.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace px;

namespace {

// Members are initialised in declaration order, so ctx must stay below the three objects it is
// built from.
struct SplashFixture : ::testing::Test {
    ModuleState state;
    TabloSettings settings;
    PictureProvider pictures;
    UiContext ctx{state, settings, pictures};

    void SetUp() override { addStartupPictures(pictures); }
};

} // namespace

TEST_F(SplashFixture, LoadRunsTheStepsWithItsOwnTopMostStep)
{
    FRM_Splish splash(ctx);
    QStringList calls;
    SplashLoadSteps steps;
    steps.hideNimazFolder = [&] { calls << "nimaz"; };
    steps.readCommandLine = [&] {
        calls << "command line";
        state.Str_SavePatch = QStringLiteral("/a b/c.VK3");
    };
    steps.registerFileTypes = [&] { calls << "register"; };
    steps.loadZaban = [&] {
        calls << "language";
        settings.Zaban = LangArabic;
    };
    splash.load(steps);
    // Comparing the whole list makes a missing, repeated or reordered step fail.
    EXPECT_EQ(calls, (QStringList{"nimaz", "command line", "register", "language"}));
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    // Shaped by its colour key: the corners are not part of the window.
    EXPECT_FALSE(splash.mask().contains(QPoint(0, 0)));
    // A point near the middle of the 600 x 244 window. A mask that was not set is an empty region
    // and would pass the corner check on its own.
    EXPECT_TRUE(splash.mask().contains(QPoint(300, 120)));
    EXPECT_EQ(splash.size(), QSize(600, 244));
}

TEST_F(SplashFixture, HandsOverOnceAndShowsAnErrorOfTheMainWindow)
{
    FRM_Splish splash(ctx);
    int shown = 0;
    splash.setShowMainWindow([&] { ++shown; });
    splash.handOver();
    // The second call must do nothing, so the counter stays at 1.
    splash.handOver();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(splash.handedOver());

    // A fresh splash is needed because the first one has already handed over.
    FRM_Splish failing(ctx);
    failing.setShowMainWindow([] { throw std::runtime_error("the city list is missing"); });
    QString failure;
    QObject::connect(&failing, &FRM_Splish::mainWindowFailed, [&](const QString& m) { failure = m; });
    QString seen;
    // Queued before handOver(), because the message box blocks inside that call in its own event
    // loop. The timer fires in that loop, copies the text and accepts the box, which lets
    // handOver() return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = box->text();
        box->accept();
    });
    failing.handOver();
    EXPECT_TRUE(seen.contains(QStringLiteral("the city list is missing")));
    EXPECT_EQ(failure, seen);
}
