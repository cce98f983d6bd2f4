#include "mainwindow/KeyGalleries.h"

#include "foundation/BoardValues.h"
#include "foundation/Settings.h"
#include "layers/BackgroundLayer.h"
#include "layers/BackgroundStrip.h"
#include "layers/ForegroundLayer.h"
#include "layers/LayerSet.h"
#include "model/BoardLayout.h"
#include "model/EffectKeys.h"
#include "model/EffectNumbers.h"
#include "model/ItemList.h"
#include "model/MainState.h"
#include "model/StripRules.h"
#include "pipeline/FrameStack.h"
#include "model/FrameState.h"
#include "renderers/ItemRendererSet.h"
#include "renderers/MaskStrips.h"
#include "renderers/PageEffects.h"
#include "texteditors/TextPicture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace px {

namespace {

// The 3 x 5 digits of the number drawn on a picture without its asset.
constexpr std::array<std::uint16_t, 10> DigitRows = {
    // five rows of three bits, top row in the high bits
    0b111'101'101'101'111, 0b010'110'010'010'111, 0b111'001'111'100'111, 0b111'001'111'001'111,
    0b101'101'111'001'001, 0b111'100'111'001'111, 0b111'100'111'101'111, 0b111'001'010'010'010,
    0b111'101'111'101'111, 0b111'101'111'001'111,
};

// Draws `number` in digits `scale` pixels a dot with its top-left at (x, y).
void drawNumber(Surface& s, int number, int x, int y, int scale, Pixel colour)
{
    const QString text = QString::number(number);
    for (int k = 0; k < text.size(); ++k) {
        const int d = text[k].digitValue();
        if (d < 0)
            continue;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                if (DigitRows[d] & (1u << (14 - (r * 3 + c))))
                    s.fillRect(x + (k * 4 + c) * scale, y + r * scale, scale, scale, colour);
    }
}

constexpr Pixel DarkBack = makePixel(16, 16, 16);
constexpr Pixel NumberColour = makePixel(96, 96, 96);

// The sample board every key picture plays on: 32 x 16 LEDs, each shown as
// a 2 x 2 dot and a dark grid line (3 pixels an LED).
constexpr int SampleW = 32;
constexpr int SampleH = 16;
constexpr int LedPitch = 3;
static_assert(SampleW * LedPitch == KeyPictureWidth && SampleH * LedPitch == KeyPictureHeight);
// The foregrounds play on a board twice as high: on 16 rows the balls and
// the birds have no room to move and draw nothing.
constexpr int ForegroundH = 32;
static_assert(ForegroundH * LedPitch == ForegroundPictureHeight);
constexpr Pixel LedOff = makePixel(34, 34, 34);
constexpr Pixel GridLine = makePixel(8, 8, 8);
// Passes a sample may run before its picture is taken, whatever happens.
constexpr int MaxSamplePasses = 400;

// The magnified frame: every LED a 2 x 2 dot in its colour (an unlit one
// dark grey) with a dark grid line to its right and below.
Surface ledLook(const Surface& frame)
{
    const int W = frame.width(), H = frame.height();
    Surface out(W * LedPitch, H * LedPitch, GridLine);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Pixel p = pixelRgb(frame.pixel(x, y));
            out.fillRect(x * LedPitch, y * LedPitch, LedPitch - 1, LedPitch - 1, p == colors::Black ? LedOff : p);
        }
    return out;
}

// The picture of an effect whose asset is missing: dark with its number.
Surface numberedPicture(int i, int H = SampleH)
{
    Surface pic = ledLook(Surface(SampleW, H, colors::Black));
    drawNumber(pic, i, 4, 4, 2, NumberColour);
    return pic;
}

TabloSettings sampleBoard(int H, int W = SampleW)
{
    TabloSettings board;
    board.Width = std::int16_t(W);
    board.Height = std::int16_t(H);
    board.ColorCount = 3;
    board.Clasic = 0;
    return board;
}

// ---------------------------------------------------------------------------
// The sample text pictures: short words drawn as the text editors draw them,
// or, where no font can be drawn (no graphical application), a number made
// of blocks.

