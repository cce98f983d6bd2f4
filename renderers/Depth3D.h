#pragma once
// The 3D depth effect: behind the full-bright layer, a run of half-bright
// copies of it shrinks towards the middle of the picture, so that the letters
// seem extruded into the board.
#include "platform/PictureBox.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace px {

// The depth factor of an item from its 3D setting ("Non", "64 Level",
// "128 Level", "256 Level") and the board's base depth.
double Find3DDepth(std::uint8_t effectl3D, double baseDepth3D);

// The rectangles of the depth copies, smallest first, as each member of the
// family draws them onto the content picture. Wr x Hr is the reference size;
// W x H the board. A start scale far below 0 only skips the copies that
// would draw nothing.
std::vector<Rect> depthCopiesCenter(int Wr, int Hr, int W, int H, double depth3D);
std::vector<Rect> depthCopiesHorizantal(int Wr, int H, int W, double depth3D);
// How many copies the depth factor makes on a W x H board (both shapes make
// as many).
int depthCopyCount(int W, int H, double depth3D);

// On entry the content picture holds the layer (black = nothing) and the
// depth picture its half-bright twin at the same place, both the size of
// the work picture, whose size is the reference size of the copies. On
// return the content picture holds the depth copies with the layer on top;
// the work picture's pixels are left as they were (unless the depth picture
// is one of the other two, when it serves as scratch).
// `columns` (x, w) limits the copies to the columns that will be read, and
// `rows` (y, h) to the rows; the other columns and rows then hold the layer
// alone.
void Create3DHorizantal(PictureBox& content, const PictureBox& depth, PictureBox& work, int W, int H,
                        double depth3D, std::pair<int, int> columns = {0, Surface::MaxSide});
void Create3DVertical(PictureBox& content, const PictureBox& depth, PictureBox& work, int W, int H,
                      double depth3D, std::pair<int, int> rows = {0, Surface::MaxSide});
void Create3DCenter(PictureBox& content, const PictureBox& depth, PictureBox& work, int W, int H, double depth3D,
                    std::pair<int, int> columns = {0, Surface::MaxSide},
                    std::pair<int, int> rows = {0, Surface::MaxSide});

} // namespace px
