// The pages of the four text kinds: horizontal, vertical, centred and
// multi-page. They share one shape (key gallery, speeds, blink options, 3D
// level) and differ in the direction button, the start check, the pause and
// the repeat count.
#include "mainwindow/ui/EffectPages.h"
#include "mainwindow/ui/EffectPanelWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <optional>

namespace px {

namespace {

using Getter = int (*)(const LstItem&);

// The optional direction button: value reads the stored direction from an item, and picture turns
// that into the number of the picture to show. load() chains the two.
struct Direction {
    QString name;
    EffectControl control;
    Getter value;
    int (*picture)(int);
};

// Holds what differs between the text pages, so one class can build them all. Members without an
// initializer have to be set by the make functions before a page is constructed; the initialized
// ones default to leaving their control out. Getters are plain function pointers, so the lambdas
// assigned to them cannot capture anything.
struct TextPageShape {
    KeyGallery gallery;
    QString galleryName;
    EffectControl galleryControl;
    Getter key;
    // Without a value the page gets no direction button, as on the centred and multi-page pages.
    std::optional<Direction> direction;
    QString startName;              // empty: no start check
    EffectControl startControl = EffectControl::CheckStartTxt;
    // Must be set whenever startName is not empty, because load() calls it as soon as the check
    // exists.
    Getter start = nullptr;
    QString speedName, speedPictureName;
    EffectControl speedControl;
    Getter speed;
    QString blinkSpeedName, blinkSpeedPictureName;
    EffectControl blinkSpeedControl;
    Getter blinkSpeed;
    QString blinkName;
    EffectControl blinkControl;
    Getter blink;
    // The number goes into the names of both slider and label: 1 gives SliderCenterMaks(1) and
    // LblCenterMaks(1).
    int pauseIndex = -1;            // SliderCenterMaks(i), -1: none
    bool repeat = false;            // UpDown_MultiLineCountRepet
    QString level3DName;
};

// The constructor creates an optional control only if the shape asks for it and otherwise leaves
// its pointer null. load() then tests the pointers, not the shape, so the two stay in step.
class TextPage final : public EffectPageBase {
public:
    // The shape is copied into s_ because the make functions pass a local variable that ends when
    // they return.
    TextPage(const TextPageShape& shape, const PanelPictures& pictures, QWidget* parent)
        : EffectPageBase(pictures, parent), s_(shape)
    {
        auto* page = new QGridLayout(this);
        page->setContentsMargins(6, 6, 6, 6);
        page->setHorizontalSpacing(10);
        page->setVerticalSpacing(6);
        // Created first because its height later decides where the blink options go.
        gallery_ = gallery(s_.gallery, s_.galleryName, s_.galleryControl);
        page->addWidget(gallery_, 0, 0, Qt::AlignTop | Qt::AlignLeading);

        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(5);
        // Counts the next free row, so a control that is left out leaves no gap. The horizontal
        // page has direction 0, start 1, speed 2, blink speed 3 and 3D level 4; the centred page
        // has speed 0, blink speed 1, pause 2 and 3D level 3.
        int r = 0;
        if (s_.direction) {
            grid->addWidget(caption(PanelText::Direction), r, 0);
            direction_ = new PressPicture(this);
            direction_->setObjectName(s_.direction->name);
            // Takes its size from speed picture 8 plus 4 pixels each way and fixes it, so the
            // button does not change size with the picture that load() puts on it.
            direction_->setFixedSize(pictures_.speed[8].size() + QSize(4, 4));
            const EffectControl c = s_.direction->control;
            // Passes a constant 0 and not a new direction, and leaves the picture alone; the
            // button's look changes when load() next runs. The control is captured by value, apart
            // from the optional that holds it.
            direction_->pressed = [this, c] { storeValue(c, 0); };
            grid->addWidget(direction_, r++, 1, 1, 2, Qt::AlignLeading);
        }
        if (!s_.startName.isEmpty()) {
            start_ = check(PanelText::StartInside, s_.startName, s_.startControl);
            grid->addWidget(start_, r++, 0, 1, 4);
        }
        grid->addWidget(caption(PanelText::Speed), r, 0);
        // Fills speedPicture_ through the last argument, so the call has to come before the
        // picture is placed. The blink speed line works the same way with its own pair.
        speed_ = speedBox(s_.speedName, s_.speedPictureName, s_.speedControl, &speedPicture_);
        grid->addWidget(speed_, r, 1);
        grid->addWidget(speedPicture_, r++, 2);
        grid->addWidget(caption(PanelText::BlinkSpeed), r, 0);
        blinkSpeed_ = speedBox(s_.blinkSpeedName, s_.blinkSpeedPictureName, s_.blinkSpeedControl,
                               &blinkSpeedPicture_);
        grid->addWidget(blinkSpeed_, r, 1);
        grid->addWidget(blinkSpeedPicture_, r++, 2);
        if (s_.pauseIndex >= 0) {
            grid->addWidget(caption(PanelText::Pause), r, 0);
            // The slider spans columns 1 and 2, which is why its label goes to column 3 and not to
            // column 2 like the speed pictures.
            pause_ = pauseSlider(QStringLiteral("SliderCenterMaks(%1)").arg(s_.pauseIndex),
                                 QStringLiteral("LblCenterMaks(%1)").arg(s_.pauseIndex), &pauseLabel_);
            pause_->setFixedWidth(90);
            grid->addWidget(pause_, r, 1, 1, 2);
            grid->addWidget(pauseLabel_, r++, 3, Qt::AlignLeading | Qt::AlignVCenter);
        }
        if (s_.repeat) {
            grid->addWidget(caption(PanelText::Repeat), r, 0);
            // The control name is fixed here and not taken from the shape, so repeat can be
            // switched on for just one page without two pages sharing the name.
            repeat_ = repeatBox(QStringLiteral("UpDown_MultiLineCountRepet"),
                                QStringLiteral("Lbl_MultiLineCountRepet"), EffectControl::UpDown_MultiLineCountRepet,
                                &repeatLabel_);
            grid->addWidget(repeat_, r, 1);
            grid->addWidget(repeatLabel_, r++, 2);
        }
        grid->addWidget(caption(PanelText::Depth3D), r, 0);
        level3D_ = level3DList(s_.level3DName);
        grid->addWidget(level3D_, r++, 1, 1, 3, Qt::AlignLeading);
        // Column 3 takes the surplus width, keeping captions, boxes and pictures close together at
        // the leading side.
        grid->setColumnStretch(3, 1);
        page->addLayout(grid, 0, 1, Qt::AlignTop);

        // The blink options go under a low gallery (four a row), else under
        // the other controls (two a row).
        const bool under = gallery_->height() <= 170;
        auto* box = new QGroupBox(this);
        onLanguage([box](int lang) { box->setTitle(panelText(PanelText::Blink, lang)); });
        auto* options = new QGridLayout(box);
        options->setHorizontalSpacing(10);
        options->setVerticalSpacing(2);
        options->setContentsMargins(8, 10, 8, 6);
        // The local layout named options hides the inherited function of that name, so the call
        // needs this->.
        blink_ = this->options(s_.blinkName, BlinkModeCount, s_.blinkControl, blinkModeText, box);
        const int perRow = under ? 4 : 2;
        for (QAbstractButton* b : blink_->buttons()) {
            const int id = blink_->id(b);
            // Places a button by its id, so its position does not depend on the order of
            // buttons(). Id 5 lands in row 1, column 1 with four a row, and in row 2, column 1
            // with two a row.
            options->addWidget(b, id / perRow, id % perRow);
        }
        if (under)
            page->addWidget(box, 1, 0, Qt::AlignTop);
        else
            grid->addWidget(box, r++, 0, 1, 4);
        // r is past the last row in use in either case: on the horizontal page it is 5 when the
        // options went under the gallery, and 6 when they took row 5 of this grid.
        grid->setRowStretch(r, 1);
        // Page row 0 holds the gallery and the controls and row 1 may hold the blink options; the
        // empty row 2 absorbs the remaining height.
        page->setRowStretch(2, 1);
        page->setColumnStretch(1, 1);
    }