bool canDrawText()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// One line `height` rows high in `colour`, as wide as the text.
Surface sampleLine(const QString& text, int height, ColorRef colour)
{
    if (canDrawText()) {
        TextLineStyle style;
        style.text = text;
        style.font.family = QStringLiteral("DejaVu Sans");
        style.font.pointSize = 8.0;
        style.font.bold = true;
        style.colours.fore = colour;
        style.finalRender = true;
        Surface line = renderTextLine(defaultTextDrawer(), style, height);
        PicThreshold(line, 128);
        if (!line.isNull())
            return line;
    }
    // Blocks: the digits of the text's length and a bar, three LEDs a dot row.
    Surface line(std::max(8, int(text.size()) * 6), height, colors::Black);
    drawNumber(line, int(text.size()) * 111 % 1000, 1, std::max(0, (height - 10) / 2), 2, colour.toPixel());
    return line;
}

// A word centred on a board-size picture.
Surface sampleCentred(const QString& text, ColorRef colour)
{
    return placeCentred(sampleLine(text, SampleH, colour), SampleW, SampleH, false, 0);
}

// ---------------------------------------------------------------------------
// The frame engine on the sample board, without a window or a card.

class NoCalendar final : public ClockCalendar {
public:
    SolarDate MiladiToShamsi(const QDate&) override { return {}; }
    void FindAzan(const QString&, const QString&, Flag16) override {}
    AzanHourMinute azan(int, int, int) const override { return {}; }
};

// Sees each composed frame of a sample; returns true to stop.
using FrameWatch = std::function<bool(const FramePhases&, int pass, const Surface& frame)>;

// The sample board with what a pass needs around the frame engine. The
// list, the main window's pictures and the work pictures are made once for
// a whole gallery and reused by each of its pictures; the mask strips are
// read once.
class SampleRig {
public:
    SampleRig(const Paths& paths, int H, int W = SampleW)
        : paths_(paths), board_(sampleBoard(H, W)), main_(std::make_unique<MainState>()),
          frame_(std::make_unique<FrameLoopState>()), masks_(maskFolderIn(paths))
    {
        values_.BaseDepth3D = baseDepthForBoard(board_.Width, board_.Height);
    }

    const Paths& paths() const { return paths_; }
    int height() const { return board_.Height; }

    // Plays one item of `kind` with `picture` through the frame engine, with
    // the program's renderers and layers, handing every composed frame to
    // `watch` until it says stop (or MaxSamplePasses passes). Each play
    // starts afresh: new record, phases, flags, layer pictures and random
    // source. Returns the last frame.
    Surface play(ItemKind kind, const Surface& picture, const std::function<void(LstItem&)>& setup,
                 const FrameWatch& watch)
    {
        LstItem item;
        item.setItemName(kindLabel(kind) + QStringLiteral("1"));
        item.CountRepet = 1;
        item.ColorBackground = 8;
        item.ForeGroundColor = 1;
        setup(item);
        list_.LST_Add = QStringList{item.itemName()};
        list_.record(0) = item;
        replaceItemPicture(list_, 0, picture);
        list_.ListIndex = 0;
        alignWindow(list_);

        MainSurfaces& m = main_->surfaces;
        m.PicOrginalFrameHorizantal[0].image = picture;
        m.PicOrginalFrameCenter[0].image = picture;
        m.PicOrginalFrameHorizantal3D[0].image = halfBright(picture);
        m.PicOrginalFrameCenter3D[0].image = m.PicOrginalFrameHorizantal3D[0].image;
        FrameSurfaces& s = frame_->surfaces;
        frame_->phases = FramePhases{};
        frame_->flags = FrameFlags{};
        frame_->flags.Bol_CreateCheshmak = FlagTrue;
        frame_->flags.Bol_CreateCheshmak_Center = FlagTrue;
        s.PIC_Load_Bagrund = PictureBox{};
        s.PicForGround = PictureBox{};
        s.Pic_Animation1 = PictureBox{};
        if (!sized_) {
            sizeWorkPictures(s, board_.Width, board_.Height);
            sized_ = true;
        }

        // The program's frame stack in the preview: it codes nothing, and
        // the sample items have no clock that would read the calendar.
        SilentFrameHost host;
        NoCalendar calendar;
        ManualTickClock tick;
        FrameStackParts parts{host, list_, board_, values_, *frame_, m, tick, paths_,
                              fixedNow(QDateTime(QDate(2026, 1, 1), QTime(12, 0))), QString()};
        parts.calendar = &calendar;
        parts.masks = &masks_;
        FrameStack stack(std::move(parts));
        for (int pass = 1; pass <= MaxSamplePasses; ++pass) {
            stack.engine().step();
            if (watch(frame_->phases, pass, s.Pic_Show.image))
                break;
        }
        return s.Pic_Show.image;
    }

private:
    Paths paths_;
    TabloSettings board_;
    BoardValues values_;
    ItemList list_;
    std::unique_ptr<MainState> main_;
    std::unique_ptr<FrameLoopState> frame_;
    MaskStrips masks_;
    bool sized_ = false;
};

