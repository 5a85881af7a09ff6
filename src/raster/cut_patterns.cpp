#include "raster/cut_patterns.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "raster/draw_partition.h"
#include "raster/raster_state.h"
#include "raster/tinctures.h"

namespace {

// Pieces along a straight ordinary; odd, so that both ends show the first tincture.
constexpr int kPiecesAlong = 7;
constexpr int kPiecesAlongBend = 9;
// Pieces round a bordure; even, so that the pieces alternate all the way round, the first
// standing in the middle of the chief.
constexpr int kPiecesRoundBordure = 20;
static_assert(kPiecesAlong % 2 == 1 && kPiecesAlongBend % 2 == 1 && kPiecesRoundBordure % 2 == 0);
// The inset where the bordure's inner row of counter-compony pieces begins.
constexpr int kBordureInnerRow = 15;
// Lozenges laid along an ordinary: their length against the ordinary's width.
constexpr double kLozengeLength = 1.9;
constexpr double kFusilLength = 2.6;
// The fret over an ordinary: the distance between its bars and their width.
constexpr double kFretPeriod = 56;
constexpr double kFretBar = 10;

int Floor(double v)
{
    return int(std::floor(v));
}

bool Odd(int v)
{
    return v % 2 != 0;
}

// A pixel's place on the straight ordinary being painted: how far along it (from its start),
// how far across it from its middle line (signed: the two rows of counter-compony), and the
// ordinary's length, half width and pieces when compony.
struct Frame {
    double along, across, length, halfWidth;
    int pieces;
};

Frame FrameOf(const RasterState& s, int x, int y)
{
    const double W = s.shieldWidth, H = s.shieldHeight;
    const double diagonal = std::hypot(W, H);
    // The bend's half width, square to it: the plain bend's edges lie (C + 10) / 2 columns
    // from its middle line.
    const double bendHalf = (s.chiefDepth + 10) / 2.0 * H / diagonal;
    switch (s.partition) {
    case kPartitionBend:
    case kPartitionBendlets:
        return {(x * W + y * H) / diagonal, (x * H - y * W) / diagonal, diagonal, bendHalf, kPiecesAlongBend};
    case kPartitionBendSinister:
        return {((W - x) * W + y * H) / diagonal, ((W - x) * H - y * W) / diagonal, diagonal, bendHalf,
                kPiecesAlongBend};
    case kPartitionPale:
    case kPartitionPallets:
        return {double(y), double(x - s.halfWidth), double(s.baseLine), (s.chiefDepth + 10) / 2.0, kPiecesAlong};
    case kPartitionChief: {
        const double depth = s.shieldHeight * 15 / 100;
        return {double(x), y - depth / 2, W, depth / 2, kPiecesAlong};
    }
    default:  // the fess, bars and any other ordinary: across the shield
        return {double(x), double(y - s.halfHeight), W, s.chiefDepth / 2.0, kPiecesAlong};
    }
}

bool SecondCompony(const RasterState& s, int x, int y, bool counter)
{
    if (s.partition == kPartitionBordure) {
        // Cut square to the edge: pieces by the angle about the shield's centre.
        const double step = 2 * std::numbers::pi / kPiecesRoundBordure;
        const double angle = std::atan2(std::abs(x - s.halfWidth), double(s.halfHeight - y));
        const int inset = std::min({x, s.shieldWidth - 2 - x, y, s.shieldHeight - y});
        const int piece = Floor(angle / step + 0.5);
        return Odd(piece + (counter && inset >= kBordureInnerRow ? 1 : 0));
    }
    // Counted from the middle piece outward, so that the ordinary is the same from either end.
    const Frame f = FrameOf(s, x, y);
    const int piece = (f.pieces - 1) / 2 + Floor(std::fabs(f.along - f.length / 2) * f.pieces / f.length + 0.5);
    return Odd(piece + (counter && f.across >= 0 ? 1 : 0));
}

// Lozenges a wide and b high on a lattice through the top of the pale line; (u, v) is the
// pixel's place from there.
bool SecondLozenge(double u, double v, double a, double b)
{
    return Odd(Floor(u / a + v / b) + Floor(u / a - v / b));
}

// On an ordinary, lozenges conjoined along its middle line, as wide as the ordinary; the
// field shows between their points.
bool BetweenConjoinedLozenges(const RasterState& s, int x, int y, double lengthFactor)
{
    const Frame f = FrameOf(s, x, y);
    const double length = 2 * f.halfWidth * lengthFactor;
    const double t = std::fmod(std::fabs(f.along - f.length / 2) + length / 2, length);
    return std::fabs(t - length / 2) / (length / 2) + std::fabs(f.across) / f.halfWidth > 1.0;
}

bool OnAStraightOrdinary(const RasterState& s)
{
    return s.fillMode == 0 && (s.partition == kPartitionFess || s.partition == kPartitionBend ||
                               s.partition == kPartitionBendSinister || s.partition == kPartitionPale);
}

// Bars in bend and in bend sinister, crossing square.
bool OnFret(int x, int y)
{
    auto nearBar = [](double v) {
        const double t = std::fmod(std::fabs(v), kFretPeriod);
        return std::min(t, kFretPeriod - t) * std::numbers::sqrt2 < kFretBar;
    };
    return nearBar(x + y) || nearBar(x - y);
}

} // namespace

int CutPatternTincture(const RasterState& s, int code, int x, int y)
{
    // Measured from the pale line either way, so that the field is the same on either side.
    const double u = std::abs(x - s.halfWidth), v = y;
    const double cell = s.shieldWidth / 6.0;
    bool second = false;
    switch (code) {
    case kCompony:
    case kCounterCompony:
        second = SecondCompony(s, x, y, code == kCounterCompony);
        break;
    case kLozengy:
        second = OnAStraightOrdinary(s) ? BetweenConjoinedLozenges(s, x, y, kLozengeLength)
                                        : SecondLozenge(u, v, cell, cell * 1.4);
        break;
    case kFusily:
        second = OnAStraightOrdinary(s) ? BetweenConjoinedLozenges(s, x, y, kFusilLength)
                                        : SecondLozenge(u, v, cell * 0.75, cell * 1.9);
        break;
    case kLozengyBendwise: {
        // Narrow lozenges whose length runs in bend: not the same on either side.
        const double w = x - s.halfWidth;
        const double along = (w + v) / std::numbers::sqrt2, across = (v - w) / std::numbers::sqrt2;
        second = SecondLozenge(across, along, cell * 0.55, cell * 1.4);
        break;
    }
    case kFretty:
        second = OnFret(int(u), y);
        break;
    case kWreathed: {
        // Twisted: pieces cut aslant across the ordinary.
        const Frame f = FrameOf(s, x, y);
        second = Odd(Floor((f.along - f.length / 2 + f.across) * f.pieces / f.length + 0.5));
        break;
    }
    case kPerPaleCharge:
        second = x >= s.chargeCentreX;
        break;
    default:
        break;
    }
    return s.fieldTinctures[second ? 1 : 0];
}
