/*
 * Checks the shield outline region five ways: pixel by pixel against the model at design size, as
 * a plain translation between the bitmap and screen origins, through probe pixels at its corners,
 * point and tip, as a bare body rectangle for marshalled arms, and as built by MakeShieldOutline
 * into the drawing state along with its black frame.
 */
#include "raster/shield_outline.h"

#include <gtest/gtest.h>

#include "pixel_models.h"
#include "raster/host.h"
#include "raster/raster_state.h"
#include "support/recording_host.h"

namespace {

TEST(ShieldOutline, MatchesThePixelModelAtDesignSize)
{
    const Region outline = ShieldOutline(0, 0, 412, 508, false);
    // The scan starts two pixels left of and above the 412 by 508 box and ends four pixels past
    // it, so any pixel that leaks past an edge fails at once and is named by its coordinates.
    for (int y = -2; y < 512; ++y)
        for (int x = -2; x < 416; ++x)
            ASSERT_EQ(outline.contains(x, y), model::InShield(x, y, 412, 508)) << "pixel (" << x << ", " << y << ")";
}

TEST(ShieldOutline, ScreenOutlineIsTheBitmapOutlineMoved)
{
    // (304, 189) is the screen origin that MakeShieldOutline is expected to use below, and both
    // the plain and the marshalled shapes must be the bitmap shape moved by exactly that offset.
    EXPECT_EQ(ShieldOutline(304, 189, 412, 508, false), ShieldOutline(0, 0, 412, 508, false).translated(304, 189));
    EXPECT_EQ(ShieldOutline(304, 189, 412, 508, true), ShieldOutline(0, 0, 412, 508, true).translated(304, 189));
}

struct Probe {
    int x, y;
    bool inside;
};

TEST(ShieldOutline, Shape)
{
    const Region outline = ShieldOutline(0, 0, 412, 508, false);
    // Column 411 is outside although the width is 412, so the right edge is column 410. At row 466
    // the lower corners are cut but the middle holds, and from row 467 only the point remains,
    // roughly between columns 119 and 291.
    const Probe probes[] = {
        {0, 0, true},     {410, 0, true},   {411, 0, false},   // square top corners, right edge at 410
        {0, 199, true},   {410, 199, true}, {0, 300, true},    // straight sides
        {410, 366, true}, {411, 300, false},
        {0, 466, false},  {410, 466, false}, {206, 466, true}, // rounded lower corners
        {1, 430, false},  {25, 430, true},  {0, 367, true},
        {110, 467, false}, {119, 467, true}, {291, 467, true}, {300, 467, false}, // the point leaves the body
        {150, 480, false}, {260, 480, false}, {205, 480, true}, {206, 480, true},
        {205, 507, false}, {206, 507, false}, {0, 507, false}, // the arcs overlap in the last rows
    };
    for (const Probe& p : probes)
        EXPECT_EQ(outline.contains(p.x, p.y), p.inside) << "(" << p.x << ", " << p.y << ")";

    // The point narrows to its tip in the middle of the base, where baseLine lies.
    int tipRow = -1;
    // Keeps the last non-empty row from the first row of the point to the last row of the box; it
    // must be 502, so the final five rows are empty.
    for (int y = 467; y < 508; ++y)
        if (!outline.row(y).empty())
            tipRow = y;
    EXPECT_EQ(tipRow, 502);
    ASSERT_EQ(outline.row(tipRow).size(), 1u);
    const Span tip = outline.row(tipRow)[0];
    // The tip is a single span at most two pixels wide, lying within columns 204 to 207 around the
    // middle of the 412-pixel width.
    EXPECT_LE(tip.x1 - tip.x0, 2);
    EXPECT_GE(tip.x0, 204);
    EXPECT_LE(tip.x1, 207);
}

TEST(ShieldOutline, MarshalledIsTheBodyRectangle)
{
    // Marshalled arms have no point at all: the outline is one rectangle for the body alone.
    EXPECT_EQ(ShieldOutline(0, 0, 412, 508, true), Region::rect(0, 0, 412, 468));
}

TEST(MakeShieldOutline, BuildsBothRegionsAndFramesTheWindow)
{
    RecordingHost host;
    RasterState s(host);
    MakeShieldOutline(s);
    // The bitmap region is built at the origin and the screen region at (304, 189), each equal to
    // what ShieldOutline gives directly.
    EXPECT_EQ(s.shieldRegionBitmap, ShieldOutline(0, 0, 412, 508, false));
    EXPECT_EQ(s.shieldRegionScreen, ShieldOutline(304, 189, 412, 508, false));
    // A 3-pixel black frame inside the outline on the window canvas.
    EXPECT_EQ(s.stage.canvas.pixel(304, 300), kBlack);
    // Columns 304 to 306 are black and 307 is teal, so the frame is three pixels thick and sits
    // inside the outline; column 303 outside stays teal. Along the top, rows 189 to 191 are black
    // and row 192 is teal.
    EXPECT_EQ(s.stage.canvas.pixel(306, 300), kBlack);
    EXPECT_EQ(s.stage.canvas.pixel(307, 300), kTeal);
    EXPECT_EQ(s.stage.canvas.pixel(303, 300), kTeal);
    EXPECT_EQ(s.stage.canvas.pixel(500, 191), kBlack);
    EXPECT_EQ(s.stage.canvas.pixel(500, 192), kTeal);
}

} // namespace
