/*
 * Converts an item record to and from its fixed-size file form and gives access to its text
 * fields. One member list, visitMembers, drives three visitors: Writer puts the members out as
 * bytes, Reader takes them back in the same order, and lstItemLayout adds up their sizes into a
 * table of names and offsets. Since no offset is written down anywhere, the order of that list is
 * the file format. Labels, texts and font names stay encoded in the record and are converted at
 * each access.
 */
#include "model/LstItem.h"

#include "foundation/Codec1256.h"

#include <cstring>

namespace px {

namespace {

// Calls f(name, member) for every member in declared order; the one list
// that the writer, the reader and the layout table share.
template <class Rec, class F>
void visitMembers(Rec& r, F&& f)
{
    // Each member's offset is the sum of the sizes before it, so adding, removing or reordering a
    // line shifts everything after it and makes existing files read wrongly. The reserved members
    // hold their places for the same reason. There are 87 lines, the length of the layout table.
    f("ItemName", r.ItemName);
    f("CharChob", r.CharChob);
    f("HarakatCharchob", r.HarakatCharchob);
    f("SpeedCharchop", r.SpeedCharchop);
    f("ColorCharchob", r.ColorCharchob);
    f("CharchobLeft", r.CharchobLeft);
    f("CharchobRight", r.CharchobRight);
    f("CharchobTop", r.CharchobTop);
    f("CharchobDown", r.CharchobDown);
    f("FrameNegativ", r.FrameNegativ);
    f("FrameNoAnimation", r.FrameNoAnimation);
    f("FrameRR", r.FrameRR);
    f("Animation", r.Animation);
    f("TypeAnimation", r.TypeAnimation);
    f("Reserved1", r.Reserved1);
    f("FitTextAnimation", r.FitTextAnimation);
    f("AnimationHarakatType", r.AnimationHarakatType);
    f("NegativeAniamtion", r.NegativeAniamtion);
    f("SpeedAnimation", r.SpeedAnimation);
    f("KeyBackgrund", r.KeyBackgrund);
    f("ColorBackground", r.ColorBackground);
    f("BackgruondHarakatType", r.BackgruondHarakatType);
    f("BackgruondSpeed", r.BackgruondSpeed);
    f("BackgruondNegativ", r.BackgruondNegativ);
    f("KeyForeGround", r.KeyForeGround);
    f("ForeGroundSpeed", r.ForeGroundSpeed);
    f("ForeGroundColor", r.ForeGroundColor);
    f("ClockDateTemp", r.ClockDateTemp);
    f("ClockLeftOver", r.ClockLeftOver);
    f("ClockLeft", r.ClockLeft);
    f("FontCloak", r.FontCloak);
    f("ClockTime", r.ClockTime);
    f("XText", r.XText);
    f("YText", r.YText);
    f("KeyHorizantal", r.KeyHorizantal);
    f("HorizantalSpeed", r.HorizantalSpeed);
    f("HorizantalSpeedCheshmak", r.HorizantalSpeedCheshmak);
    f("HorizantalCheshmak", r.HorizantalCheshmak);
    f("HorizantalLeftRight", r.HorizantalLeftRight);
    f("StartTxt", r.StartTxt);
    f("Effectl3D", r.Effectl3D);
    f("KeyVertical", r.KeyVertical);
    f("VerticalSpeed", r.VerticalSpeed);
    f("VerticalSpeedCheshmak", r.VerticalSpeedCheshmak);
    f("VerticalCheshmak", r.VerticalCheshmak);
    f("UpDownVertical", r.UpDownVertical);
    f("StartTxtVertical", r.StartTxtVertical);
    f("KeyCenter", r.KeyCenter);
    f("CenterSpeed", r.CenterSpeed);
    f("CenterSpeedCheshmak", r.CenterSpeedCheshmak);
    f("CenterCheshmak", r.CenterCheshmak);
    f("CenterMaks", r.CenterMaks);
    f("Reserved2", r.Reserved2);
    f("KeyMultiLine", r.KeyMultiLine);
    f("MultiLineSpeed", r.MultiLineSpeed);
    f("MultiLineSpeedEye", r.MultiLineSpeedEye);
    f("MultiLineCheshmak", r.MultiLineCheshmak);
    f("CountRepet", r.CountRepet);
    f("TxtType", r.TxtType);
    f("TxtLen", r.TxtLen);
    f("TxtUpDown", r.TxtUpDown);
    f("TxtDeforme", r.TxtDeforme);
    f("NoAutoWidth", r.NoAutoWidth);
    f("PageSelected", r.PageSelected);
    f("FontName", r.FontName);
    f("FontNameLen", r.FontNameLen);
    f("FontSize", r.FontSize);
    f("FontBold", r.FontBold);
    f("FontItalic", r.FontItalic);
    f("LeftRight", r.LeftRight);
    f("ForColor", r.ForColor);
    f("BackColor", r.BackColor);
    f("MargeColor", r.MargeColor);
    f("MiladiShamsi", r.MiladiShamsi);
    f("FrameCount", r.FrameCount);
    f("ForeGroundNegativ", r.ForeGroundNegativ);
    f("ToolDegree", r.ToolDegree);
    f("ToolHundredth", r.ToolHundredth);
    f("ArzDegree", r.ArzDegree);
    f("ArzHundredth", r.ArzHundredth);
    f("Azan", r.Azan);
    f("CitySelect", r.CitySelect);
    f("Ostan", r.Ostan);
    f("City", r.City);
    f("MoveOrFixeFrame", r.MoveOrFixeFrame);
    f("CharChobFix", r.CharChobFix);
    f("Reserved3", r.Reserved3);
}

// Byte sizes in the file form.
constexpr int sizeOf(std::uint8_t) { return 1; }
constexpr int sizeOf(std::int16_t) { return 2; }
constexpr int sizeOf(ColorRef) { return 4; }
// Character arrays need their own overload, because a single char has no sizeOf of its own for the
// general array version below to use.
template <std::size_t N>
constexpr int sizeOf(const std::array<char, N>&) { return int(N); }
// An array of fixed strings, such as FontName, comes here first and then takes the char version
// for a[0]: the number of entries times the length of one.
template <class T, std::size_t N>
constexpr int sizeOf(const std::array<T, N>& a) { return int(N) * sizeOf(a[0]); }

// Writes at p and moves it past each member, with no padding between them and no check of the room
// left. The name argument matters only to the layout table.
struct Writer {
    char* p;
    void operator()(const char*, std::uint8_t v) { *p++ = char(v); }
    void operator()(const char*, std::int16_t v)
    {
        // Low byte first, whatever the machine's own order: 258 (0x0102) becomes 02 01 and -2
        // (0xFFFE) becomes FE FF.
        const auto u = std::uint16_t(v);
        *p++ = char(u & 0xFF);
        *p++ = char(u >> 8);
    }
    void operator()(const char*, ColorRef v)
    {
        // Lowest byte first again: the value 0x00112233 is written as 33 22 11 00.
        for (int i = 0; i < 4; ++i)
            *p++ = char((v.value >> (8 * i)) & 0xFF);
    }
    template <std::size_t N>
    void operator()(const char*, const std::array<char, N>& a)
    {
        // The whole field is copied, whatever the length of the text in it, so the members after
        // it keep their offsets.
        std::memcpy(p, a.data(), N);
        p += N;
    }
    template <class T, std::size_t N>
    void operator()(const char* name, const std::array<T, N>& a)
    {
        // Elements go out in index order, each through the overload for its type, so nested arrays
        // are unpacked here too.
        for (const T& e : a)
            (*this)(name, e);
    }
};

// Mirrors Writer overload by overload; a change to the byte form of a type has to be made in both
// and in sizeOf. The bytes are unsigned, so values from 0x80 up are not sign-extended when they
// are combined.
struct Reader {
    const unsigned char* p;
    void operator()(const char*, std::uint8_t& v) { v = *p++; }
    void operator()(const char*, std::int16_t& v)
    {
        // FE FF gives 0xFE | 0xFF00 = 65534, which as a 16-bit signed number is -2 again.
        v = std::int16_t(std::uint16_t(p[0] | (p[1] << 8)));
        p += 2;
    }
    void operator()(const char*, ColorRef& v)
    {
        // Each byte is widened to 32 unsigned bits before its shift; otherwise a top byte of 0x80
        // or more would be shifted into the sign bit of an int.
        v.value = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16)
                  | (std::uint32_t(p[3]) << 24);
        p += 4;
    }
    template <std::size_t N>
    void operator()(const char*, std::array<char, N>& a)
    {
        std::memcpy(a.data(), p, N);
        p += N;
    }
    template <class T, std::size_t N>
    void operator()(const char* name, std::array<T, N>& a)
    {
        for (T& e : a)
            (*this)(name, e);
    }
};

template <std::size_t N>
void storeFixed(std::array<char, N>& field, const QString& value)
{
    // The copy always takes N bytes, so it relies on encodeFixed filling the value out to the full
    // field length.
    const QByteArray b = encodeFixed(value, int(N));
    std::memcpy(field.data(), b.constData(), N);
}

// Guards the text and font accessors: with an entry number outside 0 to TextCount - 1 the getters
// return an empty string and the setters do nothing.
bool validEntry(int s) { return s >= 0 && s < LstItem::TextCount; }

// Indexed by ItemKind, so the order must follow the enumeration. The labels are padded to seven
// characters, and kindOf compares the spaces as well.
const char* const KindLabels[ItemKindCount] = {"Text  H", "Text  V", "Text  C", "Text CH", "Clock  ", "Text  M", "Input  "};

} // namespace

