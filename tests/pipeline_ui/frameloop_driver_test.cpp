// The window side of the frame loop: the timer driver's pacing, its pauses
// and its guard, and the creation panel.
#include "pipeline/frameloop_fakes.h"

#include "pipeline/ui/CreationPanel.h"
#include "pipeline/ui/FrameDriver.h"

#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

using namespace px;
using namespace px::looptest;

TEST(FrameDriver, PreviewRunsOnePassPerTick)
{
    Rig rig;
    rig.add(makeItem(ItemKind::TextH));
    FrameDriver driver(*rig.engine);
    rig.tick.set(100);
    EXPECT_EQ(driver.tick(), 1); // the first pass runs at once
    EXPECT_EQ(driver.tick(), 0); // the counter has not moved
    EXPECT_EQ(driver.tick(), 0);
    rig.tick.advance(15);
    EXPECT_EQ(driver.tick(), 1);
    EXPECT_EQ(driver.tick(), 0);
    EXPECT_EQ(rig.host.zooms, 2);
}

TEST(FrameDriver, CreationRunsManyPassesThenReturns)
{
    Rig rig;
    rig.renderers.endAt = 5;
    rig.settings.Clasic = 1;
    for (int i = 1; i <= 3; ++i)
        rig.add(makeItem(ItemKind::TextH, i));
    FrameDriver driver(*rig.engine);
    rig.frame.flags.Bol_CrateCode_Start = FlagTrue;
    EXPECT_EQ(driver.tick(), 1);
    EXPECT_TRUE(rig.engine->creating());
    // The counter stands still, yet the run goes on: creation is not paced
    // by the tick counter, only cut into time slices.
    int passes = 0;
    for (int ticks = 0; ticks < 100 && rig.engine->creating(); ++ticks)
        passes += driver.tick();
    EXPECT_EQ(passes, 16); // 15 coded passes and the pass that writes the card
    EXPECT_FALSE(rig.engine->creating());
    EXPECT_EQ(rig.card.calls.size(), 15u);
}

TEST(FrameDriver, StandsStillWhilePausedOrUnderAModalDialog)
{
    Rig rig;
    rig.add(makeItem(ItemKind::TextH));
    FrameDriver driver(*rig.engine);
    driver.pause();
    EXPECT_TRUE(driver.paused());
    EXPECT_EQ(driver.tick(), 0);
    driver.resume();
    EXPECT_EQ(driver.tick(), 1);

    QDialog dialog;
    int inside = -1;
    QTimer::singleShot(0, &dialog, [&] {
        rig.tick.advance(16);
        inside = driver.tick();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(inside, 0);
    EXPECT_EQ(driver.tick(), 1);
}

TEST(FrameDriver, APassNeverStartsInsideAnother)
{
    // A message box opened by a pass runs the event loop; the timer ticks
    // that arrive meanwhile must not start a pass.
    struct ReenteringHost : FakeHost {
        using FakeHost::FakeHost;
        FrameDriver* driver = nullptr;
        int nested = -1;
        void ShowMessagePicture(int buttons, int number) override
        {
            FakeHost::ShowMessagePicture(buttons, number);
            nested = driver->tick();
        }
    };
    Rig rig;
    ReenteringHost host(rig.list, rig.main, rig.frame, rig.log);
    FrameEngineParts parts = rig.parts(rig.renderers);
    FrameEngine engine(FrameEngineParts{host, rig.list, rig.settings, rig.frame, rig.main.surfaces, rig.renderers,
                                        rig.layers, rig.clocks, rig.calendar, rig.card, rig.tick, parts.now});
    FrameDriver driver(engine);
    host.driver = &driver;
    rig.renderers.endAt = 1;
    rig.add(makeItem(ItemKind::TextH));
    rig.frame.flags.Bol_CrateCode_Start = FlagTrue;
    driver.tick();
    driver.tick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.nested, 0);
}

TEST(CreationPanel, ShowsTheFrameCentredAndKeepsTheTimeSetFlag)
{
    FrameFlags flags;
    CreationPanel panel(flags);
    panel.showFrame(Surface(64, 16, colors::White));
    EXPECT_EQ(panel.frameRect(), QRect((842 - 64) / 2, (320 - 16) / 2, 64, 16));

    auto* box = panel.findChild<QCheckBox*>("CheckSetTime");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Time Set");
    box->setChecked(true);
    EXPECT_EQ(flags.CheckSetTime, FlagTrue);
    // The command clears the flag before a run; the panel follows.
    flags.CheckSetTime = FlagFalse;
    panel.reset();
    EXPECT_FALSE(box->isChecked());

    panel.showSaveProgress(5, 10);
    EXPECT_TRUE(panel.saving());
    panel.reset();
    EXPECT_FALSE(panel.saving());
}
