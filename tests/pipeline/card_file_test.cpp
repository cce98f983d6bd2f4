// The frame list, the card file with its header, copies and trailer, and the
// repetition rules.
#include "EncoderRig.h"
#include "pipeline/CardFile.h"
#include "support/FileBytes.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace px;
using namespace px::test;

using px::testsupport::readAll;

namespace {

// A failed ASSERT leaves only this helper, not the test that called it. The file is closed when f
// goes out of scope, so the bytes are on disk before the test goes on.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Tuesday 2 August 2016, 14:05.
const QDateTime workedNow(QDate(2016, 8, 2), QTime(14, 5, 30));

// Goes through Str_FrameCode and AddFrameCode, so the frame reaches the list as an encoded one
// would, but with a size and content the test can predict.
void addFrame(CodeState& st, std::size_t size, int fill)
{
    st.Str_FrameCode.assign(size, std::uint8_t(fill));
    ASSERT_TRUE(AddFrameCode(st));
}

} // namespace

TEST(CardFile, ByteToBCD)
{
    // From 100 on only the units digit is expected to survive: 123 gives 0x03 and 255 gives 0x05,
    // with the tens digit 0.
    const std::pair<int, int> cases[] = {{0, 0x00}, {9, 0x09}, {10, 0x10}, {59, 0x59}, {99, 0x99},
                                         {100, 0x00}, {123, 0x03}, {255, 0x05}};
    for (auto [n, bcd] : cases)
        EXPECT_EQ(ByteToBCD(std::uint8_t(n)), bcd) << n;
}

TEST(CardFile, CopiesThatFitInto128MB)
{
    constexpr std::int64_t MB = 1024 * 1024;
    // The expected count is 128 MB divided by the size, rounded down and held between 1 and 50: 3
    // MB gives 42, 2.5 MB would give 51 and is cut to 50, and one byte over 64 MB drops from 2 to
    // 1. Size 0 has to give 50 without a division.
    const std::pair<std::int64_t, int> cases[] = {
        {0, 50}, {5 * MB / 2, 50}, {3 * MB, 42}, {64 * MB, 2}, {64 * MB + 1, 1}, {65 * MB, 1}, {128 * MB, 1},
        // One copy larger than the card still gives one copy, never two.
        {128 * MB + MB / 2, 1}, {900 * MB, 1}};
    for (auto [bytes, copies] : cases)
        EXPECT_EQ(FindMMCRepeat(bytes), copies) << bytes;
}

TEST(CardFile, FrameRepeatByBoardSize)
{
    struct Case {
        int w, h, swap, model, g;
    };
    // The first two cases are one board lying and turned: with swap 1 the sides are exchanged, so
    // 32 x 128 must give the same 4 as 128 x 32. The third has the same size under model 4 and
    // gives 2, so the model counts as well as the size.
    for (const Case c : {Case{128, 32, 0, 0, 4}, Case{32, 128, 1, 0, 4}, Case{128, 32, 0, 4, 2},
                         Case{400, 16, 0, 0, 1}, Case{96, 112, 0, 0, 2}, Case{32, 16, 0, 0, 6},
                         Case{352, 32, 0, 0, 2}, Case{160, 80, 0, 2, 1}, Case{64, 96, 0, 2, 3},
                         Case{32, 48, 0, 4, 2}, Case{64, 16, 0, 4, 2}, Case{320, 16, 0, 4, 2}}) {
        EXPECT_EQ(FindFrameRepeat(std::int16_t(c.w), std::int16_t(c.h), std::int16_t(c.swap), std::int16_t(c.model)),
                  c.g)
            << c.w << "x" << c.h << " swap " << c.swap << " model " << c.model;
    }
    // Every board the settings dialog offers for model 4, as drawn or turned.
    for (int rows = 1; rows <= 2; ++rows)
        for (int across = 1; across <= 10; ++across) {
            const auto w = std::int16_t(32 * across), h = std::int16_t(16 * rows);
            // Swap values 1 and 2 both get the sides exchanged, and all three calls must stay
            // within 2 to 3.
            for (const auto g : {FindFrameRepeat(w, h, 0, 4), FindFrameRepeat(h, w, 1, 4), FindFrameRepeat(h, w, 2, 4)})
                EXPECT_TRUE(g == 2 || g == 3) << w << "x" << h;
        }
}

