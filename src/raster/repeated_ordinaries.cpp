/*
 * Paints narrow ordinaries as Strokes into the row edges. Each entry point checks groupIndex and
 * reads the group count or the shield measures from the state. It then clears the row edges and
 * strokes every piece. DrawCotises also switches to the cotises' tincture and line and resets them
 * afterwards.
 */
#include "raster/repeated_ordinaries.h"

#include <array>

#include "raster/draw_partition.h"
#include "raster/raster_state.h"
#include "raster/row_edges.h"
#include "raster/shape_painting.h"

namespace {

// No bounds check here: every caller tests HasGroup first.
int GroupCount(const RasterState& s) { return s.groupCount[std::size_t(s.groupIndex)]; }

bool HasGroup(const RasterState& s) { return s.groupIndex >= 0 && s.groupIndex < kMaxGroups; }

struct Band {
    int y, width;
};

// The bars of one, two and three (rows and widths) for a mode. Three bars stand alike in
// every mode.
std::array<Band, 3> BarRows(const RasterState& s, RepeatedMode mode, int count)
{
    const int hh = s.halfHeight, C = s.chiefDepth;
    // Unused entries stay {0, 0}. With halfHeight 200 and chiefDepth 60, two free bars lie on rows
    // 175 and 225, each 30 wide.
    if (count == 3)
        return {{{hh - 35, 24}, {hh, 24}, {hh + 35, 24}}};
    if (mode == RepeatedMode::InChief)
        return count == 1 ? std::array<Band, 3>{{{20, 10}}} : std::array<Band, 3>{{{12, 8}, {28, 8}}};
    if (count == 1)
        return {{{hh, C / 2}}};
    return {{{hh - C / 2 + 5, C / 2}, {hh + C / 2 - 5, C / 2}}};
}

} // namespace

void DrawBars(RasterState& s, RepeatedMode mode)
{
    if (!HasGroup(s))
        return;
    const int count = GroupCount(s);
    // lastDrawn is set before the count is checked, so even a count that paints nothing marks the
    // field as carrying a fess.
    if (mode != RepeatedMode::InChief)
        s.lastDrawn = kPartitionFess;
    if (count < 1 || count > 3)
        return;
    ClearRowEdges(s);
    const auto rows = BarRows(s, mode, count);
    for (int i = 0; i < count; ++i) {
        s.partitionLine = s.groupLine[std::size_t(s.groupIndex)];
        const Band& bar = rows[std::size_t(i)];
        Stroke(s, 0, bar.y, s.shieldWidth + 1, bar.y, bar.width);
    }
}

void DrawPallets(RasterState& s, RepeatedMode mode)
{
    if (!HasGroup(s))
        return;
    const int count = GroupCount(s);
    if (count < 1 || count > 3)
        return;
    const int hw = s.halfWidth, hh = s.halfHeight, C = s.chiefDepth;
    int top = 0;
    int bottom = s.baseLine - 1;
    if (mode == RepeatedMode::InChief) {
        // In the chief, pallets run from the top to 15 percent of the shield height (row 75 of
        // 500); on a fess they cover the chief depth centred on halfHeight.
        bottom = s.shieldHeight * 15 / 100;
    } else if (mode == RepeatedMode::OnFess) {
        top = hh - C / 2;
        bottom = hh + C / 2;
    }
    // Indexed by count - 1: one pallet at the centre, two a chiefDepth either side of it, three 36
    // columns apart.
    const std::array<std::array<int, 3>, 3> columns = {{{hw}, {hw - C, hw + C}, {hw - 36, hw, hw + 36}}};
    const int width = count == 3 ? 24 : C / 2;
    ClearRowEdges(s);
    for (int i = 0; i < count; ++i) {
        const int x = columns[std::size_t(count - 1)][std::size_t(i)];
        Stroke(s, x, top, x, bottom, width);
    }
}

void DrawFret(RasterState& s)
{
    if (!HasGroup(s))
        return;
    const int W = s.shieldWidth, H = s.shieldHeight, hw = s.halfWidth, hh = s.halfHeight;
    const int fW = s.fifthWidth, fH = s.fifthHeight;
    ClearRowEdges(s);
    // The two diagonals form the saltire; the next four join (hw, fifthHeight), (fifthWidth, hh),
    // (W - fifthWidth, hh) and (hw, H - fifthHeight) into the lozenge.
    Stroke(s, 0, 0, W, H, 10);
    Stroke(s, W, 0, 0, H, 10);
    Stroke(s, hw, fH, fW, hh, 10);
    Stroke(s, hw, fH, W - fW, hh, 10);
    Stroke(s, fW, hh, hw, H - fH, 10);
    Stroke(s, W - fW, hh, hw, H - fH, 10);
}

void DrawCotises(RasterState& s)
{
    if (!HasGroup(s))
        return;
    const int W = s.shieldWidth, H = s.shieldHeight, hw = s.halfWidth, hh = s.halfHeight;
    const int C = s.chiefDepth, fW = s.fifthWidth, fH = s.fifthHeight;
    const int tW = s.thirdWidth, tH = s.thirdHeight;
    const int code = s.partition;
    // Only a fess and a bend have a second pair; every cotising uses up the request.
    const bool doubled = s.cotiseCount > 1;
    // Only these four codes switch to the cotise tincture and line; any other code goes straight
    // to the reset below.
    if (code == kPartitionFess || code == kPartitionBend || code == kPartitionBendSinister ||
        code == kPartitionChevron) {
        SetTincture(s, s.cotiseTincture);
        s.partitionLine = s.cotiseLine;
        ClearRowEdges(s);
    }
    switch (code) {
    case kPartitionFess: {
        // With chiefDepth 60, a is 25 and the cotises lie on rows hh - 45 and hh + 45, the second
        // pair on hh - 60 and hh + 60.
        const int a = (C - 10) / 2;
        Stroke(s, 0, hh - a - 20, W, hh - a - 20, 10);
        Stroke(s, 0, hh + a + 20, W, hh + a + 20, 10);
        if (doubled) {
            Stroke(s, 0, hh - a - 35, W, hh - a - 35, 10);
            Stroke(s, 0, hh + a + 35, W, hh + a + 35, 10);
        }
        break;
    }
    case kPartitionBend:
        PolarStroke(s, fW + 5, 0, 500, 311, 8);
        PolarStroke(s, 0, fH, 500, 311, 8);
        if (doubled) {
            PolarStroke(s, tW - 10, 0, 500, 311, 8);
            PolarStroke(s, 0, tH - 15, 500, 311, 8);
        }
        break;
    case kPartitionBendSinister:
        Stroke(s, W - fW - 12, 0, 0, H - fH - 12, 20);
        Stroke(s, W, fH + 12, fW + 12, H, 20);
        break;
    case kPartitionChevron:
        // Angles 220 and 320 point down to the left and down to the right from the chevron's apex.
        PolarStroke(s, hw, tH - 30, 300, 220, 8);
        PolarStroke(s, hw, tH - 30, 300, 320, 8);
        break;
    default:
        break;
    }
    // The request is used up whatever the ordinary: left standing after a pale, it would
    // cotise the next fess drawn, even in a later blazon.
    s.cotiseCount = 0;
    s.cotiseLine = -1;
    SetTincture(s, -1);
}
