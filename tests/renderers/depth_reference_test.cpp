// The 3D copies against their plain rule: the content taken aside, the
// picture made black, every copy laid as a stretched copy of the depth
// picture with black left out, the content laid on top with black left out.
// Random pictures (black rows, short and long lit runs) and depths from
// none to copies below half size, on both copy shapes.
#include "renderers/Depth3D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

using namespace px;

namespace {

struct Lcg {
    std::uint32_t s = 77;
    int next(int n) { return s = s * 1664525u + 1013904223u, int((s >> 8) % std::uint32_t(n)); }
};

Surface litPicture(Lcg& g, int w, int h)
{
    Surface s(w, h);
    for (int y = 0; y < h; ++y) {
        if (g.next(4) == 0)
            continue; // a black row
        const int runs = g.next(3) == 0 ? 1 + g.next(3) : 4 + g.next(w / 3 + 1);
        for (int k = 0; k < runs; ++k) {
            const int x = g.next(w), len = 1 + g.next(g.next(2) ? 4 : w / 2 + 1);
            s.fillRect(x, y, len, 1, makePixel(g.next(256), g.next(256), 1 + g.next(255)));
        }
    }
    return s;
}

void referenceCompose(PictureBox& content, const PictureBox& depth, PictureBox& work, const std::vector<Rect>& copies,
                      int Wr, int Hr)
{
    work.image = content.image;
    content.picture = Surface();
    content.image.fill(colors::Black);
    for (const Rect& r : copies)
        transparentBlt(content.image, r.x, r.y, r.w, r.h, depth.image, 0, 0, Wr, Hr, colors::Black);
    transparentBlt(content.image, 0, 0, Wr, Hr, work.image, 0, 0, Wr, Hr, colors::Black);
}

enum class Member { Horizontal, Vertical, Centre };

// One member of the family on random content, depth and work pictures of
// w x h against the plain rule; the work picture's size is the reference
// size, and its pixels are left alone.
void checkAgainstTheRule(Lcg& g, Member member, int W, int H, int w, int h, double d, int n)
{
    PictureBox content(w, h), depth(w, h), work(w, h);
    content.image = litPicture(g, w, h);
    depth.image = litPicture(g, w, h);
    work.image = litPicture(g, w, h);
    PictureBox refContent = content, refWork = work;
    const Surface workBefore = work.image;
    switch (member) {
    case Member::Horizontal:
        Create3DHorizantal(content, depth, work, W, H, d);
        referenceCompose(refContent, depth, refWork, depthCopiesHorizantal(w, H, W, d), w, H);
        break;
    case Member::Vertical:
        Create3DVertical(content, depth, work, W, H, d);
        referenceCompose(refContent, depth, refWork, depthCopiesCenter(W, h, W, H, d), W, h);
        break;
    case Member::Centre:
        Create3DCenter(content, depth, work, W, H, d);
        referenceCompose(refContent, depth, refWork, depthCopiesCenter(w, h, W, H, d), w, h);
        break;
    }
    ASSERT_TRUE(content.image == refContent.image) << "case " << n << " depth " << d;
    ASSERT_TRUE(work.image == workBefore) << "case " << n << " depth " << d;
}

TEST(DepthReference, CopiesMatchThePlainRule)
{
    Lcg g;
    const double depths[] = {0, 3, 11, 22, 40, 90, 400};
    for (int n = 0; n < 120; ++n) {
        const int W = 16 + g.next(120), H = 8 + g.next(56);
        const bool horizontal = n % 2 == 0;
        const int Wr = horizontal ? W * 3 / 2 : W + 20, Hr = horizontal ? H : H + 20;
        checkAgainstTheRule(g, horizontal ? Member::Horizontal : Member::Centre, W, H, Wr, Hr, depths[n % 7], n);
    }
}

// Pictures larger than the reference size (the board's width for vertical
// items, its height for horizontal ones): content beyond it does not lie on
// top of the copies.
TEST(DepthReference, ContentBeyondTheReferenceSizeIsNotLaidOnTop)
{
    Lcg g;
    for (int n = 0; n < 40; ++n) {
        const int W = 16 + g.next(120), H = 8 + g.next(56);
        const bool horizontal = n % 2 == 0;
        const int w = horizontal ? W * 3 / 2 : W + 1 + g.next(9), h = horizontal ? H + 1 + g.next(9) : H * 3 / 2;
        checkAgainstTheRule(g, horizontal ? Member::Horizontal : Member::Vertical, W, H, w, h, 5 + g.next(60), n);
    }
}

// Copies limited to a band of columns (horizontal items), of rows (vertical
// items) or to a window (centred items) match the plain rule inside it; the
// work picture is left alone.
TEST(DepthReference, CopiesLimitedToAWindowMatchInThatWindow)
{
    enum Shape { Columns, Rows, Window };
    Lcg g;
    for (int n = 0; n < 180; ++n) {
        const Shape shape = Shape(n % 3);
        const int W = 16 + g.next(120), H = 8 + g.next(56);
        const int Wr = shape == Columns ? W * 3 / 2 : shape == Rows ? W : W + 20;
        const int Hr = shape == Columns ? H : shape == Rows ? H * 3 / 2 : H + 20;
        const double d = 5 + g.next(60);
        PictureBox content(Wr, Hr), depth(Wr, Hr), work(Wr, Hr);
        content.image = litPicture(g, Wr, Hr);
        depth.image = litPicture(g, Wr, Hr);
        PictureBox refContent = content, refWork = work;
        const Surface workBefore = work.image;
        std::pair<int, int> columns{0, Wr}, rows{0, Hr};
        if (shape != Rows)
            columns = {g.next(Wr / 2 + 1) - 4, 1 + g.next(W)};
        if (shape != Columns)
            rows = {g.next(Hr / 2 + 1) - 4, 1 + g.next(H)};
        if (shape == Columns) {
            Create3DHorizantal(content, depth, work, W, H, d, columns);
            referenceCompose(refContent, depth, refWork, depthCopiesHorizantal(Wr, H, W, d), Wr, H);
        } else if (shape == Rows) {
            Create3DVertical(content, depth, work, W, H, d, rows);
            referenceCompose(refContent, depth, refWork, depthCopiesCenter(W, Hr, W, H, d), W, Hr);
        } else {
            Create3DCenter(content, depth, work, W, H, d, columns, rows);
            referenceCompose(refContent, depth, refWork, depthCopiesCenter(Wr, Hr, W, H, d), Wr, Hr);
        }
        ASSERT_TRUE(work.image == workBefore) << "case " << n;
        for (int y = std::max(rows.first, 0); y < std::min(rows.first + rows.second, Hr); ++y)
            for (int x = std::max(columns.first, 0); x < std::min(columns.first + columns.second, Wr); ++x)
                ASSERT_EQ(content.image.pixel(x, y), refContent.image.pixel(x, y))
                    << "case " << n << " at " << x << ", " << y;
    }
}

} // namespace
