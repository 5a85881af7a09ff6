/*
 * Drives DrawPartition on the shared shield fixture and reads back both of its results: the buffer
 * of tincture codes, as text with one character per cell, and the painted shieldBitmap. Mode 1
 * paints a divided field from fieldTinctures; mode 0 paints an ordinary over the field. The tests
 * pin exact rows and columns for the plain shapes and the alternation of pieces for the divided
 * ones. They also check that lines of partition keep areas within bounds and that missing groups
 * or unknown codes paint nothing.
 */
#include "raster/draw_partition.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "raster/line_styles.h"
#include "raster/tinctures.h"
#include "shape_fixture.h"

namespace {

struct DrawPartitionTest : ShapeFixture {
    // A divided field of Or and Azure (Vert third), as the field parser hands it over.
    void Divide(int partition, int line = -1)
    {
        // Fills both fieldTinctures and the first two namedTinctures with Or and Azure, then draws
        // in mode 1, the divided field.
        s.partition = partition;
        s.partitionLine = line;
        s.fieldTinctures = {kOr, kAzure, kVert};
        s.namedTinctures[0] = kOr;
        s.namedTinctures[1] = kAzure;
        DrawPartition(s, 1);
    }

    void Ordinary(int partition, int line = -1)
    {
        // No tinctures are set here, so the ordinary takes what the fixture left; the checks below
        // expect Gules, shown as '2'.
        s.partition = partition;
        s.partitionLine = line;
        DrawPartition(s, 0);
    }

    // The painted (shieldBitmap) colour at a shield point.
    Rgb32 Pixel(int x, int y) const { return s.shieldBitmap.pixel(x, y); }

