// The item record: its packed file form and its labels.
#include "model/LstItem.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <utility>
#include <vector>

using namespace px;

namespace {

// The member offsets of the file form, as published for the project file.
const std::vector<std::pair<const char*, int>> PublishedOffsets = {
    {"ItemName", 0}, {"CharChob", 10}, {"HarakatCharchob", 12}, {"SpeedCharchop", 13}, {"ColorCharchob", 15},
    {"CharchobLeft", 16}, {"CharchobRight", 17}, {"CharchobTop", 18}, {"CharchobDown", 19}, {"FrameNegativ", 20},
    {"FrameNoAnimation", 21}, {"FrameRR", 22}, {"Animation", 23}, {"TypeAnimation", 25}, {"Reserved1", 26},
    {"FitTextAnimation", 28}, {"AnimationHarakatType", 30}, {"NegativeAniamtion", 31}, {"SpeedAnimation", 32},
    {"KeyBackgrund", 34}, {"ColorBackground", 36}, {"BackgruondHarakatType", 37}, {"BackgruondSpeed", 38},
    {"BackgruondNegativ", 40}, {"KeyForeGround", 41}, {"ForeGroundSpeed", 43}, {"ForeGroundColor", 45},
    {"ClockDateTemp", 46}, {"ClockLeftOver", 47}, {"ClockLeft", 49}, {"FontCloak", 51}, {"ClockTime", 52},
    {"XText", 54}, {"YText", 56}, {"KeyHorizantal", 58}, {"HorizantalSpeed", 60}, {"HorizantalSpeedCheshmak", 62},
    {"HorizantalCheshmak", 64}, {"HorizantalLeftRight", 66}, {"StartTxt", 67}, {"Effectl3D", 68},
    {"KeyVertical", 69}, {"VerticalSpeed", 71}, {"VerticalSpeedCheshmak", 73}, {"VerticalCheshmak", 75},
    {"UpDownVertical", 77}, {"StartTxtVertical", 78}, {"KeyCenter", 79}, {"CenterSpeed", 81},
    {"CenterSpeedCheshmak", 83}, {"CenterCheshmak", 85}, {"CenterMaks", 87}, {"Reserved2", 88},
    {"KeyMultiLine", 89}, {"MultiLineSpeed", 91}, {"MultiLineSpeedEye", 93}, {"MultiLineCheshmak", 95},
    {"CountRepet", 97}, {"TxtType", 99}, {"TxtLen", 10339}, {"TxtUpDown", 10379}, {"TxtDeforme", 10419},
    {"NoAutoWidth", 10459}, {"PageSelected", 10479}, {"FontName", 10499}, {"FontNameLen", 11299},
    {"FontSize", 11319}, {"FontBold", 11339}, {"FontItalic", 11379}, {"LeftRight", 11419}, {"ForColor", 11439},
    {"BackColor", 11519}, {"MargeColor", 11599}, {"MiladiShamsi", 11679}, {"FrameCount", 11681},
    {"ForeGroundNegativ", 11683}, {"ToolDegree", 11685}, {"ToolHundredth", 11686}, {"ArzDegree", 11687},
    {"ArzHundredth", 11688}, {"Azan", 11689}, {"CitySelect", 11690}, {"Ostan", 11691}, {"City", 11693},
    {"MoveOrFixeFrame", 11695}, {"CharChobFix", 11696}, {"Reserved3", 11698},
};

// Each byte is made unsigned before joining, since a signed char of 0x80 or more would spread its
// sign over the high byte. The last cast brings the sign back: FD FF reads as -3.
int le16(const QByteArray& b, int at) { return std::int16_t(std::uint16_t(std::uint8_t(b[at]) | (std::uint8_t(b[at + 1]) << 8))); }

} // namespace

TEST(ItemRecord, MembersLieAtThePublishedOffsetsAndFillElevenThousandSixHundredNinetyNineBytes)
{
    const auto& layout = lstItemLayout();
    // Has to hold before the loop, which uses one index for both tables.
    ASSERT_EQ(layout.size(), PublishedOffsets.size());
    for (std::size_t i = 0; i < layout.size(); ++i) {
        EXPECT_STREQ(layout[i].name, PublishedOffsets[i].first);
        EXPECT_EQ(layout[i].offset, PublishedOffsets[i].second) << layout[i].name;
        // The last member is measured against the file size: Reserved3 at 11698 must take one byte
        // to end at 11699.
        const int next = i + 1 < layout.size() ? layout[i + 1].offset : LstItem::FileSize;
        // Each member must end where the next begins, so an overlap fails here as well as a gap.
        // CharChob, for example, starts at 10, takes 2 bytes and meets HarakatCharchob at 12.
        EXPECT_EQ(layout[i].offset + layout[i].size, next) << layout[i].name << " leaves a gap";
    }
    EXPECT_EQ(LstItem().toBytes().size(), LstItem::FileSize);
}

