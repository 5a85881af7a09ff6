#include "raster/pattern_span.h"

#include "raster/display_origin.h"
#include "raster/paint_span.h"
#include "raster/tinctures.h"

// Until the pattern tables are in, patterned runs are painted argent.
void PaintPatternSpan(DrawingState& s, int x1, int y, int x2, int code)
{
    const Point o = DisplayOrigin(s);
    if (code < kCounterchanged || code == kChargeBrown || code == kChargeWhite) {
        const int c = code == kChargeBrown ? kColourIndexBrown : code == kChargeWhite ? kColourIndexWhite : code;
        PaintSpan(s, x1 + o.x, y + o.y, x2 + o.x + 1, c);
        return;
    }
    int x = x1;
    do {
        PaintSpan(s, x + o.x, y + o.y, x + o.x + 1, kArgent);
        ++x;
    } while (x < x2);
}
