#include "raster/pattern_span.h"

#include <gtest/gtest.h>

#include <span>

#include "shield_fixture.h"

namespace {

struct Probe {
    int code;
    int x, y;
    int colour; // index into tinctureColors
};

class PatternSpanTest : public ::testing::Test {
protected:
    // Paints row y from x1 to x2 with tincture code as the group's own tincture would be.
    void Paint(int code, int x1, int y, int x2, int groupTincture = -100)
    {
        s.groupTincture[std::size_t(s.groupIndex)] = groupTincture == -100 ? code : groupTincture;
        PaintPatternSpan(s, x1, y, x2, code);
    }

    Rgb32 At(int x, int y) const { return f.At(x, y); }

    // Paints each probe's row (0 to 60) with its code and checks the probe's pixel.
    void PaintAndCheck(std::span<const Probe> probes)
    {
        for (const Probe& p : probes) {
            Paint(p.code, 0, p.y, 60);
            EXPECT_EQ(At(p.x, p.y), tinctureColors[std::size_t(p.colour)])
                << "code " << p.code << " at (" << p.x << ", " << p.y << ")";
        }
    }

    ShieldFixture f;
    RasterState& s = f.s;
};

} // namespace

TEST_F(PatternSpanTest, FursAndVairMatchTheirProbeRows)
{
    const Probe probes[] = {
        // Ermine, row 9 (first band, shifted by 24): the dots and the tail of the spot.
        {8, 10, 9, kSable}, {8, 11, 9, kSable}, {8, 12, 9, kSable}, {8, 15, 9, kSable},
        {8, 18, 9, kSable}, {8, 19, 9, kSable}, {8, 20, 9, kSable},
        {8, 9, 9, kColourIndexWhite}, {8, 13, 9, kColourIndexWhite}, {8, 14, 9, kColourIndexWhite},
        // Row 37, the second band, is not shifted.
        {8, 34, 37, kSable}, {8, 35, 37, kSable}, {8, 36, 37, kSable}, {8, 39, 37, kSable},
        {8, 42, 37, kSable}, {8, 43, 37, kSable}, {8, 44, 37, kSable},
        {8, 33, 37, kColourIndexWhite}, {8, 37, 37, kColourIndexWhite}, {8, 10, 37, kColourIndexWhite},
        // Ermines, erminois and pean: the same spot in other colours.
        {9, 10, 9, kColourIndexWhite}, {9, 9, 9, kSable},
        {10, 10, 9, kSable}, {10, 9, 9, kOr},
        {11, 10, 9, kOr}, {11, 9, 9, kSable},
        // Vair, row 0 (phase 1) and row 16 (phase 0).
        {12, 0, 0, kArgent}, {12, 17, 0, kArgent}, {12, 18, 0, kArgent},
        {12, 1, 0, kAzure}, {12, 8, 0, kAzure}, {12, 16, 0, kAzure},
        {12, 8, 16, kArgent}, {12, 9, 16, kArgent}, {12, 10, 16, kArgent},
        {12, 7, 16, kAzure}, {12, 11, 16, kAzure}, {12, 0, 16, kAzure},
        // The widest row of the bell.
        {12, 0, 31, kArgent}, {12, 15, 31, kArgent}, {12, 17, 31, kArgent}, {12, 18, 31, kAzure},
    };
    PaintAndCheck(probes);
}

TEST_F(PatternSpanTest, VaireAndSemeeTakeTheFieldTinctures)
{
    s.fieldTinctures = {kOr, kGules, 0};
    const Probe probes[] = {
        {14, 0, 0, kGules}, {14, 1, 0, kOr},            // vaire: bells in the second tincture
        {15, 46, 16, kGules}, {15, 41, 16, kOr},        // guttee: inside and beside a drop
        {16, 44, 10, kGules}, {16, 45, 10, kGules}, {16, 40, 10, kOr}, // billettee
        {18, 9, 11, kGules}, {18, 23, 11, kGules}, {18, 8, 11, kOr},   // crusilly: the bar
        {17, 16, 9, kOr}, {17, 9, 9, kOr}, {17, 8, 9, kOr},            // bezantee: always gold
    };
    PaintAndCheck(probes);
}

TEST_F(PatternSpanTest, BezantsStayGoldOnTheFirstTincture)
{
    s.fieldTinctures = {kAzure, kGules, 0};
    Paint(17, 0, 9, 100);
    EXPECT_EQ(At(16, 9), tinctureColors[kOr]);  // inside a roundel
    EXPECT_EQ(At(7, 9), tinctureColors[kAzure]); // between them
    for (int x = 0; x < 100; ++x)
        EXPECT_NE(At(x, 9), tinctureColors[kGules]) << x;
}

TEST_F(PatternSpanTest, WideTileColumns16And32AreAlwaysBackground)
{
    s.fieldTinctures = {kAzure, kGules, 0};
    struct Wide {
        int code;
        int background;
    };
    const Wide wide[] = {{8, kColourIndexWhite}, {9, kSable}, {10, kOr}, {11, kSable},
                         {15, kAzure}, {16, kAzure}, {17, kAzure}, {18, kAzure}};
    for (const Wide& w : wide)
        for (int y = 0; y < 2 * 28; ++y) {
            Paint(w.code, 0, y, 100);
            const int shift = (y / 28) % 2 == 0 ? 24 : 0;
            for (int x = 0; x < 100; ++x) {
                const int column = (x + shift) % 48;
                if (column == 16 || column == 32) {
                    EXPECT_EQ(At(x, y), tinctureColors[std::size_t(w.background)])
                        << "code " << w.code << " at (" << x << ", " << y << ")";
                }
            }
        }
}

