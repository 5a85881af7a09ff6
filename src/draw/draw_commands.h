// The window's commands that start a draw: the Draw button and a change of the current record
// of the surname table.
#pragma once

struct DrawingState;

// Stops the automatic display; with an empty blazon box does nothing more; an empty surname box
// becomes "Unknown"; then draws.
void DrawBtnClick(DrawingState& s);
// When showOnDataChange is set: shows the current record in the boxes and draws it.
void DataSource1DataChange(DrawingState& s);
