// The shield's outline: a flat top with square corners, straight sides, bottom corners rounded
// with a 200-by-200 corner ellipse, and a short point in the middle of the base made of two
// concave arcs. In marshal mode the outline is the plain rectangle of the body.
#pragma once

#include "raster/region.h"

struct RasterState;

// The outline for an image of width by imageHeight pixels whose top-left corner is (left, top).
Region ShieldOutline(int left, int top, int width, int imageHeight, bool marshalled);

// Builds shieldRegionScreen (at the position of Image1) and shieldRegionBitmap (at 0, 0), and
// frames the shield on the window in black, 3 by 3. shieldRegionBitmap is the clip of everything
// painted into shieldBitmap.
void MakeShieldOutline(RasterState& s);
