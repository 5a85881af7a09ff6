// Fields divided into pieces by `pieceCount`: quarterly or gyronny, barry, paly and bendy.
#pragma once

struct RasterState;

// Quarterly for four pieces, gyronny (sectors around the centre) for any other count.
void DrawQuarterlyOrGyronny(RasterState& s);
void DrawBarry(RasterState& s);
void DrawPaly(RasterState& s);
// Bendy of six or of ten; other counts leave the first tincture alone.
void DrawBendy(RasterState& s);
