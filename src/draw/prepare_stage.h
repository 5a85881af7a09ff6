// PrepareStage: clears parts of the display before something is drawn there.
#pragma once

struct DrawingState;

enum class StageClear {
    WholeStage = 0,        // the stage rectangle (0, 163) to (1034, 730)
    ShieldBitmap = 1,      // all of shieldBitmap; the window is not touched
    Sides = 2,             // the areas left and right of the image area
    SidesAndSupporters = 3 // the side areas, then the supporters drawn again
};

// Frames the shield outline on the window in black, 2 by 2 (not in marshal mode), then clears
// the chosen part in teal.
void PrepareStage(DrawingState& s, StageClear mode);

// Clears the window under the image area. Marshalled arms are shorter than a shield, so the
// window shows below them: a shield frame painted there earlier must not show through.
void ClearImageArea(DrawingState& s);
