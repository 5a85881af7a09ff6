/*
 * Scales a rectangle of one bitmap into another by nearest-pixel sampling, and draws axis-aligned
 * lines two pixels thick by filling rows. Both clip pixel by pixel instead of trimming the
 * rectangles first.
 */
#include "raster/bitmap_stretch.h"

#include <algorithm>
#include <cstdint>

#include "raster/region_paint.h"

void StretchCopy(Bitmap& target, PixelRect to, const Bitmap& source, PixelRect from)
{
    if (to.w <= 0 || to.h <= 0 || from.w <= 0 || from.h <= 0)
        return;
    for (int ty = 0; ty < to.h; ++ty) {
        const int y = to.y + ty;
        // The source row is the target offset scaled by from.h / to.h and truncated, with a 64-bit
        // product against overflow: to.h 200, from.h 100, ty 7 gives from.y + 3.
        const int sy = from.y + int(std::int64_t(ty) * from.h / to.h);
        if (y < 0 || y >= target.height() || sy < 0 || sy >= source.height())
            continue;
        for (int tx = 0; tx < to.w; ++tx) {
            const int x = to.x + tx;
            const int sx = from.x + int(std::int64_t(tx) * from.w / to.w);
            if (x >= 0 && x < target.width() && sx >= 0 && sx < source.width())
                target.setPixel(x, y, source.pixel(sx, sy));
        }
    }
}

void DrawPenLine2(Bitmap& bitmap, int x0, int y0, int x1, int y1, Rgb32 colour)
{
    // Equal y marks a horizontal line over rows y0 - 1 and y0; any other pair is drawn as vertical
    // at x0 alone, ignoring x1, over rows top up to but not including bottom.
    if (y0 == y1) {
        const int left = std::min(x0, x1);
        const int right = std::max(x0, x1);
        for (int y = y0 - 1; y <= y0; ++y)
            FillRow(bitmap, y, left, right, colour);
        return;
    }
    const int top = std::min(y0, y1);
    const int bottom = std::max(y0, y1);
    for (int y = top; y < bottom; ++y)
        FillRow(bitmap, y, x0 - 1, x0 + 1, colour);
}
