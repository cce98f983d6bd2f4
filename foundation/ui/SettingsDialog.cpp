/*
 * Builds the board settings dialog, fills it from the settings record and writes the operator's
 * choices back. The constructor runs build(), which makes the controls and connects them, then
 * open(), which loads the record in an order where later steps override defaults set by earlier
 * ones. A change of model or plane choice goes through SetWidthAndHeight, whose new limits can
 * change the module counts and so redraw the preview in ShowMajol. Most choices live in the
 * controls until save() collects them, while the date offset, the weekday correction and the
 * language change shared objects at once.
 */
#include "foundation/ui/SettingsDialog.h"

#include "foundation/PersianDate.h"
#include "foundation/DialogLayouts.h"
#include "foundation/ModuleGridPreview.h"
#include "foundation/Settings.h"
#include "foundation/StartupPictures.h"
#include "foundation/Strings.h"
#include "foundation/ui/SmallDialogs.h"
#include "foundation/ui/WindowHelpers.h"
#include "platform/PictureFile.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace px {

namespace {

const char* const kCyan = "color: rgb(0,255,255); background: transparent;";
const char* const kWhite = "color: white; background: transparent;";

// The row texts of the supply ratings.
const char* const kAmperRows[5] = {"40 A", "10 A", "20 A", "30 A", "60 A"};

QString rawText(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

// The module grid as mounted, centred in its panel; a grid larger than the
// panel is shown scaled down (the board size is the grid's own size).
class ModulePreview : public QWidget {
public:
    explicit ModulePreview(QWidget* parent)
        : QWidget(parent)
    {
        // Mouse events pass to the background underneath, so dragging the window and the move
        // handling in eventFilter also work over the preview.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setGrid(const QImage& grid)
    {
        grid_ = grid;
        update();
    }

protected:
    // A 400 x 100 grid in a 200 x 100 panel is scaled to 200 x 50 and drawn at (0, 25). Smoothing
    // is switched on just for a scaled grid, so one that fits keeps its sharp pixels.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(16, 16, 20));
        if (grid_.isNull())
            return;
        QSize shown = grid_.size();
        if (shown.width() > width() || shown.height() > height())
            shown.scale(size(), Qt::KeepAspectRatio);
        const QRect target((width() - shown.width()) / 2, (height() - shown.height()) / 2, shown.width(),
                           shown.height());
        p.setRenderHint(QPainter::SmoothPixmapTransform, shown != grid_.size());
        p.drawImage(target, grid_);
    }

private:
    QImage grid_;
};

LinkLabel::LinkLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setHot(false);
}

void LinkLabel::setHot(bool hot)
{
    setStyleSheet(QString::fromLatin1(hot ? kWhite : kCyan));
}

// Nothing in the label turns the colour back. FRM_Start::eventFilter does that for the command
// labels when the pointer moves over the background.
void LinkLabel::enterEvent(QEnterEvent*)
{
    setHot(true);
}

// The label keeps receiving the mouse after a press on it, so the release can arrive from outside.
// Such a release is ignored, which lets the operator cancel by sliding off.
void LinkLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (rect().contains(e->position().toPoint()))
        emit clicked();
}

FRM_Start::FRM_Start(UiContext& ctx, UserPreferences& prefs, SettingsDialogHooks hooks, QWidget* owner)
    : QDialog(owner, borderlessDialogFlags())
    , ctx_(ctx)
    , prefs_(prefs)
    , hooks_(std::move(hooks))
{
    setModal(true);
    setObjectName(QStringLiteral("FRM_Start"));
    setFixedSize(SettingsLayout::Width, SettingsLayout::Height);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(235, 235, 240));
    setPalette(pal);
    // build() comes first, because open() sets the controls and relies on their connections to
    // update the labels and the preview.
    build();
    open();
    centreWindow(this, owner);
}

// Repeats the clearing of done() for a dialog destroyed without being closed: the callback
// captures `this` and must not outlive it.
FRM_Start::~FRM_Start()
{
    ctx_.state.Bol_SettingOpen = FlagFalse;
    ctx_.refreshSettingsDialog = nullptr;
}

