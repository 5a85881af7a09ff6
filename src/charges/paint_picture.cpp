#include "charges/paint_picture.h"

#include <algorithm>
#include <vector>

#include "charges/charge_state.h"
#include "charges/picture_colours.h"
#include "charges/picture_frame.h"
#include "raster/fill_span.h"
#include "raster/host.h"
#include "raster/paint_span.h"
#include "raster/tinctures.h"

namespace {

// The slot of the picture being painted, sized and cleared, with what lies under it kept; none
// past the last slot: such a picture is painted but cannot be moved.
Bitmap* PrepareSlot(ChargeState& s, const PictureState& p)
{
    if (s.pictureCount < 0 || s.pictureCount >= kPlacedPictureSlots)
        return nullptr;
    PlacedPicture& slot = s.placedPictures[std::size_t(s.pictureCount)];
    const int width = std::max(p.paintedWidth, 0);
    const int height = std::max(p.paintedHeight, 0);
    slot.pictureX = s.placeX;
    slot.pictureY = s.placeY;
    slot.pictureImage = Bitmap(width, height, kTeal);
    slot.pictureUnder = Bitmap(width, height, kTeal);
    slot.pictureUnder.copyFrom(s.shieldBitmap, p.paintedLeft, p.paintedTop, width, height, 0, 0);
    return &slot.pictureImage;
}

// One outline pixel: Sable, recorded, or grey where Sable would not show, not recorded.
void PaintOutline(ChargeState& s, int x, int y, int tincture)
{
    const long cell = long(y) * s.shieldWidth + x;
    if (cell < 0 || cell >= s.colorbufSize) {
        if (!s.pictures.outOfBoundsShown) {
            s.pictures.outOfBoundsShown = true;
            s.host->ShowMessage("Out of bounds 5");
        }
        return;
    }
    const int under = s.colorbuf[std::size_t(cell)];
    if (OutlineIsGrey(tincture, under, {s.namedTinctures[0], s.namedTinctures[1]})) {
        PaintSpan(s, x + s.imageLeft, y + s.imageTop, x + s.imageLeft + 1, kColourIndexGrey);
        return;
    }
    const std::size_t g = std::size_t(s.groupIndex);
    s.groupTincture[g] = kSable;
    FillSpan(s, x, y, x + 1);
    s.groupTincture[g] = tincture;
}

} // namespace

void PaintPicture(ChargeState& s, const GifPicture& picture, double factor)
{
    const std::size_t g = std::size_t(s.groupIndex);
    if (g >= std::size_t(kMaxGroups))
        return;
    PictureState& p = s.pictures;
    const PictureFrame frame = FramePicture(picture, factor, s.bendwise, s.placeX, s.placeY);
    p.paintedWidth = frame.paintedWidth;
    p.paintedHeight = frame.paintedHeight;
    p.paintedLeft = s.placeX - frame.paintedWidth / 2;
    p.paintedTop = s.placeY - frame.paintedHeight / 2;

    s.captureTarget = PrepareSlot(s, p);
    s.captureMirrored = s.mirrorCharge;
    s.captureMirrorWidth = p.paintedWidth;

    const int tincture = s.groupTincture[g];
    const PictureTinctures tinctures =
        TincturesOfPicture(picture.header, tincture, s.groupSecondTincture[g], s.thirdTincture);
    // Mirrored and turned pictures are painted pixel by pixel; so are the tinctures whose
    // pattern or counterchange follows each pixel.
    const bool singlePixels = s.mirrorCharge || s.bendwise;
    // Where each painted column samples the picture, when it is not turned.
    std::vector<int> sourceColumn(std::size_t(std::max(p.paintedWidth, 0)));
    for (std::size_t c = 0; c < sourceColumn.size(); ++c)
        sourceColumn[c] = SourceColumn(frame, int(c));
    auto index = [&](int column, int row, int sourceRow) {
        return frame.bendwise ? SourceIndex(picture, frame, column, row)
                              : picture.At(sourceColumn[std::size_t(column)], sourceRow);
    };

    for (int r = 2; r < p.paintedHeight - 3; ++r) {
        const int y = p.paintedTop + r;
        const int sourceRow = int(r / frame.factor);
        for (int c = 0; c < p.paintedWidth;) {
            const std::uint8_t v = index(c, r, sourceRow);
            const int x = s.mirrorCharge ? p.paintedLeft + p.paintedWidth - c : p.paintedLeft + c;
            s.captureX = c;
            s.captureY = r;
            if (v == kOutlineIndex) {
                PaintOutline(s, x, y, tincture);
                ++c;
                continue;
            }
            const std::optional<int> pixelTincture = TinctureOfIndex(v, tinctures);
            if (!pixelTincture) {
                ++c;
                continue;
            }
            int run = 1;
            if (!singlePixels && !NeedsSinglePixels(*pixelTincture))
                while (c + run < p.paintedWidth && index(c + run, r, sourceRow) == v)
                    ++run;
            s.groupTincture[g] = *pixelTincture;
            FillSpan(s, x, y, x + run);
            s.groupTincture[g] = tincture;
            c += run;
        }
    }
    s.captureTarget = nullptr;
    s.captureMirrored = false;
}
