// DrawPartitionLine: the one stroke every straight edge of a partition or ordinary, every bar
// of fretty and every cotise is painted with. A thick straight stroke whose two borders carry
// the line of partition named by `partitionLine`, stamped from the line style tables. The
// stroke is painted through FillSpan in the current group's tincture, and its centre line is
// recorded per row in `rowEdges` for the polygon fills.
#pragma once

struct RasterState;

// Modes: 0 both borders carry the line; 2 and 3 paint one border (for some styles both)
// solid; 5 is mode 2 plus the copy mirrored across the shield (top to bottom, or left to right
// for steep lines); 1 adds the copy mirrored about the shield's vertical centre.
//
// Paints the stroke from (x0, y0) to (x1, y1), or, when length is not 0, from (x0, y0) at
// that length and angle (degrees). Leaves the group's tincture as it found it; sets
// `partitionLine` to -1 after a double stroke (code 15). `rowEdges` must have been cleared.
void DrawPartitionLine(RasterState& s, int x0, int y0, int x1, int y1, int width, int mode,
                       int length, int angle);
