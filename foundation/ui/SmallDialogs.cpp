/*
 * Builds four small modal dialogs from pictures and layout constants and exchanges their data
 * through the shared UiContext. The access-code dialog reports through Int_MsgResult, the language
 * dialog writes settings.Zaban and calls the refresh hooks, and the explanation dialog keeps its
 * page number in Int_ExplainPage. The about dialog only takes its picture from the context.
 * Because this state outlives the dialogs, each constructor first brings it into a known condition
 * or checks it before use.
 */
#include "foundation/ui/SmallDialogs.h"

#include "foundation/DialogLayouts.h"
#include "foundation/Settings.h"
#include "foundation/ui/WindowHelpers.h"
#include "platform/System.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace px {

namespace {

// Qt gives the main Return key and the keypad Enter different codes, so both have to be tested.
bool isEnter(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// A transparent area that clicks through to a callback.
class ClickArea : public QWidget {
public:
    ClickArea(QWidget* parent, std::function<void()> onClick)
        : QWidget(parent)
        , onClick_(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Acts on release, and only when the pointer is still inside: Qt keeps sending the mouse
    // events to the widget that was pressed, so dragging off before letting go cancels the click.
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (rect().contains(e->position().toPoint()))
            onClick_();
    }

private:
    std::function<void()> onClick_;
};

} // namespace

// --- FRM_Pass ------------------------------------------------------------

FRM_Pass::FRM_Pass(UiContext& ctx, const UserPreferences& prefs, QWidget* owner)
    : QDialog(owner, borderlessDialogFlags())
    , ctx_(ctx)
    , prefs_(prefs)
{
    setModal(true);
    setObjectName(QStringLiteral("FRM_Pass"));
    setFixedSize(AccessLayout::Width, AccessLayout::Height);
    // Set before the dialog can be seen, so a MsgOk left in the shared state by an earlier dialog
    // cannot pass for an accepted code.
    ctx_.state.Int_MsgResult = MsgCancel;

    // Created before the other children, because Qt stacks later siblings above earlier ones;
    // created last it would cover the field and the buttons.
    auto* background = new PictureView(this);
    background->setGeometry(rect());
    background->setPicture(ctx_.picture(QStringLiteral("Access.Background")));

    text1_ = new QLineEdit(this);
    text1_->setGeometry(AccessLayout::Text);
    text1_->setFrame(false);
    text1_->setAlignment(Qt::AlignCenter);
    text1_->setEchoMode(QLineEdit::Password);
    // The style property takes a character code; 42 is the asterisk.
    text1_->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; lineedit-password-character: 42; }"));

    ok_ = new PictureButton(this);
    ok_->setPicture(ctx_.picture(QStringLiteral("Button.OK")));
    ok_->move(AccessLayout::Ok.topLeft());
    cancel_ = new PictureButton(this);
    cancel_->setPicture(ctx_.picture(QStringLiteral("Button.Cancel")));
    cancel_->move(AccessLayout::Cancel.topLeft());
    connect(ok_, &QAbstractButton::clicked, this, &FRM_Pass::confirm);
    connect(cancel_, &QAbstractButton::clicked, this, &FRM_Pass::reject);

    auto* drag = new DragByBackground(this, ctx_.state);
    drag->addBackground(background);
    centreWindow(this, owner);
    text1_->setFocus();
}

// The result is stored before accept() ends the modal loop, so askAccessCode() finds it in place.
// A refused code leaves Int_MsgResult at MsgCancel and the dialog open.
void FRM_Pass::confirm()
{
    if (prefs_.accessCodeAccepts(text1_->text())) {
        ctx_.state.Int_MsgResult = MsgOk;
        accept();
        return;
    }
    beep();
    text1_->clear();
    text1_->setFocus();
}

// Esc, the cancel button and closing the window all arrive here, since QDialog routes its own key
// and close handling through this virtual method. Each of them therefore leaves MsgCancel behind.
void FRM_Pass::reject()
{
    ctx_.state.Int_MsgResult = MsgCancel;
    QDialog::reject();
}

