// Drawing one bitmap onto another with one colour left out (the see-through colour of the
// supporters, the scroll and the mantle), and changing one colour for another.
#pragma once

#include "raster/bitmap.h"

// Draws source at (left, top) leaving out the pixels of the colour `transparent`; clipped to
// target.
void DrawTransparent(Bitmap& target, const Bitmap& source, int left, int top, Rgb32 transparent);
// Every pixel of colour `from` becomes `to`.
void ReplaceColour(Bitmap& bitmap, Rgb32 from, Rgb32 to);
