#include "charges/paint_picture.h"

#include <algorithm>
#include <array>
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

enum class OutlinePaint { Skipped, Sable, Grey };

// How the outline pixel at (x, y) is painted: Sable (recorded), or grey where Sable would not
// show (not recorded). A pixel whose colorbuf cell lies outside the buffer is skipped.
OutlinePaint OutlineAt(ChargeState& s, int x, int y, int tincture)
{
    const long cell = long(y) * s.shieldWidth + x;
    if (cell < 0 || cell >= s.colorbufSize) {
        if (!s.pictures.outOfBoundsShown) {
            s.pictures.outOfBoundsShown = true;
            s.host->ShowMessage("Out of bounds 5");
        }
        return OutlinePaint::Skipped;
    }
    const int under = s.colorbuf[std::size_t(cell)];
    return OutlineIsGrey(tincture, under, {s.namedTinctures[0], s.namedTinctures[1]}) ? OutlinePaint::Grey
                                                                                       : OutlinePaint::Sable;
}

// `count` outline pixels from (x, y) on, all painted alike.
void PaintOutline(ChargeState& s, int x, int y, int count, OutlinePaint paint, int tincture)
{
    if (paint == OutlinePaint::Grey) {
        PaintSpan(s, x + s.imageLeft, y + s.imageTop, x + s.imageLeft + count, kColourIndexGrey);
    } else if (paint == OutlinePaint::Sable) {
        const std::size_t g = std::size_t(s.groupIndex);
        s.groupTincture[g] = kSable;
        FillSpan(s, x, y, x + count);
        s.groupTincture[g] = tincture;
    }
}

// What each palette index paints: nothing, the outline, or a tincture.
constexpr int kPaintsNothing = -1;
constexpr int kPaintsOutline = -2;

std::array<int, 256> IndexActions(const PictureTinctures& tinctures)
{
    std::array<int, 256> actions{};
    for (std::size_t i = 0; i < actions.size(); ++i)
        actions[i] = TinctureOfIndex(std::uint8_t(i), tinctures).value_or(kPaintsNothing);
    actions[kOutlineIndex] = kPaintsOutline;
    return actions;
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
    const std::array<int, 256> actions =
        IndexActions(TincturesOfPicture(picture.header, tincture, s.groupSecondTincture[g], s.thirdTincture));
    // Mirrored and turned pictures are painted pixel by pixel; so are the tinctures whose
    // pattern or counterchange follows each pixel. Elsewhere a run of one index is one span.
    // Outline pixels are joined only where that paints exactly what single pixels paint, the
    // capture included: above curveTop and from column 0 on.
    const bool singlePixels = s.mirrorCharge || s.bendwise;
    const std::size_t width = std::size_t(std::max(p.paintedWidth, 0));
    std::vector<int> sourceColumn(width);
    for (std::size_t c = 0; c < width; ++c)
        sourceColumn[c] = SourceColumn(frame, int(c));
    std::vector<std::uint8_t> row(width);

    for (int r = 2; r < p.paintedHeight - 3; ++r) {
        const int y = p.paintedTop + r;
        const int sourceRow = int(r / frame.factor);
        for (std::size_t c = 0; c < width; ++c)
            row[c] = frame.bendwise ? SourceIndex(picture, frame, int(c), r) : picture.At(sourceColumn[c], sourceRow);
        for (int c = 0; c < int(width);) {
            const std::uint8_t v = row[std::size_t(c)];
            const int action = actions[v];
            if (action == kPaintsNothing) {
                ++c;
                continue;
            }
            const int x = s.mirrorCharge ? p.paintedLeft + p.paintedWidth - c : p.paintedLeft + c;
            s.captureX = c;
            s.captureY = r;
            int run = 1;
            if (action == kPaintsOutline) {
                const OutlinePaint paint = OutlineAt(s, x, y, tincture);
                if (!singlePixels && paint != OutlinePaint::Skipped && x >= 0 && y < s.curveTop)
                    while (c + run < int(width) && row[std::size_t(c + run)] == v
                           && OutlineAt(s, x + run, y, tincture) == paint)
                        ++run;
                PaintOutline(s, x, y, run, paint, tincture);
            } else {
                if (!singlePixels && !NeedsSinglePixels(action))
                    while (c + run < int(width) && row[std::size_t(c + run)] == v)
                        ++run;
                s.groupTincture[g] = action;
                FillSpan(s, x, y, x + run);
                s.groupTincture[g] = tincture;
            }
            c += run;
        }
    }
    s.captureTarget = nullptr;
    s.captureMirrored = false;
}
