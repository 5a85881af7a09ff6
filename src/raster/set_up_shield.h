// SetUpShield: prepares a draw of the shield: the geometry every shape is measured in (from the
// current size of Image1), the outline regions and the frame on the window. Run before every
// interpretation, and so once per quarter or half of marshalled arms.
#pragma once

struct RasterState;

void SetUpShield(RasterState& s);
