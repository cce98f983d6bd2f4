// pixora-tool encode and card-info, run as a user runs them.
#include "EncoderRig.h"
#include "pipeline/CardFile.h"
#include "platform/PictureFile.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/ToolRun.h"

#include <gtest/gtest.h>

using namespace px;
using namespace px::test;

namespace {


// Saves the settings as the bytes of toFileBytes, because the tool runs as its own process and can
// only take them from disk. The file lies in dir, so dir must outlive the run that reads it, and a
// second call with the same dir replaces the first file.
QString writeSettings(const QTemporaryDir& dir, const TabloSettings& s)
{
    const QString path = dir.filePath("SET.SET");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(s.toFileBytes());
    return path;
}

// ColorCount follows majol: 2 gives three colours, any other value gives one. The remaining values
// are the same for every board, so the cases differ only in what they pass.
TabloSettings validBoard(int model, int majol, int clasic, int width, int height)
{
    TabloSettings s;
    s.Width = std::int16_t(width);
    s.Height = std::int16_t(height);
    s.MainBoard = std::int16_t(model);
    s.MajolType = std::uint8_t(majol);
    s.ColorCount = majol == 2 ? 3 : 1;
    s.Clasic = std::int16_t(clasic);
    s.ShedatNoor = 80;
    s.CountPower = 1;
    s.MohafezatAzPower = 1;
    return s;
}

} // namespace

TEST(EncodeTool, WritesTheFramesOfTheFirstPassOfARun)
{
    struct Case {
        int model, majol, clasic, repeat, width, height;
    };
    // The first case leaves the repeat at 0, so the tool has to work the repeat out from the
    // board; the other three fix it at 2, 1 and 3.
    for (const Case c : {Case{0, 0, 0, 0, 128, 32}, Case{2, 1, 1, 2, 96, 96}, Case{3, 2, 0, 1, 64, 16},
                         Case{5, 0, 1, 3, 64, 32}}) {
        QTemporaryDir dir;
        TabloSettings s = validBoard(c.model, c.majol, c.clasic, c.width, c.height);
        s.FrameCountThis1Page = std::int16_t(c.repeat);
        Surface frame(c.width, c.height);
        // Every channel depends on the position, so swapped or shifted rows and columns change the
        // picture. Pixel (10, 3) gets red 70 + 39 = 109, green 10 and blue 3.
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                frame.setPixel(x, y, makePixel((x * 7 + y * 13) & 0xFF, x & 0xFF, y & 0xFF));
        const QString picture = dir.filePath("frame.png");
        ASSERT_EQ(savePicture(frame, picture), QString());
        const ToolRun run = runTool({"encode", writeSettings(dir, s), picture});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

        // The same pass in-process: fresh run, plane toggle off.
        BoardRig rig(c.width, c.height, c.model, c.majol);
        // The tool read all of s from its file, so the rig must encode with all of it too,
        // including the brightness and power values that its constructor is not given.
        rig.settings = s;
        // Mirrors the choice expected of the tool: a stored repeat of 0 means the one
        // FindFrameRepeat gives for this board, any other value is taken as it is.
        const std::int16_t g = c.repeat == 0 ? FindFrameRepeat(s.Width, s.Height, s.Nasb, s.MainBoard) : s.FrameCountThis1Page;
        ASSERT_TRUE(codeComposedFrame(rig.state, rig.cx(), frame, g, false));
        const auto body = rig.state.FrameCodeList.bytes();
        ASSERT_FALSE(body.empty());
        // The whole standard output is compared, so a single extra byte or line of text printed
        // there by the tool fails the test.
        EXPECT_EQ(run.out, QByteArray(reinterpret_cast<const char*>(body.data()), qsizetype(body.size())))
            << "model " << c.model;
    }
}

