// A drawing state as a draw leaves it, for the tests of what is done with drawn arms (saving,
// printing): the shield bitmap teal with a square of kArmsColour, shown in the image area.
#pragma once

#include "draw/drawing_state.h"
#include "raster/set_up_shield.h"
#include "raster/tinctures.h"

inline constexpr Rgb32 kArmsColour = MakeRgb(200, 0, 0);

inline void DrawSquareArms(DrawingState& s)
{
    SetUpShield(s);
    s.shieldBitmap = Bitmap(415, 521, kTeal);
    for (int y = 100; y < 300; ++y)
        for (int x = 100; x < 300; ++x)
            s.shieldBitmap.setPixel(x, y, kArmsColour);
    s.stage.image1 = s.shieldBitmap;
}