int nearestInt(double v) { return int(std::lround(v)); }

// Stops when the item has come as far as `target`.
FrameWatch untilProgress(double target)
{
    return [target](const FramePhases& ph, int, const Surface&) { return ph.ItemProgress >= target; };
}

int litLeds(const Surface& frame)
{
    int n = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            n += pixelRgb(frame.pixel(x, y)) != colors::Black;
    return n;
}

int differentLeds(const Surface& a, const Surface& b)
{
    int n = 0;
    for (int y = 0; y < SampleH; ++y)
        for (int x = 0; x < SampleW; ++x)
            n += pixelRgb(a.pixel(x, y)) != pixelRgb(b.pixel(x, y));
    return n;
}

// Every LED of the half-size board takes the brightest of its 2 x 2 LEDs,
// channel by channel, so that no lit piece is lost.
Surface halfSize(const Surface& frame)
{
    Surface out(frame.width() / 2, frame.height() / 2, colors::Black);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const Pixel p = frame.pixel(2 * x + dx, 2 * y + dy);
                    r = std::max(r, pixelRed(p));
                    g = std::max(g, pixelGreen(p));
                    b = std::max(b, pixelBlue(p));
                }
            out.setPixel(x, y, makePixel(r, g, b));
        }
    return out;
}

// The frame of the first `passes` passes with the most lit LEDs (the
// earliest of equals): layers whose pieces come and go show at their fullest.
Surface fullestFrame(const std::function<void(LstItem&)>& setup, int passes, SampleRig& rig)
{
    Surface best;
    int bestLit = -1;
    rig.play(
        ItemKind::TextH, Surface(8, rig.height(), colors::Black), setup,
        [&](const FramePhases&, int pass, const Surface& frame) {
            const int lit = litLeds(frame);
            if (lit > bestLit) {
                bestLit = lit;
                best = frame;
            }
            return pass >= passes;
        });
    return best;
}

// ---------------------------------------------------------------------------
// The galleries.

Surface backgroundPicture(int k, SampleRig& rig)
{
    if (k == 0)
        return ledLook(Surface(SampleW, SampleH, colors::Black));
    // Background 4 draws its rays without a file; the others need their strip.
    if (k != RaysBackground) {
        const BackgroundFile f = backgroundFile(k, 0, SampleH);
        if (f.name.isEmpty() || !QFileInfo::exists(rig.paths().share(QStringLiteral("Nimaz")) + '/' + f.name + f.extension))
            return numberedPicture(k);
    }
    // The fullest of the first windows of the strip.
    const auto setup = [k](LstItem& item) { item.KeyBackgrund = std::int16_t(k); };
    const Surface frame = fullestFrame(setup, 16, rig);
    if (litLeds(frame) > 0)
        return ledLook(frame);
    // A strip whose pieces all pass outside the small sample board plays on
    // a board twice as wide and high, shown at half size; only a strip that
    // lights nothing there either shows its number instead of passing for
    // "none".
    SampleRig twice(rig.paths(), SampleH * 2, SampleW * 2);
    const Surface large = fullestFrame(setup, 16, twice);
    return litLeds(large) > 0 ? ledLook(halfSize(large)) : numberedPicture(k);
}

Surface foregroundPicture(int k, SampleRig& rig)
{
    if (k == 0)
        return ledLook(Surface(SampleW, ForegroundH, colors::Black));
    const int sheet = foregroundPictureIndex(k, ForegroundH);
    if (sheet <= 0 || !QFileInfo::exists(foregroundFile(rig.paths().shareDir, sheet)))
        return numberedPicture(k, ForegroundH);
    // The pieces fly in and out: the fullest of the first passes.
    return ledLook(fullestFrame(
        [k](LstItem& item) {
            item.KeyForeGround = std::int16_t(k);
            item.ForeGroundSpeed = 3;
        },
        48, rig));
}

Surface horizontalPicture(int style, SampleRig& rig)
{
    // A word longer than the board, taken where its strip stands 16 columns
    // left of the board's edge: the board is full of text and the styles that
    // swing with the strip's position are at their widest.
    const Surface line = finishPicture(sampleLine(QStringLiteral("PIXORA LED"), SampleH, RGB(255, 255, 0)));
    const double target = line.width() - 16;
    const Surface frame = rig.play(
        ItemKind::TextH, line,
        [style](LstItem& item) {
            item.KeyHorizantal = std::int16_t(style);
            item.HorizantalSpeed = 0;   // one column a pass
            item.StartTxt = 0;
            item.HorizantalLeftRight = 0;
        },
        untilProgress(target));
    return ledLook(frame);
}

