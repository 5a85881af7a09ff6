#include "raster/border_shapes.h"

#include "raster/fill_span.h"
#include "raster/partition_line.h"
#include "raster/raster_state.h"
#include "raster/shape_painting.h"
#include "raster/tinctures.h"

namespace {

// Fills row y from the shield's side to column x: from the left edge when x lies in the left
// half, otherwise to the right edge.
void HalfRowFill(RasterState& s, int x, int y)
{
    if (x < s.halfWidth)
        FillSpan(s, 1, y, x - 1);
    else
        FillSpan(s, x, y, s.shieldWidth);
}

// Two half-row fills and a short plain stroke down from (strokeX, strokeY).
void CornerStep(RasterState& s, int fillX0, int fillX1, int y0, int y1, int strokeX, int strokeY)
{
    HalfRowFill(s, fillX0, y0);
    HalfRowFill(s, fillX1, y1);
    Stroke(s, strokeX, strokeY, strokeX, strokeY + 18, 1);
}

} // namespace

void DrawBordure(RasterState& s)
{
    const int W = s.shieldWidth, H = s.shieldHeight;
    Stroke(s, 0, 15, W, 15, 30, 5);
    Stroke(s, 10, 0, 10, H, 34, 5);
    if (s.groupTincture[s.groupIndex] == kCounterchanged) {
        s.partitionLine = -1;
        Stroke(s, 0, 10, 20, 10, 20);
        Stroke(s, W - 20, 10, W, 10, 20);
        Stroke(s, 0, H - 10, 20, H - 10, 20);
        Stroke(s, W - 20, H - 10, W, H - 10, 20);
    }
    FillPoint(s);
    s.partitionLine = -1;
    FillBordureCorners(s);
}

void FillBordureCorners(RasterState& s)
{
    const int W = s.shieldWidth, H = s.shieldHeight;
    // A quarter circle of radius 100 traced by the midpoint method in half-pixel steps: i
    // runs along one axis, n shrinks along the other.
    int n = 200;
    int c = -200;
    for (int i = 0; i <= n; ++i) {
        if (i % 2 == 0) {
            const int r = H - 125 + n / 2;
            const int row = H - 125 + i / 2;
            const int left = 126 - i / 2;
            const int right = W - 126 + i / 2;
            CornerStep(s, left, left, r, r + 1, left, r + 2);
            CornerStep(s, right, right, r, r + 1, right, r + 2);
            CornerStep(s, 126 - n / 2, 127 - n / 2, row, row, 126 - n / 2, row + 2);
            CornerStep(s, W - 128 + n / 2, W - 127 + n / 2, row, row, W - 126 + n / 2, row + 2);
        }
        c += i;
        if (c >= 0) {
            c -= n;
            --n;
        }
    }
}

void DrawOrle(RasterState& s)
{
    const int W = s.shieldWidth, H = s.shieldHeight;
    Stroke(s, 20, 20, W - 20, 20, 10);
    Stroke(s, W - 25, 20, W - 25, H - 40, 10);
    Stroke(s, W - 20, H - 40, 20, H - 40, 10);
    Stroke(s, 25, H - 40, 25, 15, 10);
}

void DrawFlaunches(RasterState& s)
{
    const int tW = s.thirdWidth, H = s.shieldHeight;
    s.fillLeftOfLine = true;
    DrawFlaunchCurve(s, 2, 2, tW, 2, tW, H + 1, 2, H + 1);
    s.fillLeftOfLine = false;
}

void DrawFlaunchCurve(RasterState& s, int x0, int y0, int x1, int y1, int x2, int y2, int x3,
                      int y3)
{
    int lastX = 0;
    int lastY = 0;
    // t advances in single precision, so whether t = 1 itself is reached depends on the
    // rounding of the hundred additions.
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
        const double u = 1.0 - t;
        const double b0 = u * u * u;
        const double b1 = 3.0 * t * u * u;
        const double b2 = 3.0 * t * t * u;
        const double b3 = double(t) * t * t;
        const int x = int(b0 * x0 + b1 * x1 + b2 * x2 + b3 * x3);
        const int y = int(b0 * y0 + b1 * y1 + b2 * y2 + b3 * y3);
        DrawPartitionLine(s, lastX, lastY, x, y, 1, 1, 0, 0);
        lastX = x;
        lastY = y;
    }
}