QString LstItem::itemName() const { return decodeFixed(ItemName.data(), ItemNameLength); }

void LstItem::setItemName(const QString& label) { storeFixed(ItemName, label); }

QString LstItem::kindPrefix() const { return decodeFixed(ItemName.data(), KindLength); }

QString LstItem::text(int s) const
{
    return validEntry(s) ? decodeFixed(TxtType[std::size_t(s)].data(), TxtTypeLength) : QString();
}

void LstItem::setText(int s, const QString& value)
{
    if (validEntry(s))
        storeFixed(TxtType[std::size_t(s)], value);
}

QString LstItem::fontName(int s) const
{
    return validEntry(s) ? decodeFixed(FontName[std::size_t(s)].data(), FontNameLength) : QString();
}

void LstItem::setFontName(int s, const QString& value)
{
    if (validEntry(s))
        storeFixed(FontName[std::size_t(s)], value);
}

// The caller provides room for the complete file form at out.
void LstItem::writeTo(char* out) const { visitMembers(*this, Writer{out}); }

QByteArray LstItem::toBytes() const
{
    QByteArray b(FileSize, '\0');
    writeTo(b.data());
    return b;
}

LstItem LstItem::fromBytes(const char* data)
{
    // Takes the bytes as they come, without a range check on any member; data must hold a complete
    // record.
    LstItem r;
    visitMembers(r, Reader{reinterpret_cast<const unsigned char*>(data)});
    return r;
}

