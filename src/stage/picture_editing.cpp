/*
 * Edits placed pictures on the shield bitmap. Each slot keeps its picture, the centre it is shown
 * at and pictureUnder, the patch of shield it covers; the size of that patch is the size of the
 * shown rectangle. PlacePicture puts the old patch back, saves the patch under the new rectangle
 * and hands over to RenderPicture. RenderPicture draws the picture there and records the new
 * centre. The drag and release functions only compute rectangles; the window passes the result to
 * PlacePicture.
 */
#include "stage/picture_editing.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "raster/bitmap_stretch.h"

namespace {

// With integer halving the box is always exactly w by h. For example, centre 10 and w 5 give left
// 8 and right 13.
Box Centred(int cx, int cy, int w, int h)
{
    return {cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h};
}

// Clamping keeps a stray pictureCount from indexing outside placedPictures.
int PlacedCount(const RasterState& s) { return std::clamp(s.pictureCount, 0, kPlacedPictureSlots); }

}  // namespace

Box DisplayedRect(const PlacedPicture& slot)
{
    return Centred(slot.pictureX, slot.pictureY, slot.pictureUnder.width(), slot.pictureUnder.height());
}

std::optional<int> PictureAt(const RasterState& s, int x, int y)
{
    // Searches from the last slot down, so the picture painted last wins where pictures overlap.
    for (int i = PlacedCount(s) - 1; i >= 0; --i)
        if (DisplayedRect(s.placedPictures[std::size_t(i)]).contains(x, y))
            return i;
    return std::nullopt;
}

Box DragSelection(PictureHandle handle, Box r, int mx, int my)
{
    switch (handle) {
    case PictureHandle::Resize: {
        // The corner follows the pointer and the opposite corner moves the other way: the
        // picture grows or shrinks about its centre.
        const int dx = mx - r.left;
        const int dy = my - r.top;
        return {mx, my, r.right - dx, r.bottom - dy};
    }
    case PictureHandle::Proportional: {
        // Only a pointer that has left the diagonal by more than 9 pixels resizes, so a
        // trembling hand does not.
        const int c = mx - r.right;
        const int d = c - (my - r.top);
        if (std::abs(d) <= 9)
            return r;
        const int half = c / 2;
        return {r.left - half, r.top - half, r.right + half, r.bottom + half};
    }
    case PictureHandle::Move: {
        // The pointer holds the middle of the top edge.
        const int right = mx + r.width() / 2;
        return {r.left + (right - r.right), my, right, r.bottom + (my - r.top)};
    }
    }
    return r;
}

// On release only the pointer's own edges are set: left and top for Resize, top for Move. Every
// other edge keeps what the last drag gave it.
Box ReleaseSelection(PictureHandle handle, Box r, int mx, int my)
{
    if (handle == PictureHandle::Resize) {
        r.left = mx;
        r.top = my;
    } else if (handle == PictureHandle::Move) {
        r.top = my;
    }
    return r;
}

void RenderPicture(RasterState& s, Box rect, int i)
{
    PlacedPicture& slot = s.placedPictures[std::size_t(i)];
    const int w = rect.width();
    const int h = rect.height();
    if (w > 0 && h > 0 && !slot.pictureImage.isEmpty()) {
        // The stretch goes into a teal-filled buffer, so teal in the picture and any uncovered
        // part are both skipped below.
        Bitmap stretched(w, h, kTeal);
        StretchCopy(stretched, {0, 0, w, h}, slot.pictureImage,
                    {0, 0, slot.pictureImage.width(), slot.pictureImage.height()});
        Bitmap& image = s.shieldBitmap;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int ix = rect.left + x;
                const int iy = rect.top + y;
                const Rgb32 c = stretched.pixel(x, y);
                // A pixel is written only where image.contains and shieldRegionBitmap.contains
                // both hold.
                if (c != kTeal && image.contains(ix, iy) && s.shieldRegionBitmap.contains(ix, iy))
                    image.setPixel(ix, iy, c);
            }
    }
    // The centre is recorded even when nothing was drawn, so DisplayedRect still follows rect.
    // Rect {90,95,210,205} gives (150,150).
    slot.pictureX = rect.left + w / 2;
    slot.pictureY = rect.top + h / 2;
}

void PlacePicture(RasterState& s, int i, Box to)
{
    PlacedPicture& slot = s.placedPictures[std::size_t(i)];
    const Box from = DisplayedRect(slot);
    // The old patch must go back before the new one is taken, or the new patch would hold the
    // picture's own old pixels.
    s.shieldBitmap.copyFrom(slot.pictureUnder, 0, 0, from.width(), from.height(), from.left, from.top);
    // A rectangle dragged inside out is kept by its corners in order.
    const Box r{std::min(to.left, to.right), std::min(to.top, to.bottom),
                        std::max(to.left, to.right), std::max(to.top, to.bottom)};
    // The new patch is exactly r's size, which makes DisplayedRect return r after RenderPicture.
    Bitmap under(r.width(), r.height(), kTeal);
    under.copyFrom(s.shieldBitmap, r.left, r.top, r.width(), r.height(), 0, 0);
    slot.pictureUnder = std::move(under);
    RenderPicture(s, r, i);
}

void FlipPicture(RasterState& s, int i, bool horizontal)
{
    Bitmap& image = s.placedPictures[std::size_t(i)].pictureImage;
    const int h = image.height();
    if (horizontal) {
        for (int y = 0; y < h; ++y)
            std::ranges::reverse(image.scanline(y));
    } else {
        // Swaps rows from the outside in; the middle row of an odd height stays where it is.
        for (int y = 0; y < h / 2; ++y)
            std::ranges::swap_ranges(image.scanline(y), image.scanline(h - 1 - y));
    }
    // Re-placing at the same rectangle restores the shield under it and draws the mirrored picture
    // in its place.
    PlacePicture(s, i, DisplayedRect(s.placedPictures[std::size_t(i)]));
}

Box MatchSizeRect(const PlacedPicture& marked, Box selection)
{
    // Keeps the marked picture's centre and takes the selection's size.
    return Centred(marked.pictureX, marked.pictureY, selection.width(), selection.height());
}

Box AlignHorizontalRect(const PlacedPicture& marked, const PlacedPicture& selected)
{
    // The marked picture keeps its size and x and takes the selected picture's y, so both stand on
    // one horizontal line.
    return Centred(marked.pictureX, selected.pictureY, marked.pictureUnder.width(), marked.pictureUnder.height());
}

Box AlignVerticalRect(const PlacedPicture& marked, const PlacedPicture& selected)
{
    // The marked picture takes the selected picture's x, so both stand on one vertical line.
    return Centred(selected.pictureX, marked.pictureY, marked.pictureUnder.width(), marked.pictureUnder.height());
}
