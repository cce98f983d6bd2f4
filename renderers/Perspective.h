#pragma once
// The perspective warp: a whole source picture drawn onto a quadrilateral of
// the destination, one source row at a time onto a one-pixel band between
// two points moving down the left and the right edge.
#include "platform/PictureBox.h"

#include <cstdint>

namespace px {

// The four corners handed to the warp: p and q the top corners, r and s the
// bottom ones, p and r on the left. The scroller and the page changes write
// all eight values immediately before each use.
struct CornerPoints {
    std::int32_t Int_CornerPX = 0, Int_CornerPY = 0;
    std::int32_t Int_CornerQX = 0, Int_CornerQY = 0;
    std::int32_t Int_CornerRX = 0, Int_CornerRY = 0;
    std::int32_t Int_CornerSX = 0, Int_CornerSY = 0;

    void set(Point p, Point q, Point r, Point s)
    {
        Int_CornerPX = p.x, Int_CornerPY = p.y, Int_CornerQX = q.x, Int_CornerQY = q.y;
        Int_CornerRX = r.x, Int_CornerRY = r.y, Int_CornerSX = s.x, Int_CornerSY = s.y;
    }
    Point p() const { return {Int_CornerPX, Int_CornerPY}; }
    Point q() const { return {Int_CornerQX, Int_CornerQY}; }
    Point r() const { return {Int_CornerRX, Int_CornerRY}; }
    Point s() const { return {Int_CornerSX, Int_CornerSY}; }
};

// Clears the destination to its back colour and draws the whole source onto
// the quadrilateral p, q, s, r. About 5 x (source height) + 1 bands are drawn
// so that a quadrilateral up to five times the source's height has no gaps;
// every source pixel is copied, black ones too. When a band's right end lies
// higher than its left end the band runs the other way and the row is drawn
// mirrored. Corners far outside the destination are clipped.
void PicPerspective(PictureBox& destination, const Surface& source, const CornerPoints& corners);

} // namespace px
