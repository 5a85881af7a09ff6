// Rectangles of the stage's pictures as the layouts give them, and stretching a whole picture
// into one.
#pragma once

#include "raster/bitmap.h"
#include "raster/bitmap_transparent.h"

// A rectangle of a bitmap: left and top inclusive, right and bottom exclusive.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Box&) const = default;
};

// Stretches all of source into box of target, each target pixel taking the source pixel it
// falls on; clipped to target. An empty box or source draws nothing.
void StretchDraw(Bitmap& target, const Box& box, const Bitmap& source);
