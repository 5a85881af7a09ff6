// Bars, pallets, the fret and the cotises of an ordinary: narrow ordinaries that come in
// numbers, painted as strokes of the line of partition in the current group's tincture. They
// live beside the other ordinary shapes because the shape dispatcher paints pallets and the
// cotises of a fess and a bend sinister itself.
#pragma once

struct RasterState;

// Where bars and pallets stand: free on the field, in the chief, or on a fess.
enum class RepeatedMode : int { Free = 0, InChief = 1, OnFess = 2 };

// One to three bars of the group at groupIndex (other counts paint nothing), each in the
// group's line. Outside the chief the field counts as carrying a fess afterwards (lastDrawn 0).
void DrawBars(RasterState& s, RepeatedMode mode);
// One to three pallets of the group at groupIndex (other counts paint nothing).
void DrawPallets(RasterState& s, RepeatedMode mode);
// A fret: a saltire interlaced with a lozenge.
void DrawFret(RasterState& s);
// The cotises of the ordinary whose code is in `partition` (fess, bend, bend sinister,
// chevron; other codes have none), in cotiseTincture and cotiseLine. Leaves the slot at
// groupIndex without a tincture: it is the fresh group after the cotised ordinary.
void DrawCotises(RasterState& s);
