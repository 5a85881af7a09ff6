// FillSpan: paints one run of a row in the tincture of the current charge group
// (groupTincture[groupIndex]) and records that tincture per pixel in colorbuf. Every field fill,
// partition, ordinary, line of partition and picture charge paints through it.
#pragma once

struct RasterState;

// Paints row y from x1 toward x2 (shield coordinates). Plain tinctures paint x1..x2 inclusive and
// record x1..x2-1; chequy and the cut patterns paint and record x1..x2-1; counterchanged
// processes x1..x2 inclusive, each pixel at most once per draw (counterBits); patterns go to
// PaintPatternSpan.
// In the normal view a run with y < 0, y > baseLine or x1 < 0 is ignored. colorbuf cells outside
// the buffer are never written. A groupIndex outside the group table paints nothing.
void FillSpan(RasterState& s, int x1, int y, int x2);
