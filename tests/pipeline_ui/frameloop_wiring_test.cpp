// The frame loop as the program wires it: the engine with the item renderers, the
// encoders and the card output to the Desktop folder, driven by the timer
// driver as the window drives it.
#include "pipeline/frameloop_fakes.h"

#include "pipeline/FrameStack.h"
#include "pipeline/ui/FrameDriver.h"

#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace px;
using namespace px::looptest;

TEST(FrameLoopWiring, CreateFileForMmcWritesTheCardToTheDesktop)
{
    QTemporaryDir dir;
    Rig rig;
    rig.settings = board(64, 16, 0, 0, 1);
    rig.settings.ShedatNoor = 100;
    rig.settings.CountPower = 1;
    rig.settings.FrameCountThis1Page = 1;
    rig.add(makeItem(ItemKind::TextH, 1), Surface(64, 16, makePixel(255, 0, 0)));
    LstItem input = makeItem(ItemKind::Input, 1);
    input.FrameCount = 1;
    rig.add(input, Surface(64, 16, makePixel(255, 0, 0)));
    ModuleState module;
    module.paths = Paths::under(dir.path());
    module.Str_DesktopPath = dir.filePath("Desktop");
    BoardValues values;
    FrameStack loop(FrameStackParts{rig.host, rig.list, rig.settings, values, rig.frame, rig.main.surfaces, rig.tick,
                                    module.paths, [&rig] { return rig.now; }, module.Str_DesktopPath});
    FrameDriver driver(loop.engine());

    // Preview passes, then the command's refreshes and the request.
    driver.tick();
    rig.tick.advance(16);
    driver.tick();
    EXPECT_EQ(rig.host.zooms, 2);
    CreatAmperAmperAll(rig.settings, values);
    FindDataPolarity(rig.settings, values);
    loop.CreateMajolTable();
    loop.FindFrameRepeat();
    EXPECT_EQ(loop.code().Int_FrameRepeat, 1);
    rig.frame.flags.Bol_CrateCode_Start = FlagTrue;
    rig.tick.advance(16);
    for (int i = 0; i < 1000 && (rig.frame.flags.Bol_CrateCode_Start != FlagFalse || loop.engine().creating()); ++i)
        driver.tick();
    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_EQ(rig.host.messages[0], std::make_pair(1, 2));
    // 161 passes of the horizontal text (until its progress passes 1.5 W + its
    // width of 64), one of the input file's single cell, a frame each.
    EXPECT_EQ(loop.code().Int_FrameCodeCount(), 161 + 1);
    QFile card(dir.filePath("Desktop/3DMMC.3D"));
    ASSERT_TRUE(card.open(QIODevice::ReadOnly));
    EXPECT_EQ(card.read(7), QByteArray("VESMOR "));
}
