/*
 * Paints Regions and single rows onto a Bitmap: FillRow clips one row to the bitmap and writes it,
 * and the other three reduce to FillRow calls.
 */
#include "raster/region_paint.h"

#include <algorithm>

void FillRow(Bitmap& bitmap, int y, int x0, int x1, Rgb32 colour)
{
    if (y < 0 || y >= bitmap.height())
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, bitmap.width());
    if (x0 >= x1)
        return;
    auto line = bitmap.scanline(y);
    std::fill(line.begin() + x0, line.begin() + x1, colour);
}

void FillRowClipped(Bitmap& bitmap, const Region& clip, int y, int x0, int x1, Rgb32 colour)
{
    for (const Span& s : clip.row(y)) {
        // The clip's spans are sorted, so once one starts at or past x1 no later one meets the
        // row; spans ending before x0 give an empty range that FillRow rejects.
        if (s.x0 >= x1)
            break;
        FillRow(bitmap, y, std::max(x0, s.x0), std::min(x1, s.x1), colour);
    }
}

void FillRegion(Bitmap& bitmap, const Region& region, Rgb32 colour)
{
    const int from = std::max(region.top(), 0);
    const int to = std::min(region.bottom(), bitmap.height());
    for (int y = from; y < to; ++y)
        for (const Span& s : region.row(y))
            FillRow(bitmap, y, s.x0, s.x1, colour);
}

void FrameRegion(Bitmap& bitmap, const Region& region, int w, int h, Rgb32 colour)
{
    FillRegion(bitmap, region.frame(w, h), colour);
}
