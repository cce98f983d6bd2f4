/*
 * Builds sign projects from a number and a board so that the same pair gives the same items,
 * settings and pictures again. buildProject seeds one Dice from the pair and, for each item, adds
 * it, decorates its record, sets the fields of its kind and draws its source picture. Fields meant
 * to walk through a range are stepped from the item's running number and the rest come from the
 * dice, so adding, dropping or reordering a draw changes what follows it. buildLongProject copies
 * items out of several such projects into one list, and writeProject saves a single one.
 */
#include "support/ProjectCorpus.h"

#include "model/MainState.h"
#include "model/ProjectFile.h"
#include "platform/Color.h"
#include "platform/Surface.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

namespace px::corpus {

namespace {

// mt19937's sequence is fixed by the standard; the ranges are taken by hand
// so that no library's distribution enters the projects.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    // Both ends are included and hi must not be below lo, as hi = lo - 1 would divide by zero. For
    // pick(-1, 3) an engine value of 7 gives -1 + 7 % 5 = 1.
    int pick(int lo, int hi) { return lo + int(engine_() % std::uint32_t(hi - lo + 1)); }
    bool coin() { return (engine_() & 1u) != 0; }

private:
    std::mt19937 engine_;
};

Pixel colourOf(CorpusBoard board, Dice& dice)
{
    // Returns before touching the dice, so a colour costs a draw only on the other board. Red
    // alone goes with the ColorCount of 1 in boardSettings.
    if (board == CorpusBoard::Wide)
        return makePixel(255, 0, 0);
    static constexpr std::array<Pixel, 6> colours = {makePixel(255, 0, 0),   makePixel(0, 255, 0),
                                                     makePixel(255, 255, 0), makePixel(0, 0, 255),
                                                     makePixel(255, 0, 255), makePixel(255, 255, 255)};
    return colours[std::size_t(dice.pick(0, int(colours.size()) - 1))];
}

// A picture like an editor's text: letter-sized blocks with gaps on black,
// each block a few strokes of one colour.
Surface textPicture(int width, int height, CorpusBoard board, Dice& dice)
{
    Surface s(width, height);
    s.fill(colors::Black);
    int x = dice.pick(0, 3);
    while (x < width) {
        // The inner max keeps the range valid on low pictures: height 16 allows 3 to 8 columns,
        // height 64 allows 3 to 12.
        const int w = dice.pick(3, std::max(3, std::min(12, height / 2)));
        // Top and bottom each give up at most a quarter of the height, so they cannot cross: at
        // height 64 top is 0 to 16 and bottom 47 to 63.
        const int top = dice.pick(0, std::max(0, height / 4));
        const int bottom = height - 1 - dice.pick(0, std::max(0, height / 4));
        const Pixel c = colourOf(board, dice);
        // The last block may reach past the picture and is cut at its width, losing its right
        // edge.
        for (int xx = x; xx < std::min(width, x + w); ++xx)
            for (int y = top; y <= bottom; ++y) {
                const bool edge = xx == x || xx == x + w - 1 || y == top || y == bottom;
                // The dice roll only for a pixel that is neither on the edge nor on a fourth row;
                // testing them first would spend more draws and change the rest of the project.
                if (edge || (y - top) % 4 == 0 || dice.pick(0, 5) == 0)
                    s.setPixel(xx, y, c);
            }
        x += w + dice.pick(1, 4);
    }
    return s;
}

struct KindCounts {
    int horizontal = 0, vertical = 0, center = 0, twoPart = 0, multi = 0, input = 0, clock = 0;
};

// Border, layers and 3D of an item: every border motion, tiles and designs,
// the backgrounds, foregrounds and side animations stepped by `step`.
void decorate(LstItem& r, int step, Dice& dice)
{
    r.MoveOrFixeFrame = std::uint8_t(step % 3 == 2 ? 1 : 0);
    // 5 and 18 share no factor, so eighteen steps in a row give eighteen different values: 1, 6,
    // 11, 16, 3 and so on. The multipliers further down work the same way.
    r.CharChob = std::int16_t(1 + (step * 5) % 18);
    r.CharChobFix = std::int16_t(1 + step % 11);
    r.HarakatCharchob = std::uint8_t(step % 6);
    r.SpeedCharchop = std::int16_t(dice.pick(-1, 3));
    r.ColorCharchob = std::uint8_t(1 + (step * 3) % 8);
    r.CharchobTop = std::uint8_t(dice.pick(0, 3) != 0);
    r.CharchobDown = std::uint8_t(dice.pick(0, 3) != 0);
    r.CharchobLeft = std::uint8_t(dice.coin());
    r.CharchobRight = std::uint8_t(dice.coin());
    r.FrameNegativ = std::uint8_t(step % 4 == 1);
    r.FrameNoAnimation = std::uint8_t(step % 5 == 3);
    r.FrameRR = std::uint8_t(5 * dice.pick(0, 20));

    r.Animation = std::int16_t(step % 4 == 0 ? 0 : 1 + (step * 7) % 6);
    r.TypeAnimation = std::uint8_t(step % 3);
    // Changes once in three steps while TypeAnimation changes on each, so six steps in a row pair
    // both values here with all three types.
    r.AnimationHarakatType = std::uint8_t((step / 3) % 2);
    r.NegativeAniamtion = std::uint8_t(step % 5 == 1);
    r.FitTextAnimation = std::int16_t(step % 2 == 0 ? -1 : 0);
    r.SpeedAnimation = std::int16_t(dice.pick(0, 3));

    r.KeyBackgrund = std::int16_t(step % 3 == 1 ? 0 : (step * 11) % 59);
    r.ColorBackground = std::uint8_t(1 + (step * 5) % 8);
    r.BackgruondHarakatType = std::uint8_t(step % 2);
    r.BackgruondSpeed = std::int16_t(dice.pick(0, 3));
    r.BackgruondNegativ = std::uint8_t(step % 7 == 2);
    r.KeyForeGround = std::int16_t((step * 4) % 11);
    r.ForeGroundColor = std::uint8_t(1 + (step * 7) % 8);
    r.ForeGroundSpeed = std::int16_t(dice.pick(0, 3));
    r.ForeGroundNegativ = std::int16_t(step % 6 == 4);

    r.Effectl3D = std::uint8_t(step % 4);
}

// The text kinds' effect settings: effect numbers and blink modes stepped by
// the kind's own count, speeds from the dice (mostly fast, so cards stay short).
void textEffects(LstItem& r, ItemKind kind, int occurrence, int step, Dice& dice)
{
    // One roll in six picks from -1 to 1, the others 2 or 3. Each call spends two draws, so the
    // order of the assignments below matters.
    const auto speed = [&dice] { return std::int16_t(dice.pick(0, 5) == 0 ? dice.pick(-1, 1) : dice.pick(2, 3)); };
    const auto blink = std::int16_t((occurrence + step) % 8);
    // Drawn ahead of the switch, so each kind spends these two draws whether or not its case sets
    // more.
    r.CenterMaks = std::uint8_t(dice.pick(0, 3));
    r.CountRepet = std::int16_t(dice.pick(1, 2));
    switch (kind) {
    case ItemKind::TextH:
    case ItemKind::TextCH:
        // buildProject gives TextH the steps 6 x occurrence, so this is 11 x occurrence modulo 16:
        // 0, 11, 6, 1, with no repeat within sixteen such items.
        r.KeyHorizantal = std::int16_t((occurrence * 5 + step) % 16);
        r.HorizantalSpeed = speed();
        r.HorizantalSpeedCheshmak = speed();
        r.HorizantalCheshmak = blink;
        r.HorizantalLeftRight = std::uint8_t(dice.coin());
        r.StartTxt = std::uint8_t(dice.coin());
        if (kind == ItemKind::TextH)
            break;
        // TextCH has a horizontal and a centred part, so it takes the centre settings too.
        [[fallthrough]];
    case ItemKind::TextC:
        r.KeyCenter = std::int16_t((occurrence * 3 + step) % 8);
        r.CenterSpeed = speed();
        r.CenterSpeedCheshmak = speed();
        // The shift by 3 gives the two parts of a TextCH item different blink modes.
        r.CenterCheshmak = std::int16_t((blink + 3) % 8);
        break;
    case ItemKind::TextV:
        r.KeyVertical = std::int16_t((occurrence + step) % 6);
        r.VerticalSpeed = speed();
        r.VerticalSpeedCheshmak = speed();
        r.VerticalCheshmak = blink;
        r.UpDownVertical = std::uint8_t(dice.coin());
        r.StartTxtVertical = std::uint8_t(dice.coin());
        break;
    case ItemKind::TextM:
        r.KeyMultiLine = std::int16_t((occurrence * 7 + step) % 22);
        r.MultiLineSpeed = speed();
        r.MultiLineSpeedEye = speed();
        r.MultiLineCheshmak = blink;
        break;
    case ItemKind::Input:
        r.HorizantalSpeed = speed();
        break;
    default:
        break;
    }
}

// Clock kinds and styles stepped; the place is one of a few coordinates.
void clockSettings(LstItem& r, int occurrence, int boardWidth, Dice& dice)
{
    r.ClockDateTemp = std::uint8_t(occurrence % 6);
    r.FontCloak = std::uint8_t((occurrence / 2) % 4);
    r.ClockTime = 10;
    // A multiple of 8 that leaves 112 columns to its right: 0 to 112 on the 224 board, 0 to 528 on
    // the 640 board. A board narrower than 112 would break the range.
    const int column = dice.pick(0, (boardWidth - 112) / 8) * 8;
    r.ClockLeftOver = std::int16_t(column);
    r.ClockLeft = 0;
    r.XText = std::int16_t(dice.pick(-4, 4));
    r.YText = std::int16_t(dice.pick(-2, 2));
    r.MiladiShamsi = std::int16_t((occurrence / 3) % 2);
    r.Azan = std::uint8_t(occurrence % 5);
    // Each row holds degree and hundredth for the Tool fields, then for the Arz fields; the first
    // is 51.39 and 35.69.
    static constexpr std::array<std::array<int, 4>, 3> places = {{{51, 39, 35, 69}, {59, 57, 36, 30}, {46, 29, 38, 8}}};
    const auto& p = places[std::size_t(occurrence % 3)];
    r.CitySelect = 1;
    r.ToolDegree = std::uint8_t(p[0]);
    r.ToolHundredth = std::uint8_t(p[1]);
    r.ArzDegree = std::uint8_t(p[2]);
    r.ArzHundredth = std::uint8_t(p[3]);
}

Surface sourcePicture(ItemKind kind, const LstItem& r, int W, int H, CorpusBoard board, Dice& dice)
{
    switch (kind) {
    case ItemKind::TextH: return textPicture(dice.pick(W / 8, W / 3), H, board, dice);
    case ItemKind::TextV: return textPicture(W, H * dice.pick(1, 2), board, dice);
    case ItemKind::TextC:
    case ItemKind::TextCH: return textPicture(W, H, board, dice);
    case ItemKind::TextM: return textPicture(W, H * dice.pick(2, 3), board, dice);
    // Reads FrameCount, so the record must have it by now: 3 frames on the 640 x 64 board make a
    // picture of 1920 x 64. The max keeps one board's width for a count of 0 or less.
    case ItemKind::Input: return textPicture(W * std::max<int>(1, r.FrameCount), H, board, dice);
    case ItemKind::Clock: {
        Surface caption(W, H);
        caption.fill(colors::Black);
        // At most 40 x 32 on the taller board, so the word fits the caption even after its shift
        // by 2.
        const Surface word = textPicture(dice.pick(16, 40), std::max(8, H / 4), board, dice);
        for (int y = 0; y < word.height(); ++y)
            for (int x = 0; x < word.width(); ++x)
                caption.setPixel(x + 2, y + 2, word.pixel(x, y));
        return caption;
    }
    default: return Surface(32, 32);
    }
}

} // namespace