void FRM_Start::build()
{
    using namespace SettingsLayout;
    // Created first, so the controls made later lie above it.
    background_ = new PictureView(this);
    background_->setGeometry(rect());
    // Without tracking, moves would arrive just while a mouse button is held, and eventFilter
    // could neither reset the link colours nor start the timer of the board picture.
    background_->setMouseTracking(true);
    auto* drag = new DragByBackground(this, ctx_.state);
    drag->addBackground(background_);

    Cmb_MainBoard = new QComboBox(this);
    Cmb_MainBoard->setGeometry(MainBoardCombo);
    for (const ControllerModel& m : controllerModels())
        Cmb_MainBoard->addItem(rawText(m.rowText));
    // `activated` reports a choice by the operator, not a setCurrentIndex call, so open() has to
    // call selectModel() itself. The module type list works the same way.
    connect(Cmb_MainBoard, &QComboBox::activated, this, [this] { selectModel(); });

    Cmb_MajolType = new QComboBox(this);
    Cmb_MajolType->setGeometry(MajolTypeCombo);
    for (const ModuleType& t : moduleTypes())
        Cmb_MajolType->addItem(rawText(t.rowText));
    connect(Cmb_MajolType, &QComboBox::activated, this, [this] { selectModuleType(); });

    // Their texts come with the language (ChangZabanSeting).
    const char* const commandTexts[8] = {"", "", "", "", "", "", "", ""};
    // The index fixes the role of a label in the rest of the dialog: 0 data polarity, 1 OE
    // polarity, 2 default polarities, 3 to 6 the explanation pages, 7 the language.
    const QRect commandPlaces[8] = {Polarity[0], Polarity[1], Polarity[2], ExplainNasb,
                                    ExplainTemp, ExplainPower, ExplainBrightness, LanguageLink};
    for (int i = 0; i < 8; ++i) {
        auto* l = new LinkLabel(rawText(commandTexts[i]), this);
        l->setGeometry(commandPlaces[i]);
        Lbl_Command[std::size_t(i)] = l;
    }
    // The text of the label is the one place where the chosen polarity is kept. A click toggles it
    // by reading that text, and save() reads it again, so whatever changes the text changes the
    // setting.
    connect(Lbl_Command[0], &LinkLabel::clicked, this,
            [this] { Lbl_Command[0]->setText(toggledDataPolarityText(Lbl_Command[0]->text(), lang())); });
    connect(Lbl_Command[1], &LinkLabel::clicked, this,
            [this] { Lbl_Command[1]->setText(toggledOePolarityText(Lbl_Command[1]->text(), lang())); });
    connect(Lbl_Command[2], &LinkLabel::clicked, this, [this] {
        // With no module type selected there are no defaults to restore, and both lines stay as
        // they are.
        const ModuleType* t = moduleType(Cmb_MajolType->currentIndex());
        if (!t)
            return;
        Lbl_Command[0]->setText(dataPolarityText(t->dataPolarity, lang()));
        Lbl_Command[1]->setText(oePolarityText(t->oePolarity, lang()));
    });
    for (int page = 1; page <= 4; ++page) {
        // Pages 1 to 4 belong to labels 3 to 6, hence page + 2.
        connect(Lbl_Command[std::size_t(page + 2)], &LinkLabel::clicked, this, [this, page] {
            ctx_.state.Int_ExplainPage = std::uint8_t(page);
            Frm_Explain explain(ctx_, this);
            explain.exec();
        });
    }
    connect(Lbl_Command[7], &LinkLabel::clicked, this, &FRM_Start::ShowFormZaban);

    // Radio buttons under one parent exclude each other, so this panel of their own separates
    // these four from the other radio buttons without a button group. The captions count from 1,
    // but the index from 0 is what the record stores.
    Pic2RGBOption = new QWidget(this);
    Pic2RGBOption->setGeometry(Panel2RGB);
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QString::number(i + 1), Pic2RGBOption);
        r->setGeometry(8 + i * 66, 16, 60, 24);
        Option2RGB[std::size_t(i)] = r;
    }
    Option2RGB[0]->setChecked(true);

    UpDwn_MajolWidth = new QSpinBox(this);
    UpDwn_MajolWidth->setGeometry(WidthUpDown);
    // The ranges here are starting values; SetWidthAndHeight replaces them with the limits of the
    // selected model.
    UpDwn_MajolWidth->setRange(1, 20);
    UpDwn_MajolWidth->setValue(2);
    UpDwn_MajolHeight = new QSpinBox(this);
    UpDwn_MajolHeight->setGeometry(HeightUpDown);
    UpDwn_MajolHeight->setRange(1, 8);
    UpDwn_MajolHeight->setValue(2);
    // Connected after the first values are set, because ShowMajol uses the preview, the size label
    // and the speed list, which do not exist yet at this point.
    connect(UpDwn_MajolWidth, &QSpinBox::valueChanged, this, &FRM_Start::ShowMajol);
    connect(UpDwn_MajolHeight, &QSpinBox::valueChanged, this, &FRM_Start::ShowMajol);

    // Each set of choices is exclusive on its own.
    auto* nasbGroup = new QButtonGroup(this);
    for (int n = 0; n < 3; ++n) {
        auto* b = new PictureButton(this);
        b->setPicture(ctx_.pictures.image(QStringLiteral("Nasb.%1").arg(n), 0),
                      ctx_.pictures.image(QStringLiteral("Nasb.%1.Down").arg(n), 0));
        b->setCheckable(true);
        // The group id equals the mounting number, the same n that selectedNasb() returns and the
        // record keeps in Nasb.
        nasbGroup->addButton(b, n);
        b->move(Nasb[n].topLeft());
        connect(b, &QAbstractButton::clicked, this, &FRM_Start::ShowMajol);
        Option_Nasb[std::size_t(n)] = b;
    }

    Picture2 = new ModulePreview(this);
    Picture2->setGeometry(Preview);
    Lbl_Pixel = new QLabel(this);
    Lbl_Pixel->setGeometry(PixelLabel);

    Cmb_FrameCountThis1Page = new QComboBox(this);
    Cmb_FrameCountThis1Page->setGeometry(SpeedCombo);
    Cmb_FrameCountThis1Page->addItems(frameRepeatDesignTexts());

    SliderTempCalibr = new QSlider(Qt::Horizontal, this);
    SliderTempCalibr->setGeometry(TempSlider);
    SliderTempCalibr->setRange(-10, 10);
    Lbl_Temp = new QLabel(this);
    Lbl_Temp->setGeometry(TempLabel);
    connect(SliderTempCalibr, &QSlider::valueChanged, this,
            [this](int v) { Lbl_Temp->setText(temperatureText(v, lang())); });
    // The slider already stands at 0 and sends no signal for it, so the first text is set by hand.
    Lbl_Temp->setText(temperatureText(0, lang()));

    Slider_ShedatNoor = new QSlider(Qt::Horizontal, this);
    Slider_ShedatNoor->setGeometry(BrightnessSlider);
    Slider_ShedatNoor->setRange(1, 100);
    LabelShedatNoor = new QLabel(this);
    LabelShedatNoor->setGeometry(BrightnessLabel);
    connect(Slider_ShedatNoor, &QSlider::valueChanged, this,
            [this](int v) { LabelShedatNoor->setText(brightnessText(v)); });

    CheckMohafezatAzPower = new QCheckBox(this);
    CheckMohafezatAzPower->setGeometry(PowerCheck);
    PicPowerSeting = new PictureView(this);
    PicPowerSeting->setGeometry(PowerPanel);
    connect(CheckMohafezatAzPower, &QCheckBox::toggled, PicPowerSeting, &QWidget::setVisible);
    PicPowerSeting->hide();
    // The caption beside the check box toggles it too.
    auto* caption = new LinkLabel(QString(), this);
    caption->setGeometry(PowerCheckCaption);
    caption->setStyleSheet(QStringLiteral("background: transparent;"));
    connect(caption, &LinkLabel::clicked, CheckMohafezatAzPower, &QAbstractButton::toggle);

    UpDownCountPower = new QSpinBox(PicPowerSeting);
    UpDownCountPower->setGeometry(PowerCountUpDown);
    UpDownCountPower->setRange(1, 20);
    UpDownCountPower->setValue(1);
    CmbPowerAmper = new QComboBox(PicPowerSeting);
    CmbPowerAmper->setGeometry(PowerAmperCombo);
    for (const char* row : kAmperRows)
        CmbPowerAmper->addItem(rawText(row));
    Lbl_Amper = new QLabel(PicPowerSeting);
    Lbl_Amper->setGeometry(AmperLabel);
    connect(UpDownCountPower, &QSpinBox::valueChanged, this, &FRM_Start::showSupplies);
    connect(CmbPowerAmper, &QComboBox::activated, this, &FRM_Start::showSupplies);

    auto* clasicGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(this);
        // These two have the dialog itself as parent, so they are grouped explicitly. Button 0
        // stands for two planes, button 1 for one.
        clasicGroup->addButton(r, i);
        r->setGeometry(ClasicOption[i]);
        connect(r, &QAbstractButton::clicked, this, &FRM_Start::SetWidthAndHeight);
        OptionClasic[std::size_t(i)] = r;
        auto* pictureLabel = new LinkLabel(QString(), this);
        pictureLabel->setGeometry(ClasicCaption[i]);
        pictureLabel->setStyleSheet(QStringLiteral("background: transparent;"));
        // click() is used because it emits `clicked`, which runs SetWidthAndHeight; setChecked()
        // would select the button but leave the size limits of the other choice in force.
        connect(pictureLabel, &LinkLabel::clicked, r, [this, r] {
            if (r->isEnabled())
                r->click();
        });
    }
    Lbl_ClassicAnd3DVersion = new QLabel(this);
    Lbl_ClassicAnd3DVersion->setGeometry(ClassicLabel);
    Lbl_MSG_ConstantCurent = new QLabel(constantCurrentNotice(lang()), this);
    Lbl_MSG_ConstantCurent->setGeometry(NoticePlace);
    Lbl_MSG_ConstantCurent->setStyleSheet(QStringLiteral("color: rgb(220,0,0); font-weight: bold;"));
    Lbl_MSG_ConstantCurent->hide();
    TimerMsgConstantcurrentMesage = new QTimer(this);
    TimerMsgConstantcurrentMesage->setInterval(1000);
    connect(TimerMsgConstantcurrentMesage, &QTimer::timeout, this, &FRM_Start::blinkConstantCurrentNotice);

    // The Persian date: year, month and day with their arrows; the weekday.
    PicDateShamsi = new QWidget(this);
    PicDateShamsi->setGeometry(DatePanel);
    QLabel** dateLabels[3] = {&L_Sal, &L_Mah, &L_Roz};
    const char* const captions[3] = {"Set.Year", "Set.Month", "Set.Day"};
    for (int k = 0; k < 3; ++k) {
        const int x = DatePanel.width() - 72 * (k + 1);  // year at the right, as the date reads
        // The captions are in Farsi whatever the language, since ChangZabanSeting shows this panel
        // in Farsi only.
        auto* cap = new QLabel(uiText(rawText(captions[k]), LangFarsi), PicDateShamsi);
        cap->setGeometry(x, 14, 44, 16);
        cap->setAlignment(Qt::AlignCenter);
        *dateLabels[k] = new QLabel(PicDateShamsi);
        (*dateLabels[k])->setGeometry(x, 32, 44, 30);
        (*dateLabels[k])->setAlignment(Qt::AlignCenter);
        (*dateLabels[k])->setStyleSheet(QStringLiteral("background: white; color: black; font-weight: bold;"));
    }
    Pic_Week = new PictureView(this);
    Pic_Week->setGeometry(WeekPicture);
    // Rows 0 to 2 are the arrows of year, month and day inside the date panel; row 3 is the
    // weekday pair, placed on the dialog itself. In each pair d = 0 steps forward (up, or the
    // right half) and d = 1 steps back.
    for (int k = 0; k < 4; ++k) {
        QWidget* host = k < 3 ? PicDateShamsi : this;
        const QRect place = k < 3 ? QRect(DatePanel.width() - 72 * (k + 1) + 46, 32, 18, 30) : WeekArrows;
        for (int d = 0; d < 2; ++d) {
            auto* b = new QToolButton(host);
            b->setArrowType(k < 3 ? (d == 0 ? Qt::UpArrow : Qt::DownArrow) : (d == 0 ? Qt::RightArrow : Qt::LeftArrow));
            b->setFocusPolicy(Qt::NoFocus);
            if (k < 3)
                b->setGeometry(place.x(), place.y() + d * 15, place.width(), 15);
            else
                b->setGeometry(place.x() + (d == 0 ? place.width() / 2 : 0), place.y(), place.width() / 2, place.height());
            const int direction = d == 0 ? +1 : -1;
            if (k < 3) {
                // k is passed on as the unit of stepDateOffset, so the column order year, month,
                // day must stay 0, 1, 2.
                connect(b, &QToolButton::clicked, this, [this, k, direction] { stepDate(k, direction); });
            } else {
                connect(b, &QToolButton::clicked, this, [this, direction] {
                    // The weekday correction goes into the settings record, not the preferences.
                    // Unlike a date step, it is not saved here but with the rest of the record in
                    // save().
                    ctx_.settings.HatehOffset = stepWeekdayOffset(ctx_.settings.HatehOffset, direction);
                    ShowDate();
                });
            }
            UD_Sal_Mah_Roz[std::size_t(k)][std::size_t(d)] = b;
        }
    }

    PicMainBoard = new PictureView(this);
    PicMainBoard->setGeometry(QRect(BoardPicture.topLeft() + QPoint((BoardPicture.width() - 260) / 2, (BoardPicture.height() - 150) / 2),
                                    QSize(260, 150)));
    // Moves over the picture reach the background below it, and those moves start the timer that
    // hides the picture.
    PicMainBoard->setAttribute(Qt::WA_TransparentForMouseEvents);
    PicMainBoard->hide();
    Timer_PICMainDisable = new QTimer(this);
    Timer_PICMainDisable->setSingleShot(true);
    Timer_PICMainDisable->setInterval(4000);
    connect(Timer_PICMainDisable, &QTimer::timeout, PicMainBoard, &QWidget::hide);

    CMD_SaveSet = new PictureButton(this);
    CMD_SaveSet->move(Save.topLeft());
    connect(CMD_SaveSet, &QAbstractButton::clicked, this, &FRM_Start::save);
    CMD_Cancel = new PictureButton(this);
    CMD_Cancel->move(Cancel.topLeft());
    connect(CMD_Cancel, &QAbstractButton::clicked, this, &QDialog::reject);

    // Started at the end of open(), it fires once exec() runs the event loop. On a first start the
    // language window therefore opens over the running dialog instead of from inside the
    // constructor. It stops itself at once, so it acts a single time.
    TimerCheckStartAval = new QTimer(this);
    TimerCheckStartAval->setInterval(1);
    connect(TimerCheckStartAval, &QTimer::timeout, this, [this] {
        TimerCheckStartAval->stop();
        if (ctx_.state.Bol_FirstStart == FlagTrue) {
            ctx_.state.Bol_FirstStart = FlagFalse;
            ShowFormZaban();
        }
    });

    // Key preview: the window sees every key before its controls.
    installEventFilter(this);
    // The search is recursive and also finds the inner editors of the spin boxes. It covers the
    // widgets that exist now, so it has to stay at the end of build(); a control created later
    // would handle Enter and Esc itself.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// Loads the record into the controls. The order matters: the model sets the plane choice, both set
