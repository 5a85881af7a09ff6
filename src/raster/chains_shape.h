// The chains of Navarre: an orle of chain following the inside of the shield's outline, and a
// cross and a saltire of chain from it to a ring in the middle, all linked together.
#pragma once

struct RasterState;

void DrawChainsOfNavarre(RasterState& s);
