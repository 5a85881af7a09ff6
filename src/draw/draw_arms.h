// DrawArms: the draw driver. Every picture of a coat of arms is drawn by it: it prepares the
// stage and the shield, takes the surname and blazon from the current record or the edit boxes,
// sends the text to the marshalling or the interpreter, and enables the commands that need a
// finished picture.
#pragma once

struct DrawingState;

inline constexpr int kMaxSurnameLength = 35;

void DrawArms(DrawingState& s);
