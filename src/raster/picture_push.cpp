/*
 * Squeezes the shield picture painted so far into the rows below a chief, and moves the placed
 * pictures' centres and shortens their bitmaps to follow it.
 */
#include "raster/picture_push.h"

#include <algorithm>

#include "raster/raster_state.h"

void PushPictureDown(RasterState& s, int top)
{
    Bitmap& picture = s.shieldBitmap;
    const int width = picture.width();
    const int height = picture.height();
    top = std::max(top, 0);
    if (height <= 2 || top >= height)
        return;

    const int sourceRows = height - 2;
    Bitmap source(width, sourceRows);
    source.copyFrom(picture, 0, 2, width, sourceRows, 0, 0);
    const int targetRows = height - top;
    for (int row = 0; row < targetRows; ++row) {
        // Nearest lower source row, with the product taken in long before dividing; for example a
        // height of 100 and top 20 give 98 source rows over 80 targets, so target row 40 reads
        // source row 49.
        const int from = int(long(row) * sourceRows / targetRows);
        const auto line = source.scanline(from);
        std::copy(line.begin(), line.end(), picture.scanline(top + row).begin());
    }

    for (int y = std::max(height - 150, 0); y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (!s.shieldRegionBitmap.contains(x, y))
                picture.setPixel(x, y, kTeal);
}

static void CutHeight(Bitmap& bitmap)
{
    // Keeps 90.4 per cent of the height, truncated; a height of 250 loses 24 rows and becomes 226.
    const int height = bitmap.height() - int(bitmap.height() * 0.096);
    bitmap.resize(bitmap.width(), height, kTeal);
}

void MovePlacedPicturesDown(RasterState& s)
{
    const int H = s.shieldHeight;
    if (H <= 0)
        return;
    const int placed = std::min(s.pictureCount, kPlacedPictureSlots);
    for (int i = 0; i < placed; ++i) {
        PlacedPicture& picture = s.placedPictures[std::size_t(i)];
        // This works out to 50 + pictureY * (H - 50) / H; with H 300, a centre at 150 moves to
        // 175.
        picture.pictureY = int((H - 50) * (double(picture.pictureY) / H * 100) * 0.01 + 50);
        CutHeight(picture.pictureUnder);
        CutHeight(picture.pictureImage);
    }
}
