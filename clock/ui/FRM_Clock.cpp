/*
 * Shows and edits one clock item in a modal dialog. A click or list choice calls a
 * ClockEditorModel method, after which refresh copies the whole model state back into the
 * controls; the sliders only set their value and redraw the preview. The constructor builds the
 * controls, opens the model on the item and then refreshes, while done has the model write the
 * item and settings back once. openClockEditor connects the dialog to the application's item list,
 * the caption editors and the shared Pic_TXT surface.
 */
#include "clock/ui/FRM_Clock.h"

#include "foundation/Strings.h"
#include "foundation/ui/WindowHelpers.h"
#include "model/AppState.h"
#include "model/EditorRegistry.h"
#include "foundation/ModuleTables.h"
#include "platform/PictureFile.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace px {

namespace {

constexpr int WindowWidth = 867;
constexpr int WindowHeight = 592;
// The area the board preview is magnified into.
constexpr int PreviewAreaWidth = 520;
constexpr int PreviewAreaHeight = 260;

// The order must match TextKeys entry by entry, because text() uses the value as the index there.
// TextCount stays last, as it sizes that array.
enum Text {
    Title, KindTime, KindDate, KindTemp, KindPage, KindAnalog, KindPrayer, Style, Solar, Gregorian, Caption,
    Dawn, Sunrise, Noon, Sunset, Evening, ByCity, ByCoordinates, Country, Province, City, Latitude, Longitude,
    Iran, Kind, Calendar, PrayerTime, TextCount
};

// Their keys in the interface table.
constexpr const char* TextKeys[TextCount] = {
    "Clock.Title", "Clock.KindTime", "Clock.KindDate", "Clock.KindTemp", "Clock.KindPage", "Clock.KindAnalog",
    "Clock.KindPrayer", "Clock.Style", "Clock.Solar", "Clock.Gregorian", "Clock.Caption", "Clock.Dawn",
    "Clock.Sunrise", "Clock.Noon", "Clock.Sunset", "Clock.Evening", "Clock.ByCity", "Clock.ByCoordinates",
    "Clock.Country", "Clock.Province", "Clock.City", "Clock.Latitude", "Clock.Longitude", "Clock.Iran", "Clock.Kind",
    "Clock.Calendar", "Clock.PrayerTime",
};

QString text(Text t, int language)
{
    return uiText(QLatin1String(TextKeys[t]), language);
}

// The board magnified: every LED a square with a dark seam between them.
QImage magnified(const Surface& board, int zoom)
{
    // The lower bound of 1 keeps an empty board from giving a null image. Format_RGB32 stores one
    // QRgb per pixel, which the row writes below rely on.
    QImage out(std::max(1, board.width() * zoom), std::max(1, board.height() * zoom), QImage::Format_RGB32);
    out.fill(QColor(24, 24, 24));
    // From zoom 3 up, one pixel per LED is left as the seam: zoom 4 draws 3 x 3 squares. At 1 or 2
    // the LED fills its cell, since a seam would take half of it or more.
    const int led = zoom >= 3 ? zoom - 1 : zoom;
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x) {
            const Pixel p = board.pixel(x, y);
            // An unlit LED is drawn dark red, so that it still stands out from the grey seam
            // colour.
            const QRgb c = p == colors::Black ? qRgb(40, 10, 10) : qRgb(pixelRed(p), pixelGreen(p), pixelBlue(p));
            for (int dy = 0; dy < led; ++dy) {
                QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y * zoom + dy));
                for (int dx = 0; dx < led; ++dx)
                    row[x * zoom + dx] = c;
            }
        }
    return out;
}

QSlider* makeSlider(QWidget* parent, const char* name)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QLatin1String(name));
    s->setLayoutDirection(Qt::LeftToRight);  // columns count from the left in every language
    return s;
}

// Builds a temporary code table for the configured MajolType just to read its clock step; a step
// of zero or less is replaced by 8.
int clockStepFor(const TabloSettings& settings)
{
    CodeTables tables;
    CreateMajolTable(tables, settings.MajolType);
    return tables.Int_ClockStep > 0 ? tables.Int_ClockStep : 8;
}

} // namespace

