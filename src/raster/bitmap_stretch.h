// Copying a rectangle of one bitmap into a rectangle of another of any size, and the lines of a
// two-pixel pen: what marshalled arms need to squeeze whole arms into a quarter and to frame the
// assembled picture.
#pragma once

#include "raster/bitmap.h"

// A rectangle from its left-top corner, w wide and h high.
struct PixelRect {
    int x, y, w, h;
};

// Copies the source rectangle into the target rectangle, each target pixel taking the source
// pixel it falls on (nearest, no blending). Pixels outside either bitmap are skipped.
void StretchCopy(Bitmap& target, PixelRect to, const Bitmap& source, PixelRect from);

// A line two pixels wide from (x0, y0) to (x1, y1), horizontal or vertical, end point excluded:
// a horizontal line covers rows y - 1 and y, a vertical one columns x - 1 and x. Clipped to the
// bitmap.
void DrawPenLine2(Bitmap& bitmap, int x0, int y0, int x1, int y1, Rgb32 colour);
