// The program's card run (the main window's command on the program's frame
// stack) and pixora-tool make-card write the same card, byte for byte, also
// for a project whose borders use a tile the user made in the tile editor.
#include "foundation/UserPreferences.h"
#include "layers/BorderTiles.h"
#include "mainwindow/ui/Frm_Main.h"
#include "mainwindow/ui/MainFrameHost.h"
#include "model/AppState.h"
#include "model/EditorRegistry.h"
#include "model/ProjectFile.h"
#include "pipeline/CardFile.h"
#include "pipeline/FrameStack.h"
#include "platform/PictureFile.h"
#include "platform/System.h"
#include "support/FileBytes.h"
#include "support/ProjectCorpus.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace px;
using namespace px::corpus;

using px::testsupport::readAll;

namespace {

// make-card with XDG_DATA_HOME at `dataHome` (and the other folders beside it).
QByteArray makeCardWithTool(const QString& project, const QString& root, const QString& dataHome, QString& error)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* sub : {"home", "config", "cache"})
        QDir(root).mkpath(sub);
    env.insert("HOME", root + "/home");
    env.insert("XDG_CONFIG_HOME", root + "/config");
    env.insert("XDG_CACHE_HOME", root + "/cache");
    env.insert("XDG_DATA_HOME", dataHome);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PIXORA_TOOL_PATH), {"make-card", project, "--now",
                                               corpusNow().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")), "--out",
                                               root + "/card"});
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
        error = QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    return readAll(cardFilePath(root + "/card"));
}

// The program: the project opened in the main window, the frame stack wired
// as the program wires it, the "Create file for MMC" command and the passes
// until the card is written.
QByteArray makeCardInProgram(const QString& project, const QString& root, bool inBackground)
{
    AppState app(Paths::under(root, QStringLiteral(PIXORA_SHARE_DIR)));
    app.module.Str_DesktopPath = app.module.paths.desktopDir;
    UserPreferences prefs;
    app.now = programNow(prefs, fixedNow(corpusNow()));
    ProjectRead read = readProjectFile(project);
    if (!read.ok() || !read.content)
        return {};
    applyProject(app.items, app.settings, std::move(*read.content));

    EditorRegistry editors;
    Frm_Main win(app, editors);
    win.load(QRect(0, 0, 1366, 768));
    win.messageBox = [](int, int) { return 1; };
    MainFrameHost host(win);
    ManualTickClock tick;
    FrameStackParts parts{host, app.items, app.settings, app.board, app.frame, app.main.surfaces, tick,
                          app.module.paths, app.now, app.module.Str_DesktopPath, {}, DefaultRandomSeed,
                          app.module.Int_ColorKey};
    parts.cardRunInBackground = inBackground;
    FrameStack stack(std::move(parts));
    win.setBorderLayer(&stack.layers().borders());
    win.commands().CreateMajolTable = [&] { stack.CreateMajolTable(); };
    win.commands().FindFrameRepeat = [&] { stack.FindFrameRepeat(); };
    app.effectListSizes = [&] { return stack.layers().effectListSizes(); };

    win.commands().requestCard();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 100000 && (app.frame.flags.Bol_CrateCode_Start != FlagFalse || stack.engine().creating())
                    && clock.elapsed() < 600000;
         ++i) {
        tick.advance(16);
        stack.engine().step();
        // A run in other threads is watched, not driven: give it time.
        if (stack.engine().watchingBackgroundRun())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return readAll(cardFilePath(app.module.Str_DesktopPath));
}

} // namespace

TEST(ProgramCard, AUserTileGivesTheSameCardThroughMakeCardAsInTheProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    setBeepHandler([] {});

    // A corpus project whose items all wear the user's first tile (tile 19)
    // on every side.
    CorpusProject p = buildProject(0, CorpusBoard::Wide);
    for (int k = 0; k < p.list.count(); ++k) {
        LstItem& r = p.list.record(k);
        r.MoveOrFixeFrame = 0;
        r.CharChob = BuiltinTileCount + 1;
        r.CharchobTop = r.CharchobDown = r.CharchobLeft = r.CharchobRight = 1;
        r.FrameNoAnimation = 0;
    }
    MainState main;
    const QString project = dir.filePath("tile.VK3");
    ASSERT_EQ(Save_Project(p.list, p.settings, main, project), QString());

    // The tile as the tile editor writes it into the user's tile folder.
    const Surface tile = tileFromRows("##..#./#.##../.#..##");
    const QString programRoot = dir.filePath("program");
    const QString toolData = dir.filePath("tool/data");
    for (const QString& folder : {tileFolder(Paths::under(programRoot).dataDir), tileFolder(toolData + "/Pixora/pixora")}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(savePicture(tile, folder + "/MyTile.BMP", "BMP"), QString());
    }

    QString error;
    const QByteArray tool = makeCardWithTool(project, dir.filePath("tool"), toolData, error);
    ASSERT_FALSE(tool.isEmpty()) << error.toStdString();
    // The program's run in other threads, and a run in the passes themselves.
    for (bool inBackground : {true, false}) {
        const QByteArray program = makeCardInProgram(project, programRoot, inBackground);
        ASSERT_FALSE(program.isEmpty()) << inBackground;
        EXPECT_TRUE(tool == program) << "make-card " << tool.size() << " bytes, the program " << program.size()
                                     << (inBackground ? " in other threads" : " in its passes");
    }

    // Without the tile the border is not drawn: the tile did take part.
    const QByteArray bare = makeCardWithTool(project, dir.filePath("bare"), dir.filePath("bare/data"), error);
    ASSERT_FALSE(bare.isEmpty()) << error.toStdString();
    EXPECT_FALSE(bare == tool);
    setBeepHandler({});
}