TEST(CardFile, HeaderOfTheWorkedExample)
{
    TabloSettings s;
    s.TempCalibr = -3;
    s.OEPolarity = 1;
    // From byte 8 on: 53 is 'S' for a card that sets the time, 00 comes from OEPolarity 1, then in
    // BCD minute 05, hour 14, weekday 03, day 02, month 08 and year 16. The 30 seconds of
    // workedNow have no byte.
    EXPECT_EQ(MakeMMCHeader(s, true, workedNow), hex("5645534D4F5220075300051403020816"));

    // The polarity byte is the inverse of the setting: 1 was written as 0 above, and 0 is written
    // as 1. Without time setting the letter turns to a small 's'.
    s.OEPolarity = 0;
    const QByteArray h = MakeMMCHeader(s, false, workedNow);
    EXPECT_EQ(h[8], 's');
    EXPECT_EQ(h[9], char(0x01));
}

TEST(CardFile, WeekdayByteWithOffset)
{
    struct Case {
        QDate date;
        int offset;
        int byte;
    };
    const QDate saturday(2016, 8, 6), sunday(2016, 8, 7);
    // Byte 12 counts from Sunday = 1 to Saturday = 7, and the offset wraps within that range:
    // Saturday + 1 is 1, Sunday + 6 is 7, and Tuesday (3) + 3 is 6. A 0 or an 8 must not appear.
    for (const Case c : {Case{saturday, 0, 7}, Case{sunday, 6, 7}, Case{saturday, 1, 1}, Case{sunday, 0, 1},
                         Case{QDate(2016, 8, 2), 3, 6}}) {
        TabloSettings s;
        s.HatehOffset = std::int16_t(c.offset);
        EXPECT_EQ(MakeMMCHeader(s, false, QDateTime(c.date, QTime(0, 0)))[12], char(c.byte))
            << c.date.toString().toStdString() << " +" << c.offset;
    }
}

TEST(CardFile, ThreeFramesMakeA3216ByteCard)
{
    QTemporaryDir dir;
    const QString path = cardFilePath(dir.path());
    CodeState st;
    addFrame(st, 10, 0x11);
    addFrame(st, 20, 0x22);
    addFrame(st, 30, 0x33);
    TabloSettings s;
    s.TempCalibr = -3;
    s.OEPolarity = 1;
    // The header's time fields must all come from one reading; with several, the minute could
    // change between them.
    int clockReadings = 0;
    const NowSource now = [&] {
        ++clockReadings;
        return workedNow;
    };
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    const QString error = WriteMMCCard(st, s, true, now, path, [&](std::int64_t done, std::int64_t total) {
        progress.emplace_back(done, total);
    });
    ASSERT_EQ(error, QString());
    EXPECT_EQ(clockReadings, 1);

    const QByteArray card = readAll(path);
    // 16 header bytes, 50 copies of the 60-byte list and 200 trailer bytes. So small a list
    // reaches the upper limit of 50 copies.
    ASSERT_EQ(card.size(), 3216);
    EXPECT_EQ(card.left(16), hex("5645534D4F5220075300051403020816"));
    QByteArray copy = QByteArray(10, 0x11) + QByteArray(20, 0x22) + QByteArray(30, 0x33);
    for (int j = 0; j < 50; ++j)
        ASSERT_EQ(card.mid(16 + 60 * j, 60), copy) << "copy " << j;
    QByteArray trailer;
    for (int i = 0; i < 100; ++i)
        trailer += hex("FFFE");
    // The trailer starts right after the last copy, at 16 + 3000, and mid() without a length also
    // proves that nothing follows it.
    EXPECT_EQ(card.mid(3016), trailer);
    // The position counts from 1, so after 3216 bytes it stands at 3217.
    EXPECT_EQ(st.Int_MMCFilePos, 3217);
    ASSERT_FALSE(progress.empty());
    // Three frames times 50 copies are 150 steps, numbered from 0, so the last report is 149 of
    // 150.
    EXPECT_EQ(progress.back(), std::make_pair(std::int64_t(149), std::int64_t(150)));

    // The reader gets the bytes alone, not the list, and must still find the header values and
    // split the 3000 body bytes into 50 copies of 60.
    const CardInfo info = readCardInfo(card);
    EXPECT_TRUE(info.signatureOk);
    EXPECT_EQ(info.tempCalibr, -3);
    EXPECT_TRUE(info.setTime);
    EXPECT_EQ(info.oeByte, 0);
    EXPECT_EQ(info.hour, 14);
    EXPECT_EQ(info.minute, 5);
    EXPECT_EQ(info.weekday, 3);
    EXPECT_EQ(info.day, 2);
    EXPECT_EQ(info.month, 8);
    EXPECT_EQ(info.year, 16);
    EXPECT_EQ(info.bodyLength, 3000);
    EXPECT_EQ(info.copies, 50);
    EXPECT_EQ(info.copyLength, 60);
    EXPECT_TRUE(info.trailerOk);
    // Nothing but the card is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"3DMMC.3D"});
}

