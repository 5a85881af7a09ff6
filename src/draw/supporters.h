// The two lion supporters beside the shield: LionList image 0 (the left supporter, from
// "lionl1.bmp") and image 1 (the right, from "lionr1.bmp"), drawn with white transparent.
#pragma once

struct DrawingState;

// Loads both files into LionList. A missing "lionl1.bmp" is reported with the message
// "Could not load 'lionl1.bmp'" when reportMissing is set; a missing "lionr1.bmp" never is.
// Either missing supporter is left out of the drawing.
void LoadSupporters(DrawingState& s, bool reportMissing);
// Draws LionList's images at (49, 220) and (721, 220) on the window.
void PaintSupporters(DrawingState& s);
// Loads (reporting a missing left supporter) and draws them.
void DrawSupporters(DrawingState& s);
