// The shapes at the top of the shield: chief, label and canton.
#pragma once

struct DrawingState;

// Squeezes what is painted so far into the area below the chief, then paints the chief.
void DrawChief(DrawingState& s);
// A label of `groupLine` points (the group's count of pendants).
void DrawLabel(DrawingState& s);
void DrawCanton(DrawingState& s);
