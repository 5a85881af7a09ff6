/*
 * Paints the copies of a charge group onto the shield. DrawChargeRow, PaintRows and PaintLayout
 * each set placeX, placeY and placeScale on the shared state and then call DrawChargeCopy once per
 * copy. DrawChargeCopy records the copy, then paints it as a roundel disc, a couped bar or the
 * group's picture. DrawRoundel traces a circle column by column, writing into the capture bitmap
 * whenever captureTarget is set.
 */
#include "charges/charge_copy.h"

#include <algorithm>

#include "charges/charge_state.h"
#include "charges/picture_charge.h"
#include "charges/placement_terms.h"
#include "charges/repeated_names.h"
#include "raster/fill_span.h"
#include "raster/row_edges.h"
#include "raster/shape_painting.h"
#include "raster/tinctures.h"

namespace {

// The fountain is painted in its picture's own colours.
bool IsFount(std::string_view name)
{
    // One trailing "s" is dropped, so both "fount" and "founts" match.
    if (!name.empty() && name.back() == 's')
        name.remove_suffix(1);
    return name == "fount";
}

void RecordCopy(ChargeState& s, int g)
{
    s.paintedCopies.push_back({g, s.placeX, s.placeY, s.placeScale});
    // Copies painted on the previous group's copies go only into paintedCopies, not into the
    // placement list.
    if (s.groups[std::size_t(g)].groupOnPrevious)
        return;
    const auto at = std::size_t(s.placedCount);
    s.pictureX[at] = s.placeX;
    s.pictureY[at] = s.placeY;
    s.pictureScale[at] = s.placeScale;
    s.placedGroup[at] = g;
    // The placement list is a ring: when the count reaches kPlacementWrap it restarts at slot 0
    // and overwrites the oldest entries.
    if (++s.placedCount == kPlacementWrap)
        s.placedCount = 0;
}

// A roundel is a disc captured into the next placed-picture slot. Past the twentieth slot a
// roundel is still painted on the shield, without a slot of its own (it cannot be moved).
void PaintRoundelCopy(ChargeState& s)
{
    // At scale 1.0 the slot is 150 pixels square and the disc has a radius of 55.
    const int size = int(150.0f * s.placeScale);
    const int r = int(55.0f * s.placeScale);
    const bool slotFree = s.pictureCount >= 0 && s.pictureCount < kPlacedPictureSlots;
    if (!slotFree) {
        DrawRoundel(s, s.placeX, s.placeY, r);
        return;
    }
    PlacedPicture& slot = s.placedPictures[std::size_t(s.pictureCount)];
    slot.pictureX = s.placeX;
    slot.pictureY = s.placeY;
    const int side = std::max(size, 0);
    slot.pictureImage = Bitmap(side, side, kTeal);
    slot.pictureUnder = Bitmap(side, side, kTeal);
    // The shield under the slot is saved before the disc is painted over it.
    slot.pictureUnder.copyFrom(s.shieldBitmap, s.placeX - side / 2, s.placeY - side / 2, side, side, 0, 0);
    // While captureTarget is set, DrawRoundel also writes each pixel into the slot image. It must
    // be cleared afterwards, or later painting would go on into this slot.
    s.captureTarget = &slot.pictureImage;
    s.captureMirrored = false;
    DrawRoundel(s, s.placeX, s.placeY, r);
    s.captureTarget = nullptr;
    ++s.pictureCount;
}

// Bars set as copies (three bars on a chevron) are short bars couped at each place, in the
// group's line: bars gemel (the double stroke) are each a pair.
void PaintCoupedBar(ChargeState& s, int g)
{
    constexpr float kHalfLength = 60.0f;
    constexpr float kWidth = 50.0f;
    const int half = int(kHalfLength * s.placeScale);
    s.partitionLine = s.groupLine[std::size_t(g)];
    ClearRowEdges(s);
    Stroke(s, s.placeX - half, s.placeY, s.placeX + half, s.placeY, int(kWidth * s.placeScale));
}

} // namespace

void DrawChargeCopy(ChargeState& s)
{
    const int g = s.groupIndex;
    // An out-of-range index or an empty group paints nothing and records nothing.
    if (g < 0 || g >= kMaxGroups)
        return;
    const ChargeGroup& group = s.groups[std::size_t(g)];
    if (group.groupKind == kKindNone)
        return;
    if (IsFount(group.groupName))
        s.groupTincture[std::size_t(g)] = kChargeBrown;
    // Recording comes before painting, so a copy is listed even if its picture paints nothing.
    RecordCopy(s, g);
    s.chargeCentreX = s.placeX;
    if (group.groupKind == kKindRoundel)
        PaintRoundelCopy(s);
    else if (IsBarsName(group.groupName))
        PaintCoupedBar(s, g);
    else
        PaintPictureCharge(s);
}

