#include "raster/paint_span.h"

#include "raster/display_origin.h"
#include "raster/raster_state.h"
#include "raster/region_paint.h"
#include "raster/tinctures.h"

static bool CaptureActive(const RasterState& s)
{
    return s.pictureCount >= 0 && s.captureTarget != nullptr;
}

bool PaintsPixelByPixel(const RasterState& s)
{
    return s.mantlingShown || CaptureActive(s);
}

static void SetPixelIfInside(Bitmap& bitmap, int x, int y, Rgb32 colour)
{
    if (bitmap.contains(x, y))
        bitmap.setPixel(x, y, colour);
}

// The capture receives the run's length as a line from the cursor (leftward when mirrored).
static void CaptureLine(RasterState& s, int length, Rgb32 colour)
{
    Bitmap& target = *s.captureTarget;
    if (s.captureMirrored) {
        const int from = s.captureMirrorWidth - s.captureX;
        FillRow(target, s.captureY, from - length + 1, from + 1, colour);
    } else {
        FillRow(target, s.captureY, s.captureX, s.captureX + length, colour);
    }
}

static void CapturePixel(RasterState& s, Rgb32 colour)
{
    const int x = s.captureMirrored ? s.captureMirrorWidth - s.captureX : s.captureX;
    SetPixelIfInside(*s.captureTarget, x, s.captureY, colour);
}

void PaintSpan(RasterState& s, int x1, int y, int x2, int colourIndex)
{
    if (!IsColourIndex(colourIndex))
        return;
    const Rgb32 colour = tinctureColors[std::size_t(colourIndex)];

    if (s.mantlingShown) {
        if (x2 - x1 >= 2) {
            FillRow(s.stage.canvas, y, x1, x2, colour);
        } else {
            const Point origin = DisplayOrigin(s);
            SetPixelIfInside(s.stage.mantlingBitmap, x1 - origin.x, y - origin.y, colour);
            SetPixelIfInside(s.stage.canvas, x1, y, colour);
        }
        return;
    }

    x1 -= s.imageLeft;
    x2 -= s.imageLeft;
    y -= s.imageTop;
    // Above the curved base a run is one line; below it (and for single pixels) it is set pixel
    // by pixel, which shows only on the capture: it gets one cursor pixel per run there.
    if (x2 - x1 >= 2 && y < s.curveTop) {
        FillRowClipped(s.shieldBitmap, s.shieldRegionBitmap, y, x1, x2, colour);
        if (CaptureActive(s))
            CaptureLine(s, x2 - x1, colour);
    } else if (x1 < x2) {
        FillRowClipped(s.shieldBitmap, s.shieldRegionBitmap, y, x1, x2, colour);
        if (CaptureActive(s))
            CapturePixel(s, colour);
    }
}
