/*
 * Paints one, two or three piles as triangles from row 2 to a point 25 rows above the base line,
 * their widths and points set by the group's count and arrangement. A single pile with a line of
 * partition is stroked instead, so that its edges carry the line.
 */
#include "raster/pile_shape.h"

#include "raster/raster_state.h"
#include "raster/row_edges.h"
#include "raster/shape_painting.h"

namespace {

constexpr int kInPoint = 96; // the group's arrangement marker for "in point"

} // namespace

void DrawPile(RasterState& s)
{
    const int W = s.shieldWidth, hw = s.halfWidth, B = s.baseLine, fW = s.fifthWidth;
    const int p = B - 25;
    const bool inPoint = s.groupLine[s.groupIndex] == kInPoint;
    // In point, each pile is narrowed by the margin m and every point moves to the centre column
    // hw.
    const int m = inPoint ? 20 : 0;
    switch (s.groupCount[s.groupIndex]) {
    case 1:
        // Codes of 90 and above are arrangement markers, not lines.
        if (s.partitionLine == -1 || s.partitionLine >= 90) {
            FillPolygon(s, {{fW, 2, hw - 1, p}, {W - fW, 2, hw + 1, p}});
        } else {
            ClearRowEdges(s);
            // Mode 5 also paints the copy mirrored across the shield, so this one stroke gives
            // both flanks whose recorded row edges are then filled.
            Stroke(s, 60, 2, hw, B - 35, 20, 5);
            FillRowEdges(s);
        }
        break;
    case 2: {
        // With W 300 in point, c is 120 and both points sit at 150; otherwise c is 140 and d is
        // 80.
        const int c = (W - m - 20) / 2 - m / 2;
        const int d = inPoint ? hw : c / 2 + 10;
        FillPolygon(s, {{10, 2, d, p}, {c + 10, 2, d, p}});
        FillPolygon(s, {{W - c - 10, 2, W - d, p}, {W - 10, 2, W - d, p}});
        break;
    }
    case 3: {
        const int c = (W - 2 * m - 20) / 3 - m / 2;
        const int d = c / 2;
        const int e = inPoint ? hw : d + 10;
        FillPolygon(s, {{10, 2, e, p}, {c + 10, 2, e, p}});
        FillPolygon(s, {{hw - d, 2, hw, p}, {d + hw + 1, 2, hw, p}});
        FillPolygon(s, {{W - c - 10, 2, W - e, p}, {W - 10, 2, W - e, p}});
        break;
    }
    default:
        break;
    }
}
