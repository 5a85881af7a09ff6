// Quartered and impaled arms: each quarter or half is drawn as whole arms in a shield without
// its curved base, squeezed into its preview on the window, and the previews are assembled in
// Image1 with a black border and dividing lines. The build mode of the window draws the quarters
// one by one with the same operations.
#pragma once

#include <string>

struct DrawingState;

// The places of the quarter previews on the window (PaintBox3, PaintBox5, PaintBox4, PaintBox6:
// quarters 1 to 4, top left, top right, bottom left, bottom right) and their size.
inline constexpr int kPreviewLeft[4] = {59, 763, 59, 763};
inline constexpr int kPreviewTop[4] = {189, 189, 445, 445};
inline constexpr int kPreviewWidth = 205;
inline constexpr int kPreviewHeight = 234;

// text is the whole blazon text ("Quarterly 1&4: ... 2&3: ...", "X impaling: Y"). A text that
// does not split is refused with its message and nothing is drawn.
void DrawQuartered(DrawingState& s, const std::string& text);
void DrawImpaled(DrawingState& s, const std::string& text);

// Draws the blazon box's text as quarter n (1 to 4) or half n (1 or 2) and keeps the text in
// quarterTexts; n + 10 draws the arms first (otherwise the shield bitmap as it is is shown).
void DrawQuarter(DrawingState& s, int n);
void DrawHalf(DrawingState& s, int n);

// Assemble Image1 from the previews, put the combined text into the blazon box and make the
// shield bitmap the assembled picture, for saving and printing.
void ComposeQuartered(DrawingState& s);
void ComposeImpaled(DrawingState& s);
