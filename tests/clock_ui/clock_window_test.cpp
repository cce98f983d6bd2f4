/*
 * Drives the clock window as a user would, with clicks, combo choices, typed text and keys, then
 * closes it and checks what the item and the settings hold. WindowRig supplies the item, settings,
 * clock, calendar and painter that the window works with. Signals such as activated and
 * editingFinished are emitted by hand, because Qt sends them for user actions and not when code
 * changes a value. The last test goes through openClockEditor with the shipped data instead of the
 * rig.
 */
#include "clock/ui/FRM_Clock.h"

#include "clock/ClockEditorRig.h"
#include "foundation/ui/WindowHelpers.h"
#include "model/AppState.h"
#include "model/EditorRegistry.h"
#include "platform/System.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace px;
using namespace px::clocktest;

namespace {

// sendEvent delivers at once and does not take ownership, so the event can live on the stack and
// the window needs no keyboard focus.
void pressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &press);
}

// The window gets a lambda that captures this rig, so the rig must outlive the window and stay
// where it is. The tests declare the rig first, which destroys it last.
struct WindowRig : ClockEditorRig {
    std::unique_ptr<FRM_Clock> open(int language = 1)
    {
        // The language has to be in the settings before the window is built from them.
        settings.Zaban = std::int16_t(language);
        return std::make_unique<FRM_Clock>(ClockEditorContext{clock, calendar, painter, 8, [this] { return now; }},
                                           item, settings, Surface(128, 32));
    }
};

} // namespace

