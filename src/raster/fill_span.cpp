#include "raster/fill_span.h"

#include <algorithm>
#include <cstdint>

#include "raster/cut_patterns.h"
#include "raster/display_origin.h"
#include "raster/host.h"
#include "raster/paint_span.h"
#include "raster/pattern_span.h"
#include "raster/raster_state.h"
#include "raster/tinctures.h"

static std::int64_t CellOf(const RasterState& s, int x, int y)
{
    return std::int64_t(y) * s.shieldWidth + x;
}

static bool IsCell(const RasterState& s, std::int64_t n)
{
    return n >= 0 && n < std::min<std::int64_t>(s.colorbufSize, std::int64_t(s.colorbuf.size()));
}

// Records t in the cells of columns x1 to x2 - 1; cells outside colorbuf are left alone.
static void Record(RasterState& s, int x1, int y, int x2, int t)
{
    std::int64_t from = CellOf(s, x1, y);
    std::int64_t to = CellOf(s, x2, y);
    from = std::max<std::int64_t>(from, 0);
    to = std::min<std::int64_t>(to, std::min<std::int64_t>(s.colorbufSize, std::int64_t(s.colorbuf.size())));
    if (from < to)
        std::fill(s.colorbuf.begin() + from, s.colorbuf.begin() + to, std::int8_t(t));
}

static int Parity(int v) { return (v / 50) % 2 != 0 ? 1 : 0; }

// Squares of 50 by 50 pixels in the first two field tinctures, the square at (0, 0) in the first.
// Each cell records the tincture of its square, so a counterchange or a picture outline over
// chequy sees the colour that is painted there. A square of a fur is painted as the fur.
static void FillChequy(RasterState& s, int x1, int y, int x2, Point o)
{
    int& current = s.groupTincture[std::size_t(s.groupIndex)];
    const int code = current;
    for (int x = x1; x < x2; ++x) {
        const int f = s.fieldTinctures[std::size_t(Parity(y) ^ Parity(x))];
        const std::int64_t n = CellOf(s, x, y);
        if (IsCell(s, n))
            s.colorbuf[std::size_t(n)] = std::int8_t(f);
        else
            s.host->ShowMessage("Out of bounds 2");
        if (IsTiledPatternCode(f)) {
            current = f;
            PaintPatternSpan(s, x, y, x + 1, f);
            current = code;
        } else {
            PaintSpan(s, x + o.x, y + o.y, x + o.x + 1, f);
        }
    }
}

// Each pixel in the field tincture its piece of the cut pattern gives, recorded in its cell. A
// fur or pattern piece is painted as its own tincture would be.
static void FillCutPattern(RasterState& s, int x1, int y, int x2, Point o, int code)
{
    int& current = s.groupTincture[std::size_t(s.groupIndex)];
    for (int x = x1; x < x2; ++x) {
        const int f = CutPatternTincture(s, code, x, y);
        const std::int64_t n = CellOf(s, x, y);
        if (IsCell(s, n))
            s.colorbuf[std::size_t(n)] = std::int8_t(f);
        if (IsPlainFillCode(f)) {
            PaintSpan(s, x + o.x, y + o.y, x + o.x + 1, f == kChargeBrown ? kColourIndexBrown : f);
        } else {
            current = f;
            PaintPatternSpan(s, x, y, x + 1, f);
            current = code;
        }
    }
}

// Each pixel takes the other tincture of the pair named first in the blazon. A pixel whose
// recorded code is neither keeps the choice of the previous pixel of the run (Or at its start).
static void FillCounterchanged(RasterState& s, int x1, int y, int x2)
{
    if (s.counterBits.size() != std::size_t(std::max(s.colorbufSize, 0)))
        s.counterBits.assign(std::size_t(std::max(s.colorbufSize, 0)), false);
    const int p0 = s.namedTinctures[0];
    const int p1 = s.namedTinctures[1];
    int chosen = kOr;
    int x = x1;
    do {
        const std::int64_t n = CellOf(s, x, y);
        if (!IsCell(s, n)) {
            s.host->ShowMessage("Out of bounds 3");
        } else if (!s.counterBits[std::size_t(n)]) {
            s.counterBits[std::size_t(n)] = true;
            const int v = s.colorbuf[std::size_t(n)];
            if (v == p0)
                chosen = p1;
            if (v == p1)
                chosen = p0;
            PaintPatternSpan(s, x, y, x, chosen);
            s.colorbuf[std::size_t(n)] = std::int8_t(chosen);
        }
        ++x;
    } while (x <= x2);
}

void FillSpan(RasterState& s, int x1, int y, int x2)
{
    if (s.groupIndex < 0 || s.groupIndex >= int(s.groupTincture.size()))
        return;
    const int t = s.groupTincture[std::size_t(s.groupIndex)];
    if (!s.mantlingShown && (y > s.baseLine || y < 0 || x1 < 0))
        return;
    const Point o = DisplayOrigin(s);

    if (t == kCounterchanged) {
        FillCounterchanged(s, x1, y, x2);
        return;
    }
    Record(s, x1, y, x2, t);
    if (IsPlainFillCode(t))
        PaintSpan(s, x1 + o.x, y + o.y, x2 + o.x + 1, t == kChargeBrown ? kColourIndexBrown : t);
    else if (t == kChequy)
        FillChequy(s, x1, y, x2, o);
    else if (IsCutPatternCode(t))
        FillCutPattern(s, x1, y, x2, o, t);
    else
        PaintPatternSpan(s, x1, y, x2, t);
}
