// The double tressure flory counterflory: two narrow bands that follow the inside of the
// shield's outline, one within the other, crossed by small fleurs-de-lis whose heads point out
// and in by turns. It follows whatever outline the shield has (the rectangle of a quarter too).
#pragma once

struct RasterState;

// Paints the tressure in the current group's tincture. Scale 1 sets it on the field; a smaller
// scale draws it nearer the edge and finer, so that it fits on a bordure.
void DrawTressure(RasterState& s, double scale = 1.0);

// The scale at which a tressure fits on a bordure.
inline constexpr double kTressureOnBordure = 0.55;
