// PaintPatternSpan: paints a run of a patterned tincture (furs, vair, vaire, the semee fields)
// by tiling a small two-colour bitmap over the shield. The tiling is anchored to shield
// coordinates, so a pattern runs on seamlessly across separate fills.
#pragma once

struct RasterState;

// Paints row y (shield coordinates) from x1 while below x2, and always the pixel x1, in the
// pattern of tincture `code`: one PaintSpan call a pixel where that shows (PaintsPixelByPixel),
// otherwise one call per run of one colour. Plain codes (0-6, 20, 21) are painted as one run
// covering x1 to x2 inclusive. Which family of tiles applies follows the group
// tincture being painted (groupTincture at groupIndex); vaire and the semee fields take their
// colours from fieldTinctures. colorbuf is left to the caller.
void PaintPatternSpan(RasterState& s, int x1, int y, int x2, int code);
