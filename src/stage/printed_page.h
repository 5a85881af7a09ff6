// The printed page: everything it shows is gathered first, so a missing picture is known
// before the printer starts, and then drawn through a PageCanvas in the page's layout.
#pragma once

#include <optional>
#include <string>

#include "raster/bitmap.h"
#include "stage/heraldic_colours.h"

struct DrawingState;
class PageCanvas;

struct PrintedPage {
    bool mantled = false;
    Bitmap shield;  // the arms on teal
    Bitmap mantle;  // the recoloured mantle on teal, in the mantled view
    Bitmap scroll;  // the empty scroll on white
    std::string name;
};

struct GatheredPage {
    std::optional<PrintedPage> page;
    std::string error;  // one line, when page is empty
};

// The shield as last painted, in the mantled view also "tmantle.bmp", the scroll and the
// letter-spaced surname of the surname box. The shield and mantle are given in `shades`; the
// scroll keeps its own colours.
GatheredPage GatherPrintedPage(const DrawingState& s, Shades shades);
// Draws the page on a printable area pageWidth by pageHeight pixels.
void PaintPrintedPage(const PrintedPage& page, PageCanvas& canvas, int pageWidth, int pageHeight);
