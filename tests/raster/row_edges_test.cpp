/*
 * Tests the rowEdges table, which keeps two column slots for each row, with -1 for an empty slot.
 * AddEdgePoint fills the slots directly, and AddEdgeLine, AddPolarEdgeLine and AddWindowEdgeLine
 * record columns along lines. FillRowEdges then paints between the two slots of each row. Each
 * test begins from the fixture's ClearRowEdges.
 */
#include "raster/row_edges.h"

#include <gtest/gtest.h>

#include <vector>

#include "shape_fixture.h"

namespace {

using RowEdgesTest = ShapeFixture;
using Slots = std::array<int, 2>;

TEST_F(RowEdgesTest, ClearSizesTheTableToTheBaseLine)
{
    // The table is emptied first, so that ClearRowEdges alone must give it rows 0 to baseLine.
    s.rowEdges.clear();
    ClearRowEdges(s);
    ASSERT_EQ(int(s.rowEdges.size()), s.baseLine + 1);
    for (const auto& slots : s.rowEdges)
        EXPECT_EQ(slots, (Slots{-1, -1}));
}

TEST_F(RowEdgesTest, VerticalEdgeRecordsItsStartRowOnlyOnRowZero)
{
    AddEdgeLine(s, 30, 0, 30, 20);
    AddEdgeLine(s, 60, 10, 60, 20);
    // The first edge starts on row 0 and records it. The second starts on row 10, which gets no
    // column from it, and it fills the second slot only from row 11 on.
    EXPECT_EQ(s.rowEdges[0], (Slots{30, -1}));
    EXPECT_EQ(s.rowEdges[10], (Slots{30, -1}));
    for (int y = 11; y <= 20; ++y)
        EXPECT_EQ(s.rowEdges[y], (Slots{30, 60})) << "row " << y;
    EXPECT_EQ(s.rowEdges[21], (Slots{-1, -1}));
}

TEST_F(RowEdgesTest, EdgeLineRecordsOneColumnPerRowAndClampsColumns)
{
    // This shallow edge gives row 101 column 4. The edge at -5 is clamped to 0, which is smaller
    // and so moves 4 into the second slot. The edge at 500 is clamped to shieldWidth + 1 and
    // replaces that second slot.
    AddEdgeLine(s, 0, 100, 40, 110); // shallow: four columns per row, the row's first kept
    AddEdgeLine(s, -5, 100, -5, 110);
    AddEdgeLine(s, 500, 100, 500, 110);
    EXPECT_EQ(s.rowEdges[101][0], 0);
    EXPECT_EQ(s.rowEdges[101][1], s.shieldWidth + 1);
    std::vector<int> firstOfRow;
    for (int y = 101; y <= 110; ++y)
        firstOfRow.push_back(s.rowEdges[y][0]);
    EXPECT_EQ(firstOfRow, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(RowEdgesTest, ShallowEdgeTakesTheColumnWhereItArrivesOnEachRow)
{
    // On its start row the edge has arrived with its first step to the right.
    AddEdgeLine(s, 0, 100, 40, 110);
    std::vector<int> columns;
    for (int y = 100; y <= 111; ++y)
        columns.push_back(s.rowEdges[y][0]);
    // On each row after the start row the edge records the column where it reaches the row, four
    // steps apart: 4, 8, and so on up to 40 on row 110. Row 111 stays empty.
    EXPECT_EQ(columns, (std::vector<int>{1, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, -1}));
}

struct PointCase {
    std::vector<int> columns; // inserted in this order into one row
    Slots expected;
};

TEST_F(RowEdgesTest, EdgePointKeepsTheSmallerColumnFirst)
{
    const PointCase cases[] = {
        {{50}, {50, -1}},
        {{50, 80}, {50, 80}},
        {{50, 80, 90}, {50, 90}},
        {{50, 20}, {20, 50}},
        {{50, 80, 20}, {20, 80}},
        {{50, 80, 60}, {50, 60}}, // a later column beyond the first replaces the second
        {{-7}, {0, -1}},
    };
    for (const PointCase& c : cases) {
        ClearRowEdges(s);
        for (int x : c.columns)
            AddEdgePoint(s, x, 40);
        EXPECT_EQ(s.rowEdges[40], c.expected) << "first column " << c.columns.front();
    }
}

TEST_F(RowEdgesTest, EdgePointIgnoresRowsFromTheBaseLineOn)
{
    AddEdgePoint(s, 5, s.baseLine - 1);
    AddEdgePoint(s, 5, s.baseLine);
    AddEdgePoint(s, 5, -1);
    EXPECT_EQ(s.rowEdges[s.baseLine - 1], (Slots{5, -1}));
    // Row baseLine is outside the table's last usable row, so it stays empty, and row -1 is not
    // written.
    EXPECT_EQ(s.rowEdges[s.baseLine], (Slots{-1, -1}));
}

TEST_F(RowEdgesTest, PolarEdgeLineRecordsEveryPointOfItsLongerAxis)
{
    AddPolarEdgeLine(s, 10, 5, 0, 0, 0, 0); // walked from the smaller end
    std::vector<Slots> rows(s.rowEdges.begin(), s.rowEdges.begin() + 7);
    // Eleven columns, 0 to 10, spread over rows 0 to 5, two per row, with the last row holding
    // only column 10.
    EXPECT_EQ(rows, (std::vector<Slots>{{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, -1},
                                        {-1, -1}}));
    ClearRowEdges(s);
    AddPolarEdgeLine(s, 100, 100, 0, 0, 50, 0);
    // Both ends, 100 and 150, land on row 100.
    EXPECT_EQ(s.rowEdges[100], (Slots{100, 150}));
}

TEST_F(RowEdgesTest, WindowEdgeLineIsShiftedClampedAndInsertedOnlyWhenOutOfOrder)
{
    AddWindowEdgeLine(s, s.imageLeft + 50, s.imageTop + 10, s.imageLeft + 50, s.imageTop + 20);
    AddWindowEdgeLine(s, s.imageLeft + 900, s.imageTop + 10, s.imageLeft + 900, s.imageTop + 20);
    // Window coordinates are shifted by imageLeft and imageTop. Column 900 clamps to shieldWidth -
    // 1, not to the shieldWidth + 1 that AddEdgeLine uses.
    EXPECT_EQ(s.rowEdges[15], (Slots{50, s.shieldWidth - 1}));
    AddWindowEdgeLine(s, s.imageLeft - 30, s.imageTop + 10, s.imageLeft - 30, s.imageTop + 20);
    EXPECT_EQ(s.rowEdges[15], (Slots{50, s.shieldWidth - 1})); // in order already: kept

    ClearRowEdges(s);
    AddEdgePoint(s, 80, 15);
    AddEdgePoint(s, 20, 15); // first 20, second 80
    // The slots are forced out of order, as 80 then 20, so the window line at 5 replaces the 20
    // and gives {5, 80}.
    s.rowEdges[15] = {80, 20};
    AddWindowEdgeLine(s, s.imageLeft + 5, s.imageTop + 10, s.imageLeft + 5, s.imageTop + 20);
    EXPECT_EQ(s.rowEdges[15], (Slots{5, 80}));
}

TEST_F(RowEdgesTest, FillPaintsRowsTwoToThreeAboveTheBaseLineThatHaveBothColumns)
{
    for (int y = 0; y <= s.baseLine; ++y)
        s.rowEdges[y] = {30, 10};
    s.rowEdges[50] = {30, -1};
    FillRowEdges(s);
    // Rows 0 and 1 stay unpainted and row 2 is the first filled.
    EXPECT_EQ(Column(10, 0, 3), "..22");
    EXPECT_EQ(Column(10, s.baseLine - 4, s.baseLine), "22...");
    EXPECT_EQ(Column(10, 49, 51), "2.2");
    // Columns 10 to 29 are painted and column 30 is not, so the fill excludes the larger column.
    EXPECT_EQ(Row(20, 9, 31), "." + Repeat('2', 20) + "..");
}

} // namespace
