// The program's card run made in other threads while the passes watch it:
// the card it writes, Esc half-way, the "Time Set" box changed during the
// run, and the frames shown on the creation panel.
#include "pipeline/CardFile.h"
#include "pipeline/FrameStack.h"
#include "pipeline/HeadlessCardRun.h"
#include "support/FileBytes.h"
#include "support/ProjectCorpus.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

using namespace px;
using namespace px::corpus;

using px::testsupport::readAll;

namespace {

class RecordingHost final : public FrameHost {
public:
    std::vector<int> messages;
    QStringList refusals;
    int panelShown = 0;
    int framesShown = 0;
    void GotoHomeSelect() override {}
    void SelectNext() override {}
    void SHOW_ZOOM() override {}
    void showCreationPanel(bool visible) override { panelShown += visible ? 1 : 0; }
    void showCodedFrame() override { ++framesShown; }
    void ShowMessagePicture(int, int number) override { messages.push_back(number); }
    void showRefusal(const QString& text) override { refusals << text; }
};

// The program's stack with the run in other threads, on a corpus project.
struct Program {
    QTemporaryDir dir;
    CorpusProject project;
    RecordingHost host;
    BoardValues values;
    FrameLoopState frame;
    MainState main;
    ManualTickClock tick;
    std::unique_ptr<FrameStack> stack;

    explicit Program(int items) : project(buildLongProject(items, CorpusBoard::Wide))
    {
        FrameStackParts parts{host,
                              project.list,
                              project.settings,
                              values,
                              frame,
                              main.surfaces,
                              tick,
                              paths(),
                              fixedNow(corpusNow()),
                              dir.filePath("desk"),
                              {},
                              DefaultRandomSeed};
        parts.cardRunInBackground = true;
        stack = std::make_unique<FrameStack>(std::move(parts));
        QDir().mkpath(dir.filePath("desk"));
    }
    Paths paths() const { return Paths::under(dir.path(), shareDirFor(QCoreApplication::applicationDirPath())); }
    QString card() const { return cardFilePath(dir.filePath("desk")); }

    // Passes as the window runs them until `until` holds or the run ends.
    void passes(const std::function<bool()>& until = {})
    {
        QElapsedTimer clock;
        clock.start();
        do {
            tick.advance(16);
            stack->engine().step();
            if (until && until())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while ((frame.flags.Bol_CrateCode_Start != FlagFalse || stack->engine().creating())
                 && clock.elapsed() < 600000);
    }

    // The card make-card writes of the same project in one thread.
    QByteArray cardInOneRun(bool setTime)
    {
        CardMakerOptions options;
        options.now = corpusNow();
        options.outDir = dir.filePath("one");
        options.paths = paths();
        options.threads = 1;
        options.checkSetTime = setTime;
        ItemList list = project.list;
        const CardMakerResult r = makeCard(list, project.settings, options);
        EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        return readAll(r.cardPath);
    }
};

} // namespace

TEST(CardBackground, WritesTheCardOfOneRunAndShowsItsFrames)
{
    Program p(6);
    p.frame.flags.Bol_CrateCode_Start = FlagTrue;
    p.passes();
    EXPECT_TRUE(p.host.refusals.isEmpty()) << p.host.refusals.join('\n').toStdString();
    EXPECT_EQ(p.host.messages, std::vector<int>{2});
    EXPECT_EQ(p.host.panelShown, 1);
    const QByteArray card = readAll(p.card());
    EXPECT_FALSE(card.isEmpty());
    EXPECT_TRUE(card == p.cardInOneRun(false));
    // The panel showed frames of the board's size while the run went on.
    EXPECT_GT(p.host.framesShown, 0);
    EXPECT_EQ(p.frame.surfaces.Pic_Show_Crate.image.width(), p.project.settings.Width);
    EXPECT_EQ(p.frame.surfaces.Pic_Show_Crate.image.height(), p.project.settings.Height);
    EXPECT_FALSE(p.stack->engine().creating());
}

// "Time Set" is read when the card is written, so a tick put in during the
// run counts.
TEST(CardBackground, TimeSetTickedDuringTheRunGoesIntoTheHeader)
{
    Program p(4);
    p.frame.flags.Bol_CrateCode_Start = FlagTrue;
    p.passes([&p] { return p.stack->engine().watchingBackgroundRun(); });
    p.frame.flags.CheckSetTime = FlagTrue;
    p.passes();
    const QByteArray card = readAll(p.card());
    ASSERT_GT(card.size(), 16);
    EXPECT_EQ(card[8], 'S');
    EXPECT_TRUE(card == p.cardInOneRun(true));
}

// Esc half-way stops the threads and writes nothing: the earlier card stays
// and no temporary file is left beside it; the next run writes as usual.
TEST(CardBackground, EscHalfWayLeavesTheEarlierCard)
{
    Program p(8);
    QFile earlier(p.card());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("the earlier card");
    earlier.close();

    p.frame.flags.Bol_CrateCode_Start = FlagTrue;
    int seen = 0;
    p.passes([&] { return p.stack->engine().watchingBackgroundRun() && ++seen > 20; });
    ASSERT_TRUE(p.stack->engine().creating());
    p.frame.flags.Bol_EscKey = FlagTrue;
    p.stack->engine().step();
    EXPECT_FALSE(p.stack->engine().creating());
    EXPECT_EQ(p.host.messages, std::vector<int>{3});
    EXPECT_EQ(readAll(p.card()), QByteArray("the earlier card"));
    EXPECT_EQ(QDir(p.dir.filePath("desk")).entryList(QDir::Files), QStringList{QStringLiteral("3DMMC.3D")});

    p.frame.flags.Bol_CrateCode_Start = FlagTrue;
    p.passes();
    EXPECT_EQ(p.host.messages, (std::vector<int>{3, 2}));
    EXPECT_TRUE(readAll(p.card()) == p.cardInOneRun(false));
}
