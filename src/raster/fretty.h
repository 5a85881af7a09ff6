// Fretty: a lattice of ten narrow diagonal strokes over the whole field.
#pragma once

struct RasterState;

void DrawFretty(RasterState& s);
