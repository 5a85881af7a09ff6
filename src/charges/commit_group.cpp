#include "charges/commit_group.h"

#include <algorithm>
#include <array>

#include "charges/arrangement_tables.h"
#include "charges/arrangements.h"
#include "charges/charge_copy.h"
#include "charges/charge_state.h"
#include "charges/free_rows.h"
#include "charges/ground_names.h"
#include "charges/repeated_names.h"
#include "raster/draw_partition.h"
#include "raster/repeated_ordinaries.h"
#include "raster/tinctures.h"
#include "raster/tressure_shape.h"

namespace {

// Charges "charged with" charges: one copy on each copy of the group before, at half its
// size. The copies are found in the placement list by the group that painted them, so a list
// that wrapped, or a group that painted fewer copies than its count, gives only real copies.
void PaintOnPreviousCopies(ChargeState& s)
{
    const int previous = s.groupIndex - 1;
    const int wanted = std::min(s.groupCount[std::size_t(previous)], kPlacementWrap);
    std::array<int, kPlacementWrap> entries{};
    int found = 0;
    int at = s.placedCount;
    for (int k = 0; k < kPlacementWrap && found < wanted; ++k) {
        at = at == 0 ? kPlacementWrap - 1 : at - 1;
        if (s.placedGroup[std::size_t(at)] == previous)
            entries[std::size_t(found++)] = at;
    }
    for (int i = found - 1; i >= 0; --i) {
        const auto entry = std::size_t(entries[std::size_t(i)]);
        s.placeX = s.pictureX[entry];
        s.placeY = s.pictureY[entry];
        s.placeScale = 0.5f * s.pictureScale[entry];
        DrawChargeCopy(s);
    }
}

void ArrangePair(ChargeState& s)
{
    Layout layout = kPair;
    if (s.lastDrawn == kPartitionBend || s.lastDrawn == kPartitionBendlets)
        layout = kPairAfterBend;
    else if (s.lastDrawn == kPartitionFess)
        layout = kPairAfterFess;
    if (s.groupLine[std::size_t(s.groupIndex)] == kLineFirstMirrored)
        layout.at[0].x = F(4);
    PaintLayout(s, layout, 0, true);
}

void ArrangeFree(ChargeState& s)
{
    switch (s.groupCount[std::size_t(s.groupIndex)]) {
    case 1: ArrangeSingle(s); break;
    case 2: ArrangePair(s); break;
    case 3: ArrangeByCount(s); break;
    case 4:
        if (s.lastDrawn == kPartitionSaltire) {
            s.partition = kPartitionSaltire;
            ArrangeBetween(s);
        } else {
            PaintLayout(s, kFour, s.lastDrawn == kPartitionCross ? 0.8f : 0);
        }
        break;
    default:
        // Five to sixteen stand in the rows heralds take for granted; more have no arrangement.
        PaintRows(s, FreeRowsFor(s.groupCount[std::size_t(s.groupIndex)]));
        break;
    }
}

// A tressure "charged" on the bordure before it: drawn finer, within the bordure's width.
bool TressureOnBordure(const ChargeState& s)
{
    const int g = s.groupIndex;
    return s.partition == kPartitionTressure && g > 0 && s.groups[std::size_t(g)].groupOnPrevious &&
           s.groups[std::size_t(g - 1)].groupName == "bordure";
}

// A charge, not an ordinary, that the text sets charges on ("on an escutcheon gules a lion").
bool CarriesCharges(const ChargeState& s, int g)
{
    const ChargeGroup& group = s.groups[std::size_t(g)];
    return group.groupCharged && group.groupKind != kKindOrdinary && !group.groupInOrdinary && !group.groupBetween;
}

// The name group g was committed with: a group whose picture is missing is renamed to the
// placeholder as it paints.
std::string_view CommittedName(const ChargeState& s, int g)
{
    for (auto it = s.committedGroups.rbegin(); it != s.committedGroups.rend(); ++it)
        if (it->index == g)
            return it->groupName;
    return {};
}

// A single piece of ground that carries charges ("on a mount vert a hen"): it stands in base and
// they stand on it.
bool IsSupport(const ChargeState& s, int g)
{
    return CarriesCharges(s, g) && s.groupCount[std::size_t(g)] == 1 && IsGroundName(CommittedName(s, g));
}

// The group comes right after a chief that nothing was said to lie on, and not "over all".
bool FollowsPlainChief(const ChargeState& s)
{
    const int g = s.groupIndex;
    if (g < 1)
        return false;
    const ChargeGroup& chief = s.groups[std::size_t(g - 1)];
    return chief.groupKind == kKindOrdinary && chief.groupName == "chief" && !chief.groupCharged &&
           !chief.groupInOrdinary && !s.groups[std::size_t(g)].groupBetween && !s.groups[std::size_t(g)].groupOverAll;
}

void Arrange(ChargeState& s)
{
    const int g = s.groupIndex;
    const ChargeGroup& group = s.groups[std::size_t(g)];
    if (s.orleMode == 2) {
        ArrangeInOrle(s);
        return;
    }
    // Pallets are named by an ordinary word but painted as a repeated ordinary, which
    // stands on, between or apart from the ordinaries drawn before.
    const bool ordinary = group.groupKind == kKindOrdinary && !IsPalletsName(group.groupName);
    if (ordinary || group.groupInOrdinary) {
        if (group.groupInOrdinary) {
            s.partition = group.groupInOrdinaryCode;
            ArrangeOnOrdinary(s);
        } else if (TressureOnBordure(s)) {
            DrawTressure(s, kTressureOnBordure);
        } else {
            // "Proper" gives a picture its own colours; an ordinary painted as a shape has none,
            // and the nearest tincture is Argent, the white wool of the pall that real blazons
            // call proper.
            if (s.groupTincture[std::size_t(g)] == kChargeBrown)
                s.groupTincture[std::size_t(g)] = kArgent;
            // Image1 shows the shield once it is finished; a draw is not seen in between.
            DrawPartition(s, 0);
        }
        return;
    }
    if (IsSupport(s, g)) {
        PaintLayout(s, kSupportInBase);
        return;
    }
    if (g > 0 && IsSupport(s, g - 1) && !group.groupBetween) {
        if (s.groupCount[std::size_t(g)] == 1)
            PaintLayout(s, kOnSupport);
        else
            ArrangeFree(s);
        return;
    }
    // Charges on another charge lie on each of its copies, as if "charged with" were written.
    if (g > 0 && CarriesCharges(s, g - 1) && !group.groupBetween) {
        PaintOnPreviousCopies(s);
        return;
    }
    if (group.groupBetween && g == 1) {
        ArrangeBetween(s);
        return;
    }
    if (FollowsPlainChief(s)) {
        // The field's charges are blazoned before the chief, so charges named after it lie on
        // it, as if "on" stood before the chief ("a chief azure three fleurs de lis or").
        s.groups[std::size_t(g - 1)].groupCharged = true;
        s.onOrdinary = kPartitionChief;
        s.partition = kPartitionChief;
        ArrangeOnOrdinary(s);
        return;
    }
    if (g > 1) {
        bool onCharged = false;
        for (int back = 1; back <= 3 && g - back >= 0; ++back)
            onCharged = onCharged || s.groups[std::size_t(g - back)].groupCharged;
        if (onCharged) {
            s.partition = s.onOrdinary;
            const std::size_t painted = s.paintedCopies.size();
            ArrangeOnOrdinary(s);
            // "On a bend a mullet between two crescents" sets all three on the bend; charges
            // "between" that have no places there stand about it instead (Laval's sixteen alerions
            // about its cross).
            const bool strokes = group.groupName == "bars" || IsPalletsName(group.groupName);
            if (group.groupBetween && !strokes && s.paintedCopies.size() == painted) {
                s.partition = s.onOrdinary;
                ArrangeBetween(s);
            }
        } else if (s.groups[std::size_t(g - 1)].groupInOrdinary) {
            ArrangeOnOrdinary(s);
        }
        return;  // a later group that neither lies on an ordinary nor follows one in it
    }
    if (g == 1 && s.groups[0].groupCharged) {
        ArrangeOnOrdinary(s);
        return;
    }
    if (group.groupName == "bars") {
        DrawBars(s, RepeatedMode::Free);
    } else if (IsPalletsName(group.groupName)) {
        DrawPallets(s, RepeatedMode::Free);
    } else if (group.groupName == "fret") {
        DrawFret(s);
    } else {
        ArrangeFree(s);
    }
}

} // namespace

