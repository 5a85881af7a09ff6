#include "raster/span_batch.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "raster/fill_span.h"
#include "shape_fixture.h"
#include "support/recording_host.h"

namespace {

struct PaintRun {
    int x1, y, x2;
};

// Short runs clustered the way a stroke paints them, with some outside the shield.
std::vector<PaintRun> RandomRuns(unsigned seed, int count)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> row(-3, 505), column(-3, 60), length(-1, 3);
    std::vector<PaintRun> runs;
    for (int i = 0; i < count; ++i) {
        const int x1 = column(random);
        runs.push_back({x1, row(random) % 12, x1 + length(random)});
    }
    return runs;
}

struct SpanBatchTest : ShapeFixture {
    // Paints the runs once straight through FillSpan and once through a batch, on two
    // identical drawing states, and compares the pictures and the recorded cells.
    void ExpectSameAsFillSpan(const std::vector<PaintRun>& runs, int tincture)
    {
        RecordingHost otherHost;
        RasterState direct{otherHost};
        direct.shieldBitmap = s.shieldBitmap;
        SetUpShield(direct);
        direct.colorbuf = s.colorbuf;
        direct.fieldTinctures = s.fieldTinctures;
        direct.groupTincture[0] = s.groupTincture[0] = tincture;
        direct.namedTinctures = s.namedTinctures = {kOr, kGules};
        for (const PaintRun& r : runs)
            FillSpan(direct, r.x1, r.y, r.x2);
        {
            SpanBatch batch(s);
            for (const PaintRun& r : runs)
                batch.Add(r.x1, r.y, r.x2);
        }
        EXPECT_TRUE(s.shieldBitmap == direct.shieldBitmap) << "tincture " << tincture;
        EXPECT_TRUE(s.colorbuf == direct.colorbuf) << "tincture " << tincture;
    }
};

TEST_F(SpanBatchTest, MergedRunsPaintAndRecordWhatSeparateRunsWould)
{
    for (unsigned seed = 1; seed <= 20; ++seed)
        ExpectSameAsFillSpan(RandomRuns(seed, 400), kAzure);
}

TEST_F(SpanBatchTest, PatternRunsMergeWherePaintingAndRecordingStayTheSame)
{
    // Furs, vair, vaire, the semee fields and codes without colours of their own; vaire and the
    // semee fields take their colours from the field.
    s.fieldTinctures = {kGules, kOr, kAzure};
    unsigned seed = 30;
    for (const int tincture : {kErmine, kErmines, kErminois, kPean, kVair, kVaire, kGuttee, kBillettee, kBezantee,
                               kCrusilly, 19, 22})
        ExpectSameAsFillSpan(RandomRuns(++seed, 400), tincture);
}

TEST_F(SpanBatchTest, OtherTincturesGoStraightThroughInOrder)
{
    // Counterchanging depends on the order and the cut of the runs.
    std::fill(s.colorbuf.begin(), s.colorbuf.begin() + 20 * s.shieldWidth, std::int8_t(kGules));
    ExpectSameAsFillSpan(RandomRuns(7, 400), kCounterchanged);
    ExpectSameAsFillSpan(RandomRuns(8, 400), kChequy);
}

TEST_F(SpanBatchTest, TouchingRunsMergeOnlyWhereNoUnrecordedCellWouldBeRecorded)
{
    {
        SpanBatch batch(s);
        batch.Add(10, 5, 11); // paints 10-11, records 10
        batch.Add(12, 5, 13); // paints 12-13, records 12: 11 stays unrecorded
        batch.Add(20, 6, 21);
        batch.Add(21, 6, 22);
    }
    EXPECT_EQ(Row(5, 9, 14), ".2.2..");
    EXPECT_EQ(Row(6, 19, 23), ".22..");
}

} // namespace
