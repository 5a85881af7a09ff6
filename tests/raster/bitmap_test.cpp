/*
 * Checks Bitmap::resize against a picture built pixel by pixel. Every pixel inside both the old
 * and the new size keeps its colour, and every other new pixel gets the fill colour. The cases
 * cover growth, shrinking, zero sizes and a negative width.
 */
#include "raster/bitmap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Bitmap Numbered(int width, int height)
{
    // Red and green carry each pixel's x and y, so a moved or swapped pixel shows up as a
    // mismatch.
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b.setPixel(x, y, MakeRgb(x, y, 7));
    return b;
}

TEST(Bitmap, ResizeKeepsWhatStaysInsideAndFillsTheRest)
{
    struct Case {
        int fromWidth, fromHeight, toWidth, toHeight;
    };
    const Case cases[] = {
        {4, 3, 4, 3}, {4, 3, 6, 5}, {4, 3, 2, 2}, {4, 3, 6, 2}, {4, 3, 0, 3},
        {0, 0, 5, 4}, {0, 3, 2, 2}, {3, 0, 2, 2}, {2, 2, -1, 3},
    };
    for (const Case& c : cases) {
        const Bitmap before = Numbered(c.fromWidth, c.fromHeight);
        Bitmap after = before;
        after.resize(c.toWidth, c.toHeight, kTeal);
        const std::string name = std::to_string(c.fromWidth) + "x" + std::to_string(c.fromHeight) + " to " +
                                 std::to_string(c.toWidth) + "x" + std::to_string(c.toHeight);
        // The expected picture is built independently: all teal at the new size, then only the
        // pixels the old picture contains are copied over.
        Bitmap expected(c.toWidth, c.toHeight, kTeal);
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (before.contains(x, y))
                    expected.setPixel(x, y, before.pixel(x, y));
        EXPECT_TRUE(after == expected) << name;
    }
}

} // namespace
