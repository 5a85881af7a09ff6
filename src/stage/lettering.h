// Lettering: a typeface at one size, as the stage needs it to write the surname on the scroll
// and on saved pictures. The toolkit behind the window provides it; the stage only measures
// and writes through this seam, so it stays free of the toolkit and tests can stand in for it.
#pragma once

#include <string_view>

#include "raster/bitmap.h"

class Lettering {
public:
    virtual ~Lettering() = default;
    virtual int TextWidth(std::string_view text) const = 0;
    // The height of a line of text: from the top of the tallest letter to the bottom of the
    // lowest.
    virtual int TextHeight(std::string_view text) const = 0;
    // Writes text in black on a transparent background, the top of its line at y.
    virtual void WriteText(Bitmap& target, int x, int y, std::string_view text) const = 0;
};
