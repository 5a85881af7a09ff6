// PaintPicture: paints a decoded charge picture onto the shield at the copy's centre and size,
// turning its palette indexes into tinctures, and captures it into the placed-picture slot of
// pictureCount so the user can move it afterwards.
#pragma once

#include "raster/gif_picture.h"

struct ChargeState;

// Paints `picture` centred on (placeX, placeY) at `factor` of its size, mirrored or turned as
// mirrorCharge and bendwise say, in the tinctures of the group at groupIndex. The first two and
// the last three rows are never painted. Outline pixels whose colorbuf cell lies outside the
// buffer are skipped, with the message "Out of bounds 5" once per drawing.
void PaintPicture(ChargeState& s, const GifPicture& picture, double factor);
