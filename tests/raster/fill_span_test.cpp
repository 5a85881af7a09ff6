/*
 * Checks FillSpan through ShieldFixture: each test builds a fresh fixture, paints runs with Fill,
 * then reads shield pixels with At and recorded tinctures with Cell. A run on row y paints the
 * shield bitmap and records its tincture in colorbuf, but the two follow different rules: painting
 * is clipped to the outline and includes x2, while recording ignores the outline and stops before
 * x2. The later tests extend this to special codes (chequy, counterchanged), colorbuf bounds,
 * picture capture and the mantled view, where pixels land on other bitmaps.
 */
#include "raster/fill_span.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "raster/display_origin.h"
#include "shield_fixture.h"

namespace {

// Expected colours come from the same tinctureColors table the fill uses, so the tests compare
// against the palette rather than literal values.
const Rgb32 kGulesColour = tinctureColors[kGules];
const Rgb32 kAzureColour = tinctureColors[kAzure];
const Rgb32 kOrColour = tinctureColors[kOr];

// One plain run with its end points and the exact sets of columns expected to change.
struct RunCase {
    const char* what;
    int x1, y, x2;
    std::vector<int> painted;   // columns painted gules (inside the outline)
    std::vector<int> recorded;  // columns recorded in colorbuf
};

// In the first case columns 10..15 are painted but only 10..14 are recorded, because x2 itself is
// never recorded. Row 502 paints only 204..205 inside the outline yet records all of 200..209,
// since recording does not depend on the outline.
TEST(FillSpan, PlainRunRules)
{
    const RunCase cases[] = {
        {"one pixel more painted than recorded", 10, 20, 15, {10, 11, 12, 13, 14, 15}, {10, 11, 12, 13, 14}},
        {"x2 = x1 paints one pixel, records none", 10, 20, 10, {10}, {}},
        {"x2 < x1 paints and records nothing", 10, 20, 8, {}, {}},
        {"row baseLine is painted", 200, 502, 210, {204, 205}, {200, 201, 202, 203, 204, 205, 206, 207, 208, 209}},
        {"below baseLine is ignored", 200, 503, 210, {}, {}},
        {"above row 0 is ignored", 10, -1, 20, {}, {}},
        {"x1 = -1 is ignored even reaching into the shield", -1, 20, 30, {}, {}},
        {"outside the outline nothing is painted", 170, 480, 185, {179, 180, 181, 182, 183, 184, 185},
         {170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184}},
    };
    for (const RunCase& c : cases) {
        ShieldFixture f;
        f.Fill(kGules, c.x1, c.y, c.x2);
        // Runs at y = -1 are checked on row 0, which must stay untouched.
        const int row = std::max(c.y, 0);
        const std::set<int> painted(c.painted.begin(), c.painted.end());
        const std::set<int> recorded(c.recorded.begin(), c.recorded.end());
        // Every column is scanned, so a stray write outside the expected sets fails as well as a
        // missing one.
        for (int x = 0; x < 412; ++x) {
            EXPECT_EQ(f.At(x, row) == kGulesColour, painted.count(x) == 1) << c.what << ": column " << x;
            EXPECT_EQ(f.Cell(x, row) == kGules, recorded.count(x) == 1) << c.what << ": cell " << x;
        }
    }
}

// Filling every row from 0 to baseLine across 0..412 must reproduce the outline exactly: azure
// inside shieldRegionBitmap and the untouched kTeal background everywhere else in the 415 x 521
// area.
TEST(FillSpan, WholeShieldFillMatchesTheOutline)
{
    ShieldFixture f;
    for (int y = 0; y <= f.s.baseLine; ++y)
        f.Fill(kAzure, 0, y, 412);
    for (int y = 0; y < 521; ++y)
        for (int x = 0; x < 415; ++x)
            ASSERT_EQ(f.At(x, y), f.s.shieldRegionBitmap.contains(x, y) ? kAzureColour : kTeal) << x << ", " << y;
}

// The pixel shows tinctureColors[kColourIndexBrown], but colorbuf keeps the code kChargeBrown
// itself rather than the colour index.
TEST(FillSpan, CodeTwentyPaintsBrown)
{
    ShieldFixture f;
    f.Fill(kChargeBrown, 30, 40, 31);
    EXPECT_EQ(f.At(30, 40), tinctureColors[kColourIndexBrown]);
    EXPECT_EQ(f.Cell(30, 40), kChargeBrown);
}

// Chequy squares are 50 pixels wide and alternate between fieldTinctures[0] and [1], with [0] at
// the origin. For (150, 120) the square is column 3, row 2, whose sum is odd, so it takes the
// second tincture, Azure; for (100, 100) the sum is 4, so it is Gules.
TEST(FillSpan, ChequySquares)
{
    ShieldFixture f;
    f.s.fieldTinctures = {kGules, kAzure, 0};
    for (int y : {0, 49, 50, 99, 100, 120})
        f.Fill(kChequy, 0, y, 400);
    struct Probe {
        int x, y, tincture;
    };
    const Probe probes[] = {
        {0, 0, kGules},    {49, 49, kGules},  {50, 0, kAzure},  {99, 49, kAzure}, {0, 50, kAzure},
        {49, 99, kAzure},  {50, 50, kGules},  {99, 99, kGules}, {100, 0, kGules}, {150, 0, kAzure},
        {100, 100, kGules}, {150, 120, kAzure}, {399, 0, kAzure},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(f.At(p.x, p.y), tinctureColors[std::size_t(p.tincture)]) << p.x << ", " << p.y;
        EXPECT_EQ(f.Cell(p.x, p.y), p.tincture) << p.x << ", " << p.y;
    }
    // The end column is neither painted nor recorded.
    EXPECT_EQ(f.At(400, 0), kTeal);
    // kUnrecorded is the fixture's value for a cell no fill has written.
    EXPECT_EQ(f.Cell(400, 0), ShieldFixture::kUnrecorded);
}

// A square of a fur is the fur, white with its sable spots, as a whole field of it would be.
TEST(FillSpan, ChequyOfAFurPaintsTheFur)
{
    // The reference fixture fills plain ermine over columns 0..50 only, since only the first
    // chequy square (columns 0..49, rows 0..49) is compared pixel by pixel. Column 75 lies in the
    // second square, which is Gules.
    ShieldFixture f;
    ShieldFixture plain;
    f.s.fieldTinctures = {kErmine, kGules, 0};
    for (int y = 0; y < 50; ++y) {
        f.Fill(kChequy, 0, y, 100);
        plain.Fill(kErmine, 0, y, 50);
    }
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x) {
            ASSERT_EQ(f.At(x, y), plain.At(x, y)) << x << ", " << y;
            ASSERT_EQ(f.Cell(x, y), kErmine) << x << ", " << y;
        }
        ASSERT_EQ(f.At(75, y), tinctureColors[kGules]);
    }
}

