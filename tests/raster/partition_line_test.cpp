/*
 * Tests the partition-line drawer on a drawing state prepared by ShapeFixture. Each test calls
 * DrawPartitionLine with a start point, an end point, a width, a mode and two more values, then
 * reads the painted colorbuf cells back as strings, where '.' marks an untouched cell. Some tests
 * first set state fields such as partitionLine, ordinaryModifier, groupSecondTincture or
 * fillLeftOfLine to select a line style or modifier. Others check what the drawer leaves behind in
 * rowEdges, partitionLine and groupTincture.
 */
#include "raster/partition_line.h"

#include <gtest/gtest.h>

#include "raster/line_styles.h"
#include "raster/polar_point.h"
#include "shape_fixture.h"

namespace {

using PartitionLineTest = ShapeFixture;

TEST_F(PartitionLineTest, PlainHorizontalLinePaintsItsRowsAndRecordsBothEnds)
{
    DrawPartitionLine(s, 0, 100, 411, 100, 10, 0, 0, 0);
    for (int y = 90; y <= 110; ++y) {
        // Width 10 about row 100 paints rows 95 to 105, five rows either side of the centre row,
        // eleven rows in all.
        const char expected = y >= 95 && y <= 105 ? '2' : '.';
        EXPECT_EQ(Row(y, 0, 411), Repeat(expected, 412)) << "row " << y;
    }
    // Only the centre row records the line's two ends. The neighbouring painted rows keep both
    // slots at -1.
    EXPECT_EQ(s.rowEdges[100], (std::array<int, 2>{0, 411}));
    EXPECT_EQ(s.rowEdges[99], (std::array<int, 2>{-1, -1}));
    EXPECT_EQ(s.rowEdges[101], (std::array<int, 2>{-1, -1}));
}

TEST_F(PartitionLineTest, EndPointFromLengthAndAngle)
{
    // Angle 0 points right and 90 points up, to a smaller y. So 311 points down and to the right:
    // 500·cos 49° ≈ 328 and 500·sin 49° ≈ 377.
    EXPECT_EQ(PolarEndPoint(0, 0, 500, 311), (ShieldPoint{328, 377}));
    EXPECT_EQ(PolarEndPoint(100, 100, 50, 0), (ShieldPoint{150, 100}));
    EXPECT_EQ(PolarEndPoint(100, 100, 50, 90), (ShieldPoint{100, 50}));
}

TEST_F(PartitionLineTest, DiagonalFromTheCornerIsNotLengthenedAndLosesTwentyOfItsWidth)
{
    // The end point comes from the length 500 and angle 311, giving (328, 377) as in the test
    // above. Row 378 stays empty, so the line is not extended past that end.
    DrawPartitionLine(s, 0, 0, 0, 0, 30, 0, 500, 311);
    EXPECT_EQ(s.rowEdges[0][0], 0);
    EXPECT_EQ(s.rowEdges[377][0], 328);
    EXPECT_EQ(s.rowEdges[378][0], -1);
    // Width 10, not 30: a row of the stroke spans about 2 * 5 offsets either side.
    const int y = 200;
    const int x = s.rowEdges[y][0];
    EXPECT_EQ(Cell(x + 5, y), '2');
    EXPECT_EQ(Cell(x + 20, y), '.');
    EXPECT_EQ(Cell(x - 20, y), '.');
}

TEST_F(PartitionLineTest, DiagonalFromTheLeftEdgeIsLengthenedByHalfItsWidthAtBothEnds)
{
    // Rows 40 to 260 are recorded, ten rows (half of width 20) beyond each end. The first column
    // runs from -10 to 210, ten beyond each end as well.
    DrawPartitionLine(s, 0, 50, 200, 250, 20, 0, 0, 0);
    EXPECT_EQ(s.rowEdges[39], (std::array<int, 2>{-1, -1}));
    EXPECT_EQ(s.rowEdges[40][0], -10);
    EXPECT_EQ(s.rowEdges[260][0], 210);
    EXPECT_EQ(s.rowEdges[261], (std::array<int, 2>{-1, -1}));
}

TEST_F(PartitionLineTest, ShallowWalkStepsTheRowOnlyWhenTheErrorExceedsTheLength)
{
    DrawPartitionLine(s, 0, 0, 10, 5, 0, 0, 0, 0);
    // The row of each column x: the row steps at x = 2, 4, 6, 8 and 10, once every second column,
    // since dy is half of dx.
    const int rows[] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5};
    for (int x = 0; x <= 10; ++x)
        EXPECT_EQ(Column(x, 0, 6), std::string(std::size_t(rows[x]), '.') + '2' +
                                       std::string(std::size_t(6 - rows[x]), '.'))
            << "column " << x;
}

TEST_F(PartitionLineTest, IndentedLineNarrowerThanItsTeethIsWidenedToTwiceTheirDepth)
{
    s.partitionLine = 4;
    DrawPartitionLine(s, 0, 200, 400, 200, 10, 0, 0, 0);
    int top = 1000, bottom = -1;
    for (int y = 150; y <= 250; ++y)
        for (int x = 0; x <= 400; ++x)
            if (At(x, y) == 2) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Width 32: offsets -16 to 16. The outermost upper row is a single tooth tip at pattern
    // column 15; the outermost lower row is the tooth row inverted, which is empty.
    EXPECT_EQ(top, 184);
    EXPECT_EQ(bottom, 215);
    // The two tooth tips sit at columns 15 and 46 of this row.
    EXPECT_EQ(Row(184, 0, 62), "...............2..............................2................");
}

