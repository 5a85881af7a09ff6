/*
 * Sends a partition code to the routine that draws its shape, after storing the fill mode where
 * those routines read it. Each case passes the same state, and the shape routines take their
 * tincture from the current group.
 */
#include "raster/draw_partition.h"

#include "raster/band_shapes.h"
#include "raster/border_shapes.h"
#include "raster/chevron_shapes.h"
#include "raster/chains_shape.h"
#include "raster/chief_shapes.h"
#include "raster/crancelin_shape.h"
#include "raster/cross_shapes.h"
#include "raster/piece_shapes.h"
#include "raster/repeated_ordinaries.h"
#include "raster/pile_shape.h"
#include "raster/raster_state.h"
#include "raster/shape_painting.h"
#include "raster/tinctures.h"
#include "raster/tressure_shape.h"

void DrawPartition(RasterState& s, int fillMode)
{
    // The fill mode is stored before the group check, so it is kept even when nothing is drawn.
    s.fillMode = fillMode;
    // Every shape paints in the current group's tincture; without a group there is none.
    if (s.groupIndex < 0 || s.groupIndex >= kMaxGroups)
        return;
    switch (s.partition) {
    case kPartitionFess: DrawFess(s); break;
    case kPartitionBend: DrawBend(s); break;
    case kPartitionBendSinister: DrawBendSinister(s); break;
    case kPartitionPale: DrawPale(s); break;
    case kPartitionChevron: DrawChevron(s); break;
    case kPartitionCross: DrawCross(s); break;
    case kPartitionSaltire: DrawSaltire(s); break;
    // Quarterly has no routine of its own and goes to the routine that also serves gyronny.
    case kPartitionQuarterly: DrawQuarterlyOrGyronny(s); break;
    case kPartitionBarry: DrawBarry(s); break;
    case kPartitionPaly: DrawPaly(s); break;
    case kPartitionBendy: DrawBendy(s); break;
    case kPartitionChevronny: DrawChevronny(s); break;
    case kPartitionFlaunches: DrawFlaunches(s); break;
    case kPartitionChevronels:
        // fieldDivision is set to the chevronels code before they are drawn, and it stays set
        // afterwards.
        s.fieldDivision = kPartitionChevronels;
        DrawChevronels(s);
        break;
    case kPartitionChief: DrawChief(s); break;
    case kPartitionLabel: DrawLabel(s); break;
    case kPartitionBordure: DrawBordure(s); break;
    case kPartitionCanton: DrawCanton(s); break;
    // Pallets take repeated mode 1 only for fill mode 1; any other fill mode, such as 2, gives
    // mode 0.
    case kPartitionPallets: DrawPallets(s, RepeatedMode(fillMode == 1 ? 1 : 0)); break;
    case kPartitionBendlets: DrawBendlets(s); break;
    // Chequy draws no shape here. It only hands the kChequy code to SetTincture.
    case kPartitionChequy: SetTincture(s, kChequy); break;
    case kPartitionPile: DrawPile(s); break;
    case kPartitionOrle: DrawOrle(s); break;
    case kPartitionTressure: DrawTressure(s); break;
    case kPartitionRibbon: DrawRibbon(s); break;
    case kPartitionBaton: DrawBaton(s); break;
    case kPartitionCrancelin: DrawCrancelin(s); break;
    case kPartitionPall: DrawPall(s); break;
    case kPartitionPallReversed: DrawPallReversed(s); break;
    case kPartitionChainsOfNavarre: DrawChainsOfNavarre(s); break;
    case kPartitionBracedChevronels: DrawBracedChevronels(s); break;
    // Codes without a case, such as 13, 15 and 17 or anything outside the enum, paint nothing.
    default: break;
    }
}
