#include "raster/crancelin_shape.h"

#include <array>
#include <cmath>
#include <numbers>

#include "raster/polygon_fill.h"
#include "raster/raster_state.h"

namespace {

// Measures in pixels of the designed shield.
constexpr double kBow = 44;         // how far the band's middle rises above the bend line
constexpr double kHalfBand = 16;    // half the band's width
constexpr double kLeafSize = 2.4;   // the leaves against the numbers of their outlines
constexpr int kLeaves = 5;
constexpr int kSteps = 48;          // straight pieces of the arched band

// A leaf of rue in its own frame: u up from the band's edge, v along the band.
constexpr auto kMiddleLeaf = std::to_array<PointF>({{0, -4}, {8, -6.5}, {22, 0}, {8, 6.5}, {0, 4}});
constexpr auto kSideLeaf = std::to_array<PointF>({{0, -3}, {3, -9}, {8, -13}, {12, -13}, {9, -9}, {5, -3}});

} // namespace

void DrawCrancelin(RasterState& s)
{
    const double W = s.shieldWidth, H = s.shieldHeight;
    const double diagonal = std::hypot(W, H);
    const PointF along{W / diagonal, H / diagonal};
    const PointF up{H / diagonal, -W / diagonal};  // square to the bend, toward the sinister chief
    auto middle = [&](double t) {
        const double rise = kBow * std::sin(std::numbers::pi * t);
        return PointF{t * W + rise * up.x, t * H + rise * up.y};
    };
    Contour band;
    for (int i = 0; i <= kSteps; ++i) {
        const PointF p = middle(double(i) / kSteps);
        band.push_back({p.x + kHalfBand * up.x, p.y + kHalfBand * up.y});
    }
    for (int i = kSteps; i >= 0; --i) {
        const PointF p = middle(double(i) / kSteps);
        band.push_back({p.x - kHalfBand * up.x, p.y - kHalfBand * up.y});
    }
    FillContour(s, band);

    for (int k = 0; k < kLeaves; ++k) {
        const double t = (k + 1.0) / (kLeaves + 1);
        const PointF base = middle(t);
        auto place = [&](std::span<const PointF> leaf, double mirror) {
            Contour c;
            for (const PointF& q : leaf) {
                const double u = kHalfBand - 1 + q.x * kLeafSize, v = q.y * kLeafSize * mirror;
                c.push_back({base.x + u * up.x + v * along.x, base.y + u * up.y + v * along.y});
            }
            return c;
        };
        FillContour(s, place(kMiddleLeaf, 1));
        FillContour(s, place(kSideLeaf, 1));
        FillContour(s, place(kSideLeaf, -1));
    }
}