    // Reads the fields that differ between the kinds through the shape's getters and the shared
    // ones directly from the item. Controls this page does not have are skipped.
    void load(const LstItem& item) override
    {
        const Loading loading(*this);
        setGallerySelected(gallery_, s_.key(item));
        if (direction_) {
            // The stored direction is first read and then mapped to a picture number, which
            // indexes the same set of pictures as the speeds.
            const int n = s_.direction->picture(s_.direction->value(item));
            direction_->setPixmap(QPixmap::fromImage(pictures_.speedImage(n)));
            // Keeps the number beside the pixmap, since a pixmap cannot tell which picture it came
            // from.
            direction_->setProperty("picture", n);
        }
        if (start_)
            setChecked(start_, s_.start(item) != 0);
        setSpeed(speed_, speedPicture_, s_.speed(item));
        setSpeed(blinkSpeed_, blinkSpeedPicture_, s_.blinkSpeed(item));
        selectOption(blink_, s_.blink(item));
        // Read directly and not through a getter, so the centred and multi-page pages show the
        // same stored pause.
        if (pause_)
            setSliderValue(pause_, pauseLabel_, item.CenterMaks);
        if (repeat_)
            setRepeat(repeat_, repeatLabel_, item.CountRepet);
        // Used as the list index without a shift, unlike the colours of the layer pages: a stored
        // 0 selects the first entry.
        setListIndex(level3D_, item.Effectl3D);
    }

private:
    TextPageShape s_;
    // The direction, start, pause and repeat pointers, with their labels, stay null on pages
    // without those controls; the others are set by the constructor.
    KeyGalleryView* gallery_ = nullptr;
    PressPicture* direction_ = nullptr;
    QCheckBox* start_ = nullptr;
    QSpinBox* speed_ = nullptr;
    QLabel* speedPicture_ = nullptr;
    QSpinBox* blinkSpeed_ = nullptr;
    QLabel* blinkSpeedPicture_ = nullptr;
    QButtonGroup* blink_ = nullptr;
    QSlider* pause_ = nullptr;
    QLabel* pauseLabel_ = nullptr;
    QSpinBox* repeat_ = nullptr;
    QLabel* repeatLabel_ = nullptr;
    QComboBox* level3D_ = nullptr;
};

} // namespace

// Sets a direction button and a start check, and leaves pause and repeat at their defaults, so
// those two lines do not appear.
EffectPanelPage* makeHorizontalPage(const PanelPictures& pictures, QWidget* parent)
{
    TextPageShape s;
    s.gallery = KeyGallery::Horizantal;
    s.galleryName = QStringLiteral("Img_Key_Horizantal");
    s.galleryControl = EffectControl::Img_Key_Horizantal;
    // A lambda without captures converts to the Getter pointer, and the cast to int gives all
    // getters one signature whatever the field's type.
    s.key = [](const LstItem& i) { return int(i.KeyHorizantal); };
    s.direction = Direction{QStringLiteral("Img_Ker_Horizantal_LeftRight"), EffectControl::Img_Ker_Horizantal_LeftRight,
                            [](const LstItem& i) { return int(i.HorizantalLeftRight); }, horizontalDirectionPicture};
    s.startName = QStringLiteral("CheckStartTxt");
    s.startControl = EffectControl::CheckStartTxt;
    s.start = [](const LstItem& i) { return int(i.StartTxt); };
    s.speedName = QStringLiteral("UpDwn_Horizantal_Speed");
    s.speedPictureName = QStringLiteral("Img_Horizantal_Speed");
    s.speedControl = EffectControl::UpDwn_Horizantal_Speed;
    s.speed = [](const LstItem& i) { return int(i.HorizantalSpeed); };
    s.blinkSpeedName = QStringLiteral("UpDwn_Horizantal_Speed_Cheshmak");
    s.blinkSpeedPictureName = QStringLiteral("Img_Horizantal_Speed_Cheshmak");
    s.blinkSpeedControl = EffectControl::UpDwn_Horizantal_Speed_Cheshmak;
    s.blinkSpeed = [](const LstItem& i) { return int(i.HorizantalSpeedCheshmak); };
    s.blinkName = QStringLiteral("Option_Horizantal_Cheshmak");
    s.blinkControl = EffectControl::Option_Horizantal_Cheshmak;
    s.blink = [](const LstItem& i) { return int(i.HorizantalCheshmak); };
    // The numbers in these names do not follow the order of the pages: horizontal has 0, vertical
    // 3, centred 2 and multi-page 1.
    s.level3DName = QStringLiteral("Cmb_Effectl_3D(0)");
    return new TextPage(s, pictures, parent);
}

// Same set of controls as the horizontal page, bound to the vertical fields and to the vertical
// picture mapping.
EffectPanelPage* makeVerticalPage(const PanelPictures& pictures, QWidget* parent)
{
    TextPageShape s;
    s.gallery = KeyGallery::Vertical;
    s.galleryName = QStringLiteral("Img_Key_Vertical");
    s.galleryControl = EffectControl::Img_Key_Vertical;
    s.key = [](const LstItem& i) { return int(i.KeyVertical); };
    s.direction = Direction{QStringLiteral("ImgKey_UpDownVertical"), EffectControl::ImgKey_UpDownVertical,
                            [](const LstItem& i) { return int(i.UpDownVertical); }, verticalDirectionPicture};
    s.startName = QStringLiteral("CheckStartTxt_Vertical");
    s.startControl = EffectControl::CheckStartTxt_Vertical;
    s.start = [](const LstItem& i) { return int(i.StartTxtVertical); };
    s.speedName = QStringLiteral("UpDwn_VerticalSpeed");
    s.speedPictureName = QStringLiteral("Img_Vertical_Speed");
    s.speedControl = EffectControl::UpDwn_VerticalSpeed;
    s.speed = [](const LstItem& i) { return int(i.VerticalSpeed); };
    s.blinkSpeedName = QStringLiteral("UpDwn_Vertical_Speed_Cheshmak");
    // Name endings vary between the kinds, so the names are written out in full and cannot be
    // built from a common prefix.
    s.blinkSpeedPictureName = QStringLiteral("Img_Vertical_Speed_Eye");
    s.blinkSpeedControl = EffectControl::UpDwn_Vertical_Speed_Cheshmak;
    s.blinkSpeed = [](const LstItem& i) { return int(i.VerticalSpeedCheshmak); };
    s.blinkName = QStringLiteral("Option_Vertical_Cheshmak");
    s.blinkControl = EffectControl::Option_Vertical_Cheshmak;
    s.blink = [](const LstItem& i) { return int(i.VerticalCheshmak); };
    s.level3DName = QStringLiteral("Cmb_Effectl_3D(3)");
    return new TextPage(s, pictures, parent);
}

// Leaves direction and startName unset, so the grid starts with the speed line, and adds the pause
// slider.
EffectPanelPage* makeCentrePage(const PanelPictures& pictures, QWidget* parent)
{
    TextPageShape s;
    s.gallery = KeyGallery::Center;
    s.galleryName = QStringLiteral("Img_Key_Center");
    s.galleryControl = EffectControl::Img_Key_Center;
    s.key = [](const LstItem& i) { return int(i.KeyCenter); };
    s.speedName = QStringLiteral("UpDown_CenterSpeed");
    s.speedPictureName = QStringLiteral("ImgCenterSpeed");
    s.speedControl = EffectControl::UpDown_CenterSpeed;
    s.speed = [](const LstItem& i) { return int(i.CenterSpeed); };
    s.blinkSpeedName = QStringLiteral("UpDown_CenterSpeedCheshmak");
    s.blinkSpeedPictureName = QStringLiteral("ImgCenterSpeedEye");
    s.blinkSpeedControl = EffectControl::UpDown_CenterSpeedCheshmak;
    s.blinkSpeed = [](const LstItem& i) { return int(i.CenterSpeedCheshmak); };
    s.blinkName = QStringLiteral("Option_Center_Cheshmak");
    s.blinkControl = EffectControl::Option_Center_Cheshmak;
    s.blink = [](const LstItem& i) { return int(i.CenterCheshmak); };
    // Any index from 0 up switches the pause on; it is part of the names and does not choose the
    // field, which is CenterMaks for both pages with a pause.
    s.pauseIndex = 0;
    s.level3DName = QStringLiteral("Cmb_Effectl_3D(2)");
    return new TextPage(s, pictures, parent);
}

// The one text page with a repeat count, in addition to the pause. That count is item.CountRepet,
// the same field the input file page shows.
EffectPanelPage* makeMultiLinePage(const PanelPictures& pictures, QWidget* parent)
{
    TextPageShape s;
    s.gallery = KeyGallery::MultiLine;
    s.galleryName = QStringLiteral("Img_Key_MultiLine");
    s.galleryControl = EffectControl::Img_Key_MultiLine;
    s.key = [](const LstItem& i) { return int(i.KeyMultiLine); };
    s.speedName = QStringLiteral("UpDown_MultiLineSpeed");
    s.speedPictureName = QStringLiteral("ImgMultiLineSpeed");
    s.speedControl = EffectControl::UpDown_MultiLineSpeed;
    s.speed = [](const LstItem& i) { return int(i.MultiLineSpeed); };
    s.blinkSpeedName = QStringLiteral("UpDown_MultiLineSpeedEye");
    s.blinkSpeedPictureName = QStringLiteral("ImgMultiLineSpeedEye");
    s.blinkSpeedControl = EffectControl::UpDown_MultiLineSpeedEye;
    s.blinkSpeed = [](const LstItem& i) { return int(i.MultiLineSpeedEye); };
    s.blinkName = QStringLiteral("Option_MultiLine_Cheshmak");
    s.blinkControl = EffectControl::Option_MultiLine_Cheshmak;
    s.blink = [](const LstItem& i) { return int(i.MultiLineCheshmak); };
    s.pauseIndex = 1;
    s.repeat = true;
    s.level3DName = QStringLiteral("Cmb_Effectl_3D(1)");
    return new TextPage(s, pictures, parent);
}

} // namespace px
