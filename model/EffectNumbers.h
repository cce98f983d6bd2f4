#pragma once
// How many effect numbers each effect of an item offers: the styles of the
// text renderers and the choices of the background and foreground layers.
// An item stores one of these numbers (LstItem.KeyHorizantal and the rest);
// the renderers and layers draw them, the effect panel's galleries show one
// picture for each, and the repairs keep a stored number inside its range.

namespace px {

constexpr int HorizontalStyleCount = 16;  // KeyHorizantal 0..15
constexpr int VerticalStyleCount = 6;     // KeyVertical 0..5
constexpr int CenterStyleCount = 8;       // KeyCenter 0..7
constexpr int PageEffectCount = 22;       // KeyMultiLine 0..21: the page changes
constexpr int BackgroundCount = 58;       // KeyBackgrund 1..58, 0 none
constexpr int ForegroundKinds = 10;       // KeyForeGround 1..10, 0 none

} // namespace px
