// Painting a Region onto a Bitmap, and using a Region as the clip of a bitmap's painting.
// Everything is clipped to the bitmap as well; nothing is written outside it.
#pragma once

#include "raster/bitmap.h"
#include "raster/region.h"

void FillRegion(Bitmap& bitmap, const Region& region, Rgb32 colour);
// Paints the border a w-by-h brush frames the region with (Region::frame).
void FrameRegion(Bitmap& bitmap, const Region& region, int w, int h, Rgb32 colour);
// Fills columns x0 up to x1 of row y where they lie inside clip.
void FillRowClipped(Bitmap& bitmap, const Region& clip, int y, int x0, int x1, Rgb32 colour);
// Fills columns x0 up to x1 of row y, clipped to the bitmap only.
void FillRow(Bitmap& bitmap, int y, int x0, int x1, Rgb32 colour);
