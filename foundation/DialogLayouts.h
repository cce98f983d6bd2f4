#pragma once
// Where the controls of the start-up windows and dialogs sit, in pixels. The
// background pictures are drawn to these places and the windows put their
// controls on them, so both always agree.
#include <QRect>

namespace px {

namespace SplashLayout {
constexpr int Width = 600, Height = 244;
constexpr QRect Progress{4, 117, 288, 50};
constexpr QRect Version{237, 16, 200, 22};
constexpr QRect Date{534, 175, 64, 18};
constexpr int LedWidth = 24, LedHeight = 50;
} // namespace SplashLayout

namespace AccessLayout {
constexpr int Width = 498, Height = 118;
constexpr QRect Prompt{12, 4, 400, 38};
constexpr QRect Field{139, 46, 220, 28};
constexpr QRect Text{149, 49, 200, 22};
constexpr QRect Ok{190, 86, 59, 22};
constexpr QRect Cancel{249, 86, 59, 22};
constexpr QRect Mark{422, 24, 64, 64};
} // namespace AccessLayout

namespace SettingsLayout {
constexpr int Width = 962, Height = 578;
constexpr QRect Title{0, 0, 962, 34};
// Framed groups of the background picture.
constexpr QRect ControlBoard{10, 40, 300, 64};
constexpr QRect ModuleTypeGroup{10, 110, 300, 190};
constexpr QRect ModulesNumber{318, 40, 300, 130};
constexpr QRect Installation{318, 176, 300, 124};
constexpr QRect Coding{626, 40, 326, 130};
constexpr QRect Brightness{626, 176, 326, 62};
constexpr QRect TempCaliber{626, 244, 326, 56};
constexpr QRect Power{10, 306, 300, 150};
// Controls.
constexpr QRect MainBoardCombo{22, 66, 276, 26};
constexpr QRect MajolTypeCombo{22, 136, 276, 26};
constexpr QRect Polarity[3] = {{22, 168, 276, 20}, {22, 190, 276, 20}, {22, 212, 276, 20}};
constexpr QRect Panel2RGB{22, 236, 276, 56};
constexpr QRect WidthCaption{330, 66, 96, 26};
constexpr QRect WidthUpDown{432, 66, 64, 26};
constexpr QRect HeightCaption{330, 100, 96, 26};
constexpr QRect HeightUpDown{432, 100, 64, 26};
constexpr QRect SpeedCaption{330, 134, 104, 26};
constexpr QRect SpeedCombo{438, 134, 170, 26};
constexpr QRect Nasb[3] = {{338, 200, 64, 64}, {418, 200, 64, 64}, {498, 200, 64, 64}};
constexpr QRect ExplainNasb{330, 272, 90, 22};
constexpr QRect ClasicOption[2] = {{640, 68, 20, 22}, {640, 100, 20, 22}};
constexpr QRect ClasicCaption[2] = {{664, 66, 110, 26}, {664, 98, 110, 26}};
constexpr QRect ClassicLabel{780, 62, 164, 64};
constexpr QRect BrightnessSlider{640, 202, 200, 24};
constexpr QRect BrightnessLabel{846, 202, 50, 24};
constexpr QRect ExplainBrightness{898, 202, 50, 24};
constexpr QRect TempSlider{640, 268, 150, 24};
constexpr QRect TempLabel{794, 268, 104, 24};
constexpr QRect ExplainTemp{898, 268, 50, 24};
constexpr QRect PowerCheck{22, 332, 20, 22};
constexpr QRect PowerCheckCaption{44, 330, 190, 26};
constexpr QRect ExplainPower{240, 332, 62, 22};
constexpr QRect PowerPanel{22, 358, 276, 92};
// Inside the power panel.
constexpr QRect PowerCountCaption{6, 4, 140, 26};
constexpr QRect PowerCountUpDown{152, 4, 64, 26};
constexpr QRect PowerAmperCaption{6, 34, 140, 26};
constexpr QRect PowerAmperCombo{152, 34, 110, 26};
constexpr QRect AmperLabel{6, 64, 264, 24};
// Preview of the module grid.
constexpr QRect Preview{318, 306, 634, 200};
constexpr QRect PixelLabel{318, 510, 320, 20};
constexpr QRect BoardPicture{318, 306, 634, 200};
// The Persian date (Farsi only).
constexpr QRect DatePanel{10, 462, 220, 70};
constexpr QRect WeekPicture{240, 470, 64, 16};
constexpr QRect WeekArrows{240, 492, 64, 24};
// Bottom band.
constexpr QRect LanguageLink{10, 546, 120, 24};
constexpr QRect NoticePlace{300, 540, 400, 30};
constexpr QRect Save{746, 540, 96, 30};
constexpr QRect Cancel{852, 540, 96, 30};
} // namespace SettingsLayout

namespace PowerPanelLayout {
constexpr int Width = 276, Height = 92;
} // namespace PowerPanelLayout

namespace LanguageLayout {
constexpr int Width = 547, Height = 271;
constexpr QRect Heading{0, 10, 547, 44};
// Radio button, flag and name of each language, by language index.
constexpr QRect Option[5] = {{290, 84, 20, 20}, {24, 84, 20, 20}, {24, 144, 20, 20}, {290, 144, 20, 20},
                             {24, 204, 20, 20}};
constexpr QRect Flag[5] = {{316, 78, 48, 32}, {50, 78, 48, 32}, {50, 138, 48, 32}, {316, 138, 48, 32},
                           {50, 198, 48, 32}};
constexpr QRect Name[5] = {{316, 76, 210, 36}, {50, 76, 210, 36}, {50, 136, 210, 36}, {316, 136, 210, 36},
                           {50, 196, 210, 36}};
constexpr QRect Save{400, 224, 96, 30};
} // namespace LanguageLayout

namespace AboutLayout {
constexpr int Width = 599, Height = 398;
constexpr QPoint VersionTopRight{188, 104}; // the version label is right-aligned from here
constexpr QPoint DateTopLeft{473, 380};
} // namespace AboutLayout

namespace ExplainLayout {
constexpr int Width = 650, Height = 421;
constexpr QRect Board{14, 56, 452, 320};
constexpr QRect Band{380, 8, 262, 40};
constexpr QRect Next{24, 386, 44, 26};
constexpr QRect Previous{74, 386, 44, 26};
constexpr QRect Close{380, 386, 80, 26};
} // namespace ExplainLayout

} // namespace px
