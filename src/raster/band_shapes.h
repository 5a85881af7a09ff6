// The band ordinaries and their divided fields: fess (per fess), bend (per bend), bend
// sinister (per bend sinister), pale (per pale), and the bendlets. Each reads `fillMode`:
// 1 divides the field between the field tinctures, 0 lays the ordinary in the group's tincture.
#pragma once

struct RasterState;

void DrawFess(RasterState& s);
void DrawBend(RasterState& s);
void DrawBendSinister(RasterState& s);
void DrawPale(RasterState& s);
void DrawBendlets(RasterState& s);
