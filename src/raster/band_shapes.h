// The band ordinaries and their divided fields: fess (per fess), bend (per bend), bend
// sinister (per bend sinister), pale (per pale), the bendlets and the narrower ribbon and
// baton. Each reads `fillMode`:
// 1 divides the field between the field tinctures, 0 lays the ordinary in the group's tincture.
#pragma once

struct RasterState;

void DrawFess(RasterState& s);
void DrawBend(RasterState& s);
void DrawBendSinister(RasterState& s);
void DrawPale(RasterState& s);
void DrawBendlets(RasterState& s);
// The ribbon: a bend a third as wide, from edge to edge ("debruised by a ribbon").
void DrawRibbon(RasterState& s);
// The baton: a ribbon couped, its ends short of the edges; it lies on the middle line of a bend.
void DrawBaton(RasterState& s);
