// The picture the headless commands write: `vordale render` and every line of `vordale batch`
// go through here, so the two give the same picture for the same surname and blazon.
#pragma once

#include "raster/bitmap.h"

struct DrawingState;
class Lettering;

// Draws the host's surname and blazon boxes as the Draw button does and returns what the image
// area shows (the whole window canvas when wholeStage is set, with the supporters as after
// start-up). s must be as constructed, apart from its data folder and word dictionary: a
// drawing leaves state behind that would change the next picture.
Bitmap DrawCommandPicture(DrawingState& s, bool wholeStage);
// Draws as DrawCommandPicture does, then shows the mantled view with the surname on the scroll
// in `scrollFace`, and returns that view as it is kept for saving; empty when the mantle could
// not be built (the reason went to the host).
Bitmap DrawMantledPicture(DrawingState& s, const Lettering& scrollFace);
