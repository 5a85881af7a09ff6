// The key colours of the mantle template: which tincture each part of the mantle is painted
// in, so that the mantling takes the colours of the arms it surrounds.
#pragma once

#include <optional>

#include "raster/bitmap.h"

// The tincture code a template pixel is painted in; nothing for white, the see-through colour.
// Yellow takes the first named tincture of the arms and lime the second; black outlines turn
// grey (code 7) when either of those is Sable; a near-black red of colour value 1 to 20 names
// its code directly; any colour that is no key paints argent.
std::optional<int> MantleTincture(Rgb32 templatePixel, int firstNamed, int secondNamed);

// How the recolouring paints a code: plain codes (0 to 7, and 11) in their colour at once;
// the furs and patterns (the other codes below 20) through the span fill, so their pattern
// shows; code 20 and above not at all.
enum class MantlePaint { Plain, Pattern, Nothing };
MantlePaint MantlePaintOf(int code);
