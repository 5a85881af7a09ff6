// PaintPatternSpan: paints a run of a patterned tincture (furs, vair, semee) pixel by pixel.
#pragma once

struct DrawingState;

// x1, y, x2 in shield coordinates. Plain codes (below 7, 20, 21) paint columns x1 to x2
// inclusive in one run; patterned codes paint from x1 while below x2, always at least x1.
void PaintPatternSpan(DrawingState& s, int x1, int y, int x2, int code);
