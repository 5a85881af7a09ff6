/*
 * Paints the top-of-shield ordinaries as strokes or rectangles measured from the shield in
 * RasterState.
 */
#include "raster/chief_shapes.h"

#include "raster/picture_push.h"
#include "raster/raster_state.h"
#include "raster/shape_painting.h"

void DrawChief(RasterState& s)
{
    const int W = s.shieldWidth, H = s.shieldHeight;
    const int depth = H * 15 / 100;
    // Earlier painting and placed pictures move down by the chief's depth, 15% of the height,
    // before the chief itself is painted.
    PushPictureDown(s, depth);
    MovePlacedPicturesDown(s);
    if (LineOrModifier(s)) {
        const int y = s.fifthHeight / 2 - 19;
        Stroke(s, 0, y, W, y, depth + 30, 2);
    } else {
        FillRectangle(s, 0, W + 1, 0, depth);
    }
}

void DrawLabel(RasterState& s)
{
    const int W = s.shieldWidth;
    s.partitionLine = -1;
    const int points = s.groupLine[s.groupIndex];
    // The width splits into 2 * points + 1 parts, with pendants in the odd ones: width 200 and 3
    // points give a = 28 and centres 42, 98, 154.
    const int a = W / (2 * points + 1);
    Stroke(s, 0, 10, W, 10, 10);
    for (int i = 1; i < 2 * points + 1; i += 2) {
        const int x = a * (i + 1) - a / 2;
        Stroke(s, x, 15, x, 25, a);
    }
}

void DrawCanton(RasterState& s)
{
    const int bottom = int(s.shieldHeight * 20.5 * 0.01);
    const int width = int(s.shieldWidth * 28.5 * 0.01);
    Stroke(s, 35, 2, 35, bottom, width);
}
