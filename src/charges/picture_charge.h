// PaintPictureCharge: paints one copy of a charge from its picture file. The file is found from
// the group's name and extension; a group whose names all fail shows the placeholder picture.
#pragma once

#include <string_view>

#include "raster/gif_picture.h"

struct ChargeState;

// Paints the group at groupIndex at (placeX, placeY, placeScale), mirrored or turned as
// mirrorCharge and bendwise say, and takes the next placed-picture slot (strewn copies share
// one). Tries the group's three file names, then the placeholder; when the placeholder is
// missing too, the copy is not painted and the placeholder is not looked for again in this
// drawing.
void PaintPictureCharge(ChargeState& s);

// Paints the picture of the file `file` in the picture folder at half of placeScale: the
// picture already decoded for the group while pictureLoaded is 1 (the name is not looked at
// then), or else the file, read through the cache. Read when it was painted; otherwise why the
// file could not be used, and nothing is painted.
GifStatus LoadAndPaintPicture(ChargeState& s, std::string_view file);
