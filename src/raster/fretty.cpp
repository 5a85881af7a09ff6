/*
 * Paints fretty as ten strokes 10 wide from edge to edge: both full diagonals, and eight shorter
 * strokes parallel to them, set in by a third of the width or height.
 */
#include "raster/fretty.h"

#include "raster/raster_state.h"
#include "raster/shape_painting.h"

void DrawFretty(RasterState& s)
{
    const int W = s.shieldWidth, H = s.shieldHeight, tW = s.thirdWidth, tH = s.thirdHeight;
    constexpr int kWidth = 10;
    // Three strokes in bend start on the top edge.
    Stroke(s, 0, 0, W, H, kWidth);
    Stroke(s, tW, 0, W, H - tH, kWidth);
    Stroke(s, W - tW, 0, W, tH, kWidth);
    // Three strokes in bend sinister start on the top edge.
    Stroke(s, W, 0, 0, H, kWidth);
    Stroke(s, tW, 0, 0, tH, kWidth);
    Stroke(s, W - tW, 0, 0, H - tH, kWidth);
    // The last four strokes start on the side edges and end on the base.
    Stroke(s, 0, tH, W - tW, H, kWidth);
    Stroke(s, 0, H - tH, tW, H, kWidth);
    Stroke(s, W, tH, tW, H, kWidth);
    Stroke(s, W, H - tH, W - tW, H, kWidth);
}
