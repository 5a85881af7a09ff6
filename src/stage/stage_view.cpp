/*
 * Composites the canvas with Image1. ImageView cuts the image area out of the canvas and lays
 * Image1 on it from the corner; StageView lays Image1 over the whole canvas at the image area, but
 * not while the mantled view is shown.
 */
#include "stage/stage_view.h"

#include <algorithm>

#include "draw/drawing_state.h"

Bitmap ImageView(const DrawingState& s)
{
    Bitmap view(s.imageWidth, s.imageHeight, kTeal);
    view.copyFrom(s.stage.canvas, s.imageLeft, s.imageTop, s.imageWidth, s.imageHeight, 0, 0);
    view.copyFrom(s.stage.image1, 0, 0, s.imageWidth, s.imageHeight, 0, 0);
    return view;
}

Bitmap StageView(const DrawingState& s)
{
    Bitmap view = s.stage.canvas;
    // The mantled view is painted over the image area.
    if (s.mantlingShown)
        return view;
    // Only the part covered by both Image1 and the image area is copied.
    view.copyFrom(s.stage.image1, 0, 0, std::min(s.imageWidth, s.stage.image1.width()),
                  std::min(s.imageHeight, s.stage.image1.height()), s.imageLeft, s.imageTop);
    return view;
}
