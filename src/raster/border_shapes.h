// The shapes along the shield's border: bordure, orle and flaunches.
#pragma once

struct DrawingState;

void DrawBordure(DrawingState& s);
// Paints the inside of the bordure's two rounded lower corners.
void FillBordureCorners(DrawingState& s);
void DrawOrle(DrawingState& s);
// Both flaunches at once: the left one filled up to its curve, the right one mirrored.
void DrawFlaunches(DrawingState& s);
// A cubic curve through four control points, drawn as short mirrored strokes.
void DrawFlaunchCurve(DrawingState& s, int x0, int y0, int x1, int y1, int x2, int y2, int x3,
                      int y3);