Surface verticalPicture(int style, SampleRig& rig)
{
    // The word rises one row a pass; each style is taken at the pass where
    // it shows best on the small board with the whole word on it.
    static constexpr std::array<int, 6> Rows = {10, 10, 12, 13, 13, 12};
    const int target = Rows[std::size_t(std::clamp(style, 0, 5))];
    const Surface frame = rig.play(
        ItemKind::TextV, sampleCentred(QStringLiteral("LED"), RGB(0, 255, 0)),
        [style](LstItem& item) {
            item.KeyVertical = std::int16_t(style);
            item.VerticalSpeed = 3;   // one row a pass
            item.StartTxtVertical = 0;
            item.UpDownVertical = 0;
        },
        untilProgress(target));
    return ledLook(frame);
}

Surface centerPicture(int style, SampleRig& rig)
{
    // Taken at a phase where the moving styles stand well away from rest.
    const Surface frame = rig.play(
        ItemKind::TextC, sampleCentred(QStringLiteral("LED"), RGB(0, 255, 255)),
        [style](LstItem& item) {
            item.KeyCenter = std::int16_t(style);
            item.CenterSpeed = 0;   // half a step a pass
            item.CenterMaks = 100;
        },
        [](const FramePhases& ph, int, const Surface&) { return ph.CenterProgress >= 15; });
    return ledLook(frame);
}

Surface multiLinePicture(int effect, SampleRig& rig)
{
    // Two pages, the second coming in over the first. Without a stay the
    // page change runs all the time; the picture is the frame of the second
    // change that is furthest from both pages, that is the change half done.
    const Surface first = sampleCentred(QStringLiteral("LED"), RGB(255, 0, 0));
    const Surface second = sampleCentred(QStringLiteral("123"), RGB(0, 255, 0));
    Surface pages(SampleW, 2 * SampleH, colors::Black);
    bitBlt(pages, 0, 0, SampleW, SampleH, first, 0, 0);
    bitBlt(pages, 0, SampleH, SampleW, SampleH, second, 0, 0);
    const int d = std::max(1, pageTransition(effect));
    Surface best;
    int bestScore = -1;
    rig.play(
        ItemKind::TextM, pages,
        [effect](LstItem& item) {
            item.KeyMultiLine = std::int16_t(effect);
            item.MultiLineSpeed = 3;
            item.CenterMaks = 0;
            item.CountRepet = 10;
        },
        [&](const FramePhases& ph, int, const Surface& frame) {
            const int p = nearestInt(ph.ItemProgress);
            if (p >= d || best.isNull()) {
                const int score = std::min(differentLeds(frame, first), differentLeds(frame, second));
                if (score > bestScore) {
                    bestScore = score;
                    best = frame;
                }
            }
            return p >= 2 * d - 1;
        });
    return ledLook(best);
}

} // namespace

KeyGalleryShape keyGalleryShape(KeyGallery g)
{
    switch (g) {
    case KeyGallery::Backgrund: return {BackgroundCount + 1, 6, QSize(KeyPictureWidth, KeyPictureHeight)};
    case KeyGallery::Horizantal: return {HorizontalStyleCount, 6, QSize(KeyPictureWidth, KeyPictureHeight)};
    case KeyGallery::Vertical: return {VerticalStyleCount, 3, QSize(KeyPictureWidth, KeyPictureHeight)};
    case KeyGallery::Center: return {CenterStyleCount, 4, QSize(KeyPictureWidth, KeyPictureHeight)};
    case KeyGallery::MultiLine: return {PageEffectCount, 5, QSize(KeyPictureWidth, KeyPictureHeight)};
    case KeyGallery::ForeGround: return {ForegroundKinds + 1, 6, QSize(KeyPictureWidth, ForegroundPictureHeight)};
    }
    return {0, 1, QSize()};
}

QPoint keyGalleryPosition(KeyGallery g, int i)
{
    const KeyGalleryShape s = keyGalleryShape(g);
    return keyPicturePosition(i, s.rowLength, s.picture);
}

QSize keyGallerySize(KeyGallery g)
{
    const KeyGalleryShape s = keyGalleryShape(g);
    if (s.count <= 0)
        return QSize();
    const int n = std::max(1, s.rowLength);
    const int cols = std::min(n, s.count);
    const int rows = (s.count + n - 1) / n;
    return QSize(cols * (s.picture.width() + 5) - 5, rows * (s.picture.height() + 5) - 5);
}

