#include "raster/cut_patterns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "raster/draw_partition.h"
#include "raster/tinctures.h"
#include "shape_fixture.h"

namespace {

struct CutPatternsTest : ShapeFixture {
    void SetUp() override
    {
        ShapeFixture::SetUp();
        s.fieldTinctures = {kArgent, kGules, kVert};
    }

    // The tinctures along a row from x0 to x1 in steps, '1' for Argent and '2' for Gules.
    std::string Along(int code, int y, int x0, int x1, int step) const
    {
        std::string out;
        for (int x = x0; x <= x1; x += step)
            out += char('0' + CutPatternTincture(s, code, x, y));
        return out;
    }
};

// Seven pieces across a fess, starting and ending with the first tincture; counter-compony
// shifts the lower row by one piece.
TEST_F(CutPatternsTest, ComponyAlternatesAlongAFess)
{
    s.partition = kPartitionFess;
    const int piece = s.shieldWidth / 7, hh = s.halfHeight;
    EXPECT_EQ(Along(kCompony, hh - 20, piece / 2, s.shieldWidth - 1, piece), "1212121");
    EXPECT_EQ(Along(kCompony, hh + 20, piece / 2, s.shieldWidth - 1, piece), "1212121");
    EXPECT_EQ(Along(kCounterCompony, hh - 20, piece / 2, s.shieldWidth - 1, piece), "1212121");
    EXPECT_EQ(Along(kCounterCompony, hh + 20, piece / 2, s.shieldWidth - 1, piece), "2121212");
}

// A bordure's pieces and every field pattern are the same on either side of the pale line at
// column W / 2, and both tinctures show.
TEST_F(CutPatternsTest, PatternsAreTheSameOnEitherSideOfThePaleLine)
{
    const int W = s.shieldWidth;
    for (int partition : {int(kPartitionBordure), -1}) {
        s.partition = partition;
        for (int code : {kCompony, kCounterCompony, kLozengy, kFusily, kFretty}) {
            int seen[2] = {0, 0};
            for (int y = 3; y < s.shieldHeight; y += 7)
                for (int x = 3; x < W / 2 - 3; x += 5) {
                    const int left = CutPatternTincture(s, code, x, y);
                    ASSERT_EQ(left, CutPatternTincture(s, code, W - x, y))
                        << "code " << code << " partition " << partition << " at " << x << "," << y;
                    ++seen[left == kArgent ? 0 : 1];
                }
            EXPECT_GT(seen[0], 50) << code;
            EXPECT_GT(seen[1], 50) << code;
        }
    }
}

// On a bend, lozenges conjoined along its middle line: the middle line is the lozenges', a
// point on the bend's edge halfway between two lozenge centres shows the field.
TEST_F(CutPatternsTest, LozengesOnABendLieAlongItsMiddleLine)
{
    s.partition = kPartitionBend;
    s.fillMode = 0;
    const int W = s.shieldWidth, H = s.shieldHeight;
    for (double t : {0.3, 0.45, 0.5, 0.55, 0.7})
        EXPECT_EQ(CutPatternTincture(s, kLozengy, int(W * t), int(H * t)), kArgent) << t;
    // 40 pixels out from the middle line, square to the bend: beside the centre of the middle
    // lozenge it is still the lozenge (near its side point), 30 pixels further along the field.
    const double length = std::hypot(double(W), double(H));
    const double nx = H / length, ny = -W / length;
    EXPECT_EQ(CutPatternTincture(s, kLozengy, int(W / 2 + 40 * nx), int(H / 2 + 40 * ny)), kArgent);
    EXPECT_EQ(CutPatternTincture(s, kLozengy, int(W / 2 + 30 * W / length + 40 * nx), int(H / 2 + 30 * H / length + 40 * ny)),
              kGules);
    // Laid over the field (not an ordinary), lozengy is the lattice again: the lozenge on the
    // pale line and the one beside it below differ.
    s.fillMode = 1;
    EXPECT_NE(CutPatternTincture(s, kLozengy, W / 2, 48), CutPatternTincture(s, kLozengy, W / 2 + 34, 100));
}

} // namespace