const std::array<LstItemField, 87>& lstItemLayout()
{
    // Built once, at the first call, and kept until the program ends, so callers may hold on to
    // the reference.
    static const std::array<LstItemField, 87> table = [] {
        std::array<LstItemField, 87> t{};
        std::size_t i = 0;
        int offset = 0;
        const LstItem probe;
        // The probe's values play no part, as sizes depend on the member types alone. A member
        // added to visitMembers needs a longer table, or t[i++] would run past its end.
        visitMembers(probe, [&](const char* name, const auto& member) {
            t[i++] = LstItemField{name, offset, sizeOf(member)};
            offset += sizeOf(member);
        });
        return t;
    }();
    return table;
}

QString kindLabel(ItemKind kind)
{
    const int k = int(kind);
    // A kind outside the table gives an empty label.
    return k >= 0 && k < ItemKindCount ? QString::fromLatin1(KindLabels[k]) : QString();
}

ItemKind kindOf(const QString& label)
{
    // The serial number falls away here: "Text  H12" is compared as "Text  H" and gives the first
    // kind. The match is exact, so "Text CH4" is not taken for it.
    const QString prefix = label.left(LstItem::KindLength);
    for (int k = 0; k < ItemKindCount; ++k)
        if (prefix == QLatin1String(KindLabels[k]))
            return ItemKind(k);
    return ItemKind::Unknown;
}

} // namespace px
