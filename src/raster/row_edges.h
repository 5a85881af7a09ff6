// Row edges: polygons are filled row by row between two recorded columns per shield row
// (`rowEdges`). Strokes record their centre line there (DrawPartitionLine); these operations
// clear the table, record straight edges and points, and paint the rows.
#pragma once

struct RasterState;

// Sizes `rowEdges` to rows 0 to `baseLine` and empties every slot.
void ClearRowEdges(RasterState& s);

// Records a straight edge, at most one column per row: the rows after the start row (and the
// start row too when it is row 0) to the end row. Columns are clamped to 0 and W + 1.
void AddEdgeLine(RasterState& s, int x0, int y0, int x1, int y1);

// Records column x in row y (rows 0 to `baseLine` - 1; a negative x becomes 0), keeping the
// smaller column in the first slot where it can.
void AddEdgePoint(RasterState& s, int x, int y);

// Records every point of a line, or, when length is not 0, of the line from (x0, y0) at that
// length and angle (degrees).
void AddPolarEdgeLine(RasterState& s, int x0, int y0, int x1, int y1, int length, int angle);

// AddEdgeLine for points in window coordinates; columns are clamped to the shield.
void AddWindowEdgeLine(RasterState& s, int x0, int y0, int x1, int y1);

// Paints, in the current tincture, every row from 2 to `baseLine` - 3 that has both columns.
void FillRowEdges(RasterState& s);