// the count limits, and the module type sets default polarities, each before the recorded value
// that may replace it. Setting a value in code does not send `activated` or `clicked`, so the
// matching handlers are called directly.
void FRM_Start::open()
{
    TabloSettings& s = ctx_.settings;
    ModuleState& st = ctx_.state;
    opening_ = true;
    st.Bol_SettingOpen = FlagTrue;
    ctx_.refreshSettingsDialog = [this] { ChangZabanSeting(); };
    // On a first start there is no Cancel button to click.
    CMD_Cancel->setVisible(st.Bol_FirstStart != FlagTrue);
    repairOnDialogOpen(s);

    // With a mounting outside the list no button is checked, and selectedNasb() then returns
    // nothing.
    if (s.Nasb >= 0 && s.Nasb < MountingCount)
        Option_Nasb[std::size_t(s.Nasb)]->setChecked(true);
    ShowMajol();

    Cmb_MainBoard->setCurrentIndex(s.MainBoard);
    selectModel();
    // selectModel() has just chosen the planes that go with the model; the recorded choice now
    // replaces them, and the limits are computed again for it. The constant-current model keeps
    // its own choice, as its plane buttons are disabled.
    if (s.MainBoard != ConstantCurrentModel) {
        OptionClasic[s.Clasic == 0 ? 0 : 1]->setChecked(true);
        SetWidthAndHeight();
    }

    // The counts come after the limits, because a spin box clamps a value to its present range: a
    // recorded 12 set while the maximum is still 8 would become 8.
    if (const auto limits = boardLimits(s.MainBoard, onePlaneSelected())) {
        const ModuleCounts c = countsFromRecord(s, *limits, counts());
        UpDwn_MajolWidth->setValue(c.across);
        UpDwn_MajolHeight->setValue(c.down);
    }

    if (s.MajolType < ModuleTypeCount) {
        Cmb_MajolType->setCurrentIndex(s.MajolType);
        selectModuleType();
    }
    Cmb_FrameCountThis1Page->setCurrentIndex(s.FrameCountThis1Page);
    // Must follow selectModuleType(), which writes the default polarities of the type into these
    // two lines and would otherwise overwrite the recorded ones.
    Lbl_Command[0]->setText(dataPolarityText(s.DataPolarity, lang()));
    Lbl_Command[1]->setText(oePolarityText(s.OEPolarity, lang()));
    SliderTempCalibr->setValue(s.TempCalibr);
    // A slider that already holds the value sends no signal, so the label is set directly. The
    // brightness label below is handled alike.
    Lbl_Temp->setText(temperatureText(SliderTempCalibr->value(), lang()));
    if (s.Mode2RGB < Mode2RGBCount)
        Option2RGB[s.Mode2RGB]->setChecked(true);
    CheckMohafezatAzPower->setChecked(s.MohafezatAzPower != 0);
    PicPowerSeting->setVisible(CheckMohafezatAzPower->isChecked());
    // An unknown rating clears the selection; showSupplies() then falls back to the first row.
    CmbPowerAmper->setCurrentIndex(supplyRating(s.PowerAmper) ? s.PowerAmper : -1);
    if (s.CountPower >= 1 && s.CountPower <= 20)
        UpDownCountPower->setValue(s.CountPower);
    showSupplies();
    Slider_ShedatNoor->setValue(s.ShedatNoor);
    LabelShedatNoor->setText(brightnessText(Slider_ShedatNoor->value()));

    ShowDate();
    ChangZabanSeting();
    // Runs again at the end because steps above may have shown the power panel or the 2RGB
    // choices, which have to be hidden for the constant-current model.
    SetWidthAndHeight();
    opening_ = false;
    TimerCheckStartAval->start();
}

