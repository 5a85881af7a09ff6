/*
 * Checks the span-based Region against the per-pixel models in pixel_models.h over the window kLo
 * to kHi. Shapes are seeded random rectangles, ellipses and rounded rectangles. They are checked
 * on their own, in chains of union, subtraction and intersection, as frames, when translated, and
 * for equality. Matches first compares every pixel in the window and then requires each row to be
 * normalised. Describe prints the spans of each row to show the region when a check fails.
 */
#include "raster/region.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "pixel_models.h"

namespace {

// A per-pixel mask over a window a little larger than the shapes.
constexpr int kLo = -12, kHi = 112;
using Mask = std::function<bool(int, int)>;

std::string Describe(const Region& r)
{
    std::ostringstream out;
    // Spans are half-open, [x0, x1), listed for each row from top to bottom - 1.
    for (int y = r.top(); y < r.bottom(); ++y) {
        out << y << ":";
        for (const Span& s : r.row(y))
            out << " [" << s.x0 << "," << s.x1 << ")";
        out << "\n";
    }
    return out.str();
}

::testing::AssertionResult Matches(const Region& r, const Mask& mask)
{
    for (int y = kLo; y < kHi; ++y)
        for (int x = kLo; x < kHi; ++x)
            if (r.contains(x, y) != mask(x, y))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") region " << r.contains(x, y) << " mask " << mask(x, y)
                       << "\n" << Describe(r);
    // The rows must be sorted, disjoint, non-touching spans.
    for (int y = r.top(); y < r.bottom(); ++y) {
        // The start value lies below any coordinate in the window, so the first span always
        // passes. The test x0 <= last rejects spans that overlap and also spans that merely touch
        // the previous one, such as [0,10) followed by [10,20), since those should have been
        // merged.
        int last = -1 << 30;
        for (const Span& s : r.row(y)) {
            if (s.x0 >= s.x1 || s.x0 <= last)
                return ::testing::AssertionFailure() << "row " << y << " not normalised\n" << Describe(r);
            last = s.x1;
        }
    }
    return ::testing::AssertionSuccess();
}

struct Shape {
    Region region;
    Mask mask;
};

Shape RandomShape(std::mt19937& rng)
{
    std::uniform_int_distribution<int> coord(0, 100);
    std::uniform_int_distribution<int> kind(0, 2);
    // The coordinates come in any order. When l > r or t > b the rect model is empty, while the
    // ellipse and round-rect models swap the pair.
    int l = coord(rng), t = coord(rng), r = coord(rng), b = coord(rng);
    switch (kind(rng)) {
    case 0:
        return {Region::rect(l, t, r, b), [=](int x, int y) { return model::InRect(x, y, l, t, r, b); }};
    case 1:
        return {Region::ellipse(l, t, r, b), [=](int x, int y) { return model::InEllipse(x, y, l, t, r, b); }};
    default: {
        // Corner sizes may exceed the box, and the model clamps them to its width and height.
        const int ew = coord(rng), eh = coord(rng);
        return {Region::roundRect(l, t, r, b, ew, eh),
                [=](int x, int y) { return model::InRoundRect(x, y, l, t, r, b, ew, eh); }};
    }
    }
}

TEST(Region, ShapesMatchTheirPixelModels)
{
    // A fixed seed makes any failing shape repeat from run to run.
    std::mt19937 rng(20240611);
    for (int i = 0; i < 300; ++i) {
        const Shape s = RandomShape(rng);
        ASSERT_TRUE(Matches(s.region, s.mask)) << "shape " << i;
    }
}

TEST(Region, OperationsMatchPixelMasks)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> op(0, 2);
    for (int i = 0; i < 200; ++i) {
        Shape acc = RandomShape(rng);
        // Chains of operations exercise rows with several spans.
        for (int k = 0; k < 4; ++k) {
            const Shape next = RandomShape(rng);
            // The old masks are copied out before acc is reassigned. The new lambda captures the
            // copies by value; capturing acc would make it refer to its own replacement.
            const Mask a = acc.mask, b = next.mask;
            switch (op(rng)) {
            case 0:
                acc = {acc.region.united(next.region), [=](int x, int y) { return a(x, y) || b(x, y); }};
                break;
            case 1:
                acc = {acc.region.subtracted(next.region), [=](int x, int y) { return a(x, y) && !b(x, y); }};
                break;
            default:
                acc = {acc.region.intersected(next.region), [=](int x, int y) { return a(x, y) && b(x, y); }};
                break;
            }
            ASSERT_TRUE(Matches(acc.region, acc.mask)) << "chain " << i << " step " << k;
        }
    }
}

TEST(Region, FrameIsTheBorderABrushPaints)
{
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> brush(1, 4);
    for (int i = 0; i < 100; ++i) {
        const Shape s = RandomShape(rng);
        const Shape hole = RandomShape(rng);
        const Region region = s.region.subtracted(hole.region);
        const Mask in = [=](int x, int y) { return s.mask(x, y) && !hole.mask(x, y); };
        const int w = brush(rng), h = brush(rng);
        const Mask frame = [=](int x, int y) {
            // A frame pixel lies inside the region but has at least one of its four neighbours, w
            // columns or h rows away, outside it.
            return in(x, y) && !(in(x - w, y) && in(x + w, y) && in(x, y - h) && in(x, y + h));
        };
        ASSERT_TRUE(Matches(region.frame(w, h), frame)) << "case " << i << " brush " << w << "x" << h;
    }
}

TEST(Region, TranslatedMovesEveryPixel)
{
    const Region e = Region::ellipse(10, 20, 60, 50);
    const Region moved = e.translated(-7, 11);
    // The moved region holds (x, y) exactly when the original holds (x + 7, y - 11).
    ASSERT_TRUE(Matches(moved, [](int x, int y) { return model::InEllipse(x + 7, y - 11, 10, 20, 60, 50); }));
}

TEST(Region, EqualPixelSetsCompareEqual)
{
    // Two rectangles sharing the edge x = 10 must merge into one span per row, so equality
    // compares the pixel sets and not the way the region was built.
    const Region a = Region::rect(0, 0, 10, 10).united(Region::rect(10, 0, 20, 10));
    EXPECT_EQ(a, Region::rect(0, 0, 20, 10));
    EXPECT_EQ(Region::rect(0, 0, 10, 10).subtracted(Region::rect(0, 0, 10, 10)), Region());
    // A rectangle of zero width covers no pixel.
    EXPECT_TRUE(Region::rect(5, 5, 5, 9).isEmpty());
}

} // namespace