void DrawChargeRow(ChargeState& s, int n, float scale)
{
    if (n < 3)
        return;
    const int c = s.shieldWidth / (n + 1);
    const int q = c / 4;
    // For example, a width of 400 and n = 3 give c = 100, q = 25 and step = 100 + 25 + 1 = 126, so
    // the copies sit at x = 75, 201 and 327 at scale 0.7. The divisor n - 2 is why rows under
    // three are refused.
    const int step = c + q / (n - 2) + n - 2;
    s.placeScale = scale != 0.0f ? scale : 1.0f - 0.1f * float(n);
    for (int i = 0; i < n; ++i) {
        s.placeX = c - q + i * step;
        DrawChargeCopy(s);
    }
}

void DrawRoundel(ChargeState& s, int x, int y, int r)
{
    const std::size_t g = std::size_t(s.groupIndex);
    const int tincture = s.groupTincture[g];
    // The capture bitmap is centred on the disc.
    const int half = s.captureTarget ? s.captureTarget->width() / 2 : 0;
    auto column = [&](int l, int n) {
        // Each step paints the two mirror columns x + l and x - l. At l = 0 they are the same
        // column, so it is painted once.
        for (const int cx : {x + l, x - l}) {
            for (int cy = y - n; cy <= y + n; ++cy) {
                // The top and bottom cell of each column is painted sable; that is the rim. The
                // tincture is restored after the loops.
                s.groupTincture[g] = cy == y - n || cy == y + n ? kSable : tincture;
                // Capture coordinates are offsets from the disc centre, shifted by half the bitmap
                // width.
                s.captureX = cx - x + half;
                s.captureY = cy - y + half;
                FillSpan(s, cx, cy, cx + 1);
            }
            if (l == 0)
                break;
        }
    };
    // The midpoint algorithm of an ellipse whose radii are equal: first the part where the
    // slope is below 1, then the rest.
    const double rr = double(r) * r;
    int l = 0, n = r;
    double dx = 0, dy = 2 * rr * n;
    double d1 = rr - rr * r + 0.25 * rr;
    while (dx < dy) {
        column(l, n);
        ++l;
        dx += 2 * rr;
        if (d1 < 0) {
            d1 += dx + rr;
        } else {
            --n;
            dy -= 2 * rr;
            d1 += dx - dy + rr;
        }
    }
    // The second region starts from the point where the first loop stopped, with n stepping down
    // to 0.
    double d2 = rr * (l + 0.5) * (l + 0.5) + rr * (n - 1.0) * (n - 1.0) - rr * rr;
    while (n >= 0) {
        column(l, n);
        --n;
        dy -= 2 * rr;
        if (d2 > 0) {
            d2 += rr - dy;
        } else {
            ++l;
            dx += 2 * rr;
            d2 += dx - dy + rr;
        }
    }
    s.groupTincture[g] = tincture;
}

void PaintRows(ChargeState& s, std::span<const int> rows)
{
    s.pictureLoaded = 0;
    if (rows.empty())
        return;
    const int longest = *std::max_element(rows.begin(), rows.end());
    const int rowHeight = s.shieldHeight / (int(rows.size()) + 1);
    // The scale follows the longest row, so every row shares one size. For rows {3, 2, 1} and a
    // height of 468, the row height is 117 and the scale is 0.7.
    s.placeScale = 1.0f - 0.1f * float(longest);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int length = rows[r];
        s.placeY = (int(r) + 1) * rowHeight;
        if (length > 2) {
            DrawChargeRow(s, length, s.placeScale);
            continue;
        }
        const int column = s.shieldWidth / (length + 1);
        for (int c = 0; c < length; ++c) {
            s.placeX = c * column + column;
            DrawChargeCopy(s);
        }
    }
}

void PaintLayout(ChargeState& s, const Layout& layout, float scale, bool mirrorMarkers)
{
    const int line = s.groupLine[std::size_t(s.groupIndex)];
    // A scale set on a single spot stays in effect for the spots after it, until another spot sets
    // its own.
    s.placeScale = scale != 0.0f ? scale : layout.scale;
    for (int i = 0; i < layout.spots; ++i) {
        const Spot& spot = layout.at[std::size_t(i)];
        if (spot.scale != 0.0f)
            s.placeScale = spot.scale;
        s.placeX = spot.x.Of(s.shieldWidth);
        s.placeY = spot.y.Of(s.shieldHeight);
        s.mirrorCharge = mirrorMarkers && ((i == 0 && line == kLineFirstMirrored) || (i == 1 && line == kLineSecondMirrored));
        DrawChargeCopy(s);
        // Mirroring is reset after each copy so it never carries over to the next copy.
        s.mirrorCharge = false;
    }
}
