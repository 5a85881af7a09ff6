#include "raster/chains_shape.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "raster/inset_distance.h"
#include "raster/inset_path.h"
#include "raster/polygon_fill.h"
#include "raster/raster_state.h"

namespace {

// Measures in pixels of the designed shield.
constexpr double kOrleInset = 24;     // the orle's middle line, in from the outline
constexpr double kPitch = 30;         // from one link to the next
constexpr double kLinkLength = 19;    // half the length of a link seen flat, outside
constexpr double kLinkWidth = 10;     // half its width
constexpr double kBar = 6;            // the thickness of the metal
constexpr double kRingRadius = 24;    // the ring in the middle, outside
static_assert(2 * kLinkLength > kPitch, "the links must overlap to hang together");

// Links alternate: seen flat, a ring drawn long along the chain; seen edge on, a bar.
void PaintLink(RasterState& s, PointF at, PointF along, bool flat)
{
    if (flat) {
        const std::vector<Contour> ring = {EllipseContour(at, along, kLinkLength, kLinkWidth),
                                           EllipseContour(at, along, kLinkLength - kBar, kLinkWidth - kBar)};
        FillContours(s, ring);
        return;
    }
    const PointF across{-along.y, along.x};
    const double a = kLinkLength - 1, b = kBar / 2 + 0.5;
    FillContour(s, {{at.x - a * along.x - b * across.x, at.y - a * along.y - b * across.y},
                    {at.x + a * along.x - b * across.x, at.y + a * along.y - b * across.y},
                    {at.x + a * along.x + b * across.x, at.y + a * along.y + b * across.y},
                    {at.x - a * along.x + b * across.x, at.y - a * along.y + b * across.y}});
}

// A straight chain from one point to another, its links spread evenly between them.
void PaintChain(RasterState& s, PointF from, PointF to)
{
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    const int links = std::max(1, int(std::lround(length / kPitch)));
    const PointF along{dx / length, dy / length};
    for (int i = 0; i < links; ++i) {
        const double t = (i + 0.5) / links;
        PaintLink(s, {from.x + dx * t, from.y + dy * t}, along, i % 2 == 0);
    }
}

} // namespace

void DrawChainsOfNavarre(RasterState& s)
{
    const InsetDistance inset(s.shieldRegionBitmap, s.shieldWidth + 1, s.baseLine + 1);
    const PointF centre{double(s.halfWidth), double(s.halfHeight)};
    const std::vector<PointF> orle = InsetPath(inset, centre, kOrleInset);
    if (orle.empty())
        return;
    // The orle: an even number of links, so that they alternate all the way round.
    const int links = 2 * std::max(2, int(std::lround(PathLength(orle) / kPitch / 2)));
    const std::vector<PathPlace> places = PlacesAlong(orle, centre, links);
    for (std::size_t i = 0; i < places.size(); ++i)
        PaintLink(s, places[i].at, places[i].along, i % 2 == 0);

    // The cross and the saltire: eight chains from the ring to the orle, the saltire's toward
    // the shield's corners. The orle's point in a direction is the path point nearest to it.
    const double W = s.shieldWidth, H = s.shieldHeight;
    const PointF aims[] = {{centre.x, 0},     {W, centre.y}, {centre.x, H + 40}, {0, centre.y},
                           {0, 0},            {W, 0},        {W, H},             {0, H}};
    for (const PointF& aim : aims) {
        const double ax = aim.x - centre.x, ay = aim.y - centre.y;
        const double norm = std::hypot(ax, ay);
        const PointF d{ax / norm, ay / norm};
        PointF end = orle.front();
        double best = -2;
        for (const PointF& p : orle) {
            const double px = p.x - centre.x, py = p.y - centre.y;
            const double cosine = (px * d.x + py * d.y) / std::hypot(px, py);
            if (cosine > best) {
                best = cosine;
                end = p;
            }
        }
        const double reach = std::hypot(end.x - centre.x, end.y - centre.y) - kLinkLength;
        PaintChain(s, {centre.x + d.x * kRingRadius, centre.y + d.y * kRingRadius},
                   {centre.x + d.x * reach, centre.y + d.y * reach});
    }
    const PointF across{1, 0};
    const std::vector<Contour> ring = {EllipseContour(centre, across, kRingRadius, kRingRadius, 40),
                                       EllipseContour(centre, across, kRingRadius - kBar - 2, kRingRadius - kBar - 2, 40)};
    FillContours(s, ring);
}
