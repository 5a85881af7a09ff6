// Fields divided into pieces by `pieceCount`: quarterly or gyronny, barry, paly, bendy and
// chevronny.
#pragma once

struct RasterState;

// Quarterly for four pieces, gyronny (sectors around the centre) for any other count.
void DrawQuarterlyOrGyronny(RasterState& s);
void DrawBarry(RasterState& s);
void DrawPaly(RasterState& s);
// Bendy of six or of ten; other counts leave the first tincture alone.
void DrawBendy(RasterState& s);
// Chevrons stacked from the chief to the base, `pieceCount` of them down the pale line.
void DrawChevronny(RasterState& s);
