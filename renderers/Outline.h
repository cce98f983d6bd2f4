#pragma once
// The dark contour of the item layer and the three byte tables built at
// start-up: the contour table, the half-bright table of the depth twins and
// the four brightness levels of the picture editor's palette.
#include "platform/PictureBox.h"

#include <array>
#include <cstdint>

namespace px {

using ByteTable = std::array<std::uint8_t, 256>;

struct LookupTables {
    ByteTable OutlineTable{};  // v for 0..49, 0 from 50 up
    ByteTable HalfTable{};     // v / 2, the fraction dropped
    ByteTable Level4Table{};   // 0, 64, 128 or 255
};

void CreateOutlineTable(LookupTables& t);
void CreateHalfTable(LookupTables& t);
void CreateLevel4Table(LookupTables& t);

// The tables as the program builds them at start-up. They never change, so
// one shared copy serves every reader.
const LookupTables& lookupTables();

// Every channel of every pixel through `table`.
void mapChannels(Surface& s, const ByteTable& table);

// Gives everything lit in `layer` a black contour two pixels away (six
// offsets: up, down and the four diagonals) and turns the rest of its black
// into `key`. Lit content stays on top; a content pixel equal to the key
// stays the key. Afterwards `work` holds the same picture as the layer.
void CreateOutline(PictureBox& layer, PictureBox& work, Pixel key, const LookupTables& tables = lookupTables());

} // namespace px
