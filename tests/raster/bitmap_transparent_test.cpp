/*
 * Checks that DrawTransparent copies a source onto a target at an offset, skipping key-coloured
 * pixels and any that fall outside the target, and that ReplaceColour swaps only the one colour
 * given.
 */
#include "raster/bitmap_transparent.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

constexpr Rgb32 kRed = MakeRgb(255, 0, 0);
constexpr Rgb32 kKey = MakeRgb(0, 255, 0);

TEST(BitmapTransparent, LeavesOutTheKeyColourAndStaysInsideTheTarget)
{
    Bitmap source(3, 2, kRed);
    source.setPixel(1, 0, kKey);
    // Offsets 0,0, -1,-1 and 3,3 cover a placement fully inside, one clipped at the top-left, and
    // one where only the source's top-left pixel lands on the 4 by 4 target.
    for (const auto& [left, top] : {std::pair{0, 0}, std::pair{-1, -1}, std::pair{3, 3}}) {
        Bitmap target(4, 4, kWhite);
        DrawTransparent(target, source, left, top, kKey);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                // Each target pixel maps back to source coordinates; it must be red only if that
                // source pixel exists and is not the key colour.
                const int sx = x - left;
                const int sy = y - top;
                const bool drawn = source.contains(sx, sy) && source.pixel(sx, sy) != kKey;
                EXPECT_EQ(target.pixel(x, y), drawn ? kRed : kWhite) << x << "," << y << " from " << left;
            }
    }
}

TEST(BitmapTransparent, ReplacesOneColourOnly)
{
    Bitmap picture(2, 1, kKey);
    picture.setPixel(1, 0, kRed);
    ReplaceColour(picture, kKey, kWhite);
    EXPECT_EQ(picture.pixel(0, 0), kWhite);
    EXPECT_EQ(picture.pixel(1, 0), kRed);
}

}  // namespace