// QLineEdit passes Return on after handling it, so the key reaches the dialog even while the field
// has the focus. Other keys must go to the base class, which turns Esc into reject().
void FRM_Pass::keyPressEvent(QKeyEvent* e)
{
    if (isEnter(e)) {
        confirm();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The answer is read from the shared state, not from exec(); confirm() is the only place in the
// dialog that writes MsgOk.
bool askAccessCode(UiContext& ctx, const UserPreferences& prefs, QWidget* owner)
{
    FRM_Pass pass(ctx, prefs, owner);
    pass.exec();
    return ctx.state.Int_MsgResult == MsgOk;
}

// --- Frm_Zaban -----------------------------------------------------------

Frm_Zaban::Frm_Zaban(UiContext& ctx, QWidget* owner)
    : QDialog(owner, borderlessDialogFlags())
    , ctx_(ctx)
{
    setModal(true);
    setObjectName(QStringLiteral("Frm_Zaban"));
    setFixedSize(LanguageLayout::Width, LanguageLayout::Height);
    auto* background = new PictureView(this);
    background->setGeometry(rect());
    background->setPicture(ctx_.pictures.image(QStringLiteral("Language.Background"), LangFarsi));
    auto* drag = new DragByBackground(this, ctx_.state);
    drag->addBackground(background);

    for (int i = 0; i < LanguageCount; ++i) {
        // The area captures the index and looks the button up when clicked, so it may be created
        // before its option exists. Going through click() gives the name and the button the same
        // path into choose().
        auto* name = new ClickArea(this, [this, i] { options_[std::size_t(i)]->click(); });
        name->setGeometry(LanguageLayout::Name[i]);
        names_[std::size_t(i)] = name;
        auto* option = new QRadioButton(this);
        option->setGeometry(LanguageLayout::Option[i]);
        // Without focus on the buttons, key presses stay with the dialog and Enter reaches
        // keyPressEvent().
        option->setFocusPolicy(Qt::NoFocus);
        connect(option, &QAbstractButton::clicked, this, [this, i] { choose(i); });
        options_[std::size_t(i)] = option;
    }
    save_ = new PictureButton(this);
    save_->setPicture(ctx_.picture(QStringLiteral("Button.Save")));
    save_->move(LanguageLayout::Save.topLeft());
    connect(save_, &QAbstractButton::clicked, this, &QDialog::accept);

    // An index the list lacks becomes Farsi at once.
    const int lang = validLanguage(ctx_.settings.Zaban);
    // click() emits the signal connected above, so merely opening the dialog runs choose(): Zaban
    // is rewritten and the windows are refreshed. This has to follow the creation of save_, whose
    // picture choose() replaces.
    options_[std::size_t(lang)]->click();
    centreWindow(this);
}

// Zaban is stored first so that the refresh hooks already run with the new language. A hook that
// is not set is skipped, and the settings dialog is refreshed only while its open flag is set.
void Frm_Zaban::choose(int lang)
{
    ctx_.settings.Zaban = std::int16_t(lang);
    save_->setPicture(ctx_.picture(QStringLiteral("Button.Save")));
    if (ctx_.state.Bol_SettingOpen == FlagTrue && ctx_.refreshSettingsDialog)
        ctx_.refreshSettingsDialog();
    if (ctx_.refreshMainWindow)
        ctx_.refreshMainWindow();
}

// accept(), reject() and closing the window all end in done(), which is why the file is written
// here. The write comes before the base call, so saveError() is already valid when exec() returns;
// a failed write does not keep the dialog open.
void Frm_Zaban::done(int r)
{
    for (int i = 0; i < LanguageCount; ++i) {
        if (options_[std::size_t(i)]->isChecked()) {
            ctx_.settings.Zaban = std::int16_t(i);
            break;
        }
    }
    saveError_ = SaveZaban(ctx_.settings, ctx_.state.paths);
    QDialog::done(r);
}

void Frm_Zaban::keyPressEvent(QKeyEvent* e)
{
    if (isEnter(e)) {
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// --- FRM_About -----------------------------------------------------------

FRM_About::FRM_About(UiContext& ctx, QWidget* owner)
    : QDialog(owner, borderlessDialogFlags())
{
    setModal(true);
    setObjectName(QStringLiteral("FRM_About"));
    setFixedSize(AboutLayout::Width, AboutLayout::Height);
    auto* background = new PictureView(this);
    background->setGeometry(rect());
    background->setPicture(ctx.pictures.image(QStringLiteral("About.Background"), LangFarsi));
    // The picture covers the whole dialog and receives the presses itself, so they are caught with
    // a filter.
    background->installEventFilter(this);

    auto* label1 = new QLabel(QStringLiteral(" Version : 15.45 "), this);
    QFont f1(QStringLiteral("Verdana"));
    f1.setPointSize(12);
    f1.setBold(true);
    label1->setFont(f1);
    label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label1->setStyleSheet(QStringLiteral("color: rgb(192,192,192); background: rgb(64,64,64);"));
    label1->adjustSize();
    label1->move(AboutLayout::VersionTopRight);

    auto* label2 = new QLabel(QStringLiteral("1382 ~ 1395/5/12  "), this);
    QFont f2 = label2->font();
    f2.setPointSizeF(9.75);
    f2.setBold(true);
    label2->setFont(f2);
    label2->setStyleSheet(QStringLiteral("color: rgb(192,192,192); background: transparent;"));
    label2->adjustSize();
    label2->move(AboutLayout::DateTopLeft);
    centreWindow(this);
}

void FRM_About::keyPressEvent(QKeyEvent*)
{
    accept();
}

// Returning true consumes the press that closes the dialog; other events go on to the picture.
bool FRM_About::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return false;
}

// --- Frm_Explain ---------------------------------------------------------

Frm_Explain::Frm_Explain(UiContext& ctx, QWidget* owner)
    : QDialog(owner, borderlessDialogFlags())
    , ctx_(ctx)
{
    setModal(true);
    setObjectName(QStringLiteral("Frm_Explain"));
    setFixedSize(ExplainLayout::Width, ExplainLayout::Height);
    picture1_ = new PictureView(this);
    picture1_->setGeometry(rect());
    auto* drag = new DragByBackground(this, ctx_.state);
    drag->addBackground(picture1_);

    next_ = new QPushButton(QStringLiteral(">>"), this);
    next_->setGeometry(ExplainLayout::Next);
    previous_ = new QPushButton(QStringLiteral("<<"), this);
    previous_->setGeometry(ExplainLayout::Previous);
    for (QPushButton* b : {next_, previous_}) {
        // A QPushButton in a dialog is auto-default, so Enter could press one of these and turn
        // the page.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(next_, &QPushButton::clicked, this, [this] { turn(+1); });
    connect(previous_, &QPushButton::clicked, this, [this] { turn(-1); });
    auto* close = new PictureButton(this);
    close->setPicture(ctx_.picture(QStringLiteral("Button.Close")));
    close->move(ExplainLayout::Close.topLeft());
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);

    // Pages 1 to PageCount are valid. Any other value beeps and shows page 0 but stays in the
    // state, so turning starts from it: from 0, ">>" leads to page 1 and "<<" to page 4.
    const int page = ctx_.state.Int_ExplainPage;
    if (page >= 1 && page <= PageCount) {
        showPage(QStringLiteral("Explain.%1").arg(page));
    } else {
        beep();
        showPage(QStringLiteral("Explain.0"));
    }
    centreWindow(this, owner);
}

const QImage& Frm_Explain::shownPicture() const
{
    return picture1_->picture();
}

// The colour key is applied again for each page because it is derived from the image now shown.
void Frm_Explain::showPage(const QString& key)
{
    const QImage img = ctx_.pictures.image(key, validLanguage(ctx_.settings.Zaban));
    picture1_->setPicture(img);
    applyColorKey(this, img, DialogColorKey);
}

// Wraps at both ends: 4 + 1 = 5 becomes 1, and 1 - 1 = 0 becomes 4. The sum is kept in an int so
// that it can fall below zero before the test; after the wrap it lies in 1 to 4 and fits the
// narrow cast.
void Frm_Explain::turn(int step)
{
    int page = ctx_.state.Int_ExplainPage + step;
    if (page > PageCount)
        page = 1;
    if (page < 1)
        page = PageCount;
    ctx_.state.Int_ExplainPage = std::uint8_t(page);
    showPage(QStringLiteral("Explain.%1").arg(page));
}

} // namespace px
