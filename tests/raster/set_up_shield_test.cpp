/*
 * Checks the geometry that SetUpShield derives from imageWidth, imageHeight and marshalMode. It
 * also checks that shieldRegionBitmap equals ShieldOutline for the same size, with true passed as
 * ShieldOutline's last argument whenever marshalMode is nonzero. A second test checks that marshal
 * mode cuts the shield bitmap's height.
 */
#include "raster/set_up_shield.h"

#include <gtest/gtest.h>

#include "raster/host.h"
#include "raster/raster_state.h"
#include "raster/shield_outline.h"
#include "support/recording_host.h"

namespace {

// Gathers every derived field into one value so that a single comparison reports them all.
struct Geometry {
    int shieldWidth, shieldHeight, chiefDepth;
    int halfWidth, thirdWidth, quarterWidth, fifthWidth, sixthWidth;
    int halfHeight, thirdHeight, quarterHeight, fifthHeight, sixthHeight;
    int curveTop, baseLine;
    bool operator==(const Geometry&) const = default;
};

Geometry Read(const RasterState& s)
{
    return {s.shieldWidth, s.shieldHeight, s.chiefDepth, s.halfWidth, s.thirdWidth, s.quarterWidth,
            s.fifthWidth, s.sixthWidth, s.halfHeight, s.thirdHeight, s.quarterHeight, s.fifthHeight,
            s.sixthHeight, s.curveTop, s.baseLine};
}

struct Case {
    int marshalMode, width, height;
    Geometry expected;
};

TEST(SetUpShield, Geometry)
{
    // For 412 by 508: shieldHeight is 508 - 40 = 468, and the fractions truncate, so thirdWidth is
    // 137 and fifthHeight is 93. With marshalMode 1, curveTop becomes 1000 and baseLine equals
    // shieldHeight.
    const Case cases[] = {
        {0, 412, 508, {412, 468, 112, 206, 137, 103, 82, 68, 234, 156, 117, 93, 78, 428, 502}},
        {1, 412, 508, {412, 468, 112, 206, 137, 103, 82, 68, 234, 156, 117, 93, 78, 1000, 468}},
        // Every value follows the size of Image1 at the time, truncating.
        {0, 205, 274, {205, 234, 56, 102, 68, 51, 41, 34, 117, 78, 58, 46, 39, 194, 268}},
    };
    for (const Case& c : cases) {
        RecordingHost host;
        RasterState s(host);
        s.marshalMode = c.marshalMode;
        s.imageWidth = c.width;
        s.imageHeight = c.height;
        SetUpShield(s);
        EXPECT_EQ(Read(s), c.expected) << "marshal " << c.marshalMode << " size " << c.width << "x" << c.height;
        EXPECT_EQ(s.shieldRegionBitmap, ShieldOutline(0, 0, c.width, c.height, c.marshalMode != 0));
    }
}

TEST(SetUpShield, MarshalModeCutsTheBitmapToTheBody)
{
    RecordingHost host;
    RasterState s(host);
    s.shieldBitmap = Bitmap(415, 521, kTeal);
    s.marshalMode = 1;
    SetUpShield(s);
    EXPECT_EQ(s.shieldBitmap.width(), 415);
    // The width stays at 415 while the height is cut from 521 to 468.
    EXPECT_EQ(s.shieldBitmap.height(), 468);
}

} // namespace
