// The logo import dialog on the offscreen platform: the half-second lock,
// the two-click crop, the colour and size controls, Esc and Enter, and the
// whole import from the picture editor's logo button with a PNG file.
#include "painter/ui/FRM_LogoSelect.h"
#include "painter/ui/Frm_Paint.h"
#include "platform/PictureFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace px;

namespace {

void release(QWidget* w, QPointF at)
{
    QMouseEvent e(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A click as the mouse gives it: press and release in the widget's middle.
void click(QWidget* w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    release(w, at);
}

void key(QWidget* w, int k)
{
    QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
}

// A logo: a red disc on white with a blue bar, 300 x 200.
Surface logoPicture()
{
    QImage img(300, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setBrush(QColor(230, 20, 20));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(20, 20, 160, 160));
    p.fillRect(QRect(190, 80, 100, 40), QColor(20, 40, 220));
    p.end();
    return fromQImage(img);
}

void shot(QWidget& w, const char* name)
{
    const QByteArray dir = qgetenv("PIXORA_SHOTS");
    if (!dir.isEmpty())
        w.grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name) + ".png");
}

} // namespace

TEST(LogoWindow, CropAdjustPlaceAndHandBack)
{
    FRM_LogoSelect dlg(logoPicture(), 128, 32, 3, 1);
    dlg.resize(1100, 700);
    dlg.show();
    QApplication::processEvents();
    // Locked for the first half second.
    key(&dlg, Qt::Key_Return);
    EXPECT_FALSE(dlg.model().page2());
    dlg.Timer1_Timer();
    EXPECT_TRUE(dlg.isEnabled());

    // The picture is smaller than the box: shown pixel for pixel.
    EXPECT_EQ(dlg.PicSelect()->width(), 300);
    shot(dlg, "logo-page1");
    release(dlg.PicSelect(), QPointF(10.7, 10.2));
    EXPECT_TRUE(dlg.model().corners().Bol_FirstPoint);
    release(dlg.PicSelect(), QPointF(295.5, 190.9));
    ASSERT_TRUE(dlg.page2Visible());
    EXPECT_EQ(dlg.model().PicOrginal().width(), 285);
    EXPECT_EQ(dlg.model().PicOrginal().height(), 180);

    // Fit height, then a manual size clears the preset.
    dlg.OptionFit_Click(2);
    EXPECT_EQ(dlg.SliderWidthHeight(0)->value(), 18);
    EXPECT_EQ(dlg.OptionFit(2)->frame(), PaintButton::Frame::Raised);
    dlg.OptionFit_Click(3);
    EXPECT_EQ(dlg.SliderWidthHeight(0)->value(), 45);
    dlg.SliderWidthHeight(1)->setValue(17);
    EXPECT_EQ(dlg.model().fitPreset(), -1);
    EXPECT_EQ(dlg.OptionFit(3)->frame(), PaintButton::Frame::None);

    // The RGB box moves the three colour sliders together.
    dlg.CheckRGB()->setChecked(true);
    dlg.SliderRGB(0)->setValue(30);
    EXPECT_EQ(dlg.SliderRGB(1)->value(), 30);
    EXPECT_EQ(dlg.SliderRGB(2)->value(), 30);
    dlg.SliderLight()->setValue(-20);
    shot(dlg, "logo-page2");

    key(&dlg, Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_TRUE(dlg.result().has_value());
    EXPECT_EQ(dlg.result()->width(), 128);
    EXPECT_EQ(dlg.result()->height(), 32);
    // Every channel is an LED level moved by the brightness.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 128; ++x) {
            const Pixel p = dlg.result()->pixel(x, y);
            for (int c : {pixelRed(p), pixelGreen(p), pixelBlue(p)})
                ASSERT_TRUE(c == 0 || c == 44 || c == 108 || c == 235) << x << "," << y << " " << c;
        }
}

TEST(LogoWindow, EscAndClosingOnPageOneHandNothingBack)
{
    for (int way = 0; way < 3; ++way) {
        FRM_LogoSelect dlg(logoPicture(), 64, 16, 1, way);
        dlg.resize(900, 600);
        dlg.show();
        dlg.Timer1_Timer();
        if (way == 0) {
            key(&dlg, Qt::Key_Return);   // page 2, then Esc
            ASSERT_TRUE(dlg.page2Visible());
            key(&dlg, Qt::Key_Escape);
        } else if (way == 1) {
            click(dlg.CloseButton());    // page 1
        } else {
            key(&dlg, Qt::Key_Escape);
        }
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_FALSE(dlg.result().has_value()) << way;
    }
    // The close button on page 2 hands the result back, like Enter. It
    // sits at the top right, in sight, above the page.
    FRM_LogoSelect dlg(logoPicture(), 64, 16, 1, 4);
    dlg.resize(900, 600);
    dlg.show();
    dlg.Timer1_Timer();
    key(&dlg, Qt::Key_Enter);
    PaintButton* close = dlg.CloseButton();
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->isVisible());
    EXPECT_EQ(close->geometry(), QRect(900 - 2 * 51, 2, 51, 19));
    EXPECT_EQ(dlg.childAt(close->geometry().center()), close);
    click(close);
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_TRUE(dlg.result().has_value());
    EXPECT_EQ(dlg.result()->width(), 64);
}

TEST(LogoWindow, ImportFromThePictureEditorWithAPngFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("Shop Logo.PNG"));
    ASSERT_TRUE(savePicture(logoPicture(), png, "PNG").isEmpty());

    PaintSession session;
    Surface clipboard;
    ModuleState state;
    PaintContext ctx{session, clipboard, state, 3, 1, {}};
    Frm_Paint editor(ctx, Surface(96, 32));
    editor.closingStepMs = 0;
    editor.show();
    editor.chooseLogoFile = [&] { return png; };
    bool sawDialog = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<FRM_LogoSelect*>(top); d && d->isVisible()) {
                sawDialog = true;
                d->Timer1_Timer();
                // Crop the red disc and fit it to the height.
                release(d->PicSelect(), QPointF(18, 18));
                release(d->PicSelect(), QPointF(182, 182));
                d->OptionFit_Click(2);
                key(d, Qt::Key_Return);
            }
    });
    editor.Cmd_LoadImage_Click();
    EXPECT_TRUE(sawDialog);
    const PaintDocument& doc = editor.document();
    ASSERT_TRUE(doc.selection().shown);
    EXPECT_EQ(doc.selection().width(), 96);
    EXPECT_EQ(doc.PicShow().pixel(48, 16), makePixel(255, 0, 0));   // the disc's centre
    shot(editor, "paint-logo");
    editor.Cmd_Close_Click();
    EXPECT_EQ(editor.result().pixel(48, 16), makePixel(255, 0, 0));
}
