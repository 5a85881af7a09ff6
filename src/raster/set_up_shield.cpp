/*
 * Derives the shield's measures from the image size, builds the outline, then sets the base line
 * and, in marshal mode, cuts the bitmap down to the body.
 */
#include "raster/set_up_shield.h"

#include "raster/raster_state.h"
#include "raster/shield_outline.h"

void SetUpShield(RasterState& s)
{
    const int w = s.imageWidth;
    // The bottom 40 rows of the image are left for the point; a 400-row image gives h 360 and a
    // chief depth of 86.
    const int h = s.imageHeight - 40;
    s.shieldWidth = w;
    s.shieldHeight = h;
    s.chiefDepth = h * 24 / 100;
    s.curveTop = h - 40;
    s.halfWidth = w / 2;
    s.thirdWidth = w / 3;
    s.quarterWidth = w / 4;
    s.fifthWidth = w / 5;
    s.sixthWidth = w / 6;
    s.halfHeight = h / 2;
    s.thirdHeight = h / 3;
    s.quarterHeight = h / 4;
    s.fifthHeight = h / 5;
    s.sixthHeight = h / 6;

    MakeShieldOutline(s);

    if (s.marshalMode == 1) {
        s.curveTop = 1000;
        s.baseLine = h;
        // A quarter or half is drawn on a rectangle the height of the shield's body.
        s.shieldBitmap.resize(s.shieldBitmap.width(), h, kTeal);
    } else {
        s.baseLine = h + 34;
    }
}