void FRM_Start::blinkConstantCurrentNotice()
{
    // isHidden() reads the label's own flag, while isVisible() would also be false whenever the
    // window is not on screen. At an interval of 1000 ms the notice is shown for a second and
    // hidden for a second.
    Lbl_MSG_ConstantCurent->setVisible(Lbl_MSG_ConstantCurent->isHidden());
}

bool FRM_Start::onePlaneSelected() const
{
    // Counts as one plane also while neither button is checked, as during the first calls from
    // open().
    return !OptionClasic[0]->isChecked();
}

ModuleCounts FRM_Start::counts() const
{
    return {UpDwn_MajolWidth->value(), UpDwn_MajolHeight->value()};
}

std::optional<int> FRM_Start::selectedNasb() const
{
    for (int n = 0; n < 3; ++n)
        if (Option_Nasb[std::size_t(n)]->isChecked())
            return n;
    return std::nullopt;
}

// The limits depend on the model and on the plane choice, so SetWidthAndHeight runs for the new
// model and once more if the model switches the planes. A picture shown here stays until the
// pointer moves over the background, which starts its four-second timer.
void FRM_Start::selectModel()
{
    SetWidthAndHeight();
    const int row = Cmb_MainBoard->currentIndex();
    const QString key = mainBoardPictureKey(row);
    if (!key.isEmpty()) {
        PicMainBoard->setPicture(ctx_.pictures.image(key, 0));
        PicMainBoard->show();
        PicMainBoard->raise();
    }
    QRadioButton* wanted = OptionClasic[modelSelectsOnePlane(row) ? 1 : 0];
    if (!wanted->isChecked()) {
        wanted->setChecked(true);
        SetWidthAndHeight();
    }
}