TEST(ItemRecord, ValuesLandLittleEndianAtTheirOffsets)
{
    LstItem r;
    r.CharChob = 0x1234;
    r.SpeedCharchop = -3;           // an Integer at an odd offset
    // Above 127, so a byte that was handled as signed on the way would show.
    r.FrameRR = 200;
    // The last of twenty entries, to check the array's far end: 10339 + 38 = 10377, the two bytes
    // just before TxtUpDown at 10379.
    r.TxtLen[19] = 700;
    r.FontBold[1] = FlagTrue;
    r.ForColor[0] = RGB(1, 2, 3);
    r.MargeColor[19] = RGB(255, 0, 128);
    r.CharChobFix = 11;
    r.Reserved3 = 0xAB;
    r.setText(0, "Hi");
    r.setFontName(19, "Tahoma");
    const QByteArray b = r.toBytes();

    EXPECT_EQ(le16(b, 10), 0x1234);
    EXPECT_EQ(le16(b, 13), -3);
    EXPECT_EQ(std::uint8_t(b[22]), 200);
    EXPECT_EQ(le16(b, 10339 + 2 * 19), 700);
    // A true flag is stored as -1, two bytes of FF, and not as 1.
    EXPECT_EQ(le16(b, 11339 + 2), -1);
    // A colour takes four bytes with red first and a zero last.
    EXPECT_EQ(b.mid(11439, 4), QByteArray("\x01\x02\x03\x00", 4));
    EXPECT_EQ(b.mid(11599 + 4 * 19, 4), QByteArray("\xFF\x00\x80\x00", 4));
    EXPECT_EQ(le16(b, 11696), 11);
    EXPECT_EQ(std::uint8_t(b[11698]), 0xAB);
    // Fixed texts are padded with blanks to their length.
    EXPECT_EQ(b.mid(99, 4), QByteArray("Hi  "));
    // The last byte of text 0, which covers 512 bytes from 99 to 610; the padding has to reach all
    // the way.
    EXPECT_EQ(b.mid(99 + 511, 1), QByteArray(" "));
    // Font name 19 starts at 10499 + 760 = 11259 and fills its 40 bytes up to FontNameLen at
    // 11299.
    EXPECT_EQ(b.mid(10499 + 40 * 19, 40), QByteArray("Tahoma").leftJustified(40, ' '));
    // Everything else of a fresh record is zero, the texts NUL.
    EXPECT_EQ(std::uint8_t(b[0]), 0);
    // Font name 0 was never set. Blanks appear when a text is assigned, so an untouched one must
    // not be padded on writing.
    EXPECT_EQ(std::uint8_t(b[10499]), 0);
}

TEST(ItemRecord, AnyByteImageReadsBackToTheSameBytes)
{
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    QByteArray bytes(LstItem::FileSize, '\0');
    for (char& c : bytes)
        c = char(rng() & 0xFF);
    const LstItem r = LstItem::fromBytes(bytes.constData());
    // Random bytes include flags that are neither 0 nor -1 and reserved bytes that are not zero.
    // Reading must keep them as they are, or a project file would change just by being loaded and
    // saved.
    EXPECT_EQ(r.toBytes(), bytes);
    EXPECT_EQ(LstItem::fromBytes(r.toBytes().constData()), r);
}

TEST(ItemRecord, LabelsArePaddedToTenCharactersAndTheKindIsTheirFirstSeven)
{
    LstItem r;
    r.setItemName("Text  H1");
    EXPECT_EQ(r.itemName(), QString("Text  H1  "));
    EXPECT_EQ(r.kindPrefix(), QString("Text  H"));
    EXPECT_EQ(kindOf(r), ItemKind::TextH);

    r.setItemName("Text  H12345");
    // Twelve characters are cut to ten, so the last two digits are lost without an error.
    EXPECT_EQ(r.itemName(), QString("Text  H123"));

    struct Case {
        const char* label;
        ItemKind kind;
    };
    // Letter case and the number of blanks both count: a small t or a single blank before the H
    // gives Unknown. Trailing blanks do no harm, as Input shows.
    for (const Case& c : {Case{"Text  V3", ItemKind::TextV}, Case{"Text  C255", ItemKind::TextC},
                          Case{"Text CH1", ItemKind::TextCH}, Case{"Clock  9", ItemKind::Clock},
                          Case{"Text  M1", ItemKind::TextM}, Case{"Input  1  ", ItemKind::Input},
                          Case{"text  H1", ItemKind::Unknown}, Case{"Text H1", ItemKind::Unknown},
                          Case{"", ItemKind::Unknown}})
        EXPECT_EQ(kindOf(QString(c.label)), c.kind) << c.label;
    // Each kind's label must lead back to that kind once a serial number follows it directly.
    for (int k = 0; k < ItemKindCount; ++k)
        EXPECT_EQ(kindOf(kindLabel(ItemKind(k)) + "7"), ItemKind(k));
}

TEST(ItemRecord, TextsGoThroughTheArabicCodePage)
{
    LstItem r;
    r.setText(3, QString::fromUtf8("سلام"));
    r.setFontName(3, QString::fromUtf8("B Nazanin"));
    // Only the first four characters are compared because text() returns the padding too, 512
    // characters in all.
    EXPECT_EQ(r.text(3).left(4), QString::fromUtf8("سلام"));
    EXPECT_EQ(r.text(3).size(), 512);
    EXPECT_EQ(r.fontName(3).trimmed(), QString("B Nazanin"));
    EXPECT_EQ(std::uint8_t(r.TxtType[3][0]), 0xD3);   // seen in Windows-1256
    // Entries out of range are ignored.
    r.setText(20, "x");
    // A valid index returns the full padded length, so an empty string can be told apart from a
    // blank text.
    EXPECT_TRUE(r.text(-1).isEmpty());
}
