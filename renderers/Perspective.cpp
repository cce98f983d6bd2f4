#include "renderers/Perspective.h"

#include "renderers/RenderMath.h"

#include <cmath>
#include <utility>

namespace px {

using namespace render;

void PicPerspective(PictureBox& destination, const Surface& source, const CornerPoints& c)
{
    // A quarter turn, used as computed (its cosine is a tiny non-zero value).
    const double a = -2.0 * std::atan(1.0);
    const double ca = std::cos(a), sa = std::sin(a);

    destination.picture = Surface();
    destination.image.fill(destination.backColor);
    if (source.isNull() || destination.image.isNull())
        return;
    const double Hs = source.height();
    const int srcW = source.width();
    const double step = 1.0 / Hs / 5.0;
    const Point p = c.p(), q = c.q(), r = c.r(), s = c.s();
    // Successive bands often round to the same three points and source row;
    // drawing such a band again writes the same pixels with the same values,
    // so it is drawn once (unless the source is the destination itself).
    const bool distinct = &source != &destination.image;
    Point last[3]{};
    int lastRow = -1;
    for (double t = 0; t <= 1.0; t += step) {
        Point A{nearest((1 - t) * q.x + t * s.x), nearest((1 - t) * q.y + t * s.y)};
        Point B{nearest((1 - t) * p.x + t * r.x), nearest((1 - t) * p.y + t * r.y)};
        if (A.y >= B.y)
            std::swap(A, B);
        const double dx = double(B.x) - A.x, dy = double(B.y) - A.y;
        const double len = std::sqrt(dx * dx + dy * dy) + 1e-14;
        const Point C{nearest((dy * sa + dx * ca) / len + A.x), nearest((dy * ca - dx * sa) / len + A.y)};
        // The row one past the last one (t close to 1) adds nothing.
        const int row = nearest(Hs * t);
        if (row < 0 || row >= source.height())
            continue;
        const Point band[3] = {A, B, C};
        if (distinct && row == lastRow && band[0] == last[0] && band[1] == last[1] && band[2] == last[2])
            continue;
        plgBlt(destination.image, band, source, 0, row, srcW, 1);
        last[0] = A, last[1] = B, last[2] = C;
        lastRow = row;
    }
}

} // namespace px
