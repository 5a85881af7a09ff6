// The picture the save dialog writes: the arms framed on white, with the surname in one of four
// layouts, or in the mantled view the mantled view itself.
#pragma once

#include <string>

#include "raster/bitmap.h"

struct DrawingState;
class Lettering;

enum class SaveLayout { NoName = 0, NameAbove = 1, NameBelow = 2, NameBelowWithScroll = 3 };

// Takes what the image area shows (placed pictures included) into shieldBitmap, frames the
// shield outline there in black, and returns the framed arms on white. shieldBitmap keeps
// the framed arms on teal.
Bitmap FramedArmsOnWhite(DrawingState& s);

// The mantled view as "mantsave.bmp" holds it, one pixel wider and taller; an empty picture
// when that file cannot be read.
Bitmap MantledViewForSaving(const DrawingState& s);

// The picture of one layout: the arms stretched into their place, the name written in `face`
// centred above or below them, or on the scroll (the empty scroll picture, see-through
// pure green) below them. The picture keeps the width of the arms. "No name" gives the arms
// on a picture of their own height.
Bitmap LayOutSavePicture(const Bitmap& arms, SaveLayout layout, const std::string& name, const Lettering& face,
                         const Bitmap& scroll);
