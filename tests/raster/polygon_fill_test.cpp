#include "raster/polygon_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "raster/tinctures.h"
#include "shape_fixture.h"

namespace {

// Whether (x, y) lies inside the contours by the even-odd rule: the crossings of a ray to the
// right.
bool NaiveInside(const std::vector<Contour>& contours, double x, double y)
{
    bool inside = false;
    for (const Contour& c : contours)
        for (std::size_t i = 0; i < c.size(); ++i) {
            const PointF& a = c[i];
            const PointF& b = c[(i + 1) % c.size()];
            if ((a.y <= y) != (b.y <= y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y))
                inside = !inside;
        }
    return inside;
}

struct PolygonFillTest : ShapeFixture {};

// Random stars, some with a hole: every pixel is painted exactly when its centre lies inside (a
// pixel on an edge may go either way).
TEST_F(PolygonFillTest, PaintsThePixelsWhoseCentresLieInside)
{
    std::mt19937 random(77);
    auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * (random() % 10000) / 10000.0; };
    const Rgb32 gules = tinctureColors[kGules];
    for (int round = 0; round < 12; ++round) {
        SetUp();
        const PointF centre{uniform(120, 290), uniform(120, 340)};
        std::vector<Contour> contours;
        Contour star;
        const int points = 3 + int(random() % 9);
        for (int i = 0; i < points; ++i) {
            const double angle = 2 * 3.14159265 * i / points + uniform(0, 0.5);
            const double r = uniform(20, 100);
            star.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
        }
        contours.push_back(star);
        if (round % 2)
            contours.push_back(EllipseContour(centre, {0.6, 0.8}, uniform(5, 30), uniform(5, 20)));
        FillContours(s, contours);
        for (int y = int(centre.y) - 110; y < int(centre.y) + 110; ++y)
            for (int x = int(centre.x) - 110; x < int(centre.x) + 110; ++x) {
                bool onEdge = false;
                for (double dx : {-0.01, 0.01})
                    for (double dy : {-0.01, 0.01})
                        onEdge = onEdge || NaiveInside(contours, x + dx, y + dy) != NaiveInside(contours, x, y);
                if (!onEdge)
                    ASSERT_EQ(s.shieldBitmap.pixel(x, y) == gules, NaiveInside(contours, x, y))
                        << "round " << round << " at " << x << "," << y;
            }
    }
}

} // namespace
