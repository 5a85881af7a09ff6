// The chevron (per chevron, or the ordinary with its own cotises), the chevronels and the
// chevronels braced.
#pragma once

struct RasterState;

void DrawChevron(RasterState& s);
// One, two or three chevronels by the group's count; other counts paint nothing.
void DrawChevronels(RasterState& s);
// Two or three chevronels braced (interlaced) side by side in base; other counts paint nothing.
void DrawBracedChevronels(RasterState& s);
