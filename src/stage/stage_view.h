// What the stage shows, composited: the window canvas with Image1's picture on top.
#pragma once

#include "raster/bitmap.h"

struct DrawingState;

// The image area as the user sees it: imageWidth by imageHeight.
Bitmap ImageView(const DrawingState& s);
// The whole window canvas with the image area laid over it (not in the mantled view, which
// is painted over the image area).
Bitmap StageView(const DrawingState& s);