TEST(CardFile, EmptyListGivesHeaderAndTrailer)
{
    QTemporaryDir dir;
    const QString path = cardFilePath(dir.path() + "/Desktop");  // made when missing
    CodeState st;
    int calls = 0;
    ASSERT_EQ(WriteMMCCard(st, TabloSettings{}, false, fixedNow(workedNow), path,
                           [&](std::int64_t, std::int64_t) { ++calls; }),
              QString());
    const QByteArray card = readAll(path);
    // Header and trailer alone, 16 + 200 bytes. With no frames there is no step to report, so the
    // progress callback must stay silent.
    EXPECT_EQ(card.size(), 216);
    EXPECT_EQ(calls, 0);
    const CardInfo info = readCardInfo(card);
    EXPECT_TRUE(info.trailerOk);
    EXPECT_EQ(info.bodyLength, 0);
}

TEST(CardFile, ReplacesAnEarlierCardEvenWhenReadOnly)
{
    QTemporaryDir dir;
    const QString path = cardFilePath(dir.path());
    writeAll(path, QByteArray(5000, 'x'));
    // With owner read permission only, opening the old file for writing would normally fail, so
    // the card has to take its place rather than be written into it.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    CodeState st;
    addFrame(st, 10, 1);
    ASSERT_EQ(WriteMMCCard(st, TabloSettings{}, false, fixedNow(workedNow), path), QString());
    // One 10-byte frame in 50 copies makes 500. The old 5000 bytes must leave no tail behind the
    // shorter card.
    EXPECT_EQ(readAll(path).size(), 16 + 500 + 200);
}

TEST(CardFile, AbortedRunLeavesAnEarlierCardAsItWas)
{
    QTemporaryDir dir;
    const QString path = cardFilePath(dir.path());
    const QByteArray earlier = QByteArray(16, 'h') + QByteArray(700, 'b');
    writeAll(path, earlier);

    // Esc before the list is written: the header step alone.
    CodeState st;
    addFrame(st, 10, 1);
    // The header step succeeds but must not touch a card that is already there.
    ASSERT_EQ(SaveMMCHeader(st, TabloSettings{}, true, fixedNow(workedNow), path), QString());
    EXPECT_EQ(readAll(path), earlier);

    // A card dropped after its body was started.
    ASSERT_EQ(SaveMMCFile(st, path), QString());
    // By now the body has been started as well; dropping it must restore nothing, because the
    // earlier card was never altered, and must remove any working file. Hidden files are listed
    // below so that a dot file would be noticed too.
    AbortMMCFile(st);
    EXPECT_EQ(readAll(path), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"3DMMC.3D"});
}

