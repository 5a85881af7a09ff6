/*
 * Copies a bitmap onto another while skipping one key colour, and swaps one colour for another in
 * place; both compare whole 32-bit words, alpha byte included.
 */
#include "raster/bitmap_transparent.h"

void DrawTransparent(Bitmap& target, const Bitmap& source, int left, int top, Rgb32 transparent)
{
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            if (source.pixel(x, y) != transparent && target.contains(left + x, top + y))
                target.setPixel(left + x, top + y, source.pixel(x, y));
}

void ReplaceColour(Bitmap& bitmap, Rgb32 from, Rgb32 to)
{
    for (int y = 0; y < bitmap.height(); ++y)
        for (Rgb32& c : bitmap.scanline(y))
            if (c == from)
                c = to;
}
