// The generated clock digit pictures: the Persian styles draw 6 and 7 in
// their Persian forms, not in the Urdu ones.
#include "clock/ClockStyles.h"
#include "platform/PictureFile.h"
#include "platform/TextDrawing.h"
#include "support/PersianDigitForms.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

using namespace px;
using namespace px::test;

namespace {

const QString ClockFolder = QStringLiteral(PIXORA_SHARE_DIR "/Clock");

TEST(ClockDigitForms, PersianStylesDrawPersianSixAndSeven)
{
    using namespace clockpic;
    for (const int style : {0, 2})
        for (const int first : {Digit0, SmallDigit0}) {
            for (const auto& [digit, mask] : {std::pair{6, PersianSix}, std::pair{7, PersianSeven}}) {
                const int n = first + digit;
                SCOPED_TRACE(testing::Message() << "style " << style << " picture " << n);
                const PictureResult r = loadPicture(clockPicturePath(ClockFolder, style, n));
                ASSERT_TRUE(r.ok()) << r.error.toStdString();
                EXPECT_EQ(formMismatch(r.surface, mask), "");
            }
        }
}

// The masks tell the forms apart: the Urdu forms that a face made for Urdu
// draws for the same characters break them.
TEST(ClockDigitForms, MasksRejectTheUrduForms)
{
    const QString urduFace = QStringLiteral("Noto Naskh Arabic");
    if (!QFontDatabase::families().contains(urduFace))
        GTEST_SKIP() << "no face with the Urdu forms";
    for (const auto& [digit, mask] : {std::pair{QChar(0x06F6), PersianSix}, std::pair{QChar(0x06F7), PersianSeven}}) {
        FontSpec f;
        f.family = urduFace;
        f.pointSize = 60;
        f.bold = true;
        Surface s(120, 160, 0);
        defaultTextDrawer().draw(s, 10, 10, QString(digit), f, makePixel(255, 0, 0));
        EXPECT_NE(formMismatch(s, mask), "") << std::hex << int(digit.unicode());
    }
}

} // namespace