// A field Or on the left, Azure on the right, named in that order.
struct CounterchangeFixture : ShieldFixture {
    // Or is recorded in columns 0..205 and Azure from 206 to 411; the Or run's painted end pixel
    // at 206 is then overwritten by the Azure run.
    CounterchangeFixture()
    {
        s.namedTinctures[0] = kOr;
        s.namedTinctures[1] = kAzure;
        for (int y = 0; y < 100; ++y) {
            Fill(kOr, 0, y, 206);
            Fill(kAzure, 206, y, 412);
        }
    }
};

// Each cell holding one tincture of the named pair takes the other. Unlike plain runs,
// counterchange covers x2 itself, so 100..300 all change while 99 and 301 keep their field
// tincture.
TEST(FillSpan, CounterchangeSwapsThePair)
{
    CounterchangeFixture f;
    f.Fill(kCounterchanged, 100, 10, 300);
    for (int x = 100; x <= 300; ++x) {
        const int expected = x < 206 ? kAzure : kOr;
        EXPECT_EQ(f.At(x, 10), tinctureColors[std::size_t(expected)]) << x;
        EXPECT_EQ(f.Cell(x, 10), expected) << x;
    }
    // The end column is processed too; the column before the start is not.
    EXPECT_EQ(f.At(99, 10), kOrColour);
    EXPECT_EQ(f.At(301, 10), kAzureColour);
}

