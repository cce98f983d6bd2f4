// The pages of the background, the foreground and the input file.
#include "mainwindow/ui/EffectPages.h"
#include "mainwindow/ui/EffectPanelWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace px {

namespace {

// Builds its controls once in the constructor; after that load() pushes an item's values into them
// and reads nothing back. The EffectControl handed over with each input is what tells its changes
// apart from those of the others.
class BackgroundPage final : public EffectPageBase {
public:
    BackgroundPage(const PanelPictures& pictures, QWidget* parent) : EffectPageBase(pictures, parent)
    {
        // A layout constructed on the page is installed there, so Qt makes the widgets added to
        // it, or to the grid nested in it, children of the page.
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(6, 6, 6, 6);
        row->setSpacing(12);
        gallery_ = gallery(KeyGallery::Backgrund, QStringLiteral("Img_Key_Backgrund"),
                           EffectControl::Img_Key_Backgrund);
        row->addWidget(gallery_, 0, Qt::AlignTop);

        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(8);
        // r is the next free grid row: the widgets of a line use r and the last one advances it.
        // Here colour takes row 0, movement row 1, the negative check row 2 and speed row 3.
        int r = 0;
        colourCaption_ = caption(PanelText::Colour);
        colourCaption_->setProperty("colourList", true);
        grid->addWidget(colourCaption_, r, 0);
        // Spans columns 1 and 2, so the list gets the width that the speed line further down
        // shares between its spin box and its picture.
        colour_ = colourList(QStringLiteral("ImgComboColorBackground"), EffectControl::ImgComboColorBackground);
        grid->addWidget(colour_, r++, 1, 1, 2);

        auto* box = new QGroupBox(this);
        // The title depends on the language, so a callback receiving the language writes it. The
        // pointer is captured by value because the variable box ends with the constructor while
        // the callback stays.
        onLanguage([box](int lang) { box->setTitle(panelText(PanelText::Movement, lang)); });
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(8, 10, 8, 6);
        // Index 0 is labelled Forward and index 1 Backward. load() hands over the stored
        // BackgruondHarakatType unconverted, so this order has to agree with the stored values.
        movement_ = options(QStringLiteral("OpnBackgruondHarakatType"), 2, EffectControl::OpnBackgruondHarakatType,
                            [](int i, int lang) {
                                return panelText(i == 0 ? PanelText::Forward : PanelText::Backward, lang);
                            },
                            box);
        // A QButtonGroup handles exclusivity and has no place on screen, so its buttons have to be
        // put in the layout one by one.
        for (QAbstractButton* b : movement_->buttons())
            column->addWidget(b);
        grid->addWidget(box, r++, 0, 1, 3);

        negative_ = check(PanelText::Negative, QStringLiteral("ChkBackgruondNegativ"),
                          EffectControl::ChkBackgruondNegativ);
        grid->addWidget(negative_, r++, 0, 1, 3);

        grid->addWidget(caption(PanelText::Speed), r, 0);
        // Returns the spin box and delivers the matching picture label through the last argument,
        // so speedPicture_ can be placed only after this call.
        speed_ = speedBox(QStringLiteral("UpDown_BackgruondSpeed"), QStringLiteral("Img_SppedBackgruond"),
                          EffectControl::UpDown_BackgruondSpeed, &speedPicture_);
        grid->addWidget(speed_, r, 1);
        grid->addWidget(speedPicture_, r++, 2, Qt::AlignLeading);
        // r is now 4, the empty row below the last control. Giving it the stretch collects surplus
        // height there and keeps the controls together at the top.
        grid->setRowStretch(r, 1);
        grid->setColumnStretch(2, 1);
        row->addLayout(grid, 1);
    }

