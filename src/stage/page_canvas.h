// PageCanvas: the printed page as the stage draws on it. The printer (or a PDF file) stands
// behind it in the window and the command line; tests record what is drawn where.
#pragma once

#include <string_view>

#include "raster/bitmap.h"
#include "stage/picture_drawing.h"

class PageCanvas {
public:
    virtual ~PageCanvas() = default;
    // Stretches picture into box; its pixels of the colour `transparent` leave the paper as it is.
    virtual void DrawPicture(const Box& box, const Bitmap& picture, Rgb32 transparent) = 0;
    // The print font: the black-letter face at 28 points.
    virtual int TextWidth(std::string_view text) = 0;
    // Writes text in black on a transparent background, the top of its line at y.
    virtual void WriteText(int x, int y, std::string_view text) = 0;
};
