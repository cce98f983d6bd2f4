/*
 * Checks the conversion between Unicode text and code page 1256, and the helpers that round,
 * limit, wrap, parse and pad numbers. The tests share no state and mostly compare fixed inputs
 * with fixed results; one loop covers all 256 byte values.
 */
#include "foundation/Codec1256.h"
#include "foundation/Numeric.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace px;

TEST(Codec1256, FarsiAndArabicBothWays)
{
    // "سلام" in Arabic letters: seen 0xD3, lam 0xE1, alef 0xC7, meem 0xE3.
    const QString salam = QString::fromUtf8("سلام");
    EXPECT_EQ(encode1256(salam), QByteArray("\xD3\xE1\xC7\xE3"));
    EXPECT_EQ(decode1256(QByteArray("\xD3\xE1\xC7\xE3")), salam);
    // Persian letters the code page has: peh, tcheh, jeh, gaf, keheh.
    const QString persian = QString::fromUtf8("پچژگک");
    EXPECT_EQ(encode1256(persian), QByteArray("\x81\x8D\x8E\x90\x98"));
    EXPECT_EQ(decode1256(encode1256(persian)), persian);
}

TEST(Codec1256, BestFitAndUnmapped)
{
    // Farsi yeh becomes Arabic yeh; Persian digits become ASCII digits.
    EXPECT_EQ(encode1256(QString::fromUtf8("ی")), QByteArray("\xED"));
    EXPECT_EQ(encode1256(QString::fromUtf8("۱۴۰۳")), QByteArray("1403"));
    // Cyrillic, CJK and a character outside the basic plane have no mapping.
    EXPECT_EQ(encode1256(QString::fromUtf8("Ж中😀")), QByteArray("???"));
}

TEST(Codec1256, EveryByteDecodesAndEncodesBack)
{
    for (int b = 0; b < 256; ++b) {
        // Each byte needs a character of its own. If two bytes shared one, encoding could not
        // return both.
        const char16_t c = decode1256Byte(static_cast<unsigned char>(b));
        EXPECT_EQ(static_cast<unsigned char>(encode1256Char(c)), b) << b;
    }
}

TEST(Codec1256, FixedFieldsArePaddedWithBlanksAndCut)
{
    EXPECT_EQ(encodeFixed("Text  H1", 10), QByteArray("Text  H1  "));
    EXPECT_EQ(encodeFixed("abcdefghijkl", 10), QByteArray("abcdefghij"));
    // The fill byte can be chosen, and an empty text is all fill.
    EXPECT_EQ(encodeFixed("", 3, '\0'), QByteArray(3, '\0'));
}

TEST(Numeric, RoundHalfToEven)
{
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2; 2.4999 is no tie and simply
    // rounds down.
    for (auto [in, out] : {std::pair{0.5, 0.0}, {1.5, 2.0}, {2.5, 2.0}, {-1.5, -2.0}, {-2.5, -2.0}, {2.4999, 2.0},
                           {3.5, 4.0}}) {
        EXPECT_EQ(roundHalfEven(in), out) << in;
    }
    // Clamping stops at the limit, where wrap16 would turn 40000 into -25536. Not-a-number becomes
    // 0.
    EXPECT_EQ(toInt16Clamped(40000.0), 32767);
    EXPECT_EQ(toInt16Clamped(-1e9), -32768);
    EXPECT_EQ(toWhole(std::nan("")), 0);
}

TEST(Numeric, WrapTo16Bits)
{
    EXPECT_EQ(wrap16(65535), -1);
    EXPECT_EQ(wrap16(32768), -32768);
    EXPECT_EQ(wrap16(32767), 32767);
    // Beyond one full range only the low 16 bits count, which leaves 4464.
    EXPECT_EQ(wrap16(70000), 70000 - 65536);
    EXPECT_EQ(wrap16(-32769), 32767);
}

TEST(Numeric, ValReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    };
    // Blanks between digits are skipped, D works as an exponent like E, and an exponent without
    // digits is ignored. Hexadecimal is read as a signed 16-bit number, so &HFFFF is -1 while &HFF
    // stays 255.
    for (const Case& c : {Case{"12abc", 12}, {"  1 2 3", 123}, {"-4.5", -4.5}, {"abc", 0}, {"", 0}, {"1.2.3", 1.2},
                          {"1e3", 1000}, {"2D2", 200}, {"&HFF", 255}, {"&HFFFF", -1}, {"&O17", 15}, {"+7", 7},
                          {".5", 0.5}, {"3e", 3}, {"&H", 0}, {"&Z1", 0}}) {
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.value) << c.text;
    }
}

TEST(Numeric, PadZero)
{
    // The width is a minimum: 123 at width 2 keeps all its digits.
    for (auto [v, w, s] : {std::tuple{5, 2, "05"}, {12, 2, "12"}, {123, 2, "123"}, {7, 3, "007"}, {0, 2, "00"},
                           {99, 2, "99"}, {100, 2, "100"}, {4, 0, "4"}}) {
        EXPECT_EQ(PadZero(v, w), QString::fromLatin1(s));
    }
}
