// Whole card creation runs on the real encoders and card file: the card a
// small project gives, read back by a decoder of the row format; the same
// project and time give the same bytes; Esc leaves an earlier card alone.
#include "frameloop_fakes.h"

#include "model/ProjectFile.h"
#include "pipeline/CardMaker.h"
#include "pipeline/HeadlessCardRun.h"

#include "support/FileBytes.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace px;
using namespace px::looptest;

using px::testsupport::readAll;

namespace {

// Reads one row-format frame of the one-byte run code (controller models 0,
// 1 and 3) at `at`: four scan rows, highest first, each closed by
// 0xFF 0xFD t 0xFF 0xFC k, whose runs cover 4 x width column bytes. A split
// frame carries 0xFF and the digit k + 1 inside each scan row. Returns the
// frame's length, or nothing when the bytes are not such a frame.
std::optional<int> readRowFrame(const QByteArray& b, int at, int width, bool split)
{
    int p = at;
    for (int k = 3; k >= 0; --k) {
        int columns = 0;
        bool marked = false;
        for (;;) {
            if (p >= b.size())
                return std::nullopt;
            const std::uint8_t c = std::uint8_t(b[p]);
            if (c != 0xFF) {
                const int run = c & 15;
                if (run < 1 || run > 14)
                    return std::nullopt;
                columns += run;
                ++p;
                continue;
            }
            if (p + 1 >= b.size())
                return std::nullopt;
            const std::uint8_t next = std::uint8_t(b[p + 1]);
            if (next == 0xFD) {
                if (p + 5 >= b.size() || std::uint8_t(b[p + 3]) != 0xFF || std::uint8_t(b[p + 4]) != 0xFC
                    || int(b[p + 5]) != k)
                    return std::nullopt;
                p += 6;
                break;
            }
            if (!split || marked || next != '1' + k)
                return std::nullopt;
            marked = true;
            p += 2;
        }
        if (columns != 4 * width || marked != split)
            return std::nullopt;
    }
    return p - at;
}

struct SmallProject {
    ItemList list;
    MainState main;
    TabloSettings settings = board(128, 16, 0, 0, 1);

    SmallProject()
    {
        settings.FrameCountThis1Page = 2;
        settings.ShedatNoor = 100;
        settings.CountPower = 1;
        settings.ColorCount = 1;
        settings.Zaban = 1;
        Surface text(200, 16, makePixel(40, 40, 40));
        text.fillRect(3, 4, 50, 6, makePixel(255, 0, 0));
        add(ItemKind::TextH, text);
        add(ItemKind::TextV, Surface(128, 40, makePixel(200, 0, 0)));
        add(ItemKind::Input, Surface(256, 16, makePixel(90, 0, 0))).FrameCount = 2;
        LstItem& clock = add(ItemKind::Clock, Surface(30, 8, colors::White));
        clock.ClockTime = 1;
        clock.ClockLeftOver = 8;
    }
    LstItem& add(ItemKind kind, const Surface& picture)
    {
        insertItem(list, main, itemLabel(kind, 1));
        const int k = list.ListIndex;
        LstItem& r = list.record(k);
        r.ClockTime = 10;
        r.CountRepet = 1;
        replaceItemPicture(list, k, picture);
        return r;
    }
};

} // namespace

TEST(FrameLoopCard, SmallProjectGivesACardTheDecoderReads)
{
    SmallProject project;
    QTemporaryDir dir;
    CardMakerOptions options;
    options.now = QDateTime(QDate(2016, 8, 2), QTime(14, 5, 0));
    options.outDir = dir.path();
    FixedCalendar calendar;
    options.calendar = &calendar;
    const CardMakerResult r = makeCard(project.list, project.settings, options);
    ASSERT_TRUE(r.error.isEmpty()) << r.error;

    // The horizontal text (200 wide, one pixel a pass) runs until its
    // progress passes 1.5 W + 200 = 392: 393 passes. The vertical block (40
    // high, 4/7 of a row a pass) until its progress passes 16 + 40: 99
    // passes. The input file (two cells, 1/4 a step a pass) three passes on
    // cell 0 and one on cell 1. Two frames a pass (one plane, repetition 2).
    // The clock item (ClockTime 1) has a table pass of 84 pictures and 100
    // split passes of two frames.
    const std::vector<int> expected = {2 * 393, 2 * 99, 2 * 4, 84 + 200};
    EXPECT_EQ(r.framesPerItem, expected);
    EXPECT_EQ(r.frames, 786 + 198 + 8 + 284);

    const QByteArray card = readAll(r.cardPath);
    ASSERT_GT(card.size(), 216);
    EXPECT_EQ(card.left(7), QByteArray("VESMOR "));
    EXPECT_EQ(card.mid(10, 6).toHex(), QByteArray("051403020816")); // 14:05 Tuesday 2.8.16
    const QByteArray trailer = card.right(200);
    for (int i = 0; i < 200; i += 2)
        ASSERT_EQ(trailer.mid(i, 2), QByteArray("\xFF\xFE", 2)) << i;

    // The body: the list as often as it fits, every copy decoding the same.
    const QByteArray body = card.mid(16, card.size() - 216);
    int p = 0;
    int copies = 0;
    while (p < body.size()) {
        for (int item = 0; item < 3; ++item)
            for (int f = 0; f < expected[size_t(item)]; ++f) {
                const std::optional<int> n = readRowFrame(body, p, 128, false);
                ASSERT_TRUE(n.has_value()) << "copy " << copies << " item " << item << " frame " << f;
                p += *n;
            }
        // Clock table: 0xFF 'C' and the first picture, then 83 pictures of 896 bytes.
        ASSERT_EQ(body.mid(p, 2), QByteArray("\xFF" "C"));
        p += 2 + 84 * 896;
        for (int f = 0; f < 200; ++f) {
            const std::optional<int> n = readRowFrame(body, p, 128, true);
            ASSERT_TRUE(n.has_value()) << "copy " << copies << " split frame " << f;
            p += *n;
        }
        ++copies;
    }
    EXPECT_EQ(p, body.size());
    EXPECT_GE(copies, 1);
}

