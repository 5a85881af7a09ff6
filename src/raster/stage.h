// Stage: the window's client area as pixels. The program paints the stage directly (the teal
// background, the supporters, the frame around the shield, the mantled view); the image area
// Image1 is a layer above it showing its own picture. The window only composites and shows these
// bitmaps, so the whole stage can be built and checked without a display.
#pragma once

#include <array>

#include "raster/bitmap.h"

// Size of the window canvas: the stage rectangle reaches x 1034, the saved stage y 768.
inline constexpr int kStageWidth = 1034;
inline constexpr int kStageHeight = 768;

// The stage rectangle below the top panel, and the supporters' places.
inline constexpr int kStageTop = 163;
inline constexpr int kStageRight = 1034;
inline constexpr int kStageBottom = 730;
inline constexpr int kLeftSupporterX = 49;
inline constexpr int kRightSupporterX = 721;
inline constexpr int kSupporterY = 220;

struct Stage {
    Bitmap canvas = Bitmap(kStageWidth, kStageHeight, kTeal);
    // The picture of Image1; empty until a shield is shown. It is shown from its top-left corner
    // and cut to the image area.
    Bitmap image1;
    // LionList: image 0 the left supporter, image 1 the right; an empty bitmap is a missing one.
    std::array<Bitmap, 2> lionList;
    // The bitmap of the mantled view while it is built.
    Bitmap mantlingBitmap;
    // scrollList: the empty scroll, loaded once at start-up; empty when its file is missing.
    Bitmap scrollList;
};
