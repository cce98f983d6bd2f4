/*
 * Opens the text editors modally and passes on the picture each one leaves. A host is filled from
 * the application state, a model is opened on an item's record, a window runs over it, and closing
 * the model after exec() yields the picture. The two-part window holds an upper and a lower
 * picture and gets new ones through a callback, so it needs to know neither records nor the
 * picture editor. The closures put into the registry load the final picture into Pic_TXT, where
 * the picture editor also finds and leaves its work.
 */
#include "texteditors/ui/TextEditors.h"

#include "foundation/LedColor.h"
#include "foundation/Strings.h"
#include "foundation/ui/WindowHelpers.h"
#include "model/AppState.h"
#include "platform/PictureFile.h"
#include "texteditors/ui/TextEditorPictures.h"
#include "texteditors/ui/TextEditorWindow.h"

#include <QKeyEvent>
#include <QPainter>

namespace px {

namespace {

// The height is a parameter of its own because the two-part editor passes half the board height
// while host.H keeps the full one.
TextEditorEnv envOf(const TextEditorHost& host, int editHeight)
{
    TextEditorEnv env;
    env.W = host.W;
    env.H = editHeight;
    env.colorMode = host.colorMode;
    env.fonts = host.fonts;
    return env;
}

TextEditorUi uiOf(const TextEditorHost& host)
{
    TextEditorUi ui;
    ui.lang = host.lang;
    ui.pictures = host.pictures;
    ui.module = host.module;
    return ui;
}

void noteCloseButton(const TextEditorHost& host, const TextEditorWindow& w)
{
    if (host.module && w.closeButtonUsed() >= 0)
        host.module->Bol_OpenPaint = w.openPaintRequested() ? FlagTrue : FlagFalse;
}

} // namespace

// The host points into `app` for the module state and the last font, so it must not outlive it;
// the board size and the face list are copies.
TextEditorHost textEditorHost(AppState& app, const PictureProvider* pictures, QWidget* parent)
{
    TextEditorHost h;
    h.module = &app.module;
    h.lastFont = &app.main.TxtOldFont;
    h.pictures = pictures;
    h.parent = parent;
    h.W = app.settings.Width;
    h.H = app.settings.Height;
    h.colorMode = app.settings.ColorCount;
    h.lang = validLanguage(app.settings.Zaban);
    for (const QString& f : app.module.FontList)
        if (!f.isEmpty())
            h.fonts << f;
    // Duplicates are compared with case, so two spellings of a face that differ only in case both
    // stay and end up next to each other after the sort.
    h.fonts.removeDuplicates();
    h.fonts.sort(Qt::CaseInsensitive);
    return h;
}

Surface runTextEditor(const TextEditorHost& host, TextEditorKind kind, LstItem& item, int entry, int editHeight,
                      const Surface& current)
{
    // Without a last font in the host, a default one that lives for this call takes its place. It
    // is declared before the model, and the model before the window that refers to it, so that
    // each is destroyed after its user.
    LastTextFont fallback;
    LastTextFont& last = host.lastFont ? *host.lastFont : fallback;
    TextEditorModel model(kind, envOf(host, editHeight), last);
    model.open(item, entry);
    TextEditorWindow w(model, uiOf(host), host.parent);
    w.exec();
    noteCloseButton(host, w);
    return model.close(item, entry, current);
}

Surface runMultiPageEditor(const TextEditorHost& host, LstItem& item, const Surface& stack)
{
    LastTextFont fallback;
    LastTextFont& last = host.lastFont ? *host.lastFont : fallback;
    MultiPageModel pages(envOf(host, host.H), last);
    pages.open(item, stack);
    TextEditorWindow w(pages, uiOf(host), host.parent);
    w.exec();
    noteCloseButton(host, w);
    return pages.close();
}

Surface runCentredTextEditor(AppState& app, LstItem& scratch, const PictureProvider* pictures, QWidget* parent)
{
    const TextEditorHost host = textEditorHost(app, pictures, parent);
    // A text tool has no earlier picture to keep, so an empty Surface goes in as the current one.
    return runTextEditor(host, TextEditorKind::Centred, scratch, 1, host.H, Surface());
}

// --- The two-part window ------------------------------------------------------

namespace {

// The upper frame takes rows 76 to 195 and the lower one rows 250 to 369; the space above each is
// left for its button.
constexpr int PartFrameX = 20;
constexpr int PartFrameW = 840;
constexpr int PartFrameH = 120;
constexpr int UpperFrameY = 76;
constexpr int LowerFrameY = 250;

QWidget* greyFrame(QWidget* parent, int y)
{
    auto* f = new QWidget(parent);
    f->setGeometry(PartFrameX, y, PartFrameW, PartFrameH);
    // A child widget does not paint its palette's background unless this is on; without it the
    // grey would not show.
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    f->setPalette(p);
    return f;
}

} // namespace

FRM_Txt_2Line::FRM_Txt_2Line(const TextEditorHost& host, const Surface& itemPicture,
                             std::function<Surface(bool, const Surface&)> editPart, QWidget* parent)
    : QDialog(parent, borderlessDialogFlags())
    , host_(host)
    , editPart_(std::move(editPart))
{
    setModal(true);
    const QString skinKey = QStringLiteral("TextEditor.Skin.CH");
    skin_ = textEditorPicture(host_.pictures, skinKey, host_.lang);
    setFixedSize(skin_.isNull() ? textEditorWindowSize(skinKey) : skin_.size());
    if (host_.module)
        new DragByBackground(this, *host_.module);

    const TwoParts parts = splitTwoParts(itemPicture, host_.W, host_.H);
    upper_ = parts.upper;
    lower_ = parts.lower;
    // Starts as the picture passed in, not as a recomposition of the two parts, so closing without
    // an edit gives it back changed by nothing but the rounding in result().
    composed_ = itemPicture;

    upperButton_ = new PictureButton(this);
    upperButton_->setPicture(textEditorPicture(host_.pictures, QStringLiteral("TextEditor.FixedText"), host_.lang));
    upperButton_->move(PartFrameX, UpperFrameY - upperButton_->height() - 4);
    lowerButton_ = new PictureButton(this);
    lowerButton_->setPicture(textEditorPicture(host_.pictures, QStringLiteral("TextEditor.MovingText"), host_.lang));
    lowerButton_->move(PartFrameX, LowerFrameY - lowerButton_->height() - 4);
    connect(upperButton_, &QAbstractButton::clicked, this, &FRM_Txt_2Line::editUpper);
    connect(lowerButton_, &QAbstractButton::clicked, this, &FRM_Txt_2Line::editLower);

    auto* close = new PictureButton(this);
    close->setPicture(textEditorPicture(host_.pictures, QStringLiteral("TextEditor.Close"), host_.lang));
    close->move(width() - 8 - close->width(), 4);
    connect(close, &QAbstractButton::clicked, this, &QDialog::accept);

    upperFrame_ = greyFrame(this, UpperFrameY);
    lowerFrame_ = greyFrame(this, LowerFrameY);
    upperView_ = new PreviewPicture(upperFrame_);
    lowerView_ = new PreviewPicture(lowerFrame_);
    // No drag signal of these views is connected, so the pointer is the plain arrow.
    upperView_->setCursor(Qt::ArrowCursor);
    lowerView_->setCursor(Qt::ArrowCursor);
    showParts();
    centreWindow(this, parent);
}

void FRM_Txt_2Line::showParts()
{
    // Each part magnified as far as its frame allows, centred in it.
    const auto place = [](QWidget* frame, PreviewPicture* view, const Surface& part) {
        // The smaller of the two factors serves both directions: the part keeps its proportions
        // and fits the tighter side of the frame.
        const int z = std::min(previewZoom(part.width(), frame->width()), previewZoom(part.height(), frame->height()));
        view->setPicture(toQImage(zoomPreview(part, z)));
        view->move((frame->width() - view->width()) / 2, (frame->height() - view->height()) / 2);
    };
    place(upperFrame_, upperView_, upper_);
    place(lowerFrame_, lowerView_, lower_);
}

// Hides QDialog::result(), so a call on this class gives the picture and not the dialog code. It
// pads a copy, so composed_ keeps its own size: 100 x 30 stays that in the window and leaves as
// 104 x 32.
Surface FRM_Txt_2Line::result() const
{
    Surface out = composed_;
    if (out.isNull())
        out = composeTwoParts(upper_, lower_, host_.H);
    out.resize(roundUpTo8(out.width()), roundUpTo8(out.height()), colors::Black);
    return out;
}

// The callback returns only when that part's editors are done. Both parts are then composed
// afresh, the lower one as it was split or last edited.
void FRM_Txt_2Line::editUpper()
{
    upper_ = editPart_(true, upper_);
    composed_ = composeTwoParts(upper_, lower_, host_.H);
    showParts();
}

void FRM_Txt_2Line::editLower()
{
    lower_ = editPart_(false, lower_);
    composed_ = composeTwoParts(upper_, lower_, host_.H);
    showParts();
}

// Esc accepts instead of rejecting, and runTwoPartEditor takes the picture whatever exec()
// returned, so edits already made to a part are kept.
void FRM_Txt_2Line::keyPressEvent(QKeyEvent* e)
{
    const bool altF4 = e->key() == Qt::Key_F4 && e->modifiers() == Qt::AltModifier;
    if (e->key() == Qt::Key_Escape || altF4) {
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void FRM_Txt_2Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!skin_.isNull())
        p.drawImage(0, 0, skin_);
}

Surface runTwoPartEditor(AppState& app, int index, const EditorFunction* paint, const PictureProvider* pictures,
                         QWidget* parent)
{
    const TextEditorHost host = textEditorHost(app, pictures, parent);
    LstItem& item = app.items.record(index);
    const int half = halfHeight(host.H);
    // Captures the locals by reference, which holds because the window that calls it runs and is
    // destroyed inside this function.
    auto editPart = [&](bool upper, const Surface& part) {
        // The part's editor draws at half the board height; the settings
        // keep the board's own height throughout.
        Surface pic = runTextEditor(host, upper ? TextEditorKind::Centred : TextEditorKind::Horizontal, item,
                                    upper ? 1 : 0, half, part);
        // The picture editor works on Pic_TXT, so the part is loaded there first and read back
        // afterwards. With a null `paint` or an empty function the text editor's picture stands.
        if (app.module.Bol_OpenPaint != FlagFalse && paint && *paint) {
            app.main.surfaces.Pic_TXT.load(pic);
            (*paint)(app, index);
            pic = app.main.surfaces.Pic_TXT.image;
        }
        // Cleared after each part: closing by a key leaves the flag as it was, so a request made
        // for one part would otherwise open the picture editor again after the other.
        app.module.Bol_OpenPaint = FlagFalse;
        return pic;
    };
    FRM_Txt_2Line w(host, app.items.picture(index), editPart, parent);
    w.exec();
    return w.result();
}

void registerTextEditors(EditorRegistry& registry, const PictureProvider* pictures, std::function<QWidget*()> parent)
{
    // `parent` is called at each opening, not now, so the window may come into being later.
    // `pictures` is held as a bare pointer and must outlive the registered editors.
    const auto single = [pictures, parent](TextEditorKind kind, int entry) {
        return [pictures, parent, kind, entry](AppState& app, int index) {
            const TextEditorHost host = textEditorHost(app, pictures, parent ? parent() : nullptr);
            const Surface pic = runTextEditor(host, kind, app.items.record(index), entry, host.H,
                                              app.items.picture(index));
            app.main.surfaces.Pic_TXT.load(pic);
        };
    };
    registry.setEditor(ItemKind::TextH, single(TextEditorKind::Horizontal, 0));
    registry.setEditor(ItemKind::TextC, single(TextEditorKind::Centred, 1));
    registry.setEditor(ItemKind::TextV, single(TextEditorKind::Vertical, 0));
    registry.setEditor(ItemKind::TextM, [pictures, parent](AppState& app, int index) {
        const TextEditorHost host = textEditorHost(app, pictures, parent ? parent() : nullptr);
        const Surface pic = runMultiPageEditor(host, app.items.record(index), app.items.picture(index));
        app.main.surfaces.Pic_TXT.load(pic);
    });
    // Held by pointer so that the picture editor is looked up when the item is opened; it may be
    // registered after this call. The registry must stay at its address.
    const EditorRegistry* reg = &registry;
    registry.setEditor(ItemKind::TextCH, [pictures, parent, reg](AppState& app, int index) {
        const Surface pic = runTwoPartEditor(app, index, reg->pictureEditor(), pictures, parent ? parent() : nullptr);
        app.main.surfaces.Pic_TXT.load(pic);
    });
}

} // namespace px
