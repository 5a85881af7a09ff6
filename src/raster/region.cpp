#include "raster/region.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

std::span<const Span> Region::row(int y) const
{
    if (y < top_ || y >= bottom())
        return {};
    const auto i = std::size_t(y - top_);
    return std::span<const Span>(spans_).subspan(std::size_t(rowStart_[i]), std::size_t(rowStart_[i + 1] - rowStart_[i]));
}

bool Region::contains(int x, int y) const
{
    for (const Span& s : row(y)) {
        if (x < s.x0)
            return false;
        if (x < s.x1)
            return true;
    }
    return false;
}

void Region::appendRow(std::span<const Span> spans)
{
    if (rowStart_.empty())
        rowStart_.push_back(0);
    spans_.insert(spans_.end(), spans.begin(), spans.end());
    rowStart_.push_back(int(spans_.size()));
}

// Drops empty rows at both ends so that equal pixel sets compare equal.
void Region::trim()
{
    if (spans_.empty()) {
        *this = Region();
        return;
    }
    int first = 0;
    while (rowStart_[std::size_t(first) + 1] == rowStart_[std::size_t(first)])
        ++first;
    int last = rowCount();
    while (rowStart_[std::size_t(last) - 1] == rowStart_[std::size_t(last)])
        --last;
    std::vector<int> starts(rowStart_.begin() + first, rowStart_.begin() + last + 1);
    const int base = starts.front();
    for (int& s : starts)
        s -= base;
    spans_.erase(spans_.begin() + rowStart_[std::size_t(last)], spans_.end());
    spans_.erase(spans_.begin(), spans_.begin() + base);
    rowStart_ = std::move(starts);
    top_ += first;
}

Region Region::rect(int left, int top, int right, int bottom)
{
    Region r;
    if (right <= left || bottom <= top)
        return r;
    r.top_ = top;
    const Span span{left, right};
    for (int y = top; y < bottom; ++y)
        r.appendRow({&span, 1});
    return r;
}

// Columns of row dy (0-based) of an ellipse inscribed in a w-by-h box, as an inset from the box's
// left edge; -1 when the row has no pixel. A pixel is inside when its centre is strictly inside
// the ellipse: (2x + 1 - w)^2 h^2 + (2y + 1 - h)^2 w^2 < w^2 h^2, all in exact integers.
static int EllipseInset(int w, int h, int dy)
{
    const std::int64_t W = w, H = h;
    const std::int64_t ey = 2 * std::int64_t(dy) + 1 - H;
    const std::int64_t room = W * W * H * H - ey * ey * W * W;  // ex^2 H^2 must stay below this
    if (room <= 0)
        return -1;
    // Largest ex with ex^2 H^2 < room and the parity of w - 1.
    auto fits = [&](std::int64_t ex) { return ex * ex * H * H < room; };
    std::int64_t ex = std::int64_t(std::sqrt(double(room)) / double(H)) + 2;
    while (ex >= 0 && !fits(ex))
        --ex;
    if ((ex - (W - 1)) % 2 != 0)
        --ex;
    if (ex < 0)
        return -1;
    return int((W - 1 - ex) / 2);
}

Region Region::roundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    --right;
    --bottom;
    const int ew = std::min(right - left, std::abs(ellipseWidth));
    const int eh = std::min(bottom - top, std::abs(ellipseHeight));
    if (ew < 2 || eh < 2)
        return rect(left, top, right, bottom);

    Region r;
    r.top_ = top;
    for (int y = top; y < bottom; ++y) {
        // Rows within half the corner ellipse of the top or bottom edge take its curve.
        int inset = 0;
        if (y - top < eh / 2)
            inset = EllipseInset(ew, eh, y - top);
        else if (bottom - 1 - y < eh / 2)
            inset = EllipseInset(ew, eh, eh - (bottom - y));
        if (inset < 0)
            inset = ew / 2;  // the corner curve has no pixel in this row
        if (left + inset >= right - inset) {
            r.appendRow({});
            continue;
        }
        const Span span{left + inset, right - inset};
        r.appendRow({&span, 1});
    }
    r.trim();
    return r;
}

Region Region::ellipse(int left, int top, int right, int bottom)
{
    return roundRect(left, top, right, bottom, right - left, bottom - top);
}

