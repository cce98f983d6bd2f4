// A whole card creation run through the frame loop with the real encoders,
// frame list and card file.
#include "FrameDecoder.h"
#include "frameloop_fakes.h"
#include "pipeline/CardMaker.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace px;
using namespace px::test;
using px::looptest::Rig;
using px::looptest::makeItem;

namespace {

struct CardRun {
    Rig rig;
    BoardValues values;
    CodeTables tables;
    CodeState state;
    QTemporaryDir dir;
    std::unique_ptr<EncoderCardOutput> card;
    std::unique_ptr<FrameEngine> engine;

    explicit CardRun(std::int16_t repeat)
    {
        TabloSettings& s = rig.settings;
        s.MainBoard = 0;
        s.MajolType = 0;
        s.Clasic = 1;
        s.ShedatNoor = 100;
        s.CountPower = 1;
        CreatAmperAmperAll(s, values);
        FindDataPolarity(s, values);
        tables = makeCodeTables(s.MajolType);
        state.Int_FrameRepeat = repeat;
        card = std::make_unique<EncoderCardOutput>(s, values, tables, state, dir.path(), [this] { return rig.now; });
        engine = std::make_unique<FrameEngine>(FrameEngineParts{rig.host, rig.list, rig.settings, rig.frame,
                                                                rig.main.surfaces, rig.renderers, rig.layers,
                                                                rig.clocks, rig.calendar, *card, rig.tick,
                                                                [this] { return rig.now; }});
        rig.renderers.endAt = 3;
        rig.add(makeItem(ItemKind::TextH, 1));
        rig.add(makeItem(ItemKind::TextH, 2));
    }

    QByteArray run()
    {
        rig.frame.flags.Bol_CrateCode_Start = FlagTrue;
        for (int n = 0; n < 1000; ++n) {
            engine->step();
            if (!engine->creating() && rig.frame.flags.Bol_CrateCode_Start == FlagFalse)
                break;
        }
        QFile f(cardFilePath(dir.path()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST(CardRun, EveryCodedFrameReachesTheCard)
{
    CardRun run(2);
    const QByteArray card = run.run();
    ASSERT_FALSE(card.isEmpty());
    ASSERT_EQ(run.rig.host.messages.size(), 1u);
    EXPECT_EQ(run.rig.host.messages[0], std::make_pair(1, 2));

    // Two items of three passes, two frames a pass, each where the list put
    // it in the card's first copy of the body.
    const FrameList& list = run.state.FrameCodeList;
    ASSERT_EQ(list.count(), 12);
    const CardInfo info = readCardInfo(card);
    EXPECT_TRUE(info.signatureOk);
    EXPECT_TRUE(info.trailerOk);
    EXPECT_EQ(info.copies, 50);
    EXPECT_EQ(info.copyLength, list.totalBytes());
    const auto* body = reinterpret_cast<const std::uint8_t*>(card.constData()) + CardHeaderSize;
    for (int i = 0; i < list.count(); ++i) {
        const std::span<const std::uint8_t> entry(body + list.entryOffset(i),
                                                  std::size_t(list.entryOffset(i + 1) - list.entryOffset(i)));
        const DecodedFrame d = decodeRowFrame(entry, RunScheme::Nibbles, 14, 64, run.tables, 0);
        ASSERT_TRUE(d.ok()) << "frame " << i << ": " << d.error;
        EXPECT_EQ(d.time, 254);
    }
    // The frames waited in a temporary file beside the card, gone now.
    EXPECT_EQ(QDir(run.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{CardFileName});
}

// Esc half-way through a run: the earlier card stays as it was and the
// frames coded so far leave no file behind.
TEST(CardRun, AnAbortedRunLeavesTheEarlierCardAndNoTemporaryFile)
{
    CardRun run(2);
    const QString cardPath = cardFilePath(run.dir.path());
    const QByteArray earlier("an earlier card");
    {
        QFile f(cardPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    }
    run.rig.renderers.endAt = 50;
    run.rig.frame.flags.Bol_CrateCode_Start = FlagTrue;
    for (int n = 0; n < 40; ++n)
        run.engine->step();
    ASSERT_TRUE(run.engine->creating());
    ASSERT_GT(run.state.Int_FrameCodeCount(), 0);
    // The frames so far are in a file beside the card, not in memory.
    ASSERT_TRUE(run.state.FrameCodeList.inFile());
    EXPECT_EQ(QFileInfo(run.state.FrameCodeList.filePath()).absolutePath(), QFileInfo(cardPath).absolutePath());
    EXPECT_EQ(QDir(run.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    run.rig.frame.flags.Bol_EscKey = FlagTrue;
    run.engine->step();
    EXPECT_FALSE(run.engine->creating());
    QFile f(cardPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), earlier);
    EXPECT_EQ(QDir(run.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{CardFileName});

    // The next run writes its card as usual.
    run.rig.renderers.endAt = 3;
    const QByteArray card = run.run();
    EXPECT_TRUE(readCardInfo(card).trailerOk);
    EXPECT_EQ(QDir(run.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{CardFileName});
}

TEST(CardRun, TheSameProjectAndTimeGiveTheSameCard)
{
    CardRun first(1);
    CardRun second(1);
    second.rig.settings.Clasic = 0;
    first.rig.settings.Clasic = 0;
    first.rig.settings.MohafezatAzPower = 1;
    second.rig.settings.MohafezatAzPower = 1;
    const QByteArray a = first.run();
    // A second run in the same program starts afresh too.
    const QByteArray again = first.run();
    const QByteArray b = second.run();
    ASSERT_FALSE(a.isEmpty());
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, again);
}
