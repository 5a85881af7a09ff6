// Prints the arms on one page of a printer or a PDF file, laid out as the stage says.
#pragma once

#include <optional>
#include <string>

#include "stage/heraldic_colours.h"

struct DrawingState;
class QPagedPaintDevice;

// The printer's resolution the page is laid out for: at 600 dots an inch the scroll, four times
// its picture, is about a third of the page wide, as on the printers the layout was made for.
inline constexpr int kPrintDotsPerInch = 600;

// Draws the page; nothing is started when a picture is missing. The error, one line, when the
// page could not be printed.
std::optional<std::string> PrintArms(const DrawingState& s, QPagedPaintDevice& device, Shades shades);