// The second identical run leaves every pixel as the first left it, checked against the snapshot
// `once`. The wider run flips only the pixels new to this draw: 50 turns from Or to Azure and 350
// from Azure to Or, while 150 and 250 keep their first swap.
TEST(FillSpan, CounterchangingTwiceInOneDrawChangesNothing)
{
    CounterchangeFixture f;
    f.Fill(kCounterchanged, 100, 10, 300);
    const Bitmap once = f.s.shieldBitmap;
    const auto cells = f.s.colorbuf;
    f.Fill(kCounterchanged, 100, 10, 300);
    f.Fill(kCounterchanged, 0, 10, 411);  // overlapping: only the new pixels change
    EXPECT_EQ(f.At(150, 10), kAzureColour);
    EXPECT_EQ(f.At(250, 10), kOrColour);
    EXPECT_EQ(f.At(50, 10), kAzureColour);
    EXPECT_EQ(f.At(350, 10), kOrColour);
    for (int x = 100; x <= 300; ++x)
        ASSERT_EQ(f.s.shieldBitmap.pixel(x, 10), once.pixel(x, 10)) << x;
}

// A cell holding neither tincture of the pair copies the choice made for the pixel before it; at
// the start of a run, Gules yields Or.
TEST(FillSpan, CounterchangeOverAnotherTinctureKeepsThePreviousChoice)
{
    CounterchangeFixture f;
    f.Fill(kGules, 10, 20, 14);  // cells 10..13 Gules, then Or again from 14
    f.Fill(kCounterchanged, 10, 20, 16);
    // Gules at the start of the run: Or; Or cells then turn Azure.
    for (int x : {10, 11, 12, 13})
        EXPECT_EQ(f.Cell(x, 20), kOr) << x;
    for (int x : {14, 15, 16})
        EXPECT_EQ(f.Cell(x, 20), kAzure) << x;

    f.Fill(kAzure, 20, 30, 22);   // Azure at 20 and 21, then Gules at 22
    f.Fill(kGules, 22, 30, 23);
    f.Fill(kCounterchanged, 20, 30, 22);
    // Cells 20 and 21 were Azure and became Or, so the Gules cell at 22 takes Or from them.
    EXPECT_EQ(f.Cell(22, 30), kOr);  // like the pixel before it
}

// Rows are 412 cells wide, so cell (300, 582) is 582 * 412 + 300 = 240084, past the last cell
// 239999. The run from (0, 582) writes 239784..239999 and stops there, leaving 239783 unrecorded.
// Only counterchange and chequy report the overflow to the host, once per cell they touch: two
// cells for the counterchange run 300..301 and two recorded cells, 299 and 300, for the chequy
// run.
TEST(FillSpan, CellsOutsideColorbufAreNeverWritten)
{
    ShieldFixture f;
    f.s.mantlingShown = true;  // no bounds test in the mantled view
    // The mantling bitmap is 600 x 700, so rows up to 699 exist on the mantled view even though
    // colorbuf ends earlier.
    f.s.stage.mantlingBitmap = Bitmap(600, 700, kTeal);
    auto before = f.s.colorbuf;

    f.Fill(kGules, 300, 582, 500);  // cells 240084 onward do not exist
    f.Fill(kGules, 0, 700, 400);
    EXPECT_EQ(f.s.colorbuf, before);

    f.Fill(kGules, 0, 582, 300);  // reaches past the end: written up to the last cell only
    EXPECT_EQ(f.s.colorbuf[239999], kGules);
    EXPECT_EQ(f.s.colorbuf[239783], ShieldFixture::kUnrecorded);
    EXPECT_TRUE(f.host.messages.empty());

    f.Fill(kCounterchanged, 300, 582, 301);
    EXPECT_EQ(f.host.messages, (std::vector<std::string>{"Out of bounds 3", "Out of bounds 3"}));
    f.host.messages.clear();
    f.s.fieldTinctures = {kGules, kAzure, 0};
    f.Fill(kChequy, 299, 582, 301);
    EXPECT_EQ(f.host.messages, (std::vector<std::string>{"Out of bounds 2", "Out of bounds 2"}));
}