void CommitGroup(ChargeState& s)
{
    const int g = s.groupIndex;
    if (g < 0 || g >= kMaxGroups)
        return;
    std::fill(s.counterBits.begin(), s.counterBits.end(), false);
    const auto slot = std::size_t(g);
    if (s.groupCount[slot] == 0) {
        s.groupTincture[slot] = -1;
        --s.wordPos;
        return;
    }
    s.committedGroups.push_back(
        {g, s.groupTincture[slot], s.groups[slot].groupName, s.groups[slot].groupExtension});
    if (s.groups[slot].groupOnPrevious && g > 0 && s.groups[slot - 1].groupKind != kKindOrdinary)
        PaintOnPreviousCopies(s);
    else if (s.groupLine[slot] == kLineSemee)
        ArrangeSemee(s);
    else
        ArrangeGroup(s);
    s.ordinaryModifier = 0;
    s.crossModifier = 0;
    ++s.groupIndex;
    --s.wordPos;
    s.thirdTincture = -1;
}

void ArrangeGroup(ChargeState& s)
{
    s.partitionLine = s.groupLine[std::size_t(s.groupIndex)];
    s.mirrorCharge = false;
    s.pictureLoaded = 0;
    // Nothing the arrangement calls reads the word table; wordPos is kept aside all the same.
    const int wordPos = s.wordPos;
    s.wordPos = 0;
    Arrange(s);
    s.wordPos = wordPos;
}
