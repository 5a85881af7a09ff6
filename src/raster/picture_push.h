// Making room for a chief: what is painted on the shield so far is squeezed into the rows
// below it.
#pragma once

struct RasterState;

// Stretches rows 2 to the bottom of shieldBitmap into the rows from `top` to the bottom
// (nearest row), then sets every pixel of the lowest 150 rows that lies outside the shield's
// outline back to the stage colour. colorbuf keeps its cells where they were.
void PushPictureDown(RasterState& s, int top);

// Moves the pictures placed so far (slots below pictureCount) with the squeezed picture: each
// centre moves into the rows below the chief and each bitmap loses 9.6 per cent of its height.
void MovePlacedPicturesDown(RasterState& s);