TEST(CardFile, AbortedRunWithoutACardLeavesTheHeaderAlone)
{
    QTemporaryDir dir;
    const QString path = cardFilePath(dir.path());
    CodeState st;
    TabloSettings s;
    s.TempCalibr = -3;
    s.OEPolarity = 1;
    // Unlike the case with an earlier card, the header step alone puts its 16 bytes at the
    // destination when no card exists there.
    ASSERT_EQ(SaveMMCHeader(st, s, true, fixedNow(workedNow), path), QString());
    EXPECT_EQ(readAll(path), hex("5645534D4F5220075300051403020816"));
}

TEST(CardFile, UnwritableDestinationIsReported)
{
    QTemporaryDir dir;
    // A plain file stands where the card's folder should be, so the folder can be neither used nor
    // created.
    writeAll(dir.filePath("notAFolder"), "x");
    CodeState st;
    addFrame(st, 10, 1);
    const QString error = WriteMMCCard(st, TabloSettings{}, false, fixedNow(workedNow),
                                       cardFilePath(dir.filePath("notAFolder")));
    EXPECT_TRUE(error.contains("cannot be written")) << error.toStdString();
    // A failed start must leave no open card in the state; closing afterwards then returns a
    // message.
    EXPECT_FALSE(st.mmcFile);
    EXPECT_EQ(CloseMMCFile(st), QStringLiteral("No card file is being written."));
}

TEST(FrameList, EntriesAreKeptInOrderWithinTheirBounds)
{
    // Bounds of 100 bytes and 3 entries, low enough for the test to reach each in turn.
    FrameList list(100, 3);
    // The empty entry b takes up one of the three places but no bytes.
    const Bytes a = repeated(40, 1), b = repeated(0, 0), c = repeated(50, 3);
    ASSERT_TRUE(list.append(a));
    ASSERT_TRUE(list.append(b));
    ASSERT_TRUE(list.append(c));
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.totalBytes(), 90);
    EXPECT_EQ(Bytes(list.entry(2).begin(), list.entry(2).end()), c);
    EXPECT_EQ(list.entry(1).size(), 0u);
    // Counts the leading entries that fit whole: 40 bytes hold a and the empty b, while 39 do not
    // even hold a.
    EXPECT_EQ(list.entriesWithin(40), 2);
    EXPECT_EQ(list.entriesWithin(39), 0);

    // This append would break both bounds, 4 entries and 130 bytes; the message must name the
    // entry count.
    EXPECT_FALSE(list.append(a));
    EXPECT_TRUE(list.error().contains("3 frames")) << list.error().toStdString();
    EXPECT_EQ(list.count(), 3);

    list.clear();
    // Clearing also lifts the refusal, so the list can be filled again.
    EXPECT_FALSE(list.refused());
    ASSERT_TRUE(list.append(a));
    ASSERT_TRUE(list.append(a));
    EXPECT_FALSE(list.append(a));  // 120 bytes would pass the 100-byte bound
    // A refused entry adds nothing, not even a part that would have fitted: the total stays at two
    // times 40.
    EXPECT_EQ(list.totalBytes(), 80);
    EXPECT_TRUE(list.refused());
}