TEST(FrameLoopCard, SameProjectAndTimeGiveTheSameBytes)
{
    QTemporaryDir dir;
    QByteArray cards[2];
    for (int run = 0; run < 2; ++run) {
        SmallProject project;
        CardMakerOptions options;
        options.now = QDateTime(QDate(2026, 12, 17), QTime(9, 30, 0));
        options.outDir = dir.filePath(QString::number(run));
        FixedCalendar calendar;
        options.calendar = &calendar;
        const CardMakerResult r = makeCard(project.list, project.settings, options);
        ASSERT_TRUE(r.error.isEmpty()) << r.error;
        cards[run] = readAll(r.cardPath);
    }
    EXPECT_FALSE(cards[0].isEmpty());
    EXPECT_TRUE(cards[0] == cards[1]);
}

TEST(FrameLoopCard, EscLeavesAnEarlierCardUntouched)
{
    QTemporaryDir dir;
    SmallProject project;
    CardMakerOptions options;
    options.now = QDateTime(QDate(2026, 12, 17), QTime(9, 30, 0));
    options.outDir = dir.path();
    FixedCalendar calendar;
    options.calendar = &calendar;
    const CardMakerResult first = makeCard(project.list, project.settings, options);
    ASSERT_TRUE(first.error.isEmpty()) << first.error;
    const QByteArray before = readAll(first.cardPath);

    // A run in the program's engine on the real card output, stopped by Esc.
    Rig rig;
    rig.settings = project.settings;
    rig.list = project.list;
    BoardValues values;
    CodeTables tables;
    CodeState code;
    prepareCardRun(rig.settings, values, tables, code);
    EncoderCardOutput card(rig.settings, values, tables, code, dir.path(),
                           fixedNow(QDateTime(QDate(2027, 1, 1), QTime(0, 0))));
    FrameEngine engine(FrameEngineParts{rig.host, rig.list, rig.settings, rig.frame, rig.main.surfaces,
                                        rig.renderers, rig.layers, rig.clocks, rig.calendar, card, rig.tick,
                                        fixedNow(rig.now)});
    rig.frame.flags.Bol_CrateCode_Start = FlagTrue;
    for (int i = 0; i < 10; ++i)
        engine.step();
    EXPECT_GT(code.Int_FrameCodeCount(), 0);
    rig.frame.flags.Bol_EscKey = FlagTrue;
    engine.step();
    EXPECT_FALSE(engine.creating());
    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_EQ(rig.host.messages[0], std::make_pair(1, 3));
    EXPECT_TRUE(readAll(first.cardPath) == before);
}

TEST(FrameLoopCard, MakeCardToolWritesTheSameCardTwice)
{
    QTemporaryDir dir;
    SmallProject project;
    const QString projectPath = dir.filePath("small.VK3");
    ASSERT_TRUE(Save_Project(project.list, project.settings, project.main, projectPath).isEmpty());
    QByteArray cards[2];
    for (int run = 0; run < 2; ++run) {
        QProcess tool;
        const QString out = dir.filePath(QStringLiteral("out%1").arg(run));
        tool.start(PIXORA_TOOL_PATH, {"make-card", projectPath, "--now", "2026-12-17T09:30:00", "--out", out});
        ASSERT_TRUE(tool.waitForFinished(120000));
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        EXPECT_TRUE(tool.readAllStandardOutput().contains("frames=1276"));
        cards[run] = readAll(out + "/3DMMC.3D");
    }
    EXPECT_FALSE(cards[0].isEmpty());
    EXPECT_TRUE(cards[0] == cards[1]);

    QProcess bad;
    bad.start(PIXORA_TOOL_PATH, {"make-card", projectPath, "--now", "yesterday", "--out", dir.path()});
    ASSERT_TRUE(bad.waitForFinished(60000));
    EXPECT_EQ(bad.exitCode(), 2);
}
