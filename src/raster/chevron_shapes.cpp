/*
 * Paints the chevron family as pairs of polar strokes from an apex, taking the shield's measures
 * and the current group from RasterState. Per chevron paints both field tinctures and fills the
 * lower wedge by row edges. Otherwise it paints the ordinary as limbs, with optional cotises.
 */
#include "raster/chevron_shapes.h"

#include "raster/raster_state.h"
#include "raster/row_edges.h"
#include "raster/shape_painting.h"

namespace {

// The two limbs of a chevron from its apex, down to the left and down to the right.
void ChevronLimbs(RasterState& s, int apexY, int width, int leftAngle = 220, int rightAngle = 320,
                  int apexX = -1)
{
    // A negative apexX stands for the shield's middle column.
    const int x = apexX < 0 ? s.halfWidth : apexX;
    PolarStroke(s, x, apexY, 300, leftAngle, width);
    PolarStroke(s, x, apexY, 300, rightAngle, width);
}

} // namespace

void DrawChevron(RasterState& s)
{
    const int W = s.shieldWidth, H = s.shieldHeight, hw = s.halfWidth, hh = s.halfHeight;
    const int C = s.chiefDepth, B = s.baseLine, tH = s.thirdHeight;
    if (s.fillMode == 1) {
        SetTincture(s, FieldTincture(s, 0));
        PaintAll(s, 2, W + 1, 2, B);
        SetTincture(s, FieldTincture(s, 1));
        int a = 1;
        if (s.partitionLine != -1) {
            // With a partition line the limbs are first stroked H * 18 / 100 wide, and that width
            // also shifts the edge lines below; without one, a stays 1.
            a = H * 18 / 100;
            ChevronLimbs(s, hh, a);
        }
        ClearRowEdges(s);
        AddPolarEdgeLine(s, hw, hh, a / 2 - 10, H + 1, 400, 220);
        AddPolarEdgeLine(s, hw, hh, W - a / 2 + 10, H + 1, 300, 320);
        FillRowEdges(s);
        PaintAll(s, 0, W + 1, H - 50, B);
        return;
    }
    ChevronLimbs(s, C / 2 + tH, C + 50);
    if (s.cotiseCount != 0) {
        SetTincture(s, s.cotiseTincture);
        // Cotises take their own tincture and line and use thinner limbs from a higher apex at
        // wider angles. Count and line are then reset, so a later call paints none.
        s.partitionLine = s.cotiseLine;
        ChevronLimbs(s, tH - 14, 6, 217, 323);
        s.cotiseCount = 0;
        s.cotiseLine = -1;
    }
}

void DrawChevronels(RasterState& s)
{
    const int hh = s.halfHeight;
    // k sets both spacing and width: chiefDepth 40 gives k 50, so two chevronels sit at hh - 10
    // and hh + 10, each 16 wide.
    const int k = s.chiefDepth + 10;
    switch (s.groupCount[s.groupIndex]) {
    case 1:
        ChevronLimbs(s, hh, k / 2);
        break;
    case 2:
        ChevronLimbs(s, hh - k / 5, k / 3);
        ChevronLimbs(s, hh + k / 5, k / 3);
        break;
    case 3:
        ChevronLimbs(s, hh - 25, k / 3);
        ChevronLimbs(s, hh, k / 3);
        ChevronLimbs(s, hh + 25, k / 3);
        break;
    default:
        break;
    }
}

void DrawBracedChevronels(RasterState& s)
{
    const int hw = s.halfWidth;
    const int apexY = s.halfHeight + s.sixthHeight / 2;
    const int width = (s.chiefDepth + 10) * 2 / 5;
    // Side by side, each a fifth of the shield from the next, so that their limbs cross.
    const int step = s.fifthWidth;
    switch (s.groupCount[s.groupIndex]) {
    case 2:
        // Two chevronels sit half a step either side of the middle, three a whole step apart
        // centred on it.
        ChevronLimbs(s, apexY, width, 220, 320, hw - step / 2);
        ChevronLimbs(s, apexY, width, 220, 320, hw + step / 2);
        break;
    case 3:
        ChevronLimbs(s, apexY, width, 220, 320, hw - step);
        ChevronLimbs(s, apexY, width, 220, 320, hw);
        ChevronLimbs(s, apexY, width, 220, 320, hw + step);
        break;
    default:
        break;
    }
}
