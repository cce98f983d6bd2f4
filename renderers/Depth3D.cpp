#include "renderers/Depth3D.h"

#include "renderers/RenderMath.h"

#include <cmath>

namespace px {

using namespace render;

double Find3DDepth(std::uint8_t effectl3D, double baseDepth3D)
{
    switch (effectl3D) {
    case 0: return 0;
    case 1: return baseDepth3D / 2;
    case 3: return 2 * baseDepth3D;
    default: return baseDepth3D;
    }
}

namespace {

// Scale of the first copy, in percent of the reference size.
double startScale(int W, int H, double depth3D)
{
    if (W <= 0 || H <= 0)
        return 100;
    return 100 - (double(H) / ((double(W) / H) * 2)) / 10 * depth3D;
}

// Calls f(s) for s = s0, s0 + 0.5, ... up to 99.5, by repeated addition.
// Scales at or below 0 give copies of no size; they are stepped over in one
// go so that a huge depth costs nothing.
template <typename F>
void forEachScale(double s0, F f)
{
    if (!std::isfinite(s0))
        return;
    double s = s0;
    if (s < -0.5)
        s += 0.5 * std::ceil((-0.5 - s) / 0.5);
    for (; s <= 99.5; s += 0.5)
        f(s);
}

void compose(PictureBox& content, const PictureBox& depth, PictureBox& work, const std::vector<Rect>& copies, int Wr,
             int Hr)
{
    work.image = content.image;
    content.picture = Surface();
    content.image.fill(colors::Black);
    for (const Rect& r : copies)
        transparentBlt(content.image, r.x, r.y, r.w, r.h, depth.image, 0, 0, Wr, Hr, colors::Black);
    transparentBlt(content.image, 0, 0, Wr, Hr, work.image, 0, 0, Wr, Hr, colors::Black);
}

} // namespace

std::vector<Rect> depthCopiesCenter(int Wr, int Hr, int W, int H, double depth3D)
{
    std::vector<Rect> out;
    forEachScale(startScale(W, H, depth3D), [&](double s) {
        const double w = Wr / 100.0 * s;
        const int h = nearest(Hr / 100.0 * s);
        out.push_back(Rect{nearest((Wr - w) / 2), nearest((Hr - h) / 2.0), nearest(w), h});
    });
    return out;
}

std::vector<Rect> depthCopiesHorizantal(int Wr, int H, int W, double depth3D)
{
    std::vector<Rect> out;
    forEachScale(startScale(W, H, depth3D), [&](double s) {
        const int w = floorInt(Wr / 100.0 * s);
        const int h = floorInt(H / 100.0 * s);
        out.push_back(Rect{(Wr - w) / 2, (H - h) / 2, w, h});
    });
    return out;
}

void Create3DHorizantal(PictureBox& content, const PictureBox& depth, PictureBox& work, int W, int H,
                        double depth3D)
{
    const int Wr = work.width();
    compose(content, depth, work, depthCopiesHorizantal(Wr, H, W, depth3D), Wr, H);
}

void Create3DVertical(PictureBox& content, const PictureBox& depth, PictureBox& work, int W, int H,
                      double depth3D)
{
    const int Hr = work.height();
    compose(content, depth, work, depthCopiesCenter(W, Hr, W, H, depth3D), W, Hr);
}

void Create3DCenter(PictureBox& content, const PictureBox& depth, PictureBox& work, int W, int H, double depth3D)
{
    const int Wr = work.width(), Hr = work.height();
    compose(content, depth, work, depthCopiesCenter(Wr, Hr, W, H, depth3D), Wr, Hr);
}

} // namespace px
