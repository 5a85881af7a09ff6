// The chevron (per chevron, or the ordinary with its own cotises) and the chevronels.
#pragma once

struct RasterState;

void DrawChevron(RasterState& s);
// One, two or three chevronels by the group's count; other counts paint nothing.
void DrawChevronels(RasterState& s);