// A list kept in a file beside the card: entries of more than the bytes it
// gathers in memory before a write come back whole and in order, the card
// writer copies them like a list in memory, and the file goes when the list
// lets it go.
TEST(FrameList, AListInAFileGivesTheSameCardAndLeavesNoFile)
{
    QTemporaryDir dir;
    const QString card = cardFilePath(dir.path());
    CodeState inMemory, inFile;
    ASSERT_EQ(inFile.FrameCodeList.keepInFile(card), QString());
    ASSERT_TRUE(inFile.FrameCodeList.inFile());
    EXPECT_TRUE(QFileInfo::exists(inFile.FrameCodeList.filePath()));
    Bytes all;
    for (int i = 0; i < 40; ++i) {
        // Sizes grow by 977 bytes from 100,000, so no two frames are equally long and a wrong
        // offset cannot go unnoticed.
        Bytes frame = repeated(std::size_t(100'000 + i * 977), std::uint8_t(i));
        // The first byte runs from 255 down to 216 while the fill runs from 0 to 39, so each
        // frame's start stands out in the joined bytes.
        frame.front() = std::uint8_t(255 - i);
        all.insert(all.end(), frame.begin(), frame.end());
        ASSERT_TRUE(inMemory.FrameCodeList.append(frame));
        ASSERT_TRUE(inFile.FrameCodeList.append(frame));
    }
    Bytes back(all.size());
    ASSERT_TRUE(inFile.FrameCodeList.read(0, back));
    EXPECT_TRUE(back == all);
    Bytes middle(5000);
    // This range lies inside frame 18, which begins at byte 1,949,481: reads may start at any
    // byte, not just where a frame does.
    ASSERT_TRUE(inFile.FrameCodeList.read(1'999'000, middle));
    EXPECT_TRUE(std::equal(middle.begin(), middle.end(), all.begin() + 1'999'000));
    // Only 10 bytes remain for a request of 5000; the read must fail instead of returning a part.
    EXPECT_FALSE(inFile.FrameCodeList.read(std::int64_t(all.size()) - 10, middle));

    const auto written = [&](CodeState& st, const QString& path) {
        EXPECT_EQ(WriteMMCCard(st, TabloSettings{}, false, fixedNow(workedNow), path), QString());
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Both cards have the same file name, so this one goes into a folder of its own.
    const QByteArray fromMemory = written(inMemory, dir.filePath("memory/" + QString(CardFileName)));
    const QByteArray fromFile = written(inFile, card);
    // A file that cannot be opened comes back empty, and two empty results would pass the
    // comparison below.
    ASSERT_FALSE(fromMemory.isEmpty());
    EXPECT_EQ(fromFile, fromMemory);

    const QString temporary = inFile.FrameCodeList.filePath();
    inFile.FrameCodeList.dropFile();
    EXPECT_FALSE(QFileInfo::exists(temporary));
    // Dropping the file keeps the count, but the bytes can no longer be read, so the card has to
    // be written first.
    EXPECT_EQ(inFile.FrameCodeList.count(), 40);
    EXPECT_FALSE(inFile.FrameCodeList.read(0, middle));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{CardFileName});
}

TEST(FrameList, AFullListStopsTheEncoders)
{
    BoardRig rig(64, 16);
    // Room for two frames, so the third encoder call is the one refused.
    rig.state.FrameCodeList = FrameList(FrameList::DefaultMaxBytes, 2);
    EXPECT_TRUE(CreateCodeRunNibble(rig.state, rig.cx(), rig.board(), 128, -1));
    EXPECT_TRUE(CreateCodeRunNibble(rig.state, rig.cx(), rig.board(), 64, 0));
    EXPECT_FALSE(CreateCodeRunNibble(rig.state, rig.cx(), rig.board(), 128, -1));
    // The refused frame must not stay in the buffer, where it could run into the next one.
    EXPECT_TRUE(rig.state.Str_FrameCode.empty());
    EXPECT_EQ(rig.state.Int_FrameCodeCount(), 2);
    EXPECT_FALSE(codeComposedFrame(rig.state, rig.cx(), rig.board(), 3, false));

    // A value other than zero, so that the reset by startRun can be seen.
    rig.state.PowerRatio = 0.5;
    rig.state.startRun();
    EXPECT_EQ(rig.state.Int_FrameCodeCount(), 0);
    EXPECT_EQ(rig.state.PowerRatio, 0.0);
    // Starting a run empties the list, and the call that was refused above succeeds again.
    EXPECT_TRUE(CreateCodeRunNibble(rig.state, rig.cx(), rig.board(), 128, -1));
}