TEST(EncodeTool, RefusesBadInput)
{
    QTemporaryDir dir;
    const QString settings = writeSettings(dir, validBoard(0, 0, 0, 128, 32));
    const QString wrongSize = dir.filePath("small.png");
    // Half the width of the 128x32 board in the settings, so the picture itself is readable and
    // only its size is wrong.
    ASSERT_EQ(savePicture(Surface(64, 32), wrongSize), QString());
    QFile shortFile(dir.filePath("short.SET"));
    shortFile.open(QIODevice::WriteOnly);
    shortFile.write("abc");
    // Closed before the tool starts, so that the three bytes are on disk and not still in this
    // process's buffer.
    shortFile.close();
    const QStringList cases[] = {
        {"encode", settings},
        {"encode", settings, wrongSize},
        {"encode", settings, dir.filePath("missing.png")},
        {"encode", dir.filePath("short.SET"), wrongSize},
        {"card-info", dir.filePath("missing")},
        {"card-info", dir.filePath("short.SET")},
    };
    for (const QStringList& args : cases) {
        const ToolRun run = runTool(args);
        // A refusal has three parts: exit code 2, nothing on standard output that could be taken
        // for frames or card data, and a reason on standard error.
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(run.err.trimmed().isEmpty());
    }
}

TEST(CardInfoTool, ReportsHeaderCopiesAndTrailer)
{
    QTemporaryDir dir;
    const QString path = cardFilePath(dir.path());
    CodeState st;
    // One frame of 1000 bytes makes the lengths below easy to check: 50 copies of 1000 bytes give
    // a body of 50000.
    st.Str_FrameCode.assign(1000, 7);
    ASSERT_TRUE(AddFrameCode(st));
    TabloSettings s;
    s.TempCalibr = 4;
    ASSERT_EQ(WriteMMCCard(st, s, false, fixedNow(QDateTime(QDate(2026, 12, 17), QTime(9, 41))), path), QString());
    ToolRun run = runTool({"card-info", path});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The date fields come from the fixed clock. 17 December 2026 is a Thursday, reported as 5, so
    // the week counts from Sunday as 1; the year keeps its last two digits.
    EXPECT_EQ(run.out, QByteArray("signature=VESMOR\ntempCalibr=4\nsetTime=no\noeByte=1\nhour=9\nminute=41\n"
                                  "weekday=5\nday=17\nmonth=12\nyear=26\nbodyLength=50000\ncopies=50\n"
                                  "copyLength=1000\ntrailer=ok\n"));

    // What is not a card is refused with one line: a card cut short (its
    // body runs past the end, no trailer), a wrong signature, too few bytes.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray card = f.readAll();
    f.close();
    // A QByteArray copy shares its data until it is written to, so changing the first letter here
    // leaves card whole for the cases cut from it below.
    QByteArray renamed = card;
    renamed[0] = 'X';
    const struct {
        const char* name;
        QByteArray bytes;
        const char* says;
    } refused[] = {
        {"cut.3D", card.left(card.size() - 1), "cut short"},
        {"header-and-some.3D", card.left(CardHeaderSize + 10), "cut short"},
        {"renamed.3D", renamed, "not a card"},
        {"text.3D", QByteArray("hello, this is a letter and not a card at all\n"), "not a card"},
        {"tiny.3D", card.left(CardHeaderSize - 1), "too short"},
    };
    for (const auto& c : refused) {
        QFile out(dir.filePath(c.name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        out.close();
        run = runTool({"card-info", out.fileName()});
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_TRUE(run.out.isEmpty()) << c.name;
        // The text is trimmed first, so the closing line break does not count and any newline left
        // would mean a second line of message.
        EXPECT_EQ(run.err.trimmed().count('\n'), 0) << c.name;
        EXPECT_TRUE(run.errText().contains(c.says)) << c.name << ": " << run.errText().toStdString();
    }
    // A card of the header alone (a run stopped before its body) is a card.
    QFile headerOnly(dir.filePath("header.3D"));
    ASSERT_TRUE(headerOnly.open(QIODevice::WriteOnly));
    // These bytes come from the card with the 50000-byte body, yet the length expected here is 0.
    // Ten bytes more, as in the refused case above, and the card counts as cut short.
    headerOnly.write(card.left(CardHeaderSize));
    headerOnly.close();
    run = runTool({"card-info", headerOnly.fileName()});
    EXPECT_EQ(run.exitCode, 0) << run.errText().toStdString();
    EXPECT_TRUE(run.out.contains("bodyLength=0\n"));
}
