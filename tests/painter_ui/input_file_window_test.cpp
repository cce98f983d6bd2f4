/*
 * Drives the GIF input window as a user would and checks what it shows and hands back. A small GIF
 * is built in memory, written to a temporary folder and passed in through the window's replaceable
 * file chooser, while handlers set by the tests catch messages and beeps. Clicks and keys arrive
 * at once, but the preview timer fires only while events are processed. After closing, the result
 * holds a picture and, if a file was loaded, a frame count; the last test follows that result into
 * the application's item.
 */
#include "painter/ui/FRM_InputFile.h"

#include "foundation/ui/WindowHelpers.h"
#include "model/AppState.h"
#include "painter/GifBuilder.h"
#include "platform/System.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace px;
using namespace gifbuild;

namespace {

// The images refer to these by position, so solid(8, 6, 1) is red and solid(2, 2, 0) is black.
const std::vector<Rgb> Colours{{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};

QString writeGif(const QTemporaryDir& dir)
{
    // GIF delays count hundredths of a second, so 10 and 30 mean 100 and 300 ms. The second image
    // covers just 2x2 pixels at (2, 2).
    const QByteArray gif = header(8, 6, Colours) + looping() + control(10) + image(0, 0, 8, 6, solid(8, 6, 1))
        + control(30) + image(2, 2, 2, 2, solid(2, 2, 0)) + trailer();
    const QString path = dir.filePath(QStringLiteral("two.gif"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(gif);
    // The QFile closes as it goes out of scope, which puts the bytes on disk before the caller
    // opens the path. The file lasts as long as the caller's folder object.
    return path;
}

void pressKey(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

void runEventsFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct BeepCounter {
    int beeps = 0;
    BeepCounter() { setBeepHandler([this] { ++beeps; }); }
    // The handler holds this, so it has to be taken out before the counter is gone.
    ~BeepCounter() { setBeepHandler({}); }
};

} // namespace

TEST(InputFileWindow, LoadsPlaysAndHandsOverTheSheetOnEsc)
{
    QTemporaryDir dir;
    const QString path = writeGif(dir);
    FRM_InputFile w(64, 32, Surface(32, 32), 1);
    QStringList messages;
    w.showMessage = [&](const QString& m, bool) { messages << m; };
    w.chooseFile = [&] { return path; };
    w.show();
    EXPECT_TRUE(w.previewTimer()->isActive());
    EXPECT_EQ(w.previewTimer()->interval(), 50);
    EXPECT_EQ(w.preview()->width(), 4 * 64);
    {
        // The black board stands out on the dark grey area around it.
        const QImage shown = w.grab().toImage();
        const QPoint board = w.preview()->mapTo(&w, QPoint(0, 0));
        EXPECT_EQ(QColor(shown.pixel(board + QPoint(-3, 4))), QColor(64, 64, 64));
        EXPECT_EQ(QColor(shown.pixel(board + QPoint(3, 4))), QColor(0, 0, 0));
    }

    w.loadButton()->click();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(w.loadButton()->isEnabled());
    EXPECT_TRUE(w.previewTimer()->isActive());
    ASSERT_EQ(w.editor().timedFrameCount(), 4);  // 100 and 300 ms: one unit and three

    w.fitOption(2)->click();
    EXPECT_EQ(w.editor().Int_InputFit, 2);
    w.negativeCheck()->click();
    EXPECT_TRUE(w.editor().Check_Negativ);
    // At 50 ms a tick, 120 ms leaves room for two ticks to draw the preview.
    runEventsFor(120);
    EXPECT_FALSE(w.preview()->picture().isNull());

    pressKey(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    ASSERT_TRUE(w.result().frameCount);
    EXPECT_EQ(*w.result().frameCount, 4);
    // The four frames lie side by side, 4 * 64 = 256 pixels.
    EXPECT_EQ(w.result().picture.width(), 4 * 64);
    // Fitted to the height and negative: the board's dark sides turn red.
    EXPECT_EQ(w.result().picture.pixel(0, 0), makePixel(255, 0, 0));
    // Scaled to 32 high, the 8x6 frame is about 43 wide, so x = 0 lies in the empty side and x =
    // 32 in the image, whose red turns black in the negative.
    EXPECT_EQ(w.result().picture.pixel(32, 16), colors::Black);
}

TEST(InputFileWindow, ARefusedFileIsToldAndTheCloseWhileBusyBeeps)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("not.gif"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("hello");
    // Closed by hand because f lives to the end of the test, while loadFile needs the bytes on
    // disk now.
    f.close();

    BeepCounter counter;
    Surface item(64, 32);
    item.setPixel(1, 1, makePixel(255, 0, 0));
    FRM_InputFile w(64, 32, item, 0);
    QStringList messages;
    w.showMessage = [&](const QString& m, bool error) {
        EXPECT_TRUE(error);
        messages << m;
    };
    w.show();
    w.loadFile(path);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("This file is not a *.gif file"));
    // A cancelled dialog: nothing.
    w.chooseFile = [] { return QString(); };
    w.loadButton()->click();
    EXPECT_EQ(messages.size(), 1);

    // Set by hand in place of a load in progress. close() and Esc are each refused with one beep,
    // which makes the 2 below.
    w.editor().Bol_InputBusy = true;
    w.close();
    pressKey(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(counter.beeps, 2);
    w.editor().Bol_InputBusy = false;
    w.closeButton()->click();
    EXPECT_FALSE(w.isVisible());
    // With no file loaded there is no frame count, and the item comes back unchanged.
    EXPECT_FALSE(w.result().frameCount);
    EXPECT_EQ(w.result().picture, item);
}

TEST(InputFileWindow, EveryLanguageNamesItsControls)
{
    for (int lang = 0; lang < 5; ++lang) {
        FRM_InputFile w(64, 32, Surface(32, 32), lang);
        EXPECT_FALSE(w.windowTitle().isEmpty());
        EXPECT_FALSE(w.loadButton()->text().isEmpty());
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(w.fitOption(i)->text().isEmpty());
        EXPECT_EQ(w.layoutDirection(), lang == 0 || lang == 4 ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

TEST(InputFileWindow, TheOpenerStoresThePictureAndFrameCount)
{
    AppState app;
    app.settings.Width = 64;
    app.settings.Height = 32;
    app.items.LST_Add << QStringLiteral("Input  1");
    app.items.record(0).FrameCount = 7;
    // 448 is 7 frames of 64, in line with the FrameCount above.
    app.items.ImgLst_ALL_Item_OrginalPic[0] = Surface(448, 32, makePixel(255, 0, 0));
    // Closed at once: the item's picture comes back as it was, the count stays.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<FRM_InputFile*>(w))
                d->closeButton()->click();
    });
    // The call returns once the window has closed, so the timer has to be queued before it and
    // fires in the window's own event loop.
    openInputFileEditor(app, 0);
    EXPECT_EQ(app.main.surfaces.Pic_TXT.image, app.items.picture(0));
    EXPECT_EQ(app.items.record(0).FrameCount, 7);
}
