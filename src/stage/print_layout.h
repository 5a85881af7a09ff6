// Where the printed page puts each element: fixed fractions of the printable page, so the
// layout is the same on every printer. The shield alone in the shield view, shield and
// mantle in the mantled view; always the scroll, four times its size, and the surname.
#pragma once

#include "stage/picture_drawing.h"

struct PrintLayout {
    Box shield;
    Box mantle;  // empty in the shield view
    Box scroll;
    int nameTop = 0;
};

// pageWidth and pageHeight are the printable page in printer pixels; the scroll picture is
// scrollWidth by scrollHeight.
PrintLayout LayOutPrintedPage(int pageWidth, int pageHeight, bool mantled, int scrollWidth, int scrollHeight);
// The left edge of something `width` wide centred on the page.
int CentredOnPage(int pageWidth, int width);
