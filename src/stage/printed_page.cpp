/*
 * Printing runs in two steps. GatherPrintedPage collects the shield, the recoloured mantle read
 * back from file, the scroll and the spaced surname, and fails with a one-line message when the
 * mantle cannot be read. PaintPrintedPage then computes the layout for the page size and draws
 * each element on the canvas in order.
 */
#include "stage/printed_page.h"

#include "raster/bmp_file.h"
#include "raster/data_file.h"
#include "draw/drawing_state.h"
#include "raster/host.h"
#include "stage/draw_mantling.h"
#include "stage/page_canvas.h"
#include "stage/print_layout.h"
#include "stage/spaced_name.h"

GatheredPage GatherPrintedPage(const DrawingState& s, Shades shades)
{
    PrintedPage page;
    page.mantled = s.mantlingShown;
    page.shield = InShades(s.shieldBitmap, shades);
    if (page.mantled) {
        const auto path = DataFile(s, kRecolouredMantleFile);
        // A missing data folder path and an unreadable file end in the same error.
        auto mantle = path ? ReadBmp(*path) : std::nullopt;
        if (!mantle)
            return {std::nullopt, "Cannot open file \"" + std::string(kRecolouredMantleFile) + "\"."};
        page.mantle = InShades(*mantle, shades);
    }
    page.scroll = s.stage.scrollList;
    // Green becomes white here because the scroll is drawn with white as its transparent colour.
    ReplaceColour(page.scroll, kScrollSeeThrough, kWhite);
    page.name = SpacedName(s.host->NameBoxText());
    return {std::move(page), {}};
}

void PaintPrintedPage(const PrintedPage& page, PageCanvas& canvas, int pageWidth, int pageHeight)
{
    const PrintLayout layout =
        LayOutPrintedPage(pageWidth, pageHeight, page.mantled, page.scroll.width(), page.scroll.height());
    // The mantle comes after the shield and covers it wherever it is not see-through.
    canvas.DrawPicture(layout.shield, page.shield, kTeal);
    if (page.mantled)
        canvas.DrawPicture(layout.mantle, page.mantle, kTeal);
    canvas.DrawPicture(layout.scroll, page.scroll, kWhite);
    // The name is measured with the canvas's own print font, so it is centred on the page as
    // printed.
    canvas.WriteText(CentredOnPage(pageWidth, canvas.TextWidth(page.name)), layout.nameTop, page.name);
}
