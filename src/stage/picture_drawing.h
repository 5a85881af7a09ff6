// Rectangles of the stage's pictures as the layouts give them, and stretching a whole picture
// into one.
#pragma once

#include "raster/bitmap.h"
#include "raster/bitmap_transparent.h"
#include "stage/box.h"

// Stretches all of source into box of target, each target pixel taking the source pixel it
// falls on; clipped to target. An empty box or source draws nothing.
void StretchDraw(Bitmap& target, const Box& box, const Bitmap& source);
