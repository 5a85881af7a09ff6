// The softer palette "Heraldic colours": where a picture leaves the program (the screen, a saved
// file, a print), each pure tincture colour may be shown as a deeper heraldic shade. The drawing
// itself and colorbuf keep the pure colours; black stays black, so the spots of the furs and the
// outlines do not change.
#pragma once

#include "raster/bitmap.h"

// The shade of one colour: the heraldic shade of a tincture colour, any other colour as it is.
Rgb32 HeraldicShade(Rgb32 colour);
// A copy of the picture with every tincture colour in its heraldic shade.
Bitmap WithHeraldicColours(const Bitmap& picture);

// How a picture leaves the program: in the pure tincture colours or in the heraldic shades.
enum class Shades { Pure, Heraldic };
Bitmap InShades(const Bitmap& picture, Shades shades);