    int CountCells(int tincture) const
    {
        // Counts only rows 0 through baseLine inclusive, across the full shield width; cells below
        // baseLine are never counted.
        int n = 0;
        for (int y = 0; y <= s.baseLine; ++y)
            for (int x = 0; x < s.shieldWidth; ++x)
                n += At(x, y) == tincture;
        return n;
    }
};

TEST_F(DrawPartitionTest, PerFessEndsWithTheSecondTinctureFromRow236)
{
    Divide(kPartitionFess);
    const int W = s.shieldWidth;
    // Column 0 is left out: a run to column W + 1 records its last cell in the next row.
    for (int y = 0; y <= 501; ++y) {
        // Rows 0 and 1 stay untouched, rows 2 to 235 hold the first tincture, rows 236 to 499 the
        // second, and rows 500 and 501 are untouched again.
        const char expected = y < 2 ? '.' : y <= 235 ? '0' : y <= 499 ? '3' : '.';
        ASSERT_EQ(Row(y, 1, W - 1), Repeat(expected, W - 1)) << "row " << y;
    }
}

TEST_F(DrawPartitionTest, PlainFessFillsRows179To290AcrossTheShield)
{
    Ordinary(kPartitionFess);
    const int W = s.shieldWidth;
    for (int y = 170; y <= 300; ++y) {
        const char expected = y >= 179 && y <= 290 ? '2' : '.';
        ASSERT_EQ(Row(y, 1, W - 1), Repeat(expected, W - 1)) << "row " << y;
    }
    // The painted picture agrees with the buffer: a pixel inside the fess near the right edge has
    // the Gules colour.
    EXPECT_EQ(Pixel(410, 200), tinctureColors[kGules]);
}

TEST_F(DrawPartitionTest, PlainPaleCoversColumns145To267)
{
    Ordinary(kPartitionPale);
    for (int y : {2, 100, 400}) {
        // At three heights the pixels just outside each edge keep the fixture's teal background,
        // and the pixels on each edge are Gules.
        EXPECT_EQ(Pixel(144, y), kTeal) << "row " << y;
        EXPECT_EQ(Pixel(145, y), tinctureColors[kGules]) << "row " << y;
        EXPECT_EQ(Pixel(267, y), tinctureColors[kGules]) << "row " << y;
        EXPECT_EQ(Pixel(268, y), kTeal) << "row " << y;
    }
}

TEST_F(DrawPartitionTest, PlainCrossUprightCoversColumns162To250)
{
    Ordinary(kPartitionCross);
    EXPECT_EQ(Pixel(161, 50), kTeal);
    EXPECT_EQ(Pixel(162, 50), tinctureColors[kGules]);
    EXPECT_EQ(Pixel(250, 50), tinctureColors[kGules]);
    EXPECT_EQ(Pixel(251, 50), kTeal);
    // The arm spans rows hh - 44 to hh + 44, recorded from the row below its top.
    EXPECT_EQ(Column(20, 189, 280), ".." + Repeat('2', 88) + "..");
}

TEST_F(DrawPartitionTest, QuarterlyFillsItsUpperRightQuarterOneRowLower)
{
    Divide(kPartitionCross);
    // Column 100 is filled from row 2 but column 300 only from row 3; further down, diagonally
    // opposite quarters share a cell code.
    EXPECT_EQ(Column(100, 0, 3), "..00");
    EXPECT_EQ(Column(300, 0, 3), "...3");
    EXPECT_EQ(Cell(100, 100), '0');
    EXPECT_EQ(Cell(300, 100), '3');
    EXPECT_EQ(Cell(100, 350), '3');
    EXPECT_EQ(Cell(300, 350), '0');
}

TEST_F(DrawPartitionTest, QuarterlyByPieceCountFour)
{
    // A piece count of 4 with the quarterly code gives the same four quarters as the divided cross
    // above.
    s.pieceCount = 4;
    Divide(kPartitionQuarterly);
    EXPECT_EQ(Cell(100, 100), '0');
    EXPECT_EQ(Cell(300, 100), '3');
    EXPECT_EQ(Cell(100, 350), '3');
    EXPECT_EQ(Cell(300, 350), '0');
}

TEST_F(DrawPartitionTest, GyronnyAlternatesSectorsCounterClockwiseFromTheRight)
{
    for (int pieces : {8, 6}) {
        // The buffer is reset between piece counts so that cells left by the 8-piece run cannot
        // satisfy the 6-piece checks.
        std::fill(s.colorbuf.begin(), s.colorbuf.end(), kUntouched);
        s.pieceCount = pieces;
        Divide(kPartitionQuarterly);
        const int step = 360 / pieces;
        for (int i = 0; i < pieces; ++i) {
            // Each probe lies 100 pixels from the centre at the middle angle of its sector; y is
            // subtracted because rows grow downward. With 8 pieces the sectors are 45 degrees
            // wide, so the first probe is at 22.5 degrees.
            const double a = (i + 0.5) * step * 3.14159265358979 / 180.0;
            const int x = s.halfWidth + int(100 * std::cos(a));
            const int y = s.halfHeight - int(100 * std::sin(a));
            EXPECT_EQ(Cell(x, y), i % 2 == 0 ? '0' : '3') << pieces << " pieces, sector " << i;
        }
    }
}

struct PieceProbe {
    int y;
    char tincture;
};

TEST_F(DrawPartitionTest, BarryOfSixEndsInTheSecondTinctureAndBarryOfFiveInTheFirst)
{
    const int x = s.halfWidth;
    s.pieceCount = 6;
    Divide(kPartitionBarry);
    // With six alternating pieces the lowest probe, at row 485, is in the second tincture; with
    // five, the probe at the same row is in the first.
    for (const PieceProbe& p : std::vector<PieceProbe>{
             {40, '0'}, {120, '3'}, {200, '0'}, {280, '3'}, {355, '0'}, {430, '3'}, {485, '3'}})
        EXPECT_EQ(Cell(x, p.y), p.tincture) << "barry of 6, row " << p.y;

    s.pieceCount = 5;
    Divide(kPartitionBarry);
    for (const PieceProbe& p : std::vector<PieceProbe>{
             {50, '0'}, {145, '3'}, {240, '0'}, {330, '3'}, {420, '0'}, {485, '0'}})
        EXPECT_EQ(Cell(x, p.y), p.tincture) << "barry of 5, row " << p.y;
}

TEST_F(DrawPartitionTest, PalyAlternatesColumns)
{
    s.pieceCount = 8;
    Divide(kPartitionPaly);
    // Pales 52 wide: the second tincture in the 2nd, 4th, 6th and 8th.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Cell(52 * i + 26, 200), i % 2 == 0 ? '0' : '3') << "pale " << i;
}

TEST_F(DrawPartitionTest, PerPallAndPerPallReversedPaintThreePieces)
{
    Divide(kPartitionPall);
    // Each of the three probes sees a different cell code, one per piece; reversing the pall moves
    // the single piece from the top to the base.
    EXPECT_EQ(Cell(s.halfWidth, 50), '0');
    EXPECT_EQ(Cell(50, 300), '5');
    EXPECT_EQ(Cell(360, 300), '3');

    Divide(kPartitionPallReversed);
    EXPECT_EQ(Cell(s.halfWidth, 420), '0');
    EXPECT_EQ(Cell(s.halfWidth, 490), '0');
    EXPECT_EQ(Cell(50, 100), '5');
    EXPECT_EQ(Cell(360, 100), '3');
}

TEST_F(DrawPartitionTest, ChiefFillsRows2To70AfterSqueezingThePictureBelowIt)
{
    Bitmap& picture = s.shieldBitmap;
    // Each row gets its own colour, y mod 256 in red and y / 256 in green, so the squeeze below
    // the chief can be traced row by row.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, MakeRgb(y % 256, y / 256, 7));
    const Bitmap before = picture;

    Ordinary(kPartitionChief);

    EXPECT_EQ(Column(100, 0, 72), ".." + Repeat('2', 69) + "..");
    const int height = picture.height(), top = 70;
    for (int y = top + 1; y < height - 150; ++y) {
        // Row y below the chief shows original row 2 + (y - 70) * (height - 2) / (height - 70), so
        // the rows from 2 down to the bottom are squeezed into the space below row 70.
        const int from = 2 + (y - top) * (height - 2) / (height - top);
        ASSERT_EQ(picture.pixel(100, y), before.pixel(100, from)) << "row " << y;
    }
    // With height 521, row 490 takes original row 2 + 420 * 519 / 451 = 485.
    EXPECT_EQ(picture.pixel(s.halfWidth, 490), before.pixel(s.halfWidth, 2 + 420 * 519 / 451));
    EXPECT_EQ(picture.pixel(0, 500), kTeal); // outside the outline
}

TEST_F(DrawPartitionTest, LabelOfThreePointsHasPendantsCentredAt87And203And319)
{
    s.groupLine[0] = 3;
    Ordinary(kPartitionLabel);
    const std::string pendant = Repeat('2', 59); // 58 wide: offsets -29 to 29
    // The first pendant runs from 58 to 116, centred at 87; each following one begins 57 cells
    // after the last, giving centres 203 and 319, and 63 untouched cells end the row at 411.
    EXPECT_EQ(Row(20, 0, 411), Repeat('.', 58) + pendant + Repeat('.', 57) + pendant +
                                   Repeat('.', 57) + pendant + Repeat('.', 63));
    EXPECT_EQ(s.partitionLine, -1);
}

TEST_F(DrawPartitionTest, CountedOrdinariesPaintNothingForCountsOutsideOneToThree)
{
    for (int partition : {kPartitionChevronels, kPartitionBendlets, kPartitionPile}) {
        for (int count : {0, 4, -1}) {
            s.groupCount[0] = count;
            // The picture is copied before each draw, so each count is judged against the state
            // just before it.
            const Bitmap before = s.shieldBitmap;
            Ordinary(partition);
            EXPECT_EQ(CountCells(kGules), 0) << partition << " with count " << count;
            EXPECT_TRUE(s.shieldBitmap == before) << partition << " with count " << count;
        }
    }
}

TEST_F(DrawPartitionTest, ChevronelsSetTheFieldDivision)
{
    s.groupCount[0] = 2;
    Ordinary(kPartitionChevronels);
    EXPECT_EQ(s.fieldDivision, kPartitionChevronels);
    EXPECT_GT(CountCells(kGules), 1000);
}

TEST_F(DrawPartitionTest, ChevronPaintsItsOwnCotisesOnce)
{
    s.cotiseCount = 2;
    s.cotiseTincture = kOr;
    s.cotiseLine = 0;
    Ordinary(kPartitionChevron);
    EXPECT_GT(CountCells(kOr), 500);
    // The cotise fields are cleared once the chevron has used them, which keeps its cotises to a
    // single painting.
    EXPECT_EQ(s.cotiseCount, 0);
    EXPECT_EQ(s.cotiseLine, -1);
    EXPECT_EQ(s.partitionLine, 0);
}

TEST_F(DrawPartitionTest, ChequyOnlySetsTheGroupTincture)
{
    const Bitmap before = s.shieldBitmap;
    Ordinary(kPartitionChequy);
    // Chequy leaves the picture as it was and only marks the current group's tincture.
    EXPECT_EQ(s.groupTincture[0], kChequy);
    EXPECT_TRUE(s.shieldBitmap == before);
}

TEST_F(DrawPartitionTest, FlaunchesAreMirroredAboutTheCentre)
{
    Ordinary(kPartitionFlaunches);
    EXPECT_FALSE(s.fillLeftOfLine);
    const int hw = s.halfWidth, W = s.shieldWidth;
    // Each row is filled from the side to the curve; the mirrored copy matches to within the
    // short runs that close a diagonal stroke's gaps.
    for (int y = 10; y < 460; y += 10) {
        int left = 0;
        // Each row is scanned inward from both sides while the next cell is Gules, which finds the
        // inner edge of each flaunch.
        while (At(left + 1, y) == kGules)
            ++left;
        int right = W - 1;
        while (At(right - 1, y) == kGules)
            --right;
        ASSERT_EQ(Row(y, 0, left), Repeat('2', left + 1)) << "row " << y;
        ASSERT_EQ(Row(y, left + 1, right - 1), Repeat('.', right - left - 1)) << "row " << y;
        ASSERT_NEAR(left, 2 * hw - right, 2) << "row " << y;
    }
    // At mid-height the left flaunch reaches past column 100 but not as far as 120.
    EXPECT_EQ(Cell(20, s.halfHeight), '2');
    EXPECT_EQ(Cell(100, s.halfHeight), '2');
    EXPECT_EQ(Cell(120, s.halfHeight), '.');
}

TEST_F(DrawPartitionTest, BordureFramesTheShieldAndLeavesTheMiddle)
{
    Ordinary(kPartitionBordure);
    // Probes near all four edges and at the base point are Gules, while the centre stays
    // untouched; partitionLine is -1 afterwards.
    EXPECT_EQ(Cell(200, 10), '2');
    EXPECT_EQ(Cell(10, 200), '2');
    EXPECT_EQ(Cell(s.shieldWidth - 10, 200), '2');
    EXPECT_EQ(Cell(200, s.shieldHeight - 10), '2');
    EXPECT_EQ(Cell(s.halfWidth, 490), '2');
    EXPECT_EQ(Cell(200, 200), '.');
    EXPECT_EQ(s.partitionLine, -1);
}

// Two bands at fixed insets from the outline, the field between them, and the same on either
// side of the pale line; in a quarter they follow its rectangle. Probes lie between the fleurs
// and read the painted pixels: the shield spans columns 0 to W - 2, a quarter 0 to W - 1.
TEST_F(DrawPartitionTest, TressureBandsFollowTheOutline)
{
    auto painted = [&](int x0, int y0, int dx, int dy) {
        // Reads 40 pixels in a line from x0,y0, stepping by dx,dy: '2' for the Gules colour, '.'
        // for anything else.
        std::string out;
        for (int i = 0; i < 40; ++i)
            out += Pixel(x0 + i * dx, y0 + i * dy) == tinctureColors[kGules] ? '2' : '.';
        return out;
    };
    // Bands at insets 18 to 22 and 27 to 31; a pixel's inset is its distance to the nearest
    // pixel outside, so the outline's own pixels lie at inset 1.
    const std::string across = Repeat('.', 17) + Repeat('2', 4) + Repeat('.', 5) + Repeat('2', 4) + Repeat('.', 10);
    for (int marshal : {0, 1}) {
        // SetUp and SetUpShield run again for each marshal mode because the mode changes the
        // outline. Marshalled, the shape fills a quarter, and the inward scan from the right
        // starts at column W - 1 rather than W - 2.
        SetUp();
        s.marshalMode = marshal;
        SetUpShield(s);
        Ordinary(kPartitionTressure);
        const int W = s.shieldWidth, hw = s.halfWidth;
        // Columns 48 to either side of the centre, and rows 150 and 300 read from both sides, must
        // all show the same band pattern, which also checks the mirroring.
        for (int x : {hw - 48, hw + 48})
            EXPECT_EQ(painted(x, 0, 0, 1), across) << "column " << x << " marshal " << marshal;
        for (int y : {150, 300}) {
            EXPECT_EQ(painted(0, y, 1, 0), across) << "row " << y << " marshal " << marshal;
            EXPECT_EQ(painted(marshal ? W - 1 : W - 2, y, -1, 0), across) << "row " << y << " marshal " << marshal;
        }
        EXPECT_EQ(Cell(hw, s.halfHeight), '.');
    }
}

// Each row of a single pile runs between its two sloping edges, to a pixel.
TEST_F(DrawPartitionTest, PileRowsLieBetweenItsEdges)
{
    s.groupCount[0] = 1;
    Ordinary(kPartitionPile);
    const int fW = s.fifthWidth, W = s.shieldWidth, hw = s.halfWidth, p = s.baseLine - 25;
    for (int y = 10; y < p - 10; ++y) {
        // t runs from 0 at row 2 to 1 at row p, 25 rows above baseLine. The left edge moves from
        // fifthWidth to hw - 1 and the right edge from W - fifthWidth to hw + 1. Each row's Gules
        // run must start and end within 1.5 pixels of these edges and have no gaps.
        const double t = double(y - 2) / (p - 2);
        const double left = fW + (hw - 1 - fW) * t;
        const double right = (W - fW) + (hw + 1 - (W - fW)) * t;
        int first = -1, last = -1;
        for (int x = 0; x < W; ++x)
            if (At(x, y) == kGules) {
                if (first < 0)
                    first = x;
                last = x;
            }
        ASSERT_NEAR(first, left, 1.5) << "row " << y;
        ASSERT_NEAR(last, right, 1.5) << "row " << y;
        ASSERT_EQ(Row(y, first, last), Repeat('2', last - first + 1)) << "row " << y;
    }
}

// Every shape of the dispatcher paints in both fill modes with every line of partition, and a
// line only roughens the edges: each tincture keeps roughly the area of the plain shape (the
// deep teeth of dancetty on narrow pieces such as the orle or the pall change it most), and the
// edge lines leave their mark on every shape that takes a line.
TEST_F(DrawPartitionTest, EveryShapeWithALineKeepsTheAreasOfItsPlainForm)
{
    struct ShapeCase {
        int partition;
        bool linedOrdinary, linedDivision;
    };
    // The two flags say whether a line must visibly change the shape when drawn as an ordinary and
    // when drawn as a division; shapes marked false are held only to the area bounds.
    const ShapeCase shapes[] = {
        {kPartitionFess, true, true},       {kPartitionBend, true, true},       {kPartitionBendSinister, true, true},
        {kPartitionPale, true, true},       {kPartitionChevron, true, true},    {kPartitionCross, true, true},
        {kPartitionSaltire, true, true},    {kPartitionQuarterly, false, false}, {kPartitionBarry, true, true},
        {kPartitionPaly, true, true},       {kPartitionBendy, true, true},      {kPartitionFlaunches, true, true},
        {kPartitionChevronels, true, true}, {kPartitionChief, true, true},      {kPartitionLabel, false, false},
        {kPartitionBordure, true, true},    {kPartitionCanton, true, true},     {kPartitionBendlets, true, true},
        {kPartitionPile, false, false},     {kPartitionOrle, true, true},       {kPartitionPall, true, false},
        {kPartitionPallReversed, true, false}, {kPartitionTressure, false, false},
        {kPartitionChevronny, false, false}, {kPartitionRibbon, true, false},  {kPartitionBaton, true, false},
        {kPartitionCrancelin, false, false}, {kPartitionChainsOfNavarre, false, false},
        {kPartitionBracedChevronels, true, false},
    };
    const int tinctures[] = {kOr, kAzure, kGules};
    for (const ShapeCase& shape : shapes) {
        for (int mode : {0, 1}) {
            std::array<int, 3> plain{};
            Bitmap plainPicture;
            for (int line = kLinePlain; line <= kLineDoubleStroke; ++line) {
                // Each line starts from a fresh fixture so no paint from the previous line
                // remains; bendy uses 6 pieces and every other shape 8.
                SetUp();
                s.pieceCount = shape.partition == kPartitionBendy ? 6 : 8;
                s.groupCount[0] = 2;
                s.groupLine[0] = 3;
                if (mode == 1)
                    Divide(shape.partition, line);
                else
                    Ordinary(shape.partition, line);
                const std::string where = "shape " + std::to_string(shape.partition) + " line " +
                                          std::to_string(line) + " mode " + std::to_string(mode);
                std::array<int, 3> counts{};
                for (std::size_t t = 0; t < counts.size(); ++t)
                    counts[t] = CountCells(tinctures[t]);
                if (line == kLinePlain) {
                    // The plain line is the reference: its counts and its picture are kept, and it
                    // must paint more than 500 cells in all.
                    plain = counts;
                    plainPicture = s.shieldBitmap;
                    EXPECT_GT(counts[0] + counts[1] + counts[2], 500) << where;
                    continue;
                }
                // Each tincture with at least 300 plain cells must stay above a fifth and below
                // three times its plain count; smaller areas are not checked.
                for (std::size_t t = 0; t < counts.size(); ++t) {
                    if (plain[t] < 300)
                        continue;
                    EXPECT_GT(counts[t], plain[t] / 5) << where << " tincture " << tinctures[t];
                    EXPECT_LT(counts[t], plain[t] * 3) << where << " tincture " << tinctures[t];
                }
                const bool lined = mode == 0 ? shape.linedOrdinary : shape.linedDivision;
                // Only lines up to kLineDovetailed must leave a visible mark; the lines after it
                // are held only to the area bounds.
                if (lined && line <= kLineDovetailed)
                    EXPECT_FALSE(s.shieldBitmap == plainPicture) << where << ": the line leaves no mark";
            }
        }
    }
}

TEST_F(DrawPartitionTest, NothingIsPaintedWithoutACurrentGroup)
{
    const Bitmap before = s.shieldBitmap;
    // groupIndex -1 and kMaxGroups both lie outside the groups, so neither a counted ordinary nor
    // a lined fess may paint. Index 0 is restored before counting.
    for (int group : {-1, kMaxGroups}) {
        s.groupIndex = group;
        s.groupCount.fill(1);
        Ordinary(kPartitionChevronels);
        Divide(kPartitionFess, 4);
    }
    s.groupIndex = 0;
    EXPECT_EQ(CountCells(kGules) + CountCells(kOr) + CountCells(kAzure), 0);
    EXPECT_TRUE(s.shieldBitmap == before);
}

TEST_F(DrawPartitionTest, CodesWithoutAShapePaintNothing)
{
    // None of these codes may paint in either mode; each is judged against the picture taken just
    // before it.
    for (int partition : {-1, 13, 15, 17, 34, 39, 99}) {
        const Bitmap before = s.shieldBitmap;
        Ordinary(partition);
        Divide(partition);
        EXPECT_EQ(CountCells(kGules) + CountCells(kOr) + CountCells(kAzure), 0) << partition;
        EXPECT_TRUE(s.shieldBitmap == before) << partition;
    }
}

} // namespace
