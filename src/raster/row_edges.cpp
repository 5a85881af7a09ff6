/*
 * Keeps up to two edge columns per shield row in rowEdges and fills between them. ClearRowEdges
 * sizes the table first, and the line walkers turn lines into points per row. AddEdgePoint, or the
 * window walker's own rule, picks each point's slot. FillRowEdges then paints the rows that got
 * both.
 */
#include "raster/row_edges.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "raster/fill_span.h"
#include "raster/polar_point.h"
#include "raster/raster_state.h"

namespace {

std::array<int, 2>* Slots(RasterState& s, int row)
{
    if (row < 0 || row >= int(s.rowEdges.size()))
        return nullptr;
    return &s.rowEdges[std::size_t(row)];
}

// Walks a straight line one step per pixel of its longer axis and hands `record` the point
// each time the walk arrives on a new row. A line starting on row 0 also records row 0.
template <typename Record>
void WalkEdge(int x0, int y0, int x1, int y1, Record record)
{
    const int adx = std::abs(x1 - x0);
    const int ady = std::abs(y1 - y0);
    const int sx = (x1 > x0) - (x1 < x0);
    const int sy = (y1 > y0) - (y1 < y0);
    const int n = std::max(adx, ady);
    int x = x0;
    int y = y0;
    int ex = 0;
    int ey = 0;
    bool haveRow = false;
    int lastRow = 0;
    // Each step adds both distances to their error sums and moves an axis once its sum passes n,
    // so the start row counts only when it is row 0: (3, 2) to (3, 5) records rows 3, 4 and 5.
    for (int i = 0; i <= n; ++i) {
        bool moved = i == 0 && y0 == 0;
        ex += adx;
        if (ex > n) {
            ex -= n;
            x += sx;
            moved = true;
        }
        ey += ady;
        if (ey > n) {
            ey -= n;
            y += sy;
            moved = true;
        }
        if (moved && (!haveRow || y != lastRow)) {
            haveRow = true;
            lastRow = y;
            record(x, y);
        }
    }
}

} // namespace

void ClearRowEdges(RasterState& s)
{
    s.rowEdges.assign(std::size_t(std::max(s.baseLine + 1, 0)), {-1, -1});
}

void AddEdgePoint(RasterState& s, int x, int y)
{
    if (y >= s.baseLine)
        return;
    auto* slots = Slots(s, y);
    if (!slots)
        return;
    x = std::max(x, 0);
    auto& [first, second] = *slots;
    // A point at or left of first becomes first, the old first moving to second only when it lies
    // further right: 10 then 5 gives (5, 10); 10, 30, 5 gives (5, 30).
    if (first == -1) {
        first = x;
    } else if (x > first) {
        second = x;
    } else {
        if (first > second)
            second = first;
        first = x;
    }
}

void AddEdgeLine(RasterState& s, int x0, int y0, int x1, int y1)
{
    WalkEdge(x0, y0, x1, y1, [&s](int x, int y) {
        if (y >= 0 && y < s.baseLine)
            AddEdgePoint(s, std::min(x, s.shieldWidth + 1), y);
    });
}

void AddPolarEdgeLine(RasterState& s, int x0, int y0, int x1, int y1, int length, int angle)
{
    if (length != 0) {
        const ShieldPoint end = PolarEndPoint(x0, y0, length, angle);
        x1 = end.x;
        y1 = end.y;
    }
    const bool xMajor = std::abs(x1 - x0) >= std::abs(y1 - y0);
    // Walk from the end with the smaller major coordinate.
    if (xMajor ? x0 > x1 : y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const int major = xMajor ? x1 - x0 : y1 - y0;
    const int minor = xMajor ? std::abs(y1 - y0) : std::abs(x1 - x0);
    const int minorStep = xMajor ? (y1 > y0) - (y1 < y0) : (x1 > x0) - (x1 < x0);
    int x = x0;
    int y = y0;
    int error = 0;
    for (int i = 0; i <= major; ++i) {
        AddEdgePoint(s, x, y);
        error += minor;
        if (major > 0 && error >= major) {
            error -= major;
            (xMajor ? y : x) += minorStep;
        }
        ++(xMajor ? x : y);
    }
}

void AddWindowEdgeLine(RasterState& s, int x0, int y0, int x1, int y1)
{
    // Moves window coordinates into the image by imageLeft and imageTop; unlike AddEdgePoint, a
    // point at or left of first is dropped when second already lies at or right of first.
    WalkEdge(x0 - s.imageLeft, y0 - s.imageTop, x1 - s.imageLeft, y1 - s.imageTop, [&s](int x, int y) {
        if (y < 0 || y >= s.baseLine)
            return;
        auto* slots = Slots(s, y);
        if (!slots)
            return;
        x = std::clamp(x, 0, std::max(s.shieldWidth - 1, 0));
        auto& [first, second] = *slots;
        if (first == -1) {
            first = x;
        } else if (x > first) {
            second = x;
        } else if (second < first) {
            second = first;
            first = x;
        }
    });
}

void FillRowEdges(RasterState& s)
{
    const int end = std::min(s.baseLine - 2, int(s.rowEdges.size()));
    // Only rows 2 up to baseLine - 3 are filled, and the two slots may hold either order.
    for (int row = 2; row < end; ++row) {
        const auto [first, second] = s.rowEdges[std::size_t(row)];
        if (first != -1 && second != -1)
            FillSpan(s, std::min(first, second), row, std::max(first, second));
    }
}
