/*
 * Builds the inset line by casting rays from the centre and walking each outward in half-pixel
 * steps until the inset drops below the wanted value. PathLength sums the segments of the closed
 * path, including the one back to the start. PlacesAlong turns the path into cumulative lengths
 * and sets points at equal arc distances, each with a smoothed direction along the path and a
 * normal turned away from the centre.
 */
#include "raster/inset_path.h"

#include <cmath>
#include <numbers>

#include "raster/inset_distance.h"

std::vector<PointF> InsetPath(const InsetDistance& inset, PointF centre, double at)
{
    // One ray every quarter degree.
    constexpr int kRays = 1440;
    std::vector<PointF> path;
    for (int i = 0; i < kRays; ++i) {
        const double angle = 2 * std::numbers::pi * i / kRays;
        const PointF d{-std::sin(angle), -std::cos(angle)};  // from straight up, turning to dexter
        double r = 0;
        // When `at` is positive, a pixel off the grid reads 0 and so also ends the walk.
        while (inset.at(int(std::lround(centre.x + r * d.x)), int(std::lround(centre.y + r * d.y))) >= at)
            r += 0.5;
        // A ray whose centre point already lies under the inset adds no point, so the path can
        // hold fewer than kRays points.
        if (r > 0)
            path.push_back({centre.x + r * d.x, centre.y + r * d.y});
    }
    return path;
}

double PathLength(const std::vector<PointF>& path)
{
    double length = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const PointF& a = path[i];
        const PointF& b = path[(i + 1) % path.size()];
        length += std::hypot(b.x - a.x, b.y - a.y);
    }
    return length;
}

std::vector<PathPlace> PlacesAlong(const std::vector<PointF>& path, PointF centre, int count)
{
    const std::size_t n = path.size();
    std::vector<PathPlace> places;
    if (n < 3 || count <= 0)
        return places;
    // length[i] is the arc length up to point i; length[n] also counts the closing segment.
    std::vector<double> length(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        const PointF& a = path[i];
        const PointF& b = path[(i + 1) % n];
        length[i + 1] = length[i] + std::hypot(b.x - a.x, b.y - a.y);
    }
    std::size_t i = 0;
    for (int k = 0; k < count; ++k) {
        // For example, a count of 4 on a path 800 long wants 0, 200, 400 and 600. Since `i` only
        // moves forward, the scan over the path is done once for all places.
        const double want = length[n] * k / count;
        while (i + 1 < n && length[i + 1] < want)
            ++i;
        // The direction along the path over a few neighbours either side, so that the steps of
        // the pixel grid do not tilt what stands there.
        constexpr std::size_t kReach = 6;
        const PointF& before = path[(i + n - kReach) % n];
        const PointF& after = path[(i + kReach) % n];
        double ax = after.x - before.x, ay = after.y - before.y;
        const double norm = std::hypot(ax, ay);
        if (norm == 0) {
            ax = 1;
            ay = 0;
        } else {
            ax /= norm;
            ay /= norm;
        }
        // The normal to `along`, turned so that it points away from the centre.
        PointF out{ay, -ax};
        const PointF at = path[i];
        if (out.x * (at.x - centre.x) + out.y * (at.y - centre.y) < 0)
            out = {-out.x, -out.y};
        places.push_back({at, out, {ax, ay}});
    }
    return places;
}