TEST_F(PatternSpanTest, CrossBarCoversOnlyTileColumns33To47)
{
    s.fieldTinctures = {kAzure, kGules, 0};
    Paint(18, 0, 11, 100); // row 11 of the first band: tile column n is at x = n - 24 (mod 48)
    for (int n = 0; n < 48; ++n) {
        const int x = (n + 24) % 48;
        const int expected = n >= 33 ? kGules : kAzure;
        EXPECT_EQ(At(x, 11), tinctureColors[std::size_t(expected)]) << "tile column " << n;
    }
}

TEST_F(PatternSpanTest, RunLengths)
{
    struct Run {
        int code;
        int x1, x2;
        int first, last; // columns painted
    };
    const Run runs[] = {
        {8, 20, 20, 20, 20}, // patterned, x2 = x1: exactly x1
        {8, 20, 15, 20, 20}, // patterned, x2 < x1: still x1
        {8, 20, 25, 20, 24}, // patterned: x1 while below x2
        {2, 20, 20, 20, 20}, // plain, x2 = x1: exactly x1
        {2, 20, 25, 20, 25}, // plain: x1 to x2 inclusive
        {20, 20, 22, 20, 22},
        {21, 20, 22, 20, 22},
    };
    for (const Run& r : runs) {
        s.shieldBitmap.fill(kTeal);
        Paint(r.code, r.x1, 50, r.x2);
        for (int x = 10; x < 40; ++x)
            EXPECT_EQ(At(x, 50) != kTeal, x >= r.first && x <= r.last)
                << "code " << r.code << " run " << r.x1 << "-" << r.x2 << " at " << x;
    }
    s.shieldBitmap.fill(kTeal);
    Paint(20, 0, 50, 0);
    EXPECT_EQ(At(0, 50), tinctureColors[8]);
    Paint(21, 0, 50, 0);
    EXPECT_EQ(At(0, 50), tinctureColors[9]);
}

TEST_F(PatternSpanTest, PatternContinuesAcrossSeparateRuns)
{
    s.fieldTinctures = {kAzure, kGules, 0};
    for (const int code : {8, 12, 14, 15, 16, 17, 18}) {
        for (int y = 0; y < 60; ++y)
            Paint(code, 0, y, 200);
        const Bitmap whole = s.shieldBitmap;
        s.shieldBitmap.fill(kTeal);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; x += 7)
                Paint(code, x, y, std::min(x + 7, 200));
        EXPECT_EQ(s.shieldBitmap, whole) << "code " << code;
    }
}

TEST_F(PatternSpanTest, CounterchangedPixelsUseTheErmineSpot)
{
    const int counterchanged = 7;
    const Probe probes[] = {
        {8, 10, 9, kSable}, {8, 9, 9, kColourIndexWhite}, // ermine as itself
        {12, 10, 9, 12}, {12, 9, 9, kAzure},   // vair: the code itself as foreground
        {3, 10, 9, kAzure},                     // plain codes are plain
    };
    for (const Probe& p : probes) {
        s.shieldBitmap.fill(kTeal);
        Paint(p.code, p.x, p.y, p.x, counterchanged);
        EXPECT_EQ(At(p.x, p.y), tinctureColors[std::size_t(p.colour)]) << "code " << p.code;
        EXPECT_EQ(At(p.x + 1, p.y), kTeal);
    }
}

TEST_F(PatternSpanTest, CodesWithoutPatternPaintArgentAndAzureVair)
{
    for (const int code : {13, 19, 22, 23, 40}) {
        Paint(code, 0, 0, 20);
        EXPECT_EQ(At(0, 0), tinctureColors[kArgent]) << code;
        EXPECT_EQ(At(1, 0), tinctureColors[kAzure]) << code;
    }
    // A counterchanged pixel of such a code uses the wide family; a code with no colour of its
    // own index paints argent.
    for (const int code : {40, -3, 19}) {
        Paint(code, 10, 9, 10, 7);
        EXPECT_EQ(At(10, 9), tinctureColors[code == 19 ? 19 : kArgent]) << code;
        Paint(code, 9, 9, 9, 7);
        EXPECT_EQ(At(9, 9), tinctureColors[kAzure]) << code;
    }
}

TEST_F(PatternSpanTest, CapturedPatternsArePaintedPixelByPixel)
{
    // A picture capture receives one cursor pixel per PaintSpan call (a whole line for a run),
    // so a patterned run must reach it one pixel at a time: only the cursor pixel is painted,
    // in the colour of the run's last pixel.
    Bitmap target(100, 10, kTeal);
    s.captureTarget = &target;
    s.captureX = 5;
    s.captureY = 3;
    s.pictureCount = 0;
    Paint(kErmine, 0, 9, 14); // row 9: pixels 10 to 12 are black, 13 white
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x)
            EXPECT_EQ(target.pixel(x, y), x == 5 && y == 3 ? tinctureColors[kColourIndexWhite] : kTeal)
                << x << ", " << y;
    EXPECT_EQ(At(11, 9), tinctureColors[kSable]);
    EXPECT_EQ(At(13, 9), tinctureColors[kColourIndexWhite]);
}
