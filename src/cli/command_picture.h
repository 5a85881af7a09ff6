// The picture the headless commands write: `vordale render` and every line of `vordale batch`
// go through here, so the two give the same picture for the same surname and blazon.
#pragma once

#include "raster/bitmap.h"

struct DrawingState;

// Draws the host's surname and blazon boxes as the Draw button does and returns what the image
// area shows (the whole window canvas when wholeStage is set, with the supporters as after
// start-up). s must be as constructed, apart from its data folder and word dictionary: a
// drawing leaves state behind that would change the next picture.
Bitmap DrawCommandPicture(DrawingState& s, bool wholeStage);