// Sweeps the union of both rows' span edges and keeps the intervals for which keep(inA, inB).
template <class Keep>
Region Region::combined(const Region& other, Keep keep) const
{
    if (isEmpty() && other.isEmpty())
        return {};
    int from = isEmpty() ? other.top_ : other.isEmpty() ? top_ : std::min(top_, other.top_);
    int to = isEmpty() ? other.bottom() : other.isEmpty() ? bottom() : std::max(bottom(), other.bottom());

    Region r;
    r.top_ = from;
    std::vector<int> edges;
    std::vector<Span> out;
    for (int y = from; y < to; ++y) {
        const auto a = row(y);
        const auto b = other.row(y);
        edges.clear();
        out.clear();
        for (const Span& s : a) { edges.push_back(s.x0); edges.push_back(s.x1); }
        for (const Span& s : b) { edges.push_back(s.x0); edges.push_back(s.x1); }
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
        std::size_t ia = 0, ib = 0;
        for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
            const int x = edges[k];
            while (ia < a.size() && a[ia].x1 <= x) ++ia;
            while (ib < b.size() && b[ib].x1 <= x) ++ib;
            const bool inA = ia < a.size() && a[ia].x0 <= x;
            const bool inB = ib < b.size() && b[ib].x0 <= x;
            if (!keep(inA, inB))
                continue;
            if (!out.empty() && out.back().x1 == x)
                out.back().x1 = edges[k + 1];
            else
                out.push_back({x, edges[k + 1]});
        }
        r.appendRow(out);
    }
    r.trim();
    return r;
}

Region Region::united(const Region& other) const
{
    return combined(other, [](bool a, bool b) { return a || b; });
}

Region Region::subtracted(const Region& other) const
{
    return combined(other, [](bool a, bool b) { return a && !b; });
}

Region Region::intersected(const Region& other) const
{
    return combined(other, [](bool a, bool b) { return a && b; });
}

Region Region::translated(int dx, int dy) const
{
    Region r = *this;
    r.top_ += dy;
    for (Span& s : r.spans_) {
        s.x0 += dx;
        s.x1 += dx;
    }
    return r;
}

// The columns both rows cover; rows of a region have sorted spans that neither overlap nor touch,
// and so has the result.
static void IntersectSpans(std::span<const Span> a, std::span<const Span> b, std::vector<Span>& out)
{
    out.clear();
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const int x0 = std::max(a[i].x0, b[j].x0);
        const int x1 = std::min(a[i].x1, b[j].x1);
        if (x0 < x1)
            out.push_back({x0, x1});
        if (a[i].x1 < b[j].x1)
            ++i;
        else
            ++j;
    }
}

static void ShiftSpans(std::span<const Span> row, int dx, std::vector<Span>& out)
{
    out.clear();
    for (const Span& s : row)
        out.push_back({s.x0 + dx, s.x1 + dx});
}

// The columns of a that b does not cover.
static void SubtractSpans(std::span<const Span> a, std::span<const Span> b, std::vector<Span>& out)
{
    out.clear();
    std::size_t j = 0;
    for (const Span& s : a) {
        int x = s.x0;
        while (j < b.size() && b[j].x1 <= x)
            ++j;
        for (std::size_t k = j; k < b.size() && b[k].x0 < s.x1; ++k) {
            if (b[k].x0 > x)
                out.push_back({x, b[k].x0});
            x = std::max(x, b[k].x1);
        }
        if (x < s.x1)
            out.push_back({x, s.x1});
    }
}

// Row by row, what subtracting the intersection of the four translated copies gives: the shield
// outline is framed on every draw, so this avoids building the copies.
Region Region::frame(int w, int h) const
{
    Region r;
    if (isEmpty())
        return r;
    r.top_ = top_;
    std::vector<Span> left, right, inner, next, out;
    for (int y = top_; y < bottom(); ++y) {
        const auto spans = row(y);
        ShiftSpans(spans, -w, left);
        ShiftSpans(spans, w, right);
        IntersectSpans(spans, left, inner);
        IntersectSpans(inner, right, next);
        IntersectSpans(next, row(y + h), inner);
        IntersectSpans(inner, row(y - h), next);
        SubtractSpans(spans, next, out);
        r.appendRow(out);
    }
    r.trim();
    return r;
}