const char* boardName(CorpusBoard board) { return board == CorpusBoard::Wide ? "640x64" : "224x128"; }

TabloSettings boardSettings(CorpusBoard board)
{
    TabloSettings s;
    const bool wide = board == CorpusBoard::Wide;
    s.Width = std::int16_t(wide ? 640 : 224);
    s.Height = std::int16_t(wide ? 64 : 128);
    s.MainBoard = std::int16_t(wide ? 0 : 2);
    s.MajolType = std::uint8_t(wide ? 0 : 2);
    s.ColorCount = std::uint8_t(wide ? 1 : 3);
    s.Clasic = std::int16_t(wide ? 1 : 0);
    s.FrameCountThis1Page = 0;
    s.DataPolarity = 1;
    s.MohafezatAzPower = 1;
    s.CountPower = 2;
    s.ShedatNoor = std::int16_t(wide ? 100 : 70);
    s.HatehOffset = 0;
    s.Zaban = LangEnglish;
    return s;
}

// A fixed moment, in the machine's local time, so that clock items need not depend on when the
// tests run.
QDateTime corpusNow() { return QDateTime(QDate(2024, 3, 20), QTime(17, 42, 5)); }

CorpusProject buildProject(int n, CorpusBoard board)
{
    CorpusProject p;
    p.settings = boardSettings(board);
    MainState main;
    MegdarAvalieh(p.list, main);
    // The two board offsets lie 4034 apart, less than the factor 7919, so the same n gives
    // different projects on the two boards: n = 2 seeds 15855 for Wide and 19889 for the other.
    Dice dice(std::uint32_t(n) * 7919u + (board == CorpusBoard::Wide ? 17u : 4051u));
    const int W = p.settings.Width, H = p.settings.Height;

    static constexpr std::array<ItemKind, 6> textKinds = {ItemKind::TextH,  ItemKind::TextV, ItemKind::TextC,
                                                          ItemKind::TextCH, ItemKind::TextM, ItemKind::Input};
    const bool clockProject = n >= TextProjectCount;
    const int items = clockProject ? 1 : 3;
    for (int j = 0; j < items; ++j) {
        const int step = n * items + j;
        // Three items a project walk the six kinds in two projects: n = 0 holds TextH, TextV and
        // TextC, n = 1 holds TextCH, TextM and Input. A negative n would index outside textKinds.
        const ItemKind kind = clockProject ? ItemKind::Clock : textKinds[std::size_t(step % 6)];
        const int occurrence = clockProject ? (n - TextProjectCount) * items + j : step / 6;
        if (!addItem(p.list, main, kind, p.settings))
            break;
        // Relies on addItem leaving ListIndex at the item just added.
        LstItem& r = p.list.record(p.list.ListIndex);
        decorate(r, step, dice);
        if (kind == ItemKind::Clock) {
            clockSettings(r, occurrence, W, dice);
        } else {
            textEffects(r, kind, occurrence, step, dice);
            // Must come before sourcePicture, which sizes the Input picture by it.
            if (kind == ItemKind::Input)
                r.FrameCount = std::int16_t(dice.pick(2, 4));
        }
        replaceItemPicture(p.list, p.list.ListIndex, sourcePicture(kind, r, W, H, board, dice));
    }
    gotoHomeSelect(p.list);
    return p;
}

