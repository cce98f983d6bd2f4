// pixora-tool project-dump and project-resave.
#include "model/ProjectFile.h"

#include "platform/FileSystem.h"
#include "support/QtPrinters.h"

#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace px;

namespace {

using test::runTool;
using test::ToolRun;

// A file that cannot be opened gives an empty array, so the resave test asserts exit code 0 before
// it compares two results.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A small project: a horizontal text 24 x 16 and a clock 40 x 8.
QString writeProject(const QTemporaryDir& dir)
{
    ItemList list;
    MainState main;
    TabloSettings settings;
    settings.Width = 64;
    settings.Height = 16;
    settings.ColorCount = 1;
    settings.CountPower = 1;
    settings.ShedatNoor = 100;
    addItem(list, main, ItemKind::TextH, settings);
    Surface text(24, 16);
    text.setPixel(3, 4, makePixel(255, 0, 0));
    replaceItemPicture(list, 0, text);
    addItem(list, main, ItemKind::Clock, settings);
    replaceItemPicture(list, 1, Surface(40, 8, makePixel(0, 9, 0)));
    // No item of this kind is added, so the 3 can reach the dump only from the stored counters and
    // not from counting items.
    list.Byt_Count_Item[19] = 3;
    const QString path = dir.filePath("sign.VK3");
    // Save_Project answers with an error text that is empty on success. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(Save_Project(list, settings, main, path).isEmpty());
    return path;
}

} // namespace

TEST(ProjectTool, DumpShowsCountersItemsAndPictureSizes)
{
    QTemporaryDir dir;
    const ToolRun r = runTool({"project-dump", writeProject(dir)});
    ASSERT_EQ(r.exitCode, 0) << r.errText().toStdString();
    // Twenty counters: the text raised number 0, the clock number 4, and number 19 carries the 3
    // set by hand.
    EXPECT_EQ(r.outText(), QString("counters: 1 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 3\n"
                             "items: 2\n"
                             "item 0: label \"Text  H1  \" kind \"Text  H\" picture 24 x 16\n"
                             "item 1: label \"Clock  1  \" kind \"Clock  \" picture 40 x 8\n"));
}

TEST(ProjectTool, ResaveGivesTheSameBytes)
{
    QTemporaryDir dir;
    const QString in = writeProject(dir);
    const QString out = dir.filePath("copy.VK3");
    const ToolRun r = runTool({"project-resave", in, out});
    ASSERT_EQ(r.exitCode, 0) << r.errText().toStdString();
    EXPECT_TRUE(fileBytes(in) == fileBytes(out));
}

TEST(ProjectTool, AFileThatCannotLoadExitsWithTwoAndTheMessage)
{
    QTemporaryDir dir;
    const QString in = writeProject(dir);
    QByteArray bytes = fileBytes(in);
    // Losing ten bytes at the end leaves the start of the file intact, so the loader has to notice
    // the missing tail.
    bytes.chop(10);
    const QString cut = dir.filePath("cut.VK3");
    ASSERT_TRUE(writeFileAtomic(cut, bytes).isEmpty());

    for (const QStringList& args : {QStringList{"project-dump", cut}, QStringList{"project-resave", cut, dir.filePath("x.VK3")},
                                    QStringList{"project-dump", dir.filePath("missing.VK3")}}) {
        const ToolRun r = runTool(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        // Both streams are joined because the test does not fix which of them carries the message.
        EXPECT_TRUE((r.outText() + r.errText()).contains("This File Cannot Load")) << (r.outText() + r.errText()).toStdString();
    }
    // A resave that fails at loading must not leave an output file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("x.VK3")));
}
