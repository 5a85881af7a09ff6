// PaintSpan: puts one run of one colour onto the shield bitmap (or, in the mantled view, onto the
// window and the mantle). Every pixel of the arms ends up here.
#pragma once

struct RasterState;

// Paints columns x1 up to but not including x2 of row y in tinctureColors[colourIndex]. The
// coordinates are display coordinates (shield coordinates plus DisplayOrigin). In the normal view
// the run is clipped to shieldRegionBitmap, and while a picture capture is active it is also
// painted into the capture target at the capture cursor. A colour index outside the table
// paints nothing.
void PaintSpan(RasterState& s, int x1, int y, int x2, int colourIndex);

// Whether painting a run pixel by pixel can look different from painting it at once: in the
// mantled view and while a picture capture is active. Elsewhere a caller may join neighbouring
// pixels of one colour into one run.
bool PaintsPixelByPixel(const RasterState& s);