// Choosing a type replaces both polarity lines with the defaults of that type, including any the
// operator toggled before. Without a valid row the lines keep their text.
void FRM_Start::selectModuleType()
{
    SetWidthAndHeight();
    const int row = Cmb_MajolType->currentIndex();
    Pic2RGBOption->setVisible(row == Module2RGB);
    if (const ModuleType* t = moduleType(row)) {
        Lbl_Command[0]->setText(dataPolarityText(t->dataPolarity, lang()));
        Lbl_Command[1]->setText(oePolarityText(t->oePolarity, lang()));
    }
}

// Brings the dialog into line with the selected model. It first shows and enables everything and
// then takes away what the constant-current model does not offer, so that leaving that model
// restores the controls without a separate path. With no valid model it stops after the first part
// and keeps the old limits.
void FRM_Start::SetWidthAndHeight()
{
    Pic2RGBOption->setVisible(Cmb_MajolType->currentIndex() == Module2RGB);
    for (QWidget* w : {static_cast<QWidget*>(OptionClasic[0]), static_cast<QWidget*>(OptionClasic[1]),
                       static_cast<QWidget*>(Slider_ShedatNoor), static_cast<QWidget*>(CheckMohafezatAzPower)})
        w->setEnabled(true);
    PicPowerSeting->setVisible(CheckMohafezatAzPower->isChecked());
    for (int i = 0; i < 3; ++i)
        Lbl_Command[std::size_t(i)]->show();
    Cmb_MajolType->show();

    const int row = Cmb_MainBoard->currentIndex();
    const ControllerModel* model = controllerModel(row);
    if (!model)
        return;
    const auto limits = boardLimits(row, onePlaneSelected());
    Lbl_ClassicAnd3DVersion->setText(maxSizeLabel(row, onePlaneSelected(), lang()));
    if (row != ConstantCurrentModel) {
        TimerMsgConstantcurrentMesage->stop();
        Lbl_MSG_ConstantCurent->hide();
    } else {
        // Starting a running timer would begin its interval anew, so repeated calls could hold the
        // blinking back.
        if (!TimerMsgConstantcurrentMesage->isActive())
            TimerMsgConstantcurrentMesage->start();
        OptionClasic[0]->setEnabled(false);
        OptionClasic[1]->setEnabled(false);
        Slider_ShedatNoor->setEnabled(false);
        CheckMohafezatAzPower->setEnabled(false);
        PicPowerSeting->hide();
        for (int i = 0; i < 3; ++i)
            Lbl_Command[std::size_t(i)]->hide();
        Cmb_MajolType->hide();
        Pic2RGBOption->hide();
    }
    // A count outside the new limits is brought into them at once, and the
    // preview follows.
    UpDwn_MajolHeight->setRange(limits->minDown, limits->maxDown);
    UpDwn_MajolWidth->setRange(limits->minAcross, limits->maxAcross);
}

