/*
 * Checks InsetDistance, which gives each pixel of a grid its distance to the nearest pixel outside
 * a region, against a brute-force model. The model treats the one-pixel ring around the grid as
 * outside and gives 0 to pixels outside the region.
 */
#include "raster/inset_distance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "raster/region.h"

namespace {

// The distance by its definition: the nearest pixel outside the region, the grid's frame
// included.
double NaiveInset(const Region& region, int width, int height, int x, int y)
{
    auto inside = [&](int px, int py) {
        return px >= 0 && py >= 0 && px < width && py < height && region.contains(px, py);
    };
    if (!inside(x, y))
        return 0.0;
    // The frame ring always holds an outside pixel, so best is always lowered from this start
    // value.
    double best = 1e9;
    for (int py = -1; py <= height; ++py)
        for (int px = -1; px <= width; ++px)
            if (!inside(px, py))
                best = std::min(best, std::hypot(double(px - x), double(py - y)));
    return best;
}

// Random unions of rectangles and ellipses, less a few holes: every pixel agrees with the model.
TEST(InsetDistanceTest, MatchesTheNearestOutsidePixelEverywhere)
{
    // A fixed seed makes every round repeatable when a pixel disagrees.
    std::mt19937 random(1234);
    constexpr int kWidth = 37, kHeight = 29;
    for (int round = 0; round < 12; ++round) {
        auto box = [&] {
            // Boxes may start up to 4 pixels off the grid, so shapes cross its frame and the frame
            // becomes the nearest outside pixel.
            const int x0 = int(random() % kWidth) - 4, y0 = int(random() % kHeight) - 4;
            return std::array<int, 4>{x0, y0, x0 + 4 + int(random() % 30), y0 + 4 + int(random() % 24)};
        };
        Region region;
        for (int k = 0; k < 3; ++k) {
            const auto b = box();
            region = region.united(k % 2 ? Region::ellipse(b[0], b[1], b[2], b[3]) : Region::rect(b[0], b[1], b[2], b[3]));
        }
        const auto hole = box();
        region = region.subtracted(Region::ellipse(hole[0], hole[1], hole[0] + 6, hole[1] + 5));
        const InsetDistance inset(region, kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                ASSERT_NEAR(inset.at(x, y), NaiveInset(region, kWidth, kHeight, x, y), 1e-9)
                    << "round " << round << " at " << x << "," << y;
    }
}

TEST(InsetDistanceTest, OutsideTheGridIsOutside)
{
    // For a rectangle filling the 10 x 10 grid, (0, 0) is 1 from (-1, 0), and (4, 4) is 5 from
    // (-1, 4) or (4, -1). Coordinates off the grid give 0.
    const InsetDistance inset(Region::rect(0, 0, 10, 10), 10, 10);
    EXPECT_EQ(inset.at(0, 0), 1.0);
    EXPECT_EQ(inset.at(4, 4), 5.0);
    EXPECT_EQ(inset.at(-1, 4), 0.0);
    EXPECT_EQ(inset.at(4, 10), 0.0);
}

} // namespace
