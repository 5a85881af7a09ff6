// SpanBatch: collects the many short runs a stroke paints (one or two pixels each) and hands
// them to FillSpan merged, one run where they overlap on a row. A FillSpan run of a plain
// tincture paints columns x1 to x2 and records x1 to x2 - 1, so two runs merge only where the
// merged run paints and records exactly the cells the two would have. A run of a tiled pattern
// (furs, vair, vaire, the semee fields) paints and records x1 to x2 - 1, each pixel in the colour
// its place in the tiling gives, so touching runs merge too; a run of no width paints its pixel
// x1 alone and records nothing, so it goes straight through. All that holds without a picture
// capture, in any order; counterchanged, chequy and every other tincture go straight to
// FillSpan run by run in the order they came.
#pragma once

#include <array>
#include <vector>

struct RasterState;

class SpanBatch {
public:
    // mayMerge false keeps every run as it comes (for painting that switches tinctures).
    explicit SpanBatch(RasterState& s, bool mayMerge = true);
    ~SpanBatch();
    SpanBatch(const SpanBatch&) = delete;
    SpanBatch& operator=(const SpanBatch&) = delete;

    // As FillSpan(s, x1, y, x2).
    void Add(int x1, int y, int x2);
    // Paints every run still held.
    void Flush();

private:
    struct Run {
        int x1 = 0;
        int x2 = 0;
    };
    struct Row {
        std::array<Run, 2> runs{};
        int count = 0;
    };

    static bool Merge(Run& held, const Run& run);

    RasterState& s_;
    bool merging_ = false;
    bool pattern_ = false;  // a tiled pattern: runs of no width are not held
    std::vector<Row> rows_;
};
