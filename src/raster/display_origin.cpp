/*
 * Picks the window point where shield coordinate (0, 0) lies.
 */
#include "raster/display_origin.h"

#include "raster/raster_state.h"

Point DisplayOrigin(const RasterState& s)
{
    // The mantle is centred across the canvas at a fixed top.
    if (s.mantlingShown)
        return {(s.stage.canvas.width() - s.stage.mantlingBitmap.width()) / 2, kMantleTop};
    return {s.imageLeft, s.imageTop};
}