// A groupIndex beyond the table leaves both the shield pixel and its cell untouched. FillSpan is
// called directly with the groupIndex already set.
TEST(FillSpan, GroupIndexOutsideTheTablePaintsNothing)
{
    ShieldFixture f;
    f.s.groupIndex = 10;
    FillSpan(f.s, 10, 10, 20);
    EXPECT_EQ(f.At(10, 10), kTeal);
    EXPECT_EQ(f.Cell(10, 10), ShieldFixture::kUnrecorded);
}

// Capture draws into a 20 x 5 target at cursor (3, 2). A six-pixel run (100..105) above the curved
// base becomes columns 3..8, or 11..16 when mirrored, since the mirror width 19 less the cursor 3
// gives 16. From row 440 down a run gives one pixel, at 3 or 16. With pictureCount -1 nothing is
// captured, and the shield pixel at 105 is painted in every case.
TEST(FillSpan, PictureCaptureFollowsTheCursor)
{
    struct Case {
        const char* what;
        int pictureCount, y;
        bool mirrored;
        std::vector<int> columns;  // painted columns of capture row 2
    };
    const Case cases[] = {
        {"a run above the curved base is a line from the cursor", 0, 20, false, {3, 4, 5, 6, 7, 8}},
        {"mirrored, the line runs leftward from the mirror width less the cursor", 0, 20, true, {11, 12, 13, 14, 15, 16}},
        {"from the curved base down a run gives one cursor pixel", 0, 440, false, {3}},
        {"mirrored cursor pixel", 0, 440, true, {16}},
        {"no capture while the field is parsed", -1, 20, false, {}},
    };
    for (const Case& c : cases) {
        ShieldFixture f;
        Bitmap target(20, 5, kTeal);
        f.s.pictureCount = c.pictureCount;
        f.s.captureTarget = &target;
        f.s.captureX = 3;
        f.s.captureY = 2;
        f.s.captureMirrored = c.mirrored;
        f.s.captureMirrorWidth = 19;
        f.Fill(kGules, 100, c.y, 105);
        const std::set<int> columns(c.columns.begin(), c.columns.end());
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 20; ++x)
                EXPECT_EQ(target.pixel(x, y) == kGulesColour, y == 2 && columns.count(x) == 1)
                    << c.what << ": (" << x << ", " << y << ")";
        EXPECT_EQ(f.At(105, c.y), kGulesColour) << c.what;
    }
}

// With the mantle shown, pixels go to the window canvas offset by DisplayOrigin, which is (467,
// 160) here. A single pixel at (5, 7) lands at (472, 167) and also on the mantling bitmap at its
// own coordinates. A run from 10 to 20 becomes canvas columns 477..487 only, end column included.
TEST(FillSpan, MantledViewPaintsTheWindowAndTheMantle)
{
    ShieldFixture f;
    f.s.mantlingShown = true;
    f.s.stage.mantlingBitmap = Bitmap(100, 50, kTeal);
    const Point o = DisplayOrigin(f.s);
    ASSERT_EQ(o, (Point{467, 160}));

    f.Fill(kGules, 5, 7, 5);  // a single pixel goes to both
    EXPECT_EQ(f.s.stage.mantlingBitmap.pixel(5, 7), kGulesColour);
    EXPECT_EQ(f.s.stage.canvas.pixel(472, 167), kGulesColour);

    f.Fill(kAzure, 10, 8, 20);  // a longer run is a line on the window only
    for (int x = 477; x <= 487; ++x)
        EXPECT_EQ(f.s.stage.canvas.pixel(x, 168), kAzureColour) << x;
    EXPECT_EQ(f.s.stage.canvas.pixel(488, 168), kTeal);
    EXPECT_EQ(f.s.stage.mantlingBitmap.pixel(12, 8), kTeal);
    // The shield bitmap is not touched.
    EXPECT_EQ(f.At(5, 7), kTeal);
}

} // namespace
