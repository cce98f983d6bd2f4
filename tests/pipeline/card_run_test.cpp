// A whole card creation run through the frame loop with the real encoders,
// frame list and card file.
#include "FrameDecoder.h"
#include "frameloop_fakes.h"
#include "pipeline/CardMaker.h"
#include "support/QtPrinters.h"

#include <QFile>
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

    // Two items of three passes, two frames a pass.
    const FrameList& list = run.state.FrameCodeList;
    ASSERT_EQ(list.count(), 12);
    for (int i = 0; i < list.count(); ++i) {
        const DecodedFrame d = decodeRowFrame(list.entry(i), RunScheme::Nibbles, 14, 64, run.tables, 0);
        ASSERT_TRUE(d.ok()) << "frame " << i << ": " << d.error;
        EXPECT_EQ(d.time, 254);
    }
    const CardInfo info = readCardInfo(card);
    EXPECT_TRUE(info.signatureOk);
    EXPECT_TRUE(info.trailerOk);
    EXPECT_EQ(info.copies, 50);
    EXPECT_EQ(info.copyLength, list.totalBytes());
    const auto body = list.bytes();
    EXPECT_EQ(card.mid(16, qsizetype(body.size())),
              QByteArray(reinterpret_cast<const char*>(body.data()), qsizetype(body.size())));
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
