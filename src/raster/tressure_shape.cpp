#include "raster/tressure_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "raster/fill_span.h"
#include "raster/inset_distance.h"
#include "raster/raster_state.h"

namespace {

// Measures at scale 1, in pixels of the designed shield, inward from its outline.
constexpr double kOuterInset = 18.0;  // to the outer edge of the outer band
constexpr double kBand = 4.0;         // the width of each band
constexpr double kGap = 5.0;          // the field seen between the two bands
// Fleurs around the shield; even, so that the fleurs at the top and at the base both point out
// and the tressure is the same on either side of the pale line.
constexpr int kFleurCount = 16;
static_assert(kFleurCount % 2 == 0);

struct Vec {
    double x, y;
};

// A fleur-de-lis set across the two bands, in its own frame: u across the tressure (its head
// toward +u), v along it. The head and the foot are drawn from the far edges of the bands
// (u = 0 there); the stem joins the bands. Each polygon is filled by itself.
constexpr auto kCentrePetal = std::to_array<Vec>({{0, -3.2}, {5, -4.8}, {13, 0}, {5, 4.8}, {0, 3.2}});
constexpr auto kSidePetal =
    std::to_array<Vec>({{0, -2}, {1, -6}, {3.5, -9}, {7, -10}, {10, -8.5}, {7.5, -7}, {5.5, -5}, {4, -2}});
constexpr auto kFoot = std::to_array<Vec>(
    {{0, -4.5}, {2.5, -6}, {4, -4}, {2.5, -1.5}, {4.5, 0}, {2.5, 1.5}, {4, 4}, {2.5, 6}, {0, 4.5}});
constexpr double kHeadLength = 13;
// The fleurs' size against the numbers of their outlines.
constexpr double kFleurSize = 1.25;
constexpr double kStemHalfWidth = 2.5;
// The u of the bands' far edges, from the line between them.
constexpr double kEdge = kGap / 2 + kBand;
// The outer heads must stay on the shield.
static_assert(kHeadLength * kFleurSize < kOuterInset);

// Fills a polygon row by row: the pixels whose centres lie inside it (even-odd rule).
void FillShape(RasterState& s, std::span<const Vec> points)
{
    double top = points[0].y, bottom = points[0].y;
    for (const Vec& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    std::vector<double> crossings;
    for (int y = int(std::ceil(top)); y <= int(std::floor(bottom)); ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec& a = points[i];
            const Vec& b = points[(i + 1) % points.size()];
            if ((a.y <= y) != (b.y <= y))
                crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const int x0 = int(std::ceil(crossings[i]));
            const int x1 = int(std::floor(crossings[i + 1]));
            if (x0 <= x1)
                FillSpan(s, std::max(x0, 0), y, x1);
        }
    }
}

// Where a fleur stands: a point between the bands, the outward direction and the direction
// along the tressure.
struct FleurPlace {
    Vec at, out, along;
    bool headOut;  // flory (head outward) or counterflory, by turns
};

void PaintFleur(RasterState& s, const FleurPlace& place, double scale)
{
    const double sign = place.headOut ? 1.0 : -1.0;
    // A shape drawn from the band edge at `base` (u grows away from the bands when `away` is
    // 1), mirrored along the tressure when `mirror` is -1.
    auto toShield = [&](std::span<const Vec> shape, double base, double away, double mirror) {
        std::vector<Vec> points;
        for (const Vec& p : shape) {
            const double u = (base + away * p.x * kFleurSize) * scale * sign;
            const double v = p.y * kFleurSize * scale * mirror;
            points.push_back({place.at.x + u * place.out.x + v * place.along.x,
                              place.at.y + u * place.out.y + v * place.along.y});
        }
        return points;
    };
    const auto stem = std::to_array<Vec>(
        {{0, -kStemHalfWidth}, {2 * kEdge / kFleurSize, -kStemHalfWidth}, {2 * kEdge / kFleurSize, kStemHalfWidth}, {0, kStemHalfWidth}});
    FillShape(s, toShield(stem, -kEdge, 1, 1));
    FillShape(s, toShield(kCentrePetal, kEdge, 1, 1));
    FillShape(s, toShield(kSidePetal, kEdge, 1, 1));
    FillShape(s, toShield(kSidePetal, kEdge, 1, -1));
    FillShape(s, toShield(kFoot, -kEdge, -1, 1));
}

// The line midway between the two bands, as a closed path from the top of the pale line round
// by the dexter side: for each direction from the shield's centre, the first point at the
// line's inset.
std::vector<Vec> MiddleLine(const InsetDistance& inset, Vec centre, double middle)
{
    constexpr int kRays = 1440;
    std::vector<Vec> path;
    for (int i = 0; i < kRays; ++i) {
        const double angle = 2 * std::numbers::pi * i / kRays;
        const Vec d{-std::sin(angle), -std::cos(angle)};  // from straight up, turning to dexter
        double r = 0;
        while (inset.at(int(std::lround(centre.x + r * d.x)), int(std::lround(centre.y + r * d.y))) >= middle)
            r += 0.5;
        if (r > 0)
            path.push_back({centre.x + r * d.x, centre.y + r * d.y});
    }
    return path;
}

// Fleurs set at equal distances along the path, the first at its start.
std::vector<FleurPlace> FleurPlaces(const std::vector<Vec>& path, Vec centre)
{
    const std::size_t n = path.size();
    std::vector<double> length(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec& a = path[i];
        const Vec& b = path[(i + 1) % n];
        length[i + 1] = length[i] + std::hypot(b.x - a.x, b.y - a.y);
    }
    std::vector<FleurPlace> places;
    if (n < 3 || length[n] <= 0)
        return places;
    std::size_t i = 0;
    for (int k = 0; k < kFleurCount; ++k) {
        const double want = length[n] * k / kFleurCount;
        while (i + 1 < n && length[i + 1] < want)
            ++i;
        // The direction along the path over a few neighbours either side, so that the corners
        // of the pixel grid do not tilt the fleur.
        constexpr std::size_t kReach = 6;
        const Vec& before = path[(i + n - kReach) % n];
        const Vec& after = path[(i + kReach) % n];
        double ax = after.x - before.x, ay = after.y - before.y;
        const double norm = std::hypot(ax, ay);
        if (norm == 0)
            continue;
        ax /= norm;
        ay /= norm;
        Vec out{ay, -ax};
        const Vec at = path[i];
        if (out.x * (at.x - centre.x) + out.y * (at.y - centre.y) < 0)
            out = {-out.x, -out.y};
        places.push_back({at, out, {ax, ay}, k % 2 == 0});
    }
    return places;
}

} // namespace

void DrawTressure(RasterState& s, double scale)
{
    const int width = s.shieldWidth + 1;
    const int height = s.baseLine + 1;
    const InsetDistance inset(s.shieldRegionBitmap, width, height);
    const double outer = kOuterInset * scale;
    const double band = kBand * scale;
    const double gap = kGap * scale;
    auto inBand = [&](double d) {
        return (d >= outer && d < outer + band) || (d >= outer + band + gap && d < outer + 2 * band + gap);
    };
    for (int y = 0; y < height; ++y) {
        int x = 0;
        while (x < width) {
            if (!inBand(inset.at(x, y))) {
                ++x;
                continue;
            }
            const int start = x;
            while (x + 1 < width && inBand(inset.at(x + 1, y)))
                ++x;
            FillSpan(s, start, y, x);
            ++x;
        }
    }
    const Vec centre{double(s.halfWidth), double(s.halfHeight)};
    const auto path = MiddleLine(inset, centre, outer + band + gap / 2);
    for (const FleurPlace& place : FleurPlaces(path, centre))
        PaintFleur(s, place, scale);
}
