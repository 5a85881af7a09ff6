// Fields and ordinaries cut into pieces of two tinctures by the place of each pixel: compony
// (one row of pieces along the ordinary being painted) and counter-compony (two rows); lozengy,
// fusily and lozengy bendwise over the field, lozenges conjoined along a straight ordinary; an
// ordinary fretty or wreathed; a charge per pale. Like chequy, each piece takes the first or the
// second field tincture, and each cell records the tincture painted there.
#pragma once

struct RasterState;

// The field tincture (fieldTinctures[0] or [1]) of the pixel at (x, y) in the cut pattern `code`.
int CutPatternTincture(const RasterState& s, int code, int x, int y);
