#pragma once
// One entry of the display list: its label, border frame, side animation,
// background and foreground, the effect settings of each text kind, twenty
// text entries with their fonts and colours, and the clock and place options.
//
// Members keep their declared order: it is the order of the packed file form
// (11,699 bytes, little-endian, no gaps) that project files hold. Fixed texts
// are kept as their stored bytes (Windows-1256, one byte a character), so a
// record read from a file writes back byte for byte; the accessors below turn
// them into QString and back.
#include "foundation/ModuleState.h"
#include "platform/Color.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace px {

template <int N>
using FixedText = std::array<char, N>;

struct LstItem {
    static constexpr int FileSize = 11699;
    static constexpr int ItemNameLength = 10;
    static constexpr int KindLength = 7;
    static constexpr int TextCount = 20;
    static constexpr int TxtTypeLength = 512;
    static constexpr int FontNameLength = 40;

    // Label and border frame.
    FixedText<ItemNameLength> ItemName{};
    std::int16_t CharChob = 0;
    std::uint8_t HarakatCharchob = 0;
    std::int16_t SpeedCharchop = 0;
    std::uint8_t ColorCharchob = 0;
    std::uint8_t CharchobLeft = 0;
    std::uint8_t CharchobRight = 0;
    std::uint8_t CharchobTop = 0;
    std::uint8_t CharchobDown = 0;
    std::uint8_t FrameNegativ = 0;
    std::uint8_t FrameNoAnimation = 0;
    std::uint8_t FrameRR = 0;

    // Side animation strip.
    std::int16_t Animation = 0;
    std::uint8_t TypeAnimation = 0;
    std::int16_t Reserved1 = 0;
    std::int16_t FitTextAnimation = 0;
    std::uint8_t AnimationHarakatType = 0;
    std::uint8_t NegativeAniamtion = 0;
    std::int16_t SpeedAnimation = 0;

    // Background and foreground.
    std::int16_t KeyBackgrund = 0;
    std::uint8_t ColorBackground = 0;
    std::uint8_t BackgruondHarakatType = 0;
    std::int16_t BackgruondSpeed = 0;
    std::uint8_t BackgruondNegativ = 0;
    std::int16_t KeyForeGround = 0;
    std::int16_t ForeGroundSpeed = 0;
    std::uint8_t ForeGroundColor = 0;

    // Clock.
    std::uint8_t ClockDateTemp = 0;
    std::int16_t ClockLeftOver = 0;
    std::int16_t ClockLeft = 0;
    std::uint8_t FontCloak = 0;
    std::int16_t ClockTime = 0;
    std::int16_t XText = 0;
    std::int16_t YText = 0;

    // Effects of the text kinds.
    std::int16_t KeyHorizantal = 0;
    std::int16_t HorizantalSpeed = 0;
    std::int16_t HorizantalSpeedCheshmak = 0;
    std::int16_t HorizantalCheshmak = 0;
    std::uint8_t HorizantalLeftRight = 0;
    std::uint8_t StartTxt = 0;
    std::uint8_t Effectl3D = 0;
    std::int16_t KeyVertical = 0;
    std::int16_t VerticalSpeed = 0;
    std::int16_t VerticalSpeedCheshmak = 0;
    std::int16_t VerticalCheshmak = 0;
    std::uint8_t UpDownVertical = 0;
    std::uint8_t StartTxtVertical = 0;
    std::int16_t KeyCenter = 0;
    std::int16_t CenterSpeed = 0;
    std::int16_t CenterSpeedCheshmak = 0;
    std::int16_t CenterCheshmak = 0;
    std::uint8_t CenterMaks = 0;
    std::uint8_t Reserved2 = 0;
    std::int16_t KeyMultiLine = 0;
    std::int16_t MultiLineSpeed = 0;
    std::int16_t MultiLineSpeedEye = 0;
    std::int16_t MultiLineCheshmak = 0;
    std::int16_t CountRepet = 0;

    // Text entries, element s = 0..19.
    std::array<FixedText<TxtTypeLength>, TextCount> TxtType{};
    std::array<std::int16_t, TextCount> TxtLen{};
    std::array<std::int16_t, TextCount> TxtUpDown{};
    std::array<std::int16_t, TextCount> TxtDeforme{};
    std::array<std::uint8_t, TextCount> NoAutoWidth{};
    std::array<std::uint8_t, TextCount> PageSelected{};
    std::array<FixedText<FontNameLength>, TextCount> FontName{};
    std::array<std::uint8_t, TextCount> FontNameLen{};
    std::array<std::uint8_t, TextCount> FontSize{};
    std::array<Flag16, TextCount> FontBold{};
    std::array<Flag16, TextCount> FontItalic{};
    std::array<std::uint8_t, TextCount> LeftRight{};
    std::array<ColorRef, TextCount> ForColor{};
    std::array<ColorRef, TextCount> BackColor{};
    std::array<ColorRef, TextCount> MargeColor{};

    // Calendar, input file, foreground option, prayer place and frame choice.
    std::int16_t MiladiShamsi = 0;
    std::int16_t FrameCount = 0;
    std::int16_t ForeGroundNegativ = 0;
    std::uint8_t ToolDegree = 0;
    std::uint8_t ToolHundredth = 0;
    std::uint8_t ArzDegree = 0;
    std::uint8_t ArzHundredth = 0;
    std::uint8_t Azan = 0;
    std::uint8_t CitySelect = 0;
    std::int16_t Ostan = 0;
    std::int16_t City = 0;
    std::uint8_t MoveOrFixeFrame = 0;
    std::int16_t CharChobFix = 0;
    std::uint8_t Reserved3 = 0;

    bool operator==(const LstItem&) const = default;

    // The label as stored: 10 characters, padding included.
    QString itemName() const;
    // Stores a label left-aligned, padded with spaces or cut to 10 characters.
    void setItemName(const QString& label);
    // The item's kind: the first 7 characters of the label.
    QString kindPrefix() const;

    // Text entry s as stored (512 characters); setText pads with spaces.
    QString text(int s) const;
    void setText(int s, const QString& value);
    // Font name of entry s as stored (40 characters); setFontName pads with spaces.
    QString fontName(int s) const;
    void setFontName(int s, const QString& value);

    // The packed file form.
    QByteArray toBytes() const;
    void writeTo(char* out) const;                       // exactly FileSize bytes
    static LstItem fromBytes(const char* data);          // exactly FileSize bytes
};

// Where each member lies in the file form, in declared order.
struct LstItemField {
    const char* name;
    int offset;
    int size;
};
const std::array<LstItemField, 87>& lstItemLayout();

// The item kinds, in the order of their serial counters.
enum class ItemKind : int { TextH = 0, TextV = 1, TextC = 2, TextCH = 3, Clock = 4, TextM = 5, Input = 6, Unknown = -1 };
constexpr int ItemKindCount = 7;

// The 7-character kind prefix of a label ("Text  H", ..., "Input  ").
QString kindLabel(ItemKind kind);
// The kind that a label (or its first 7 characters) names; Unknown otherwise.
ItemKind kindOf(const QString& label);
inline ItemKind kindOf(const LstItem& item) { return kindOf(item.itemName()); }

} // namespace px
