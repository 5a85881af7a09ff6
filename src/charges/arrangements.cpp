#include "charges/arrangements.h"

#include "charges/about_cross.h"
#include "charges/around_charge.h"
#include "charges/arrangement_tables.h"
#include "charges/charge_copy.h"
#include "charges/charge_state.h"
#include "charges/orle_places.h"
#include "charges/repeated_names.h"
#include "raster/draw_partition.h"
#include "raster/repeated_ordinaries.h"

namespace {

const ChargeGroup& Current(const ChargeState& s) { return s.groups[std::size_t(s.groupIndex)]; }
int CurrentCount(const ChargeState& s) { return s.groupCount[std::size_t(s.groupIndex)]; }

void ArrangeThree(ChargeState& s)
{
    const bool first = s.groupIndex == 0;
    switch (s.lastDrawn) {
    case kPartitionBend:
    case kPartitionBendlets:
        PaintLayout(s, kFreeThreeAfterBend, s.fieldDivision == kPartitionBend ? 1.0f : 0);
        return;
    case kPartitionPall:
        PaintLayout(s, kFreeThreeAfterPall);
        return;
    case kPartitionChevron:
        PaintLayout(s, first ? kFreeThreeAfterChevronFirst : kFreeThreeAfterChevronLater);
        return;
    case kPartitionPale:
        if (s.fieldDivision == -1) {
            PaintLayout(s, kFreeThreeAfterPale);
            return;
        }
        break;
    default:
        break;
    }
    PaintLayout(s, first ? kFreeThreeFirst : kFreeThreeLater);
}

// Two rows of three or four copies above and below a fess.
void RowsAboutFess(ChargeState& s, int perRow)
{
    const int H = s.shieldHeight;
    s.placeY = H / 5;
    DrawChargeRow(s, perRow, 0);
    s.placeY = H - H / 5 - 8;
    DrawChargeRow(s, perRow, 0);
}

// The counts ArrangeByCount has places for.
bool ByCountHasPlaces(int count)
{
    return count == 2 || count == 3 || count == 4 || count == 6 || count == 8 || count == 10;
}

bool HasBetweenRows(int code)
{
    switch (code) {
    case kPartitionFess:
    case kPartitionBend:
    case kPartitionBendlets:
    case kPartitionBendSinister:
    case kPartitionChevronels:
    case kPartitionPale:
    case kPartitionChevron:
    case kPartitionCross:
    case kPartitionSaltire:
        return true;
    default:
        return false;
    }
}

} // namespace

void ArrangeSingle(ChargeState& s)
{
    const int g = s.groupIndex;
    const bool nextBetween = g + 1 < kMaxGroups && s.groups[std::size_t(g + 1)].groupBetween;
    float scale = 2.4f;
    if (nextBetween) {
        scale = 1.0f;
    } else {
        if (s.inChief)
            scale = 1.5f;
        if (s.orleMode != 0)
            scale = 2.0f;
    }
    PaintLayout(s, kSingle, scale);
    s.inChief = 0;
}

void ArrangeByCount(ChargeState& s)
{
    switch (CurrentCount(s)) {
    case 2: PaintLayout(s, kFreeTwo, 0, true); break;
    case 3: ArrangeThree(s); break;
    case 4: PaintLayout(s, kFreeFour); break;
    case 6: PaintLayout(s, kFreeSix); break;
    case 8: PaintLayout(s, kFreeEight); break;
    case 10: PaintLayout(s, kFreeTen); break;
    default: break;
    }
}

void ArrangeBetween(ChargeState& s)
{
    const ChargeGroup& group = Current(s);
    if (group.groupName == "pallets") {
        DrawPallets(s, RepeatedMode::Free);
        return;
    }
    const int code = s.partition;
    const int count = CurrentCount(s);
    if (code == kPartitionFess && group.groupName == "bars") {
        // Bars about a fess are its cotises.
        const auto g = std::size_t(s.groupIndex);
        s.cotiseCount = 1;
        s.cotiseTincture = s.groupTincture[g];
        s.cotiseLine = s.groupLine[g];
        s.partition = kPartitionFess;
        DrawCotises(s);
        return;
    }
    if (code == kPartitionFess && (count == 6 || count == 8)) {
        RowsAboutFess(s, count / 2);
        return;
    }
    if (code == kPartitionPale && count == 3) {
        ArrangeByCount(s);
        return;
    }
    // Chevronels stand where a chevron does; three charges go about them as about it.
    if ((code == kPartitionChevron || code == kPartitionChevronels) && count == 3) {
        PaintLayout(s, s.groupIndex == 0 ? kFreeThreeAfterChevronFirst : kFreeThreeAfterChevronLater);
        return;
    }
    if (code == kPartitionSaltire && count >= 3 && count != 4 && count != 12) {
        PaintLayout(s, kBetweenSaltireMany);
        return;
    }
    if (code == kPartitionCross && ArrangeAboutCross(s, count))
        return;
    if (const auto layout = FindLayout(kBetween, code, count)) {
        PaintLayout(s, *layout);
        return;
    }
    if (HasBetweenRows(code))
        return;
    // About a charge rather than an ordinary: the free places where there are some, else round
    // it when it stands alone in the centre.
    const bool aboutOne = s.groupIndex > 0 && s.groupCount[std::size_t(s.groupIndex - 1)] == 1;
    if (!ByCountHasPlaces(count) && aboutOne && ArrangeAround(s, count))
        return;
    ArrangeByCount(s);
}

void ArrangeInOrle(ChargeState& s)
{
    const bool first = s.groupIndex == 0;
    const int m = first ? 10 : 0;
    const float scale = first ? 0.5f : 0.4f;
    const int count = CurrentCount(s);
    // The catalogue has places for four, eight and twelve; any other count is spread evenly
    // rather than cut to the four corners.
    if (count != 4 && count != 8 && count != 12) {
        s.placeScale = count > 12 ? scale * 12 / float(count) : scale;
        for (const OrlePlace& place : EvenOrlePlaces(s.shieldWidth, s.shieldHeight, m, count)) {
            s.placeX = place.x;
            s.placeY = place.y;
            DrawChargeCopy(s);
        }
        return;
    }
    PaintLayout(s, InOrleCorners(m), scale);
    if (count == 8)
        PaintLayout(s, InOrleSides(m), scale);
    else if (count == 12)
        PaintLayout(s, InOrleTwelve(m), scale);
    // The shield is not also copied onto the window at (20, 200): that would paint it over the
    // left supporter. The finished shield is shown in Image1 as every other one.
}

void ArrangeSemee(ChargeState& s)
{
    const int W = s.shieldWidth, H = s.shieldHeight;
    s.pictureLoaded = 0;
    s.placeScale = 0.3f;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 6; ++c) {
            s.placeY = (r + 1) * (H / 9);
            s.placeX = (c + 1) * (W / 6) - (r % 2 == 1 ? (W / 6) / 2 : 0);
            DrawChargeCopy(s);
        }
    }
}
