#include "raster/piece_shapes.h"

#include <cmath>
#include <cstdlib>

#include "raster/cross_shapes.h"
#include "raster/fill_span.h"
#include "raster/line_styles.h"
#include "raster/polar_point.h"
#include "raster/raster_state.h"
#include "raster/row_edges.h"
#include "raster/shape_painting.h"

namespace {

void Quarterly(RasterState& s)
{
    const int W = s.shieldWidth, hw = s.halfWidth, hh = s.halfHeight, B = s.baseLine;
    SetTincture(s, FieldTincture(s, 0));
    FillRectangle(s, 1, hw, 1, hh);
    SetTincture(s, FieldTincture(s, 1));
    FillRectangle(s, hw, W, 1, hh);
    FillRectangle(s, 1, hw, hh, B);
    SetTincture(s, FieldTincture(s, 0));
    FillRectangle(s, hw, W, hh, B);
}

// Sectors of 360 / n degrees around the centre, alternating the two tinctures, the first one
// from 0 degrees (right of the centre) counter-clockwise.
void Gyronny(RasterState& s, int n)
{
    const int step = 360 / n;
    const int cx = s.halfWidth, cy = s.halfHeight;
    // The edges are recorded in window coordinates.
    const int wx = cx + s.imageLeft, wy = cy + s.imageTop;
    for (int i = 0; i < n; ++i) {
        const ShieldPoint a = PolarEndPoint(cx, cy, 360, step * i);
        const ShieldPoint b = PolarEndPoint(cx, cy, 360, step * (i + 1));
        const int ax = a.x + s.imageLeft, ay = a.y + s.imageTop;
        const int bx = b.x + s.imageLeft, by = b.y + s.imageTop;
        ClearRowEdges(s);
        AddWindowEdgeLine(s, wx, wy, ax, ay);
        AddWindowEdgeLine(s, wx, wy, bx, by);
        AddWindowEdgeLine(s, ax, ay, bx, by);
        SetTincture(s, FieldTincture(s, i % 2));
        FillRowEdges(s);
    }
}

// Bendy of an even count of equal pieces, the first tincture in sinister chief. A piece lies
// between two lines parallel to the diagonal from dexter chief to the base; along a row, line j
// of n + 1 crosses at W - 2jW/n plus the row's share of the slope. The lines are drawn down to
// the base so that the last pieces cover the shield's point.
void EvenBendy(RasterState& s, int n)
{
    const int W = s.shieldWidth, H = s.shieldHeight, B = s.baseLine;
    const auto start = [&](int j) { return W - 2 * W * j / n; };
    const auto end = [&](int j) { return start(j) + W * B / H; };
    const bool line = FindLineStyle(s.partitionLine) != nullptr;
    for (int i = 1; i < n; i += 2) {
        if (line) {
            // Strokes two band depths wide along both edges carry the line into the
            // neighbouring pieces; the piece itself is filled up to their centres. They start
            // a row above the shield, where they are not lengthened off their line, and the
            // lower edge keeps its pattern on the side below it (mode 2).
            Stroke(s, start(i) - 1, -1, end(i), B, 1);
            if (i + 1 < n)
                Stroke(s, start(i + 1) - 1, -1, end(i + 1), B, 1, 2);
        }
        FillPolygon(s, {{start(i), 0, end(i), B}, {start(i + 1), 0, end(i + 1), B}});
    }
}

} // namespace

void DrawQuarterlyOrGyronny(RasterState& s)
{
    const int n = s.pieceCount;
    if (n == 0)
        return;
    if (n == 4 && FindLineStyle(s.partitionLine))
        DrawLinedQuarters(s);
    else if (n == 4)
        Quarterly(s);
    else
        Gyronny(s, n);
}

void DrawBarry(RasterState& s)
{
    const int W = s.shieldWidth, B = s.baseLine;
    SetTincture(s, FieldTincture(s, 0));
    PaintAll(s, 2, W + 1, 2, B - 1);
    const int n = s.pieceCount;
    if (n <= 0)
        return;
    const int a = s.shieldHeight / n;
    SetTincture(s, FieldTincture(s, 1));
    const int bars = n / 2;
    for (int i = 1; i <= bars; ++i) {
        const bool last = i == bars;
        // With an even count the last piece, and so the base below it, is of the second
        // tincture.
        if (last && n % 2 == 0)
            FillPoint(s);
        const int y = 2 * a * i - a / 2 + 5;
        Stroke(s, 0, y, W, y, a, last ? 3 : 0);
    }
    if (n % 2 != 0) {
        SetTincture(s, FieldTincture(s, 0));
        FillPoint(s);
    }
}

void DrawPaly(RasterState& s)
{
    const int W = s.shieldWidth, B = s.baseLine;
    SetTincture(s, FieldTincture(s, 0));
    PaintAll(s, 0, W + 1, 0, B);
    const int n = s.pieceCount;
    if (n <= 0)
        return;
    const int a = W / n + (n > 4 ? 1 : 0);
    SetTincture(s, FieldTincture(s, 1));
    const int pales = n / 2;
    for (int i = 1; i <= pales; ++i) {
        const int x = 2 * a * i - a / 2;
        Stroke(s, x, 0, x, B - 1, a, i == pales ? 2 : 0);
    }
}

void DrawBendy(RasterState& s)
{
    const int W = s.shieldWidth, H = s.shieldHeight, hw = s.halfWidth, hh = s.halfHeight;
    const int tW = s.thirdWidth, tH = s.thirdHeight, C = s.chiefDepth;
    SetTincture(s, FieldTincture(s, 0));
    PaintAll(s, 0, W, 0, s.baseLine);
    SetTincture(s, FieldTincture(s, 1));
    const int n = s.pieceCount;
    if (n >= 4 && n <= 12 && n % 2 == 0 && n != 6 && n != 10) {
        EvenBendy(s, n);
    } else if (n == 6) {
        const int width = int(C * 0.75);
        Stroke(s, hw, 0, W, hh, width);
        Stroke(s, 0, 0, W, H, width);
        Stroke(s, 0, hh, hw, H, width);
    } else if (n == 10) {
        const int width = C / 2 + 5;
        Stroke(s, W - tW, 0, W, tH, width);
        Stroke(s, tW, 0, W, H - tH, width);
        Stroke(s, 0, 0, W, H, width);
        Stroke(s, 0, tH, W - tW, H, width);
        Stroke(s, 0, H - tH, tW, H, width);
        FillPolygon(s, {{0, H - tH, 0, H}, {0, H - tH, tW, H}});
    }
}

void DrawChevronny(RasterState& s)
{
    const int n = s.pieceCount;
    if (n <= 0)
        return;
    const double depth = double(s.baseLine) / n;
    // The arms fall at 40 degrees, as the chevron's do.
    constexpr double kFall = 0.84;
    auto piece = [&](int x, int y) {
        const double v = y - kFall * std::abs(x - s.halfWidth);
        return int(std::floor(v / depth));
    };
    const int W = s.shieldWidth;
    for (int y = 2; y < s.baseLine; ++y) {
        int start = 0;
        int current = piece(0, y);
        for (int x = 1; x <= W + 1; ++x) {
            const int p = x <= W ? piece(x, y) : current + 1;
            if (p == current)
                continue;
            SetTincture(s, FieldTincture(s, current % 2 != 0 ? 1 : 0));
            FillSpan(s, start, y, x);
            start = x;
            current = p;
        }
    }
}