// Redraws the preview from the counts, model and mounting, then renews the size label and the
// texts of the speed list. It runs on a change of either count and on a click on a mounting
// button.
void FRM_Start::ShowMajol()
{
    const ModuleCounts c = counts();
    const int row = Cmb_MainBoard->currentIndex();
    const Surface grid = drawModuleGrid(c, row, ctx_.pictures);
    const std::optional<int> nasb = selectedNasb();
    // No result from the mounting step leaves displayNasb_ at its former size, filled with black.
    if (const auto mounted = mountModuleGrid(grid, nasb)) {
        displayNasb_ = *mounted;
    } else {
        displayNasb_.fill(colors::Black); // stays cleared at its size
    }
    Picture2->setGrid(toQImage(displayNasb_));
    Lbl_Pixel->setText(boardSizeLabel(c, lang()));

    const int swap = mountingSwapFlag(nasb);
    // The search is given the board size in LEDs, not modules. Without the hook the automatic
    // value is 0.
    const int automatic = hooks_.findFrameRepeat
                              ? hooks_.findFrameRepeat(c.across * ModuleWidthLeds, c.down * ModuleHeightLeds, swap)
                              : 0;
    const int shown = shownAutomaticRepeat(automatic, row);
    QStringList texts;
    for (int i = 0; i < Cmb_FrameCountThis1Page->count(); ++i)
        texts << Cmb_FrameCountThis1Page->itemText(i);
    // The present texts go in and come back adjusted, and they are replaced item by item. Clearing
    // and refilling the list would lose the row the operator selected.
    texts = frameRepeatTexts(shown, texts);
    for (int i = 0; i < texts.size() && i < Cmb_FrameCountThis1Page->count(); ++i)
        Cmb_FrameCountThis1Page->setItemText(i, texts[i]);
}

