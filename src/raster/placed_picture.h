// A placed picture: one painted charge (a picture copy or a roundel) kept apart so that the
// user can move, resize and redraw it afterwards. The window has 20 slots; the next picture
// painted takes slot pictureCount.
#pragma once

#include "raster/bitmap.h"

struct PlacedPicture {
    Bitmap pictureUnder;  // what lay under the picture's rectangle before it was painted
    Bitmap pictureImage;  // the picture's own pixels on teal (transparent)
    int pictureX = 0;     // centre of the picture in shield image coordinates
    int pictureY = 0;
};
