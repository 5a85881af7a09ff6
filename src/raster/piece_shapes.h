// Fields divided into pieces by `pieceCount`: quarterly or gyronny, barry, paly and bendy.
#pragma once

struct DrawingState;

// Quarterly for four pieces, gyronny (sectors around the centre) for any other count.
void DrawQuarterlyOrGyronny(DrawingState& s);
void DrawBarry(DrawingState& s);
void DrawPaly(DrawingState& s);
// Bendy of six or of ten; other counts leave the first tincture alone.
void DrawBendy(DrawingState& s);