// The window keeps references to item and settings and writes to them on closing, so both must
// outlive it. The context is moved into the model and must not be used here afterwards.
FRM_Clock::FRM_Clock(ClockEditorContext context, LstItem& item, TabloSettings& settings, const Surface& caption,
                     QWidget* owner)
    : QDialog(owner), model_(std::move(context)), item_(item), settings_(settings),
      language_(validLanguage(settings.Zaban))
{
    setModal(true);
    // The style sheet below selects by this object name; changing one without the other loses the
    // dark colours.
    setObjectName(QStringLiteral("FRM_Clock"));
    setWindowTitle(text(Title, language_));
    setFixedSize(WindowWidth, WindowHeight);
    setLayoutDirection(px::isRightToLeft(language_) ? Qt::RightToLeft : Qt::LeftToRight);
    setStyleSheet(QStringLiteral("QDialog#FRM_Clock { background: rgb(48,48,48); } "
                                 "QDialog#FRM_Clock QLabel, QDialog#FRM_Clock QRadioButton, "
                                 "QDialog#FRM_Clock QGroupBox { color: rgb(230,230,230); }"));

    // Clock kind.
    auto* kindBox = new QGroupBox(text(Kind, language_), this);
    auto* kindLayout = new QGridLayout(kindBox);
    auto* kindGroup = new QButtonGroup(this);
    // The position in this array is the kind number handed to chooseKind and compared with kind()
    // in refresh.
    const Text kindTexts[6] = {KindTime, KindDate, KindTemp, KindPage, KindAnalog, KindPrayer};
    for (int i = 0; i < 6; ++i) {
        kinds_[std::size_t(i)] = option(kindBox, kindGroup, text(kindTexts[i], language_), "Option_ClockDateTemp", i,
                                        &ClockEditorModel::chooseKind);
        kindLayout->addWidget(kinds_[std::size_t(i)], i / 2, i % 2);
    }

    // Style and calendar.
    style_ = new QComboBox(this);
    style_->setObjectName(QStringLiteral("Combo_FontCloak"));
    choosesBy(style_, &ClockEditorModel::chooseStyle);
    auto* calendarBox = new QGroupBox(text(Calendar, language_), this);
    calendarBox->setObjectName(QStringLiteral("Picture1"));
    auto* calendarLayout = new QHBoxLayout(calendarBox);
    auto* calendarGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        calendars_[std::size_t(i)] = option(calendarBox, calendarGroup, text(i == 0 ? Solar : Gregorian, language_),
                                            "OptionMiladiShamsi", i, &ClockEditorModel::chooseCalendar);
        calendarLayout->addWidget(calendars_[std::size_t(i)]);
    }

    caption_ = new QPushButton(text(Caption, language_), this);
    caption_->setObjectName(QStringLiteral("CMD_CenterText"));
    // Stays disabled until setCaptionEditor supplies something to run.
    caption_->setEnabled(false);
    connect(caption_, &QPushButton::clicked, this, [this] { CMD_CenterText_Click(); });

    // Column of the clock and offset of the caption.
    positionLabel_ = new QLabel(QStringLiteral("Position : "), this);
    positionLabel_->setObjectName(QStringLiteral("Label3"));
    position_ = makeSlider(this, "SliderClockLeft");
    x_ = makeSlider(this, "Slider_XText");
    y_ = makeSlider(this, "Slider_YText");
    // A slider already shows its own new value, so only the preview is redrawn. Values set by
    // refresh do not arrive here, as it blocks the slider's signals.
    connect(position_, &QSlider::valueChanged, this, [this](int v) {
        model_.setClockPosition(v);
        showPreview();
    });
    connect(x_, &QSlider::valueChanged, this, [this](int v) {
        model_.setCaptionX(v);
        showPreview();
    });
    connect(y_, &QSlider::valueChanged, this, [this](int v) {
        model_.setCaptionY(v);
        showPreview();
    });
    auto* sliders = new QGridLayout;
    sliders->addWidget(positionLabel_, 0, 0);
    sliders->addWidget(position_, 0, 1);
    auto* xLabel = new QLabel(QStringLiteral("X"), this);
    xLabel->setObjectName(QStringLiteral("Label2"));
    auto* yLabel = new QLabel(QStringLiteral("Y"), this);
    yLabel->setObjectName(QStringLiteral("Label1"));
    sliders->addWidget(xLabel, 1, 0);
    sliders->addWidget(x_, 1, 1);
    sliders->addWidget(yLabel, 2, 0);
    sliders->addWidget(y_, 2, 1);

    // The board preview in its grey frame.
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("PicShowFrame"));
    frame->setFixedSize(PreviewAreaWidth, PreviewAreaHeight);
    // Without this the frame would not paint the palette's Window colour set below.
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    frame->setPalette(pal);
    // A child of the frame without a layout: its place and size are set by hand further down, once
    // the board size is known.
    preview_ = new PictureView(frame);
    preview_->setObjectName(QStringLiteral("PicShow"));
    preview_->setLayoutDirection(Qt::LeftToRight);

    // Prayer and place.
    prayerPanel_ = new QGroupBox(text(PrayerTime, language_), this);
    prayerPanel_->setObjectName(QStringLiteral("PicSetAzan"));
    // Hidden for the other kinds, it keeps its room: the preview above it
    // stays where it is when the panel comes and goes.
    QSizePolicy keepRoom = prayerPanel_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    prayerPanel_->setSizePolicy(keepRoom);
    auto* prayerLayout = new QVBoxLayout(prayerPanel_);
    auto* prayerRow = new QHBoxLayout;
    // The prayer and place buttons share one parent, where radio buttons would exclude each other
    // across both sets. A group for each set keeps the two choices independent.
    auto* prayerGroup = new QButtonGroup(this);
    const Text prayerTexts[5] = {Dawn, Sunrise, Noon, Sunset, Evening};
    for (int i = 0; i < 5; ++i) {
        prayers_[std::size_t(i)] = option(prayerPanel_, prayerGroup, text(prayerTexts[i], language_), "OptionAzan", i,
                                          &ClockEditorModel::choosePrayer);
        prayerRow->addWidget(prayers_[std::size_t(i)]);
    }
    prayerLayout->addLayout(prayerRow);
    auto* placeRow = new QHBoxLayout;
    auto* placeGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        places_[std::size_t(i)] = option(prayerPanel_, placeGroup, text(i == 0 ? ByCity : ByCoordinates, language_),
                                         "OptionCitySelect", i, &ClockEditorModel::choosePlaceMode);
        placeRow->addWidget(places_[std::size_t(i)]);
    }
    placeRow->addStretch();
    prayerLayout->addLayout(placeRow);

    cityBox_ = new QWidget(prayerPanel_);
    auto* cityLayout = new QGridLayout(cityBox_);
    cityLayout->setContentsMargins(0, 0, 0, 0);
    // The country list has a single entry and is not connected to the model; only province and
    // city choices reach it.
    country_ = new QComboBox(cityBox_);
    country_->setObjectName(QStringLiteral("Comb_Keshvar"));
    country_->addItem(text(Iran, language_));
    country_->setCurrentIndex(0);
    province_ = new QComboBox(cityBox_);
    province_->setObjectName(QStringLiteral("Comb_Ostan"));
    province_->setMaxVisibleItems(20);
    city_ = new QComboBox(cityBox_);
    city_->setObjectName(QStringLiteral("Comb_City"));
    city_->setMaxVisibleItems(20);
    choosesBy(province_, &ClockEditorModel::chooseProvince);
    choosesBy(city_, &ClockEditorModel::chooseCity);
    cityLayout->addWidget(new QLabel(text(Country, language_), cityBox_), 0, 0);
    cityLayout->addWidget(country_, 0, 1);
    cityLayout->addWidget(new QLabel(text(Province, language_), cityBox_), 1, 0);
    cityLayout->addWidget(province_, 1, 1);
    cityLayout->addWidget(new QLabel(text(City, language_), cityBox_), 2, 0);
    cityLayout->addWidget(city_, 2, 1);
    cityLayout->setColumnStretch(1, 1);
    prayerLayout->addWidget(cityBox_);

    coordinateBox_ = new QWidget(prayerPanel_);
    auto* coordinateLayout = new QGridLayout(coordinateBox_);
    coordinateLayout->setContentsMargins(0, 0, 0, 0);
    // The starting text is replaced by the model's text in the refresh at the end of the
    // constructor.
    latitude_ = new QLineEdit(QStringLiteral("00.00"), coordinateBox_);
    latitude_->setObjectName(QStringLiteral("TextArz"));
    longitude_ = new QLineEdit(QStringLiteral("00.00"), coordinateBox_);
    longitude_->setObjectName(QStringLiteral("TextTool"));
    for (QLineEdit* e : {latitude_, longitude_}) {
        e->setLayoutDirection(Qt::LeftToRight);
        e->setMaxLength(12);
    }
    // A finished text is checked and the place's prayer table filled once.
    connect(latitude_, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also comes when the field merely loses focus, so an unchanged text is
        // skipped. After a change, refresh shows whatever text the model holds then.
        if (latitude_->text() != model_.latitudeText()) {
            model_.setLatitudeText(latitude_->text());
            refresh();
        }
    });
    connect(longitude_, &QLineEdit::editingFinished, this, [this] {
        if (longitude_->text() != model_.longitudeText()) {
            model_.setLongitudeText(longitude_->text());
            refresh();
        }
    });
    coordinateLayout->addWidget(new QLabel(text(Latitude, language_), coordinateBox_), 0, 0);
    coordinateLayout->addWidget(latitude_, 0, 1);
    coordinateLayout->addWidget(new QLabel(text(Longitude, language_), coordinateBox_), 1, 0);
    coordinateLayout->addWidget(longitude_, 1, 1);
    coordinateLayout->setColumnStretch(1, 1);
    prayerLayout->addWidget(coordinateBox_);
    prayerLayout->addStretch();

    close_ = new QPushButton(uiText(QStringLiteral("Button.Close"), language_), this);
    close_->setObjectName(QStringLiteral("Cmd_Close"));
    connect(close_, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    // Push buttons in a QDialog are auto-default, so Enter in a coordinate field could otherwise
    // press one of these, closing the window or opening the caption editor.
    for (QPushButton* b : {caption_, close_})
        b->setAutoDefault(false);

    // Layout: the choices on one side, the preview and the prayer panel on the other.
    auto* styleRow = new QHBoxLayout;
    auto* styleLabel = new QLabel(text(Style, language_), this);
    styleRow->addWidget(styleLabel);
    styleRow->addWidget(style_, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(kindBox);
    left->addLayout(styleRow);
    left->addWidget(calendarBox);
    left->addWidget(caption_);
    left->addLayout(sliders);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(frame, 0, Qt::AlignHCenter);
    right->addWidget(prayerPanel_, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 2);
    body->addLayout(right, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    // A default that the owner may replace; done also accepts an empty function and then says
    // nothing.
    noStyleMessage = [this] { QMessageBox::information(this, text(Title, language_), QString()); };

    // Opening: the model reads the item, the window shows it.
    for (const QString& name : model_.styleNames())
        style_->addItem(name);
    model_.open(item_, settings_, caption);
    const int W = std::max(1, int(settings_.Width));
    const int H = std::max(1, int(settings_.Height));
    // The largest whole zoom at which both sides fit. A 128 x 32 board gives min(520 / 128, 260 /
    // 32) = min(4, 8) = 4, so the preview is 512 x 128 and sits at (4, 66). A board larger than
    // the area gets zoom 1 and offset 0 on the side that is too long, and the frame cuts off the
    // rest.
    zoom_ = std::max(1, std::min(PreviewAreaWidth / W, PreviewAreaHeight / H));
    preview_->setGeometry(std::max(0, (PreviewAreaWidth - W * zoom_) / 2),
                          std::max(0, (PreviewAreaHeight - H * zoom_) / 2), W * zoom_, H * zoom_);
    // Must follow both open and the zoom calculation, because it reads the model and draws the
    // preview at zoom_.
    refresh();
}

// The index i serves three purposes: the end of the object name (OptionAzan3), the id in the group
// and the argument of the model's choice. It connects to clicked, which setChecked does not emit,
// so refresh can check buttons without making a choice again.
QRadioButton* FRM_Clock::option(QWidget* parent, QButtonGroup* group, const QString& caption, const char* name, int i,
                                Choice choose)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(QLatin1String(name) + QString::number(i));
    group->addButton(o, i);
    connect(o, &QRadioButton::clicked, this, [this, i, choose] {
        (model_.*choose)(i);
        refresh();
    });
    return o;
}

void FRM_Clock::choosesBy(QComboBox* list, Choice choose)
{
    // activated is emitted for a user's choice only, not for setCurrentIndex or a refilled list,
    // so refresh does not lead back here.
    connect(list, &QComboBox::activated, this, [this, choose](int i) {
        (model_.*choose)(i);
        refresh();
    });
}

// Passing an empty function disables the button again. Assigning editCaption directly would leave
// the button's state as it was.
void FRM_Clock::setCaptionEditor(std::function<std::optional<Surface>()> editor)
{
    editCaption = std::move(editor);
    caption_->setEnabled(bool(editCaption));
}

void FRM_Clock::CMD_CenterText_Click()
{
    // editCaption is a public member and may have been emptied while the button was still enabled;
    // calling an empty std::function throws.
    if (!editCaption)
        return;
    // No picture means that the caption stays as it is.
    if (std::optional<Surface> picture = editCaption())
        model_.setCaption(*picture);
    refresh();
}

// Brings every control in line with the model after a choice, which may have changed ranges, lists
// and visibility elsewhere in the window. It ends by redrawing the preview.
void FRM_Clock::refresh()
{
    // Without the blockers, setRange could clamp a slider's old value and emit it, and the handler
    // would store that in the model before the right value was read. The blockers release the
    // signals when the function returns.
    const QSignalBlocker b1(position_), b2(x_), b3(y_), b4(style_), b5(province_), b6(city_);
    const int kind = model_.kind();
    // In an exclusive group Qt ignores unchecking the checked button; checking the new one is what
    // releases the old.
    for (int i = 0; i < 6; ++i)
        kinds_[std::size_t(i)]->setChecked(i == kind);
    style_->setCurrentIndex(model_.style());
    calendars_[std::size_t(model_.calendar() == 0 ? 0 : 1)]->setChecked(true);

    // The range goes before the value, because setValue clamps to the range in force: 40 set while
    // the maximum is still 10 would end as 10.
    position_->setRange(model_.positionMin(), model_.positionMax());
    position_->setValue(model_.position());
    position_->setVisible(model_.positionVisible());
    positionLabel_->setVisible(model_.positionVisible());
    x_->setRange(model_.captionXMin(), model_.captionXMax());
    x_->setValue(model_.captionX());
    y_->setRange(model_.captionYMin(), model_.captionYMax());
    y_->setValue(model_.captionY());

    prayerPanel_->setVisible(model_.prayerPanelVisible());
    // The clamp keeps the array index valid whatever number the model holds.
    prayers_[std::size_t(std::clamp(model_.prayer(), 0, 4))]->setChecked(true);
    places_[std::size_t(model_.placeMode() == 1 ? 1 : 0)]->setChecked(true);
    cityBox_->setVisible(model_.placeMode() == 0);
    coordinateBox_->setVisible(model_.placeMode() == 1);
    // Refilled only when the number of entries differs, so normally just on the first refresh. A
    // list changed to other names of the same number would not be noticed.
    if (province_->count() != model_.provinces().size()) {
        province_->clear();
        province_->addItems(model_.provinces());
    }
    province_->setCurrentIndex(model_.province());
    // The cities depend on the chosen province, so this list is rebuilt on every refresh, and the
    // index is set only after the names are in.
    city_->clear();
    city_->addItems(model_.cities());
    city_->setCurrentIndex(model_.city());
    // setText does not emit editingFinished, so this does not start another round. It does
    // overwrite a text still being typed.
    latitude_->setText(model_.latitudeText());
    longitude_->setText(model_.longitudeText());
    showPreview();
}

void FRM_Clock::showPreview()
{
    // Draws the whole board again at the zoom fixed in the constructor; the picture then has
    // exactly the size given to preview_ there.
    preview_->setPicture(magnified(model_.board(), zoom_));
}

// The Close button, the keys below and the title bar's close button all end here, so every one of
// them stores the item; the result code r makes no difference to that.
void FRM_Clock::done(int r)
{
    if (!closed_) {
        // Set before anything else, because the message box below runs its own event loop: a
        // second call during it must not write the item again.
        closed_ = true;
        // A coordinate being typed counts as finished.
        if (model_.prayerPanelVisible() && model_.placeMode() == 1) {
            if (latitude_->text() != model_.latitudeText())
                model_.setLatitudeText(latitude_->text());
            if (longitude_->text() != model_.longitudeText())
                model_.setLongitudeText(longitude_->text());
        }
        // Comes after the coordinates, so that the stored item includes them.
        const ClockEditorModel::CloseResult result = model_.close(item_, settings_);
        if (result.noStyle && noStyleMessage)
            noStyleMessage();
    }
    QDialog::done(r);
}

void FRM_Clock::keyPressEvent(QKeyEvent* e)
{
    // QDialog would end with Rejected on Escape; here both keys give the same result as the Close
    // button. The keypad flag is masked out, while Alt+F4 with a further modifier goes on to
    // QDialog.
    if (e->key() == Qt::Key_Escape
        || (e->key() == Qt::Key_F4 && (e->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier)) {
        done(QDialog::Accepted);
        return;
    }
    QDialog::keyPressEvent(e);
}

void openClockEditor(AppState& app, int index, ClockServices& services, const EditorRegistry* editors,
                     QWidget* owner)
{
    // An index outside the list opens nothing and leaves Pic_TXT untouched.
    if (index < 0 || index >= app.items.count())
        return;
    // The application's own clock source is used if one is set, otherwise the system time.
    ClockEditorContext context{services.clock, services.calendar, services.painter, clockStepFor(app.settings),
                               app.now ? app.now : systemNow()};
    // The window holds a reference to this record until it closes, so the record must stay in
    // place while the dialog and the caption editors run.
    FRM_Clock window(context, app.items.record(index), app.settings, app.items.picture(index), owner);
    const EditorFunction* centred = editors ? editors->editor(ItemKind::TextC) : nullptr;
    // With no registry or no centred-text editor, the caption button simply stays disabled.
    if (centred) {
        // Captures app by reference and the editor pointers by value; this holds because window,
        // which owns the function, ends with this call.
        window.setCaptionEditor([&app, index, editors, centred]() -> std::optional<Surface> {
            (*centred)(app, index);
            // Read only after the centred-text editor has returned, since this flag decides
            // whether the picture editor follows.
            if (app.module.Bol_OpenPaint != FlagFalse) {
                if (const EditorFunction* paint = editors->pictureEditor())
                    (*paint)(app, index);
            }
            // Cleared even if no picture editor is registered, so a request does not carry over to
            // the next click on the caption button.
            app.module.Bol_OpenPaint = FlagFalse;
            // The editors return nothing themselves; the new caption is taken from the shared
            // Pic_TXT surface.
            return app.main.surfaces.Pic_TXT.image;
        });
    }
    window.exec();
    // Runs after every close, even if the caption was never edited, so Pic_TXT ends up with the
    // model's caption and not with whatever it held before.
    app.main.surfaces.Pic_TXT.load(window.caption());
}

} // namespace px
