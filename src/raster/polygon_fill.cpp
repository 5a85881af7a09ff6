/*
 * Fills outlines by scanlines. FillContours finds the rows its points span and, for each integer
 * row, gathers where the edges of all contours cross that row. It then paints between alternate
 * crossings with FillSpan. FillContour passes it one contour.
 */
#include "raster/polygon_fill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "raster/fill_span.h"

void FillContours(RasterState& s, std::span<const Contour> contours)
{
    double top = 0, bottom = -1;
    bool any = false;
    for (const Contour& c : contours)
        for (const PointF& p : c) {
            top = any ? std::min(top, p.y) : p.y;
            bottom = any ? std::max(bottom, p.y) : p.y;
            any = true;
        }
    if (!any)
        return;
    std::vector<double> crossings;
    for (int y = int(std::ceil(top)); y <= int(std::floor(bottom)); ++y) {
        crossings.clear();
        for (const Contour& c : contours)
            for (std::size_t i = 0; i < c.size(); ++i) {
                const PointF& a = c[i];
                const PointF& b = c[(i + 1) % c.size()];
                // The half-open test counts a vertex shared by two edges once and never takes a
                // horizontal edge, so b.y - a.y is never zero here; e.g. a (0,0) to b (4,4)
                // crosses row 2 at x 2.
                if ((a.y <= y) != (b.y <= y))
                    crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        std::sort(crossings.begin(), crossings.end());
        // Crossings pair up in sorted order (even-odd); an unpaired last one is dropped, and
        // columns left of 0 are cut off.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const int x0 = std::max(int(std::ceil(crossings[i])), 0);
            const int x1 = int(std::floor(crossings[i + 1]));
            if (x0 <= x1)
                FillSpan(s, x0, y, x1);
        }
    }
}

void FillContour(RasterState& s, const Contour& contour)
{
    FillContours(s, std::span<const Contour>(&contour, 1));
}

Contour EllipseContour(PointF centre, PointF along, double a, double b, int points)
{
    Contour c;
    const PointF across{-along.y, along.x};
    for (int i = 0; i < points; ++i) {
        const double t = 2 * std::numbers::pi * i / points;
        const double u = a * std::cos(t), v = b * std::sin(t);
        c.push_back({centre.x + u * along.x + v * across.x, centre.y + u * along.y + v * across.y});
    }
    return c;
}