void FRM_Start::showSupplies()
{
    std::optional<int> rating = supplyRating(CmbPowerAmper->currentIndex());
    // A row without a rating is replaced by the first one, "40 A", and the 40 has to agree with
    // that text. Selecting the row in code sends no `activated`, so this does not call itself
    // again.
    if (!rating) {
        CmbPowerAmper->setCurrentIndex(0);
        rating = 40;
    }
    Lbl_Amper->setText(supplyTotalText(*rating, UpDownCountPower->value(), lang()));
}

void FRM_Start::ShowDate()
{
    const NowSource base = hooks_.now ? hooks_.now : systemNow();
    // Built anew for each display, because the clock keeps the offset it was given at creation.
    const NowSource now = withDateOffset(base, prefs_.DateOffsetDays);
    const ShamsiDate today = MiladiToShamsi(now);
    L_Sal->setText(QString::number(today.year));
    L_Mah->setText(QString::number(today.month));
    L_Roz->setText(QString::number(today.day));
    const int sundayFirst = now().date().dayOfWeek() % 7 + 1;  // Sunday 1 .. Saturday 7
    // The remainder keeps the sign in C++, so zero and negative results are moved up by 7.
    // Saturday (7) with offset 0 gives 0 and then 7; Sunday (1) with offset -3 gives -2 and then
    // 5.
    int w = (sundayFirst + ctx_.settings.HatehOffset) % 7;
    if (w <= 0)
        w += 7;
    weekday_ = w;
    Pic_Week->setPicture(ctx_.pictures.image(QStringLiteral("Week.%1").arg(w), 0));
}

