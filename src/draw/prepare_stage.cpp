/*
 * Clears a chosen part of the window canvas, or all of the shield bitmap, in teal before something
 * is drawn there. Outside marshal mode, the shield outline is first framed in black on the canvas.
 */
#include "draw/prepare_stage.h"

#include "draw/drawing_state.h"
#include "draw/supporters.h"
#include "raster/region_paint.h"

static void FillRect(Bitmap& bitmap, int left, int top, int right, int bottom, Rgb32 colour)
{
    // Rows top to bottom - 1 are filled, so bottom and right are exclusive; bottom <= top paints
    // nothing.
    for (int y = top; y < bottom; ++y)
        FillRow(bitmap, y, left, right, colour);
}

void PrepareStage(DrawingState& s, StageClear mode)
{
    if (s.marshalMode == 0)
        FrameRegion(s.stage.canvas, s.shieldRegionScreen, 2, 2, kBlack);
    switch (mode) {
    case StageClear::WholeStage:
        FillRect(s.stage.canvas, 0, kStageTop, kStageRight, kStageBottom, kTeal);
        break;
    case StageClear::ShieldBitmap:
        s.shieldBitmap.fill(kTeal);
        break;
    case StageClear::Sides:
    case StageClear::SidesAndSupporters:
        FillRect(s.stage.canvas, 0, s.imageTop, s.imageLeft - 2, kStageBottom, kTeal);
        FillRect(s.stage.canvas, s.imageLeft + s.imageWidth, s.imageTop, kStageRight, kStageBottom, kTeal);
        if (mode == StageClear::SidesAndSupporters)
            DrawSupporters(s);
        break;
    }
}

void ClearImageArea(DrawingState& s)
{
    // The cleared rectangle reaches 2 pixels past the image area on every side.
    FillRect(s.stage.canvas, s.imageLeft - 2, s.imageTop - 2, s.imageLeft + s.imageWidth + 2,
             s.imageTop + s.imageHeight + 2, kTeal);
}
