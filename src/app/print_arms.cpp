/*
 * Gathers the page content, then paints it on the device through a PainterPageCanvas sized to the
 * device's page. A one-line error is returned when gathering fails or the painter cannot begin or
 * end.
 */
#include "app/print_arms.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include "app/black_letter.h"
#include "app/painter_page_canvas.h"
#include "stage/printed_page.h"

std::optional<std::string> PrintArms(const DrawingState& s, QPagedPaintDevice& device, Shades shades)
{
    const GatheredPage gathered = GatherPrintedPage(s, shades);
    if (!gathered.page)
        return gathered.error;
    QPainter painter;
    if (!painter.begin(&device))
        return std::string("The printer could not start the page.");
    // The font is made for the device, so its size follows the device's resolution.
    PainterPageCanvas canvas(painter, QFont(PrintFont(), &device));
    PaintPrintedPage(*gathered.page, canvas, device.width(), device.height());
    if (!painter.end())
        return std::string("The printer could not finish the page.");
    return std::nullopt;
}
