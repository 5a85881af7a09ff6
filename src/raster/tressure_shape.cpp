#include "raster/tressure_shape.h"

#include <array>
#include <span>

#include "raster/fill_span.h"
#include "raster/inset_distance.h"
#include "raster/inset_path.h"
#include "raster/polygon_fill.h"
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

// A fleur-de-lis set across the two bands, in its own frame: u across the tressure (its head
// toward +u), v along it. The head and the foot are drawn from the far edges of the bands
// (u = 0 there); the stem joins the bands. Each polygon is filled by itself.
constexpr auto kCentrePetal = std::to_array<PointF>({{0, -3.2}, {5, -4.8}, {13, 0}, {5, 4.8}, {0, 3.2}});
constexpr auto kSidePetal =
    std::to_array<PointF>({{0, -2}, {1, -6}, {3.5, -9}, {7, -10}, {10, -8.5}, {7.5, -7}, {5.5, -5}, {4, -2}});
constexpr auto kFoot = std::to_array<PointF>(
    {{0, -4.5}, {2.5, -6}, {4, -4}, {2.5, -1.5}, {4.5, 0}, {2.5, 1.5}, {4, 4}, {2.5, 6}, {0, 4.5}});
constexpr double kHeadLength = 13;
// The fleurs' size against the numbers of their outlines.
constexpr double kFleurSize = 1.25;
constexpr double kStemHalfWidth = 2.5;
// The u of the bands' far edges, from the line between them.
constexpr double kEdge = kGap / 2 + kBand;
// The outer heads must stay on the shield.
static_assert(kHeadLength * kFleurSize < kOuterInset);

// Where a fleur stands on the tressure, and whether its head points out (flory) or in.
struct FleurPlace {
    PathPlace place;
    bool headOut;
};

void PaintFleur(RasterState& s, const FleurPlace& fleur, double scale)
{
    const double sign = fleur.headOut ? 1.0 : -1.0;
    const PathPlace& place = fleur.place;
    // A shape drawn from the band edge at `base` (u grows away from the bands when `away` is
    // 1), mirrored along the tressure when `mirror` is -1.
    auto toShield = [&](std::span<const PointF> shape, double base, double away, double mirror) {
        Contour points;
        for (const PointF& p : shape) {
            const double u = (base + away * p.x * kFleurSize) * scale * sign;
            const double v = p.y * kFleurSize * scale * mirror;
            points.push_back({place.at.x + u * place.out.x + v * place.along.x,
                              place.at.y + u * place.out.y + v * place.along.y});
        }
        return points;
    };
    const auto stem = std::to_array<PointF>(
        {{0, -kStemHalfWidth}, {2 * kEdge / kFleurSize, -kStemHalfWidth}, {2 * kEdge / kFleurSize, kStemHalfWidth}, {0, kStemHalfWidth}});
    FillContour(s, toShield(stem, -kEdge, 1, 1));
    FillContour(s, toShield(kCentrePetal, kEdge, 1, 1));
    FillContour(s, toShield(kSidePetal, kEdge, 1, 1));
    FillContour(s, toShield(kSidePetal, kEdge, 1, -1));
    FillContour(s, toShield(kFoot, -kEdge, -1, 1));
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
    const PointF centre{double(s.halfWidth), double(s.halfHeight)};
    const auto path = InsetPath(inset, centre, outer + band + gap / 2);
    const auto places = PlacesAlong(path, centre, kFleurCount);
    for (std::size_t k = 0; k < places.size(); ++k)
        PaintFleur(s, {places[k], k % 2 == 0}, scale);
}
