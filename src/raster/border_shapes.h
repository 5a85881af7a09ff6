// The shapes along the shield's border: bordure, orle and flaunches.
#pragma once

struct RasterState;

void DrawBordure(RasterState& s);
// Paints the inside of the bordure's two rounded lower corners.
void FillBordureCorners(RasterState& s);
void DrawOrle(RasterState& s);
// Both flaunches at once: the left one filled up to its curve, the right one mirrored.
void DrawFlaunches(RasterState& s);
// A cubic curve through four control points, drawn as short mirrored strokes.
void DrawFlaunchCurve(RasterState& s, int x0, int y0, int x1, int y1, int x2, int y2, int x3,
                      int y3);
