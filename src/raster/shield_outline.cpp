#include "raster/shield_outline.h"

#include "raster/raster_state.h"
#include "raster/region_paint.h"

Region ShieldOutline(int left, int top, int width, int imageHeight, bool marshalled)
{
    const int L = left, T = top, R = left + width, B = top + imageHeight;
    if (marshalled)
        return Region::rect(L, T, R, B - 40);
    const int w4 = width / 4;
    const int w2 = width / 2;
    // The top rectangle ends one column short, where the rounded rectangle ends too, so the top
    // corners are square and the sides straight.
    const Region body = Region::rect(L, T, R - 1, T + 200).united(Region::roundRect(L, T, R, B - 40, 200, 200));
    // The base strip below the body, less two ellipses whose tops touch its top row: what is left
    // between them is the point.
    const Region strip = Region::rect(L + w4, B - 41, R - w4, B);
    const Region leftArc = Region::ellipse(L, B - 41, R - w2, B + 40);
    const Region rightArc = Region::ellipse(L + w2 - 1, B - 41, R, B + 40);
    return body.united(strip.subtracted(leftArc)).subtracted(rightArc);
}

void MakeShieldOutline(RasterState& s)
{
    const bool marshalled = s.marshalMode != 0;
    s.shieldRegionScreen = ShieldOutline(s.imageLeft, s.imageTop, s.imageWidth, s.imageHeight, marshalled);
    FrameRegion(s.stage.canvas, s.shieldRegionScreen, 3, 3, kBlack);
    s.shieldRegionBitmap = ShieldOutline(0, 0, s.imageWidth, s.imageHeight, marshalled);
}
