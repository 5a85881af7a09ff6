// Piles: one, two or three wedges from the chief, pointing down (to the shield's point when
// the group is "in point"); other counts paint nothing.
#pragma once

struct RasterState;

void DrawPile(RasterState& s);
