/*
 * SpanBatch holds at most two runs per row, in rows 0 to baseLine, merging each new run into a
 * held one where they meet. Held runs reach FillSpan on Flush or destruction. With merging off,
 * each Add goes straight to FillSpan.
 */
#include "raster/span_batch.h"

#include <algorithm>
#include <utility>

#include "raster/fill_span.h"
#include "raster/raster_state.h"
#include "raster/tinctures.h"

SpanBatch::SpanBatch(RasterState& s, bool mayMerge) : s_(s)
{
    const bool groupValid = s.groupIndex >= 0 && s.groupIndex < int(s.groupTincture.size());
    const bool capturing = s.pictureCount >= 0 && s.captureTarget != nullptr;
    const int t = groupValid ? s.groupTincture[std::size_t(s.groupIndex)] : kCounterchanged;
    pattern_ = IsTiledPatternCode(t);
    // Merging is off for an out-of-range group, during a capture, in the mantled view, or for
    // tinctures neither plain nor tiled.
    merging_ = mayMerge && groupValid && !capturing && !s.mantlingShown && s.baseLine >= 0 &&
               (IsPlainFillCode(t) || pattern_);
    if (merging_)
        rows_.resize(std::size_t(s.baseLine) + 1);
}

SpanBatch::~SpanBatch()
{
    Flush();
}

bool SpanBatch::Merge(Run& held, const Run& run)
{
    // Runs are ordered by start and join when the right one starts by the left one's end: {3,5}
    // and {5,8} give {3,8}; {3,5} and {6,8} do not.
    const Run& left = held.x1 <= run.x1 ? held : run;
    const Run& right = held.x1 <= run.x1 ? run : held;
    if (right.x1 > left.x2)
        return false;
    held = {left.x1, std::max(left.x2, right.x2)};
    return true;
}

void SpanBatch::Add(int x1, int y, int x2)
{
    if (!merging_) {
        FillSpan(s_, x1, y, x2);
        return;
    }
    // Runs FillSpan would ignore, or that paint nothing in a plain tincture.
    if (y < 0 || y > s_.baseLine || x1 < 0 || (x2 < x1 && !pattern_))
        return;
    if (pattern_ && x2 <= x1) {
        FillSpan(s_, x1, y, x2);
        return;
    }
    Row& row = rows_[std::size_t(y)];
    const Run run{x1, x2};
    for (int i = 0; i < row.count; ++i) {
        if (Merge(row.runs[std::size_t(i)], run)) {
            if (row.count == 2 && Merge(row.runs[0], row.runs[1]))
                row.count = 1;
            return;
        }
    }
    // A run touching neither held run pushes the older one out to FillSpan, so a row never holds
    // three.
    if (row.count == 2) {
        FillSpan(s_, row.runs[0].x1, y, row.runs[0].x2);
        row.runs[0] = row.runs[1];
        row.count = 1;
    }
    row.runs[std::size_t(row.count++)] = run;
}

void SpanBatch::Flush()
{
    for (std::size_t y = 0; y < rows_.size(); ++y) {
        Row& row = rows_[y];
        for (int i = 0; i < row.count; ++i)
            FillSpan(s_, row.runs[std::size_t(i)].x1, int(y), row.runs[std::size_t(i)].x2);
        row.count = 0;
    }
}
