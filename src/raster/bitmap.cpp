/*
 * Holds a width by height grid of Rgb32 pixels and treats negative sizes as 0; resizing keeps the
 * old picture at the top-left corner, and copying clips the rectangle to both bitmaps.
 */
#include "raster/bitmap.h"

#include <algorithm>

Bitmap::Bitmap(int width, int height, Rgb32 fill)
    : width_(std::max(width, 0))
    , height_(std::max(height, 0))
    , pixels_(std::size_t(width_) * std::size_t(height_), fill)
{
}

void Bitmap::resize(int width, int height, Rgb32 fill)
{
    if (width == width_ && height == height_)
        return;
    if (isEmpty()) {
        // Nothing stays: fill in place, reusing the memory an earlier picture left.
        width_ = std::max(width, 0);
        height_ = std::max(height, 0);
        pixels_.assign(std::size_t(width_) * std::size_t(height_), fill);
        return;
    }
    // The new bitmap is filled first and the old pixels are copied into its corner, so growth
    // shows the fill and shrinking crops the right and bottom.
    Bitmap resized(width, height, fill);
    resized.copyFrom(*this, 0, 0, width_, height_, 0, 0);
    *this = std::move(resized);
}

void Bitmap::fill(Rgb32 colour)
{
    std::fill(pixels_.begin(), pixels_.end(), colour);
}

void Bitmap::copyFrom(const Bitmap& source, int sx, int sy, int w, int h, int dx, int dy)
{
    // A negative start shrinks the rectangle and moves the other corner: sx = -3 with w = 10 gives
    // w = 7, dx + 3 and sx = 0.
    if (sx < 0) { w += sx; dx -= sx; sx = 0; }
    if (sy < 0) { h += sy; dy -= sy; sy = 0; }
    if (dx < 0) { w += dx; sx -= dx; dx = 0; }
    if (dy < 0) { h += dy; sy -= dy; dy = 0; }
    w = std::min({w, source.width_ - sx, width_ - dx});
    h = std::min({h, source.height_ - sy, height_ - dy});
    if (w <= 0 || h <= 0)
        return;
    for (int row = 0; row < h; ++row) {
        auto from = source.scanline(sy + row).subspan(std::size_t(sx), std::size_t(w));
        std::copy(from.begin(), from.end(), scanline(dy + row).begin() + dx);
    }
}