void FRM_Start::stepDate(int unit, int direction)
{
    const NowSource base = hooks_.now ? hooks_.now : systemNow();
    // Takes the date of the unshifted clock, since the old offset is passed separately; a shifted
    // date would count it twice.
    prefs_.DateOffsetDays = stepDateOffset(prefs_.DateOffsetDays, base().date(), unit, direction);
    // The offset is saved at each step, so Cancel does not take it back. If writing fails, the
    // operator is told and the new offset stays in use for this run.
    const QString error = saveUserPreferences(ctx_.state.paths, prefs_);
    if (!error.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Pixora"), error);
    ShowDate();
}

// Puts the dialog into the language of the record. It serves open(), the language window and
// outside callers through ctx_.refreshSettingsDialog. An invalid language is corrected in the
// record itself, not just for display.
void FRM_Start::ChangZabanSeting()
{
    if (ctx_.settings.Zaban < 0 || ctx_.settings.Zaban >= LanguageCount)
        ctx_.settings.Zaban = LangFarsi;
    const int lang = ctx_.settings.Zaban;
    background_->setPicture(ctx_.pictures.image(QStringLiteral("Setting.Background"), lang));
    PicPowerSeting->setPicture(ctx_.pictures.image(QStringLiteral("Setting.Power"), lang));
    CMD_SaveSet->setPicture(ctx_.pictures.image(QStringLiteral("Button.Save"), lang));
    CMD_Cancel->setPicture(ctx_.pictures.image(QStringLiteral("Button.CancelWide"), lang));
    const bool farsi = lang == LangFarsi;
    // The date panel, the weekday picture and the weekday arrows appear in Farsi only; the offsets
    // they set stay in force in the other languages.
    PicDateShamsi->setVisible(farsi);
    Pic_Week->setVisible(farsi);
    for (QToolButton* b : UD_Sal_Mah_Roz[3])
        b->setVisible(farsi);

    // Every text of the dialog in the language; the polarity lines keep
    // what they say.
    const auto text = [lang](const char* key) { return uiText(QString::fromLatin1(key), lang); };
    // The two lines line up their colons in a fixed-width font in the
    // left-to-right languages; Farsi and Arabic read from the right.
    for (int i = 0; i < 2; ++i) {
        LinkLabel* l = Lbl_Command[std::size_t(i)];
        // The px:: is needed: QWidget has an isRightToLeft() of its own without parameters, which
        // would hide the function of the namespace inside this class.
        if (px::isRightToLeft(lang)) {
            l->setFont(font());
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        } else {
            QFont mono(QStringLiteral("DejaVu Sans Mono"));
            mono.setPointSize(9);
            l->setFont(mono);
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    // The polarity is read back from the old text and written in the new language.
    // dataPolarityFromText and oePolarityFromText must therefore understand the texts of the
    // previous language, or the choice would be lost on a switch.
    Lbl_Command[0]->setText(dataPolarityText(dataPolarityFromText(Lbl_Command[0]->text()), lang));
    Lbl_Command[1]->setText(oePolarityText(oePolarityFromText(Lbl_Command[1]->text()), lang));
    Lbl_Command[2]->setText(text("Set.DefaultPolarity"));
    for (int i = 3; i <= 6; ++i)
        Lbl_Command[std::size_t(i)]->setText(text("Set.Explain"));
    Lbl_Command[7]->setText(text("Set.Language"));
    Lbl_Temp->setText(temperatureText(SliderTempCalibr->value(), lang));
    Lbl_MSG_ConstantCurent->setText(constantCurrentNotice(lang));
    // A right-to-left line is drawn a space further right for its trailing
    // space, and its first letter reaches past its advance: room for both.
    Lbl_ClassicAnd3DVersion->setContentsMargins(0, 0, px::isRightToLeft(lang) ? 6 : 0, 0);
    Lbl_ClassicAnd3DVersion->setText(maxSizeLabel(Cmb_MainBoard->currentIndex(), onePlaneSelected(), lang));
    Lbl_Pixel->setText(boardSizeLabel(counts(), lang));
    showSupplies();
}

int FRM_Start::lang() const
{
    // build() already asks for the language before ChangZabanSeting() has corrected the record, so
    // an invalid value is mapped here as well.
    return validLanguage(ctx_.settings.Zaban);
}

void FRM_Start::ShowFormZaban()
{
    {
        // The inner block destroys the language window before the dialog is relabelled. The
        // relabelling follows however that window was closed.
        Frm_Zaban zaban(ctx_, this);
        zaban.exec();
    }
    ChangZabanSeting();
}

void FRM_Start::save()
{
    TabloSettings& s = ctx_.settings;
    DialogChoices c;
    c.mainBoard = Cmb_MainBoard->currentIndex();
    c.majolType = Cmb_MajolType->currentIndex();
    c.counts = counts();
    c.nasb = selectedNasb();
    c.frameCountRow = Cmb_FrameCountThis1Page->currentIndex();
    c.dataPolarityLabel = Lbl_Command[0]->text();
    c.oePolarityLabel = Lbl_Command[1]->text();
    c.tempCalibr = SliderTempCalibr->value();
    // Stays empty if no 2RGB button is checked, so that applyDialogChoices can tell this from mode
    // 0.
    c.mode2RGB.reset();
    for (int i = 0; i < 4; ++i) {
        if (Option2RGB[std::size_t(i)]->isChecked()) {
            c.mode2RGB = i;
            break;
        }
    }
    c.powerProtection = CheckMohafezatAzPower->isChecked();
    c.countPower = UpDownCountPower->value();
    c.powerAmperRow = CmbPowerAmper->currentIndex();
    c.twoPlanesSelected = OptionClasic[0]->isChecked();
    c.brightness = Slider_ShedatNoor->value();
    // The record in memory changes before it is written. After a failed write the dialog stays
    // open for another try, and the record already holds the new choices.
    applyDialogChoices(s, c);
    saveError_ = Save_Setting(s, ctx_.state.paths);
    if (!saveError_.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Pixora"), saveError_);
        return;
    }
    accept();
}

// Enter saves and Esc or Alt+F4 cancels whichever control has the focus. Returning true keeps the
// key from the control, so Enter does not also press a focused button or finish an edit in a spin
// box.
bool FRM_Start::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            save();
            return true;
        }
        if (k->key() == Qt::Key_Escape || (k->key() == Qt::Key_F4 && (k->modifiers() & Qt::AltModifier))) {
            reject();
            return true;
        }
    } else if (event->type() == QEvent::MouseMove && watched == background_) {
        for (LinkLabel* l : Lbl_Command)
            l->setHot(false);
        // The running timer is not started again by further moves, so the board picture disappears
        // four seconds after the first move, not after the last.
        if (PicMainBoard->isVisible() && !Timer_PICMainDisable->isActive())
            Timer_PICMainDisable->start();
    }
    return QDialog::eventFilter(watched, event);
}

// Both accept() and reject() end here, so the timers stop and the shared state is released on
// either way out. Afterwards nothing can call back into the closed dialog through
// refreshSettingsDialog.
void FRM_Start::done(int r)
{
    TimerCheckStartAval->stop();
    TimerMsgConstantcurrentMesage->stop();
    Timer_PICMainDisable->stop();
    ctx_.state.Bol_SettingOpen = FlagFalse;
    ctx_.refreshSettingsDialog = nullptr;
    QDialog::done(r);
}

void openBoardSettings(UiContext& ctx, UserPreferences& prefs, const SettingsDialogHooks& hooks, QWidget* owner)
{
    // The dialog lives on the stack and exec() blocks, so the references to `prefs` and `ctx` need
    // to hold just for this call. The changes are left in those objects, and the result of exec()
    // is not passed on.
    FRM_Start dialog(ctx, prefs, hooks, owner);
    dialog.exec();
}

} // namespace px