// Follows one choice from kind to province to prayer, and checks that what is shown and what is
// stored agree.
TEST(ClockWindow, PrayerClockForAChosenCity)
{
    WindowRig r;
    r.item.ClockDateTemp = ClockTimeKind;
    auto w = r.open();
    w->show();
    EXPECT_FALSE(w->prayerPanel()->isVisible());
    w->kindOption(ClockAzanKind)->click();
    EXPECT_TRUE(w->prayerPanel()->isVisible());
    EXPECT_TRUE(w->provinceCombo()->isVisible());
    EXPECT_FALSE(w->latitudeEdit()->isVisible());
    EXPECT_EQ(w->provinceCombo()->count(), 2);
    EXPECT_EQ(w->cityCombo()->count(), 3);

    // The calendar records its places in a list; choosing a province must add exactly one entry,
    // not one for each combo that is refilled.
    const std::size_t before = r.calendar.places.size();
    emit w->provinceCombo()->activated(1);
    EXPECT_EQ(w->cityCombo()->count(), 1);
    EXPECT_EQ(w->cityCombo()->currentText(), "Isfahan");
    EXPECT_EQ(r.calendar.places.size(), before + 1);
    w->prayerOption(2)->click();
    EXPECT_EQ(w->model().prayer(), 2);
    // The preview shows the board magnified four times: 128 x 32 in 520 x 260.
    EXPECT_EQ(w->preview()->picture().size(), QSize(512, 128));

    // Escape closes the window and keeps the choices; it does not cancel them.
    pressKey(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(r.item.ClockDateTemp, ClockAzanKind);
    EXPECT_EQ(r.item.Azan, 2);
    EXPECT_EQ(r.item.Ostan, 1);
    EXPECT_EQ(r.item.City, 0);
    // The latitude 32.65 is stored in two whole parts, 32 and 65.
    EXPECT_EQ(r.item.ArzDegree, 32);
    EXPECT_EQ(r.item.ArzHundredth, 65);
    // The province is also kept in the settings, apart from the item.
    EXPECT_EQ(r.settings.LastOstan, 1);
}

TEST(ClockWindow, TypedCoordinatesAreCheckedWhenFinishedAndKept)
{
    int beeps = 0;
    // The handler is global and captures a local counter, so it must be removed before this test
    // returns.
    setBeepHandler([&] { ++beeps; });
    WindowRig r;
    r.item.ClockDateTemp = ClockAzanKind;
    auto w = r.open();
    w->show();
    w->placeOption(1)->click();
    EXPECT_TRUE(w->latitudeEdit()->isVisible());
    EXPECT_FALSE(w->provinceCombo()->isVisible());
    EXPECT_EQ(w->latitudeEdit()->text(), "00.01");
    w->latitudeEdit()->setText("36.3");
    // A valid number is rewritten with two decimals when editing ends.
    emit w->latitudeEdit()->editingFinished();
    EXPECT_EQ(w->latitudeEdit()->text(), "36.30");
    w->longitudeEdit()->setText("x");
    emit w->longitudeEdit()->editingFinished();
    // Text that is no number is replaced by the last good value, with one beep. The valid latitude
    // above made none.
    EXPECT_EQ(w->longitudeEdit()->text(), "00.01");
    EXPECT_EQ(beeps, 1);
    // A text still being typed when the window closes counts.
    w->longitudeEdit()->setText("59.6");
    // No editingFinished was sent for this text, so closing itself has to read the field.
    w->close();
    EXPECT_EQ(r.item.CitySelect, 1);
    EXPECT_EQ(r.item.ToolDegree, 59);
    EXPECT_EQ(r.item.ToolHundredth, 60);

    // A second window on the same item must rebuild the texts from the stored parts: 59 and 60
    // become 59.60.
    auto again = r.open();
    EXPECT_TRUE(again->placeOption(1)->isChecked());
    EXPECT_EQ(again->latitudeEdit()->text(), "36.30");
    EXPECT_EQ(again->longitudeEdit()->text(), "59.60");
    again->closeButton()->click();
    setBeepHandler({});
}

TEST(ClockWindow, StyleCalendarAndPositionControls)
{
    WindowRig r;
    auto w = r.open();
    w->show();
    EXPECT_EQ(w->styleCombo()->count(), 4);
    EXPECT_EQ(w->styleCombo()->itemText(2), "03 - Model C (persian)");
    // Choosing a style also picks its calendar. The click on the other calendar comes afterwards,
    // so that the user's own choice is seen to win.
    emit w->styleCombo()->activated(1);
    EXPECT_TRUE(w->calendarOption(1)->isChecked());
    w->calendarOption(0)->click();
    // The limits follow the 128 x 32 board: 64 is half its width and 16 half its height.
    EXPECT_EQ(w->positionSlider()->maximum(), 64);
    w->positionSlider()->setValue(60);
    w->captionXSlider()->setValue(-10);
    EXPECT_EQ(w->captionXSlider()->minimum(), -64);
    EXPECT_EQ(w->captionYSlider()->maximum(), 16);
    // No caption editor has been set, so there is nothing the button could open.
    EXPECT_FALSE(w->captionButton()->isEnabled());
    w->close();
    EXPECT_EQ(r.item.FontCloak, 1);
    EXPECT_EQ(r.item.MiladiShamsi, 0);
    // ClockLeftOver and ClockLeft add up to 8 + 48 = 56, the greatest multiple of 8 not above the
    // 60 that was set.
    EXPECT_EQ(r.item.ClockLeftOver, 8);
    EXPECT_EQ(r.item.ClockLeft, 48);
    EXPECT_EQ(r.item.XText, -10);

    // With this setting the position is not offered to the user at all.
    r.settings.MainBoard = 5;
    auto pinned = r.open();
    pinned->show();
    EXPECT_FALSE(pinned->positionSlider()->isVisible());
    pinned->close();
}

TEST(ClockWindow, CaptionEditorReplacesTheCaption)
{
    WindowRig r;
    auto w = r.open();
    Surface caption(128, 32);
    // Covers columns 100 to 109 and rows 20 to 29, so the pixel read at 105, 25 lies inside it.
    caption.fillRect(100, 20, 10, 10, makePixel(0, 255, 0));
    int runs = 0;
    w->setCaptionEditor([&]() -> std::optional<Surface> {
        ++runs;
        return caption;
    });
    ASSERT_TRUE(w->captionButton()->isEnabled());
    w->captionButton()->click();
    EXPECT_EQ(runs, 1);
    // The new caption must be on the board at once, before the window closes.
    EXPECT_EQ(w->model().board().pixel(105, 25), makePixel(0, 255, 0));
    w->close();
    // Closing only hides the window; the pointer still owns it, so the caption can be read
    // afterwards.
    EXPECT_EQ(w->caption(), caption);
}

TEST(ClockWindow, EveryLanguageOpensAndClosesByEachWay)
{
    // Five languages times three ways to close, each with a fresh rig so that nothing carries
    // over. The stored prayer must survive every one of them unchanged.
    for (int language = 0; language < 5; ++language) {
        for (int way = 0; way < 3; ++way) {
            WindowRig r;
            r.item.ClockDateTemp = ClockAzanKind;
            r.item.Azan = 4;
            auto w = r.open(language);
            w->show();
            EXPECT_EQ(w->layoutDirection(), (language == 0 || language == 4) ? Qt::RightToLeft : Qt::LeftToRight);
            EXPECT_EQ(w->size(), QSize(867, 592));
            if (way == 0)
                w->closeButton()->click();
            else if (way == 1)
                pressKey(w.get(), Qt::Key_F4, Qt::AltModifier);
            else
                w->close();
            EXPECT_FALSE(w->isVisible()) << language << "/" << way;
            EXPECT_EQ(r.item.ClockTime, 10);
            EXPECT_EQ(r.item.Azan, 4);
        }
    }
}

TEST(ClockWindow, NoStyleSaysSoOnceAndStoresTheFirst)
{
    WindowRig r;
    // No style has this index; the rig offers four.
    r.item.FontCloak = 200;
    auto w = r.open();
    int messages = 0;
    // Replaced before the window is shown, so that the message is counted instead of displayed.
    w->noStyleMessage = [&] { ++messages; };
    w->show();
    EXPECT_EQ(w->styleCombo()->currentIndex(), -1);
    w->close();
    // The second close must not repeat the message.
    w->close();
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(r.item.FontCloak, 0);
}

TEST(ClockWindow, OpenedFromTheItemListWithTheShippedCitiesAndStyles)
{
    QTemporaryDir root;
    // The user's files go to the temporary folder, while cities and styles come from the shipped
    // data.
    const Paths paths = Paths::under(root.path(), QStringLiteral(PIXORA_SHARE_DIR));
    ClockServices services(paths);
    ASSERT_TRUE(services.styles.complete());
    ASSERT_GT(services.clock.Int_CityCount, 100);

    AppState app;
    app.settings.Width = 128;
    app.settings.Height = 32;
    LstItem item;
    item.setItemName(QStringLiteral("Clock  001"));
    item.ClockDateTemp = ClockAzanKind;
    Surface caption(128, 32);
    caption.fillRect(100, 0, 8, 8, makePixel(255, 0, 0));
    // The record, the name list and the picture describe the same item and must be filled at the
    // same index.
    app.items.LST[0] = item;
    app.items.LST_Add << item.itemName();
    app.items.ImgLst_ALL_Item_OrginalPic[0] = caption;

    EditorRegistry editors;
    int captionRuns = 0;
    editors.setEditor(ItemKind::TextC, [&](AppState& a, int index) {
        ++captionRuns;
        EXPECT_EQ(index, 0);
        // Blue and of another size than the red caption, so the check at the end can tell that the
        // editor's picture arrived.
        a.main.surfaces.Pic_TXT.load(Surface(64, 16, makePixel(0, 0, 255)));
    });
    // openClockEditor does not return until the window closes. The timer must therefore be set
    // before the call; it fires inside the window's own event loop and works the controls from
    // there.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<FRM_Clock*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->captionButton()->isEnabled());
        EXPECT_GT(w->provinceCombo()->count(), 20);
        // Province first: choosing one refills the city list, so a city chosen earlier would be
        // lost.
        emit w->provinceCombo()->activated(2);
        emit w->cityCombo()->activated(1);
        w->captionButton()->click();
        w->close();
    });
    openClockEditor(app, 0, services, &editors);
    EXPECT_EQ(captionRuns, 1);
    EXPECT_EQ(app.main.surfaces.Pic_TXT.image, Surface(64, 16, makePixel(0, 0, 255)));
    const LstItem& stored = app.items.record(0);
    EXPECT_EQ(stored.Ostan, 2);
    EXPECT_EQ(stored.City, 1);
    EXPECT_GT(stored.ArzDegree, 24);  // somewhere in Iran
    EXPECT_LT(stored.ArzDegree, 40);
    EXPECT_GT(stored.ToolDegree, 43);
    EXPECT_LT(stored.ToolDegree, 64);
}
