// The shapes at the top of the shield: chief, label and canton.
#pragma once

struct RasterState;

// Squeezes what is painted so far into the area below the chief, then paints the chief.
void DrawChief(RasterState& s);
// A label of `groupLine` points (the group's count of pendants).
void DrawLabel(RasterState& s);
void DrawCanton(RasterState& s);
