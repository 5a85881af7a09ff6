/*
 * Small wrappers that turn shield shapes into row-edge fills, partition-line strokes or plain row
 * spans, each painting in the current group's tincture.
 */
#include "raster/shape_painting.h"

#include "raster/fill_span.h"
#include "raster/partition_line.h"
#include "raster/raster_state.h"
#include "raster/row_edges.h"

void SetTincture(RasterState& s, int tincture)
{
    // groupIndex must already index a slot of groupTincture.
    s.groupTincture[s.groupIndex] = tincture;
}

int FieldTincture(const RasterState& s, int index)
{
    return s.fieldTinctures[std::size_t(index)];
}

bool LineOrModifier(const RasterState& s)
{
    return s.partitionLine != -1 || s.ordinaryModifier != 0;
}

void Stroke(RasterState& s, int x0, int y0, int x1, int y1, int width, int mode)
{
    DrawPartitionLine(s, x0, y0, x1, y1, width, mode, 0, 0);
}

void PolarStroke(RasterState& s, int x, int y, int length, int angle, int width)
{
    DrawPartitionLine(s, x, y, 0, 0, width, 0, length, angle);
}

void FillRectangle(RasterState& s, int x0, int x1, int y0, int y1)
{
    FillPolygon(s, {{x0, y0, x0, y1}, {x1, y0, x1, y1}});
}

// The shared row-edge table is cleared first, so edges from an earlier polygon never carry into
// this fill.
void FillPolygon(RasterState& s, std::initializer_list<EdgeSegment> edges)
{
    ClearRowEdges(s);
    for (const EdgeSegment& e : edges)
        AddEdgeLine(s, e.x0, e.y0, e.x1, e.y1);
    FillRowEdges(s);
}

void PaintAll(RasterState& s, int x0, int x1, int y0, int y1)
{
    for (int y = y0; y < y1; ++y)
        FillSpan(s, x0, y, x1);
}

void FillPoint(RasterState& s)
{
    // A rectangle 130 pixels wide, centred on the shield, from ten rows above the body's bottom
    // down to baseLine; height 360 gives rows 350 to 394.
    FillRectangle(s, s.halfWidth - 65, s.halfWidth + 65, s.shieldHeight - 10, s.baseLine);
}
