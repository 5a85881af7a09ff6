/*
 * Converts the box to a position and size and lets StretchCopy stretch the whole source into it.
 */
#include "stage/picture_drawing.h"

#include "raster/bitmap_stretch.h"

void StretchDraw(Bitmap& target, const Box& box, const Bitmap& source)
{
    StretchCopy(target, {box.left, box.top, box.width(), box.height()}, source,
                {0, 0, source.width(), source.height()});
}
