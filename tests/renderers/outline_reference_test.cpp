// The contour against a straight rendering of its rule (the six offsets laid
// one after another over the key colour, the content on top), on random
// layers, with a work picture of another size and with one box for both.
#include "renderers/Outline.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace px;

namespace {

// Builds the expected result the slow, plain way: a sheet of the key colour, six shifted shadows,
// then the content. Later offsets overwrite earlier ones, so the order of Offsets is part of the
// rule.
Surface referenceOutline(const Surface& a, Pixel key)
{
    static constexpr Point Offsets[6] = {{-2, -2}, {2, 2}, {2, -2}, {-2, 2}, {0, -2}, {0, 2}};
    const LookupTables& t = lookupTables();
    Surface out(a.width(), a.height(), key);
    for (const Point& o : Offsets)
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const Pixel lit = a.pixel(x, y);
                if (lit == colors::Black)
                    continue;
                const Pixel shadow = makePixel(t.OutlineTable[std::size_t(pixelRed(lit))],
                                               t.OutlineTable[std::size_t(pixelGreen(lit))],
                                               t.OutlineTable[std::size_t(pixelBlue(lit))]);
                // A shadow equal to the key counts as transparent and must not cover one laid
                // earlier. Near an edge the target can fall off the picture: x = 0 with offset -2
                // gives -2.
                if (shadow != pixelRgb(key))
                    out.setPixel(x + o.x, y + o.y, shadow);
            }
    // This has to be a separate pass, since a neighbour's shadow laid later would otherwise cover
    // a lit pixel.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != colors::Black)
                out.setPixel(x, y, a.pixel(x, y));
    return out;
}

TEST(OutlineReference, RandomLayersMatchTheLayeredRule)
{
    std::uint32_t s = 77;
    auto next = [&s](int n) { return s = s * 1664525u + 1013904223u, int((s >> 8) % std::uint32_t(n)); };
    const Pixel key = makePixel(40, 40, 40);
    for (int n = 0; n < 200; ++n) {
        const int w = 1 + next(30), h = 1 + next(12);
        Surface a(w, h);
        for (int i = 0; i < w * h / 3; ++i) {
            const int pick = next(4);
            const Pixel p = pick == 0   ? key
                            : pick == 1 ? makePixel(next(50), next(50), next(50))
                                        : makePixel(next(256), next(256), next(256));
            a.setPixel(next(w), next(h), p);
        }
        const Surface expected = referenceOutline(a, key);
        // For n = 0 the work box has the layer's size, for n = 1 it is w + 3 by 1. The result must
        // stand in both boxes, whatever size work started with.
        PictureBox layer(w, h), work(n % 3 == 0 ? w : w + 3, n % 2 == 0 ? h : 1);
        layer.image = a;
        CreateOutline(layer, work, key);
        ASSERT_TRUE(layer.image == expected) << "case " << n;
        ASSERT_TRUE(work.image == expected) << "case " << n;
        // With one box in both roles, writing the result must not destroy pixels that are still to
        // be read.
        PictureBox one(w, h);
        one.image = a;
        CreateOutline(one, one, key);
        ASSERT_TRUE(one.image == expected) << "case " << n;
    }
}

} // namespace
