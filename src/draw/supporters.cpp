/*
 * Loads the two lion supporter bitmaps from the data folder into the stage's lionList and paints
 * them on the canvas, with white treated as transparent. A file that is missing or fails to read
 * leaves an empty bitmap in its slot. DrawSupporters reads both files again on every call.
 */
#include "draw/supporters.h"

#include "draw/drawing_state.h"
#include "raster/bitmap_transparent.h"
#include "raster/bmp_file.h"
#include "raster/data_file.h"
#include "raster/host.h"

static Bitmap LoadSupporter(const DrawingState& s, const char* name)
{
    const auto path = DataFile(s, name);
    if (!path)
        return {};
    // A file that exists but fails to read also gives an empty bitmap, with no message of its own.
    return ReadBmp(*path).value_or(Bitmap());
}

void LoadSupporters(DrawingState& s, bool reportMissing)
{
    s.stage.lionList[0] = LoadSupporter(s, "lionl1.bmp");
    if (s.stage.lionList[0].isEmpty() && reportMissing)
        s.host->ShowMessage("Could not load 'lionl1.bmp'");
    s.stage.lionList[1] = LoadSupporter(s, "lionr1.bmp");
}

void PaintSupporters(DrawingState& s)
{
    DrawTransparent(s.stage.canvas, s.stage.lionList[0], kLeftSupporterX, kSupporterY, kWhite);
    DrawTransparent(s.stage.canvas, s.stage.lionList[1], kRightSupporterX, kSupporterY, kWhite);
}

void DrawSupporters(DrawingState& s)
{
    LoadSupporters(s, true);
    PaintSupporters(s);
}