    void load(const LstItem& item) override
    {
        // A named local lives until load() returns and so covers all the setters below; an unnamed
        // temporary would already end with its own statement.
        const Loading loading(*this);
        setGallerySelected(gallery_, item.KeyBackgrund);
        // Stored colours count from 1 and list entries from 0: a stored 1 selects entry 0, and a
        // stored 0 gives -1, Qt's index for no selection. The cast keeps the subtraction signed
        // whatever the field's type.
        setListIndex(colour_, int(item.ColorBackground) - 1);
        selectOption(movement_, item.BackgruondHarakatType);
        setChecked(negative_, item.BackgruondNegativ != 0);
        setSpeed(speed_, speedPicture_, item.BackgruondSpeed);
    }

private:
    // The constructor fills these pointers before load() can run, so load() uses them without null
    // checks.
    KeyGalleryView* gallery_ = nullptr;
    QLabel* colourCaption_ = nullptr;
    QComboBox* colour_ = nullptr;
    QButtonGroup* movement_ = nullptr;
    QCheckBox* negative_ = nullptr;
    QSpinBox* speed_ = nullptr;
    QLabel* speedPicture_ = nullptr;
};

// Follows the background page's arrangement without the movement and negative options, so the grid
// has two lines: colour in row 0 and speed in row 1.
class ForegroundPage final : public EffectPageBase {
public:
    ForegroundPage(const PanelPictures& pictures, QWidget* parent) : EffectPageBase(pictures, parent)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(6, 6, 6, 6);
        row->setSpacing(12);
        gallery_ = gallery(KeyGallery::ForeGround, QStringLiteral("Img_Key_ForeGround"),
                           EffectControl::Img_Key_ForeGround);
        row->addWidget(gallery_, 0, Qt::AlignTop);

        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(8);
        int r = 0;
        // Stays a local variable because nothing refers to the caption after construction; the
        // layout's parent keeps it alive.
        QLabel* colourCaption = caption(PanelText::Colour);
        colourCaption->setProperty("colourList", true);
        grid->addWidget(colourCaption, r, 0);
        colour_ = colourList(QStringLiteral("ImgCobForeGroundColor"), EffectControl::ImgCobForeGroundColor);
        grid->addWidget(colour_, r++, 1, 1, 2);
        grid->addWidget(caption(PanelText::Speed), r, 0);
        speed_ = speedBox(QStringLiteral("UpDown_ForeGroundSpeed"), QStringLiteral("ImgForGroundSpeed"),
                          EffectControl::UpDown_ForeGroundSpeed, &speedPicture_);
        grid->addWidget(speed_, r, 1);
        grid->addWidget(speedPicture_, r++, 2, Qt::AlignLeading);
        // r is 2 here, the first row without a control, which takes the surplus height.
        grid->setRowStretch(r, 1);
        grid->setColumnStretch(2, 1);
        row->addLayout(grid, 1);
    }

    void load(const LstItem& item) override
    {
        const Loading loading(*this);
        setGallerySelected(gallery_, item.KeyForeGround);
        // Same shift as for the background colour: a stored 3 selects entry 2.
        setListIndex(colour_, int(item.ForeGroundColor) - 1);
        setSpeed(speed_, speedPicture_, item.ForeGroundSpeed);
    }

private:
    KeyGalleryView* gallery_ = nullptr;
    QComboBox* colour_ = nullptr;
    QSpinBox* speed_ = nullptr;
    QLabel* speedPicture_ = nullptr;
};

// The input file plays at the horizontal text's speed and repeats as often
// as a multi-page text: both members are shared with those pages.
class InputFilePage final : public EffectPageBase {
public:
    // Both lines are always present, so the rows are written as plain numbers instead of being
    // counted: speed 0, repeat 1, and the stretch in row 2.
    InputFilePage(const PanelPictures& pictures, QWidget* parent) : EffectPageBase(pictures, parent)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(16, 16, 16, 16);
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(10);
        grid->addWidget(caption(PanelText::Speed), 0, 0);
        speed_ = speedBox(QStringLiteral("UpDwn_InpuFile_Speed"), QStringLiteral("Img_InpuFilel_Speed"),
                          EffectControl::UpDwn_InpuFile_Speed, &speedPicture_);
        grid->addWidget(speed_, 0, 1);
        grid->addWidget(speedPicture_, 0, 2, Qt::AlignLeading);
        grid->addWidget(caption(PanelText::Repeat), 1, 0);
        // Like speedBox(), hands back its companion label through the last argument, which has to
        // happen before the label is placed.
        repeat_ = repeatBox(QStringLiteral("UpDwn_InputFileCountRepet"), QStringLiteral("Labe_InputFileCountRepet"),
                            EffectControl::UpDwn_InputFileCountRepet, &repeatLabel_);
        grid->addWidget(repeat_, 1, 1);
        grid->addWidget(repeatLabel_, 1, 2, Qt::AlignLeading);
        grid->setRowStretch(2, 1);
        row->addLayout(grid);
        // Takes the surplus width on the trailing side, so the grid keeps its natural width
        // instead of spreading over the page.
        row->addStretch(1);
    }

    // Values are copied at the moment of the call, so a speed or repeat count changed on a text
    // page shows up here with the next load().
    void load(const LstItem& item) override
    {
        const Loading loading(*this);
        setSpeed(speed_, speedPicture_, item.HorizantalSpeed);
        setRepeat(repeat_, repeatLabel_, item.CountRepet);
    }

private:
    QSpinBox* speed_ = nullptr;
    QLabel* speedPicture_ = nullptr;
    QSpinBox* repeat_ = nullptr;
    QLabel* repeatLabel_ = nullptr;
};

} // namespace

// The page class is local to this file, so other code creates it through this function and sees
// just the EffectPanelPage interface.
EffectPanelPage* makeBackgroundPage(const PanelPictures& pictures, QWidget* parent)
{
    return new BackgroundPage(pictures, parent);
}

EffectPanelPage* makeForegroundPage(const PanelPictures& pictures, QWidget* parent)
{
    return new ForegroundPage(pictures, parent);
}

EffectPanelPage* makeInputFilePage(const PanelPictures& pictures, QWidget* parent)
{
    return new InputFilePage(pictures, parent);
}

} // namespace px
