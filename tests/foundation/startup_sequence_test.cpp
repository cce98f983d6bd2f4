// The order of the start-up, with fake steps.
#include "foundation/BoardLimits.h"
#include "foundation/ModuleGridPreview.h"
#include "foundation/PictureProvider.h"
#include "foundation/StartupPictures.h"
#include "foundation/StartupSequence.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace px;

namespace {

// Stands in for the real steps by noting each call and each reported error in order. The functions
// it hands out keep a pointer to it, so it must stay in place and outlive them.
struct Recorder {
    QStringList calls;
    QStringList errors;
    std::function<void()> step(const char* name, bool fail = false)
    {
        // The name is noted before the throw, so a failing step still appears in calls. Only the
        // pointer to the name is kept, which is fine for the string literals passed here.
        return [this, name, fail] {
            calls << QString::fromLatin1(name);
            if (fail)
                throw std::runtime_error(std::string(name) + " failed");
        };
    }
    ReportError report()
    {
        return [this](const QString& m) { errors << m; };
    }
};

// Builds a full set of end steps that write into r. `board` is what loadSetting answers, and
// `failLayout` makes changSizeTablo throw.
EndOfStartupSteps endSteps(Recorder& r, bool board, bool failLayout = false)
{
    EndOfStartupSteps s;
    s.unloadSplash = r.step("unloadSplash");
    // Written out by hand because this step returns a value, which Recorder::step cannot do.
    s.loadSetting = [&r, board] {
        r.calls << QStringLiteral("loadSetting");
        return board;
    };
    s.changSizeTablo = r.step("changSizeTablo", failLayout);
    // The path is noted with the name, so the tests see what was handed over and not just that the
    // step ran.
    s.openProject = [&r](const QString& path) { r.calls << QStringLiteral("openProject ") + path; };
    s.startFrameLoop = r.step("startFrameLoop");
    return s;
}

} // namespace

TEST(StartupSequence, SplashLoadRunsInOrderAndGoesOnAfterAFailure)
{
    Recorder r;
    // The failing step is the last but one, so that loadZaban in the list proves the run went on.
    // The exception's text arrives unchanged as the one reported error.
    SplashLoadSteps s{r.step("hideNimazFolder"), r.step("makeTopMost"), r.step("readCommandLine"),
                      r.step("registerFileTypes", true), r.step("loadZaban")};
    runSplashLoad(s, r.report());
    EXPECT_EQ(r.calls, (QStringList{"hideNimazFolder", "makeTopMost", "readCommandLine", "registerFileTypes",
                                    "loadZaban"}));
    EXPECT_EQ(r.errors, QStringList{"registerFileTypes failed"});
}

TEST(StartupSequence, EndOfStartupOrderWithAndWithoutAProject)
{
    Recorder r;
    // The blank in the folder name shows that the path reaches openProject in one piece.
    EXPECT_EQ(runEndOfStartup(QStringLiteral("/home/a b/show.VK3"), endSteps(r, true), r.report()),
              StartupOutcome::Running);
    EXPECT_EQ(r.calls, (QStringList{"unloadSplash", "loadSetting", "changSizeTablo", "openProject /home/a b/show.VK3",
                                    "startFrameLoop"}));

    // An empty path leaves out openProject only; the other steps keep their order.
    Recorder plain;
    EXPECT_EQ(runEndOfStartup(QString(), endSteps(plain, true), plain.report()), StartupOutcome::Running);
    EXPECT_EQ(plain.calls, (QStringList{"unloadSplash", "loadSetting", "changSizeTablo", "startFrameLoop"}));
}

TEST(StartupSequence, NoBoardOrAFailedStepStopsBeforeTheFrameLoop)
{
    // A project path is given here, yet openProject is not called: a false answer from loadSetting
    // ends the run before the layout and the project.
    Recorder none;
    EXPECT_EQ(runEndOfStartup(QStringLiteral("x.VK3"), endSteps(none, false), none.report()), StartupOutcome::NoBoard);
    EXPECT_EQ(none.calls, (QStringList{"unloadSplash", "loadSetting"}));

    // Unlike the splash steps, a throw here ends the run. The error is reported once and the
    // outcome is Failed, not NoBoard.
    Recorder broken;
    EXPECT_EQ(runEndOfStartup(QString(), endSteps(broken, true, true), broken.report()), StartupOutcome::Failed);
    EXPECT_EQ(broken.calls, (QStringList{"unloadSplash", "loadSetting", "changSizeTablo"}));
    EXPECT_EQ(broken.errors, QStringList{"changSizeTablo failed"});
}

TEST(ModuleGridPreview, SizesAndTurnsForTheMounting)
{
    PictureProvider pp;
    addStartupPictures(pp);
    // Each module is 32 x 16, so 12 across and 4 down give 384 x 64.
    const Surface grid = drawModuleGrid({12, 4}, 0, pp);
    EXPECT_EQ(grid.width(), 384);
    EXPECT_EQ(grid.height(), 64);
    // Row j shows the picture of output line j + 1 of the model's group.
    const Surface row3 = pp.surface(QStringLiteral("Majol.4"), 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(grid.pixel(32 * 5 + x, 48 + y), row3.pixel(x, y));
    // Another model starts at another picture: the first row of model 5 shows Majol.17, not
    // Majol.1.
    const Surface model5 = drawModuleGrid({1, 1}, 5, pp);
    const Surface first5 = pp.surface(QStringLiteral("Majol.17"), 0);
    EXPECT_EQ(model5.pixel(10, 8), first5.pixel(10, 8));

    // Mark the grid's top-left pixel to follow it through the turns.
    Surface marked = grid;
    marked.setPixel(0, 0, makePixel(1, 2, 3));
    const auto as0 = mountModuleGrid(marked, 0);
    ASSERT_TRUE(as0);
    EXPECT_EQ(as0->pixel(0, 0), makePixel(1, 2, 3));
    // Mounting 2 is a quarter turn clockwise: the sides swap to 64 x 384, and the top-left pixel
    // lands at x = 64 - 1.
    const auto turned2 = mountModuleGrid(marked, 2);
    ASSERT_TRUE(turned2);
    EXPECT_EQ(turned2->width(), 64);
    EXPECT_EQ(turned2->height(), 384);
    EXPECT_EQ(turned2->pixel(63, 0), makePixel(1, 2, 3));  // top right
    // Mounting 1 turns the other way, so the same pixel ends at y = 384 - 1.
    const auto turned1 = mountModuleGrid(marked, 1);
    ASSERT_TRUE(turned1);
    EXPECT_EQ(turned1->pixel(0, 383), makePixel(1, 2, 3)); // bottom left
    // With no mounting known there is no picture, while the swap flag still has a value, 0.
    EXPECT_FALSE(mountModuleGrid(marked, std::nullopt));
    EXPECT_EQ(mountingSwapFlag(std::nullopt), 0);
    EXPECT_EQ(mountingSwapFlag(2), 2);
}
