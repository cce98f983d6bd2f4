#include "model/EffectKeys.h"

#include "model/AppState.h"
#include "model/EffectNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>

namespace px {

namespace {

using Byte = std::uint8_t LstItem::*;
using Word = std::int16_t LstItem::*;

// How a row turns the control's value into the member's.
enum class Conv : std::uint8_t {
    Plain,       // the value, clamped to lo..hi
    Inverted,    // a check box that stores 0 when ticked, 1 when not
    FitText,     // a check box that stores -1 when ticked
    Toggle,      // 1 if the member was 0, else 0; the value is not used
    Times5,      // the slider value x 5
    Pause,       // the slider value; a non-zero one becomes the new-item pause
    Tiles,       // a 1-based entry of the tile list
    Designs,     // a 1-based entry of the design list
    Gallery,     // a cell of the side-animation gallery
    KeyPicture,  // a picture of a key gallery
};

enum class Blink : std::uint8_t { None, Text, Center };

struct Row {
    EffectControl control;
    Byte byteMember;
    Word wordMember;
    Conv conv;
    int lo;
    int hi;
    bool refresh;
    Blink blink = Blink::None;
};

constexpr Row byteRow(EffectControl c, Byte m, Conv conv, int lo, int hi, bool refresh, Blink b = Blink::None)
{
    return Row{c, m, nullptr, conv, lo, hi, refresh, b};
}
constexpr Row wordRow(EffectControl c, Word m, Conv conv, int lo, int hi, bool refresh, Blink b = Blink::None)
{
    return Row{c, nullptr, m, conv, lo, hi, refresh, b};
}
constexpr Row check(EffectControl c, Byte m, bool refresh = false) { return byteRow(c, m, Conv::Plain, 0, 1, refresh); }
constexpr Row speed(EffectControl c, Word m) { return wordRow(c, m, Conv::Plain, EffectSpeedMin, EffectSpeedMax, false); }
constexpr Row option(EffectControl c, Byte m, int count) { return byteRow(c, m, Conv::Plain, 0, count - 1, false); }
constexpr Row blink(EffectControl c, Word m, Blink b)
{
    return wordRow(c, m, Conv::Plain, 0, BlinkModeCount - 1, false, b);
}
// A key gallery's row: its range is the gallery's picture count.
constexpr Row key(EffectControl c, Word m) { return wordRow(c, m, Conv::KeyPicture, 0, 0, true); }
constexpr Row colour(EffectControl c, Byte m, bool refresh) { return byteRow(c, m, Conv::Plain, 1, SwatchCount, refresh); }

using C = EffectControl;
using I = LstItem;

// The store table: one row a control, in the order of EffectControl.
constexpr Row Rows[] = {
    check(C::CheckCharchobTop, &I::CharchobTop),
    check(C::CheckCharchobDown, &I::CharchobDown),
    check(C::CheckCharchobLeft, &I::CharchobLeft),
    check(C::CheckCharchobRight, &I::CharchobRight),
    check(C::Chk_FrameNegativ, &I::FrameNegativ),
    byteRow(C::Chk_Frame_Animation, &I::FrameNoAnimation, Conv::Inverted, 0, 1, false),
    check(C::ChkBackgruondNegativ, &I::BackgruondNegativ, true),
    check(C::CheckNegativeAniamtion, &I::NegativeAniamtion, true),
    wordRow(C::CheckFitTextAnimation, &I::FitTextAnimation, Conv::FitText, 0, 1, false),
    check(C::CheckStartTxt, &I::StartTxt),
    check(C::CheckStartTxt_Vertical, &I::StartTxtVertical),
    option(C::OpnHarakatCharchob, &I::HarakatCharchob, BorderMotionCount),
    option(C::OpnBackgruondHarakatType, &I::BackgruondHarakatType, BackgroundMotionCount),
    option(C::OpnAnimationHarakatType, &I::AnimationHarakatType, AnimationMotionCount),
    option(C::Option_Type_Animation, &I::TypeAnimation, AnimationTypeCount),
    blink(C::Option_Horizantal_Cheshmak, &I::HorizantalCheshmak, Blink::Text),
    blink(C::Option_Vertical_Cheshmak, &I::VerticalCheshmak, Blink::Text),
    blink(C::Option_MultiLine_Cheshmak, &I::MultiLineCheshmak, Blink::Text),
    blink(C::Option_Center_Cheshmak, &I::CenterCheshmak, Blink::Center),
    option(C::OptionMoveOrFixeFrame, &I::MoveOrFixeFrame, 2),
    key(C::Img_Key_Backgrund, &I::KeyBackgrund),
    key(C::Img_Key_Horizantal, &I::KeyHorizantal),
    key(C::Img_Key_Vertical, &I::KeyVertical),
    key(C::Img_Key_Center, &I::KeyCenter),
    key(C::Img_Key_MultiLine, &I::KeyMultiLine),
    key(C::Img_Key_ForeGround, &I::KeyForeGround),
    wordRow(C::Image_Animation, &I::Animation, Conv::Gallery, 0, std::numeric_limits<std::int16_t>::max(), true),
    colour(C::ImgComboColorBackground, &I::ColorBackground, true),
    colour(C::ImgCobForeGroundColor, &I::ForeGroundColor, true),
    colour(C::ImgComboColorCharchob, &I::ColorCharchob, false),
    wordRow(C::ImgComboCharChob, &I::CharChob, Conv::Tiles, 1, std::numeric_limits<std::int16_t>::max(), false),
    wordRow(C::ImgComboCharChob_Fix, &I::CharChobFix, Conv::Designs, 1, std::numeric_limits<std::int16_t>::max(),
            false),
    byteRow(C::Img_Ker_Horizantal_LeftRight, &I::HorizantalLeftRight, Conv::Toggle, 0, 1, true),
    byteRow(C::ImgKey_UpDownVertical, &I::UpDownVertical, Conv::Toggle, 0, 1, true),
    option(C::Cmb_Effectl_3D, &I::Effectl3D, Level3DCount),
    byteRow(C::Slider_FrameRR, &I::FrameRR, Conv::Times5, 0, FrameRRSliderMax, false),
    byteRow(C::SliderCenterMaks, &I::CenterMaks, Conv::Pause, 0, PauseMax, false),
    speed(C::UpDown_BackgruondSpeed, &I::BackgruondSpeed),
    speed(C::UpDwn_Horizantal_Speed, &I::HorizantalSpeed),
    speed(C::UpDwn_Horizantal_Speed_Cheshmak, &I::HorizantalSpeedCheshmak),
    speed(C::UpDwn_VerticalSpeed, &I::VerticalSpeed),
    speed(C::UpDwn_Vertical_Speed_Cheshmak, &I::VerticalSpeedCheshmak),
    speed(C::UpDown_CenterSpeed, &I::CenterSpeed),
    speed(C::UpDown_CenterSpeedCheshmak, &I::CenterSpeedCheshmak),
    speed(C::UpDown_MultiLineSpeed, &I::MultiLineSpeed),
    speed(C::UpDown_MultiLineSpeedEye, &I::MultiLineSpeedEye),
    speed(C::UpDownSpeedAnimation, &I::SpeedAnimation),
    speed(C::UpDown_ForeGroundSpeed, &I::ForeGroundSpeed),
    speed(C::UpDwnSpeedCharchop, &I::SpeedCharchop),
    speed(C::UpDwn_InpuFile_Speed, &I::HorizantalSpeed),
    wordRow(C::UpDown_MultiLineCountRepet, &I::CountRepet, Conv::Plain, RepeatMin, RepeatMax, false),
    wordRow(C::UpDwn_InputFileCountRepet, &I::CountRepet, Conv::Plain, RepeatMin, RepeatMax, false),
};

constexpr bool rowsInOrder()
{
    int i = 0;
    for (const Row& r : Rows)
        if (int(r.control) != i++)
            return false;
    return true;
}
static_assert(rowsInOrder(), "the store table follows the order of EffectControl");

int memberValue(const LstItem& item, const Row& r)
{
    return r.byteMember ? int(item.*r.byteMember) : int(item.*r.wordMember);
}

void setMember(LstItem& item, const Row& r, int v)
{
    if (r.byteMember)
        item.*r.byteMember = std::uint8_t(v);
    else
        item.*r.wordMember = std::int16_t(v);
}

bool selectionValid(const ItemList& items)
{
    return items.hasSelection() && items.Int_Select_Item >= 0 && items.Int_Select_Item < items.count();
}

// A member set to `repaired` unless keep(member) holds.
template <typename T, typename Keep>
bool repair(T& member, Keep keep, T repaired)
{
    if (keep(int(member)))
        return false;
    member = repaired;
    return true;
}

bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

int keyCount(EffectControl c)
{
    switch (c) {
    case EffectControl::Img_Key_Backgrund: return BackgroundCount + 1;
    case EffectControl::Img_Key_Horizantal: return HorizontalStyleCount;
    case EffectControl::Img_Key_Vertical: return VerticalStyleCount;
    case EffectControl::Img_Key_Center: return CenterStyleCount;
    case EffectControl::Img_Key_MultiLine: return PageEffectCount;
    case EffectControl::Img_Key_ForeGround: return ForegroundKinds + 1;
    default: return 1;
    }
}

} // namespace

EffectListSizes currentEffectListSizes(const AppState& app)
{
    return app.effectListSizes ? app.effectListSizes() : EffectListSizes{};
}

EffectStoreResult storeEffectValue(AppState& app, EffectControl control, int value)
{
    EffectStoreResult result;
    const int index = int(control);
    if (index < 0 || index >= int(std::size(Rows)) || !selectionValid(app.items))
        return result;
    const Row& r = Rows[index];
    const EffectListSizes sizes = currentEffectListSizes(app);
    LstItem& item = app.items.selectedRecord();

    int hi = r.hi;
    if (r.conv == Conv::Tiles && sizes.tiles > 0)
        hi = sizes.tiles;
    else if (r.conv == Conv::Designs && sizes.designs > 0)
        hi = sizes.designs;
    else if (r.conv == Conv::KeyPicture)
        hi = keyCount(control) - 1;
    else if (r.conv == Conv::Gallery) {
        if (value < 0)
            return result;   // no thumbnail under the pointer
        if (sizes.animations >= 0)
            hi = sizes.animations;
    }
    const int v = std::clamp(value, r.lo, hi);
    const bool clamped = v != value && r.conv != Conv::Toggle;

    int stored = v;
    switch (r.conv) {
    case Conv::Inverted: stored = v != 0 ? 0 : 1; break;
    case Conv::FitText: stored = v != 0 ? -1 : 0; break;
    case Conv::Toggle: stored = memberValue(item, r) == 0 ? 1 : 0; break;
    case Conv::Times5: stored = v * 5; break;
    default: break;
    }

    result.changed = memberValue(item, r) != stored;
    setMember(item, r, stored);
    result.refresh = r.refresh || clamped;
    if (r.blink == Blink::Text)
        app.frame.flags.Bol_CreateCheshmak = FlagTrue;
    else if (r.blink == Blink::Center)
        app.frame.flags.Bol_CreateCheshmak_Center = FlagTrue;
    if (r.conv == Conv::Pause && stored != 0)
        app.main.Int_Zaman_Maks_Avalyeh = std::int16_t(stored);
    // A project whose only changes are panel settings is still offered for
    // saving when the window closes.
    if (result.changed)
        app.main.Bol_Change_Project = FlagTrue;
    return result;
}

bool repairEffectKeys(LstItem& item, const EffectListSizes& sizes)
{
    bool any = false;
    auto range = [](int lo, int hi) { return [lo, hi](int v) { return within(v, lo, hi); }; };
    auto fix = [&any](bool repaired) { any = repaired || any; };

    // The repairs of the panel's lists and ranges.
    fix(repair(item.Effectl3D, range(0, Level3DCount - 1), std::uint8_t(2)));
    for (std::uint8_t* c : {&item.ColorBackground, &item.ColorCharchob, &item.ForeGroundColor})
        fix(repair(*c, range(1, SwatchCount), std::uint8_t(1)));
    // The tile and design lists: an unknown size only rules out entries below 1.
    const int tiles = sizes.tiles > 0 ? sizes.tiles : std::numeric_limits<std::int16_t>::max();
    const int designs = sizes.designs > 0 ? sizes.designs : std::numeric_limits<std::int16_t>::max();
    fix(repair(item.CharChob, range(1, tiles), std::int16_t(1)));
    fix(repair(item.CharChobFix, range(1, designs), std::int16_t(1)));
    for (std::int16_t* b : {&item.HorizantalCheshmak, &item.VerticalCheshmak, &item.CenterCheshmak,
                            &item.MultiLineCheshmak})
        fix(repair(*b, range(0, BlinkModeCount - 1), std::int16_t(0)));
    fix(repair(item.HarakatCharchob, range(0, BorderMotionCount - 1), std::uint8_t(0)));
    fix(repair(item.TypeAnimation, range(0, AnimationTypeCount - 1), std::uint8_t(0)));
    fix(repair(item.AnimationHarakatType, range(0, AnimationMotionCount - 1), std::uint8_t(0)));
    fix(repair(item.CenterMaks, range(0, PauseMax), std::uint8_t(0)));
    fix(repair(item.CountRepet, range(RepeatMin, RepeatMax), std::int16_t(RepeatMin)));
    for (std::int16_t* s : {&item.BackgruondSpeed, &item.HorizantalSpeed, &item.HorizantalSpeedCheshmak,
                            &item.VerticalSpeed, &item.VerticalSpeedCheshmak, &item.CenterSpeed,
                            &item.CenterSpeedCheshmak, &item.MultiLineSpeed, &item.MultiLineSpeedEye,
                            &item.SpeedCharchop, &item.SpeedAnimation, &item.ForeGroundSpeed})
        fix(repair(*s, range(EffectSpeedMin, EffectSpeedMax), std::int16_t(0)));

    // Members that only a damaged project file puts out of range. A gallery
    // or option index outside its control becomes 0, the first picture or
    // button (for the animation gallery: no animation).
    for (const Row& r : Rows)
        if (r.conv == Conv::KeyPicture)
            fix(repair(item.*r.wordMember, range(0, keyCount(r.control) - 1), std::int16_t(0)));
    fix(repair(item.BackgruondHarakatType, range(0, BackgroundMotionCount - 1), std::uint8_t(0)));
    const int animations = sizes.animations >= 0 ? sizes.animations : std::numeric_limits<std::int16_t>::max();
    fix(repair(item.Animation, range(0, animations), std::int16_t(0)));
    // Check boxes, toggles and the frame kind above 1 read as the layers and
    // renderers already read them: a non-zero flag is on, so it becomes 1;
    // the border sides are drawn only at exactly 1, so they become 0.
    for (std::uint8_t* f : {&item.FrameNegativ, &item.FrameNoAnimation, &item.BackgruondNegativ,
                            &item.NegativeAniamtion, &item.StartTxt, &item.StartTxtVertical,
                            &item.HorizantalLeftRight, &item.UpDownVertical, &item.MoveOrFixeFrame})
        fix(repair(*f, range(0, 1), std::uint8_t(1)));
    for (std::uint8_t* side : {&item.CharchobTop, &item.CharchobDown, &item.CharchobLeft, &item.CharchobRight})
        fix(repair(*side, range(0, 1), std::uint8_t(0)));
    // The fit box stores -1 when ticked; any other non-zero value is ticked.
    fix(repair(item.FitTextAnimation, [](int v) { return v == 0 || v == -1; }, std::int16_t(-1)));
    return any;
}

void activateEffectKeys(ItemList& items, MainState& main, const EffectListSizes& sizes)
{
    if (!selectionValid(items))
        return;
    LstItem& item = items.selectedRecord();
    repairEffectKeys(item, sizes);
    // The roundness slider holds a multiple of 5 up to 100; the slider's
    // handler stores what it shows.
    item.FrameRR = std::uint8_t(frameRRSlider(item.FrameRR) * 5);
    if (item.CenterMaks != 0)
        main.Int_Zaman_Maks_Avalyeh = std::int16_t(item.CenterMaks);
}

void activateEffectKeys(AppState& app, const EffectListSizes& sizes)
{
    activateEffectKeys(app.items, app.main, sizes);
}

int speedPicture(int speed) { return std::clamp(speed, EffectSpeedMin, EffectSpeedMax) + 4; }

int horizontalDirectionPicture(int leftRight) { return leftRight != 0 ? 9 : 8; }

int verticalDirectionPicture(int upDown) { return upDown != 0 ? 11 : 10; }

int frameRRSlider(int frameRR)
{
    // frameRR / 5 never ends in a half, so rounding has no tie to settle.
    const int slider = (std::max(frameRR, 0) + 2) / 5;
    return std::min(slider, FrameRRSliderMax);
}

QString frameRRCaption(int frameRR)
{
    return frameRR == 0 ? QStringLiteral("0") : QString::number(frameRR) + QStringLiteral(" %");
}

QString pauseCaption(int pause)
{
    // Units of 0.2 s: a whole number of seconds, or one decimal. The point is
    // the separator whatever the system's locale, like the other captions.
    const int tenths = pause * 2;
    QString text = QString::number(tenths / 10);
    if (tenths % 10 != 0) {
        text += QLatin1Char('.');
        text += QString::number(std::abs(tenths % 10));
    }
    if (pause < 0 && tenths / 10 == 0)
        text.prepend(QLatin1Char('-'));
    return text + QStringLiteral(" Sec");
}

QString level3DCaption(int level)
{
    switch (level) {
    case 0: return QStringLiteral("Non");
    case 1: return QStringLiteral("64 Level");
    case 2: return QStringLiteral("128 Level");
    case 3: return QStringLiteral("256 Level");
    default: return {};
    }
}

int tabPicture(int tab, int selectedTab) { return tab == selectedTab ? tab + 1 : tab + 10; }

ColorRef sideLineColour(bool on) { return on ? RGB(32, 32, 32) : RGB(57, 57, 57); }

int animationGalleryCell(double x, double y, int cells)
{
    // Far outside (or not a number): no cell, and nothing to convert.
    const double limit = 1e7;
    if (!(x > -limit && x < limit && y > -limit && y < limit))
        return -1;
    const long long px = std::llround(x);
    const long long py = std::llround(y);
    if (px < 0 || py < 0)
        return -1;
    const long long column = px / GalleryCellWidth;
    if (column >= GalleryColumns)
        return -1;
    const long long cell = (py / GalleryCellHeight) * GalleryColumns + column;
    return cell < cells ? int(cell) : -1;
}

QPoint keyPicturePosition(int i, int rowLength, QSize first)
{
    const int n = std::max(rowLength, 1);
    // Floor division, so that a negative element lies before the gallery.
    const int col = ((i % n) + n) % n;
    const int row = (i - col) / n;
    return QPoint(col * (first.width() + 5), row * (first.height() + 5));
}

QRect frameListOutline(QRect list)
{
    return QRect(list.left() - 5, list.top() - 5, list.width() + 10, list.height() + 10);
}

std::array<Surface, SwatchCount> CreateColorBackgroundAndCharchob()
{
    // Boxes cover their first corner and stop short of the second, as the
    // other box drawing of the program does.
    const Pixel red = makePixel(255, 0, 0), green = makePixel(0, 255, 0), blue = makePixel(0, 0, 255);
    const Pixel yellow = makePixel(255, 255, 0), magenta = makePixel(255, 0, 255);
    const Pixel cyan = makePixel(0, 255, 255), white = makePixel(255, 255, 255);
    constexpr int top = 5, bottom = 15;

    std::array<Surface, SwatchCount> swatches;
    Surface canvas(SwatchWidth, SwatchHeight, colors::Black);
    const Pixel single[] = {red, green, blue, yellow, magenta, cyan, white};
    for (int k = 0; k < 7; ++k) {
        canvas.fillRect(0, top, SwatchWidth, bottom - top, single[k]);
        swatches[std::size_t(k)] = canvas;
    }
    // The multicolour swatch: white before cyan, then the black outline.
    const Pixel multi[] = {red, green, blue, yellow, magenta, white, cyan};
    for (int k = 0; k < 7; ++k) {
        const int x0 = int(std::lround(k * SwatchWidth / 7.0));
        const int x1 = int(std::lround((k + 1) * SwatchWidth / 7.0));
        canvas.fillRect(x0, top, x1 - x0, bottom - top, multi[k]);
    }
    drawRect(canvas, 0, 0, SwatchWidth, SwatchHeight, colors::Black);
    swatches[SwatchCount - 1] = canvas;
    return swatches;
}

} // namespace px
