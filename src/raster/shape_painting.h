// The few painting steps every partition and ordinary shape is made of: strokes (lines of
// partition), rectangles and polygons filled between recorded row edges, plain runs of rows,
// and the shield's pointed base.
#pragma once

#include <initializer_list>

struct RasterState;

struct EdgeSegment {
    int x0, y0, x1, y1;
};

// Makes T the tincture the following painting uses (the current group's tincture).
void SetTincture(RasterState& s, int tincture);

// The field tinctures of a divided field: 0 first, 1 second, 2 third.
int FieldTincture(const RasterState& s, int index);

// True when the edges carry a line of partition or the ordinary is voided or edged.
bool LineOrModifier(const RasterState& s);

// A stroke of the given width and mode (see DrawPartitionLine).
void Stroke(RasterState& s, int x0, int y0, int x1, int y1, int width, int mode = 0);
// A stroke from (x, y) at a length and angle (degrees).
void PolarStroke(RasterState& s, int x, int y, int length, int angle, int width);

// Fills between the vertical edges at x0 and x1 over rows y0 to y1.
void FillRectangle(RasterState& s, int x0, int x1, int y0, int y1);
// Fills between the listed edges, row by row.
void FillPolygon(RasterState& s, std::initializer_list<EdgeSegment> edges);
// Paints columns x0 to x1 of every row from y0 up to but not including y1.
void PaintAll(RasterState& s, int x0, int x1, int y0, int y1);

// Fills the shield's pointed base, which the other fills do not reach.
void FillPoint(RasterState& s);