const char* keyGalleryName(KeyGallery g)
{
    switch (g) {
    case KeyGallery::Backgrund: return "background";
    case KeyGallery::Horizantal: return "horizontal";
    case KeyGallery::Vertical: return "vertical";
    case KeyGallery::Center: return "center";
    case KeyGallery::MultiLine: return "multiline";
    case KeyGallery::ForeGround: return "foreground";
    }
    return "";
}

bool keyGalleryFromName(const QString& name, KeyGallery& out)
{
    for (KeyGallery g : AllKeyGalleries)
        if (name == QLatin1String(keyGalleryName(g))) {
            out = g;
            return true;
        }
    return false;
}

namespace {

Surface drawWithRig(KeyGallery g, int i, SampleRig& rig)
{
    switch (g) {
    case KeyGallery::Backgrund: return backgroundPicture(i, rig);
    case KeyGallery::Horizantal: return horizontalPicture(i, rig);
    case KeyGallery::Vertical: return verticalPicture(i, rig);
    case KeyGallery::Center: return centerPicture(i, rig);
    case KeyGallery::MultiLine: return multiLinePicture(i, rig);
    case KeyGallery::ForeGround: return foregroundPicture(i, rig);
    }
    return numberedPicture(i);
}

int boardHeightOf(KeyGallery g)
{
    return g == KeyGallery::ForeGround ? ForegroundH : SampleH;
}

} // namespace

Surface drawKeyPicture(KeyGallery g, int i, const Paths& paths)
{
    const KeyGalleryShape s = keyGalleryShape(g);
    if (i < 0 || i >= s.count)
        return Surface();
    SampleRig rig(paths, boardHeightOf(g));
    return drawWithRig(g, i, rig);
}

class KeyGalleryDrawer::Rig : public SampleRig {
public:
    using SampleRig::SampleRig;
};

KeyGalleryDrawer::KeyGalleryDrawer(KeyGallery g, const Paths& paths)
    : gallery_(g), count_(std::max(0, keyGalleryShape(g).count)), rig_(std::make_unique<Rig>(paths, boardHeightOf(g)))
{
}

KeyGalleryDrawer::~KeyGalleryDrawer() = default;

Surface KeyGalleryDrawer::drawNext()
{
    if (done())
        return Surface();
    return drawWithRig(gallery_, next_++, *rig_);
}

std::vector<Surface> drawKeyGallery(KeyGallery g, const Paths& paths)
{
    KeyGalleryDrawer drawer(g, paths);
    std::vector<Surface> out;
    out.reserve(std::size_t(keyGalleryShape(g).count));
    while (!drawer.done())
        out.push_back(drawer.drawNext());
    return out;
}

std::array<Surface, 12> speedPictures()
{
    std::array<Surface, 12> out;
    constexpr int W = SpeedPictureWidth, H = SpeedPictureHeight;
    const Pixel back = makePixel(24, 24, 24);
    const Pixel off = makePixel(60, 60, 60);
    const Pixel lit = makePixel(255, 190, 0);
    // Speeds -3..+3: seven bars growing to the right, lit up to the speed.
    for (int speed = -3; speed <= 3; ++speed) {
        Surface s(W, H, back);
        for (int k = 0; k < 7; ++k) {
            const int h = 4 + 2 * k;
            s.fillRect(2 + k * 4, H - 2 - h, 3, h, k <= speed + 3 ? lit : off);
        }
        out[std::size_t(speed + 4)] = std::move(s);
    }
    // The right and down arrows; left and up are their mirror images.
    Surface right(W, H, back);
    right.fillRect(6, H / 2 - 2, 18, 4, lit);
    for (int t = 0; t < 8; ++t)   // the head: columns narrowing towards the tip
        right.fillRect(28 - t, H / 2 - t, 1, 2 * t, lit);
    Surface down(W, H, back);
    down.fillRect(W / 2 - 2, 2, 4, 10, lit);
    for (int t = 0; t < 7; ++t)
        down.fillRect(W / 2 - t, 18 - t, 2 * t, 1, lit);
    Surface left(W, H), up(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            left.setPixel(x, y, right.pixel(W - 1 - x, y));
            up.setPixel(x, y, down.pixel(x, H - 1 - y));
        }
    // Horizontal direction 0 moves the text to the right, 1 to the left;
    // vertical direction 0 moves it up, 1 down.
    out[8] = std::move(right);
    out[9] = std::move(left);
    out[10] = std::move(up);
    out[11] = std::move(down);
    return out;
}

} // namespace px