CorpusProject buildLongProject(int items, CorpusBoard board)
{
    CorpusProject p;
    p.settings = boardSettings(board);
    MainState main;
    MegdarAvalieh(p.list, main);
    // Zero or a negative count becomes one item, and a count above the list's limit becomes that
    // limit.
    items = std::clamp(items, 1, int(ItemList::MaxItems));
    // Text and clock projects taken in turn, so even a short list holds clocks.
    for (int turn = 0; p.list.count() < items; turn = (turn + 1) % (2 * TextProjectCount)) {
        // Even turns take text projects and odd turns clocks: text 0, first clock, text 1, second
        // clock. Ten items are filled as 3 + 1 + 3 + 1 + 2, the last project being cut short.
        const int n = turn % 2 == 0 ? (turn / 2) % TextProjectCount : TextProjectCount + (turn / 2) % ClockProjectCount;
        const CorpusProject part = buildProject(n, board);
        for (int k = 0; k < part.list.count() && p.list.count() < items; ++k) {
            // A refused insertion returns the items gathered so far.
            if (!insertItem(p.list, main, part.list.LST_Add[k]))
                return p;
            // Replaces the whole record that insertItem set up, so the copy keeps the settings
            // buildProject chose; the picture is handed over separately.
            p.list.record(p.list.ListIndex) = part.list.record(k);
            replaceItemPicture(p.list, p.list.ListIndex, part.list.picture(k));
        }
    }
    gotoHomeSelect(p.list);
    return p;
}

// Passes on Save_Project's text, which is empty on success.
QString writeProject(int n, CorpusBoard board, const QString& path)
{
    CorpusProject p = buildProject(n, board);
    MainState main;
    return Save_Project(p.list, p.settings, main, path);
}

} // namespace px::corpus