TEST_F(PartitionLineTest, EmbattledBattlementsAreTwentyWideEveryFortyFivePixels)
{
    s.partitionLine = 2;
    DrawPartitionLine(s, 0, 200, 400, 200, 40, 0, 0, 0);
    // Code 2 turns mode 0 into mode 3, which keeps the lower band solid.
    for (int x = 0; x <= 400; ++x) {
        const int c = x % 45;
        // Each 45-column period paints columns 15 to 34, which is 20 columns, in the upper band at
        // row 180.
        EXPECT_EQ(Cell(x, 180), c >= 15 && c <= 34 ? '2' : '.') << "column " << x;
        EXPECT_EQ(Cell(x, 220), '2') << "column " << x;
    }
}

TEST_F(PartitionLineTest, DoubleStrokeLeavesAGapAndMakesTheNextLinePlain)
{
    s.partitionLine = kLineDoubleStroke;
    DrawPartitionLine(s, 0, 100, 400, 100, 20, 0, 0, 0);
    // Drawing a double stroke resets partitionLine to -1, so the next line is drawn plain.
    EXPECT_EQ(s.partitionLine, -1);
    // Rows 90 to 97 and 103 to 110 are painted: two 8-row strokes with a 5-row gap between them,
    // inside the 21-row extent of width 20.
    EXPECT_EQ(Column(50, 89, 111), ".22222222.....22222222.");
    DrawPartitionLine(s, 0, 300, 400, 300, 20, 0, 0, 0);
    EXPECT_EQ(Column(50, 289, 311), "." + Repeat('2', 21) + ".");
}

TEST_F(PartitionLineTest, VoidedPlainLinePaintsOnlyItsOuterFiveRowsEachSide)
{
    s.ordinaryModifier = 1;
    DrawPartitionLine(s, 0, 100, 400, 100, 30, 0, 0, 0);
    // Width 30 spans rows 85 to 115. Only rows 85 to 89 and 111 to 115 are painted, which leaves
    // the 21 middle rows untouched.
    EXPECT_EQ(Column(60, 84, 116), "." + Repeat('2', 5) + Repeat('.', 21) + Repeat('2', 5) + ".");
}

TEST_F(PartitionLineTest, EdgedLinePaintsItsBordersInTheSecondTinctureAndRestoresTheFirst)
{
    s.ordinaryModifier = 2;
    s.groupSecondTincture[0] = 3;
    DrawPartitionLine(s, 0, 100, 400, 100, 30, 0, 0, 0);
    // The border rows take groupSecondTincture (3) and the inner rows take the group tincture (2).
    // Afterwards groupTincture[0] is back to 2.
    EXPECT_EQ(Column(60, 84, 116),
              "." + Repeat('3', 5) + Repeat('2', 21) + Repeat('3', 5) + ".");
    EXPECT_EQ(s.groupTincture[0], 2);
}

TEST_F(PartitionLineTest, ModeFiveAlsoPaintsTheMirroredStroke)
{
    DrawPartitionLine(s, 0, 15, 400, 15, 4, 5, 0, 0);
    const int H = s.shieldHeight;
    // A 4-wide stroke at row 15 paints rows 13 to 17. Its mirror appears at H - 17 to H - 13.
    EXPECT_EQ(Column(100, 12, 18), ".22222.");
    EXPECT_EQ(Column(100, H - 18, H - 12), ".22222.");

    DrawPartitionLine(s, 10, 100, 10, 200, 4, 5, 0, 0);
    const int W = s.shieldWidth;
    EXPECT_EQ(Row(150, 7, 13), ".22222.");
    EXPECT_EQ(Row(150, W - 13, W - 7), ".22222.");
    // For the vertical line at x = 10, the row records both the line's column and its mirror at W
    // - 10.
    EXPECT_EQ(s.rowEdges[150], (std::array<int, 2>{10, W - 10}));
}

TEST_F(PartitionLineTest, LeavesTheGroupTinctureAsItFoundIt)
{
    s.groupTincture[0] = 5;
    s.partitionLine = 7;
    // A patterned line drawn in mode 3 must still leave groupTincture[0] at its prior value of 5.
    DrawPartitionLine(s, 30, 30, 300, 400, 40, 3, 0, 0);
    EXPECT_EQ(s.groupTincture[0], 5);
}

TEST_F(PartitionLineTest, FillLeftOfLineWithModeOneFillsBothSidesOutward)
{
    s.fillLeftOfLine = true;
    DrawPartitionLine(s, 50, 100, 50, 120, 1, 1, 0, 0);
    const int W = s.shieldWidth, mirror = 2 * s.halfWidth - 50;
    // At row 110 the fill runs from column 0 through the line at 50. The mirrored fill runs from
    // 2·halfWidth - 50 to the right edge. Row 99, above the line, stays untouched.
    EXPECT_EQ(Row(110, 0, 51), Repeat('2', 51) + ".");
    EXPECT_EQ(Row(110, mirror - 1, W - 1), "." + Repeat('2', W - mirror));
    EXPECT_EQ(Row(99, 0, W - 1), Repeat('.', W));
}

} // namespace
