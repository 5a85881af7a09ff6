// SaveStage and RestoreStage: a snapshot of the stage below the top panel in "screen.bmp".
// Commands that cover the stage with a dialog take it first; the save dialog paints it back.
#pragma once

struct DrawingState;

inline constexpr int kSavedStageTop = 160;
inline constexpr int kSavedStageHeight = 608;
inline constexpr const char* kScreenFile = "screen.bmp";

// Writes the window rectangle (1, 160) to (windowWidth - 2, 768), as the user sees it, into
// "screen.bmp" (windowWidth - 2 by 608 pixels). False when the file cannot be written.
bool SaveStage(const DrawingState& s, int windowWidth);
// Paints "screen.bmp" back on the window at (1, 160). False when it cannot be read.
bool RestoreStage(DrawingState& s);
// Deletes "screen.bmp" when it is there.
void RemoveSavedStage(const DrawingState& s);
