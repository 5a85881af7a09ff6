#include "raster/partition_line.h"

#include <cstdlib>

#include "raster/draw_partition.h"
#include "raster/line_styles.h"
#include "raster/polar_point.h"
#include "raster/raster_state.h"
#include "raster/span_batch.h"

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

// Everything one stroke needs while it is walked; built once per call.
struct Stroke {
    RasterState& s;
    SpanBatch& batch;
    const LineStyle* style = nullptr; // nullptr: plain, every offset is core
    bool doubleStroke = false;
    bool symmetric = false;  // the lower band mirrors the upper one about the centre line
    bool mirrored = false;   // mode 5: also the copy mirrored across the shield
    int mode = 0;
    int h = 0;               // offsets run from -h to +h
    int t = 0;               // band depth
    int savedTincture = 0;
    bool steep = false;
    bool diagonal = false;
    int d = 1;               // horizontal direction of the line

    int& Tincture() { return s.groupTincture[s.groupIndex]; }

    bool InUpperBand(int k) const { return style && k <= -h + t - 1; }
    bool InLowerBand(int k) const { return style && k >= h - t + 1; }
    bool StrictlyInside(int k) const { return k > -h + t - 1 && k < h - t + 1; }

    // The band's mode makes it solid whatever its pattern says.
    bool SolidBand(bool upper) const
    {
        if (!steep)
            return (mode == 2 && (upper || !symmetric)) || (mode == 3 && !upper && symmetric);
        return (mode == 2 && !upper && symmetric) || (mode == 3 && (upper || !symmetric));
    }

    void Record(int row, int column)
    {
        if (row < 0 || row > s.baseLine || row >= int(s.rowEdges.size()))
            return;
        auto& slots = s.rowEdges[std::size_t(row)];
        if (slots[0] == -1)
            slots[0] = column;
        else
            slots[1] = column;
    }

    void Paint(int x, int y) { batch.Add(x, y, x + 1); }

    // The mirrored copies of mode 5 and mode 1 for the stroke pixel (px, py).
    void PaintMirrors(int px, int py)
    {
        if (mirrored) {
            if (!steep) {
                Paint(px, s.shieldHeight - py);
            } else if (diagonal) {
                Paint(s.shieldWidth - px, py);
                Paint(s.shieldWidth - px, py - 1);
            } else {
                Paint(s.shieldWidth - px, py);
            }
        }
        if (mode == 1)
            Paint(2 * s.halfWidth - px, py);
    }

    void PaintCore(int x, int k, int px, int py)
    {
        const bool inside = StrictlyInside(k);
        if (s.ordinaryModifier == 1 && inside)
            return; // voided: only the borders are painted
        if (s.ordinaryModifier == 2 && inside)
            Tincture() = savedTincture;
        if (doubleStroke && !steep && std::abs(k) < 3)
            return;
        if (steep && x + k < 0)
            return;
        if (steep && diagonal) {
            // Four short runs close the gaps a 45-degree stroke would leave.
            batch.Add(px - 1, py, px);
            batch.Add(px + 1, py - 1, px + 2);
            batch.Add(px, py, px + 1);
            batch.Add(px, py - 1, px + 1);
        } else {
            Paint(px, py);
        }
        PaintMirrors(px, py);
        if (s.fillLeftOfLine)
            batch.Add(0, py, x);
        if (mode == 1 && s.fillLeftOfLine)
            batch.Add(2 * s.halfWidth - x, py, s.shieldWidth);
        if (s.ordinaryModifier == 2)
            Tincture() = s.groupSecondTincture[s.groupIndex];
    }

    void PaintBand(int x, int k, bool upper, int column, int px, int py)
    {
        const int row = upper ? k + h : (symmetric ? h - k : k - (h - t + 1));
        bool bit = style->Bit(row, column);
        if (k > 0 && !symmetric)
            bit = !bit;
        if (!bit && !SolidBand(upper))
            return;
        if (steep && x + k < 0)
            return;
        if (steep && diagonal) {
            Paint(px, py);
            Paint(px, py - 1);
        } else {
            Paint(px, py);
        }
        PaintMirrors(px, py);
        if (mode == 1 && k == 0 && !steep)
            Record(py, 2 * s.halfWidth - px);
    }

    // One offset of the stroke at line point (x, y).
    void PaintOffset(int x, int y, int k, int column)
    {
        int px = x;
        int py = y;
        if (!steep) {
            py = y + k;
        } else {
            px = x + k * d;
            if (diagonal)
                py = y - k;
        }
        const bool upper = InUpperBand(k);
        if (upper || InLowerBand(k))
            PaintBand(x, k, upper, column, px, py);
        else
            PaintCore(x, k, px, py);
    }

    // The whole cross-section at line point (x, y), and the centre recorded for the row.
    void PaintSection(int x, int y, int column)
    {
        for (int k = -h; k <= h; ++k)
            PaintOffset(x, y, k, column);
        if (y >= 0) {
            Record(y, x);
            if (mirrored && steep)
                Record(y, s.shieldWidth - x);
        }
    }
};

// The symmetric flag of a style: whether the lower band mirrors the upper one.
bool IsSymmetric(const RasterState& s, int code, int mode)
{
    switch (code) {
    case kLineIndented:
    case kLineDancetty:
        return s.partition == kPartitionChief || s.partition == kPartitionBordure ||
               (s.lastDrawn == kPartitionBarry && mode == 3);
    case kLineWavy:
        return (s.partition == kPartitionPaly && mode == 2) || s.partition == kPartitionChief ||
               s.partition == kPartitionBordure || (s.lastDrawn == kPartitionBarry && mode == 3);
    default:
        return true;
    }
}

} // namespace

void DrawPartitionLine(RasterState& s, int x0, int y0, int x1, int y1, int width, int mode,
                       int length, int angle)
{
    if (length != 0) {
        const ShieldPoint end = PolarEndPoint(x0, y0, length, angle);
        x1 = end.x;
        y1 = end.y;
    }

    if (s.groupIndex < 0 || s.groupIndex >= int(s.groupTincture.size()))
        return;
    // Edged strokes switch tinctures from pixel to pixel, so their runs keep their order.
    SpanBatch batch(s, s.ordinaryModifier != 2);
    Stroke stroke{s, batch};
    stroke.savedTincture = stroke.Tincture();

    stroke.d = x0 > x1 ? -1 : 1;
    stroke.diagonal = x1 != x0 && y1 != y0;
    if (stroke.diagonal) {
        if (width > 25)
            width -= 20;
        // A diagonal starting on the top or the left edge is lengthened so that its thick
        // ends leave no notch at the shield's border.
        if ((x0 == 0) != (y0 == 0)) {
            const int half = width / 2;
            x0 -= stroke.d * half;
            y0 -= half;
            x1 += stroke.d * half;
            y1 += half;
        }
    }
    const int sx = Sign(x1 - x0);
    const int sy = Sign(y1 - y0);
    const int adx = std::abs(x1 - x0);
    const int ady = std::abs(y1 - y0);
    stroke.steep = adx < ady;

    if (mode == 5) {
        stroke.mirrored = true;
        mode = 2;
    }

    const int code = s.partitionLine;
    stroke.style = FindLineStyle(code);
    if (code == kLineDoubleStroke) {
        stroke.doubleStroke = true;
        s.partitionLine = kLinePlain; // the lines that follow are plain
    }
    if (code == kLineEmbattled && mode != 2)
        mode = 3;
    stroke.symmetric = IsSymmetric(s, code, mode);

    if (stroke.style) {
        stroke.t = stroke.style->depth;
        if (s.lastDrawn == kPartitionBend || s.lastDrawn == kPartitionChevron)
            width -= stroke.t;
        if (width < stroke.t)
            width = 2 * stroke.t;
    } else if (s.ordinaryModifier != 0) {
        stroke.t = 5; // the border kept by a voided or edged plain stroke
    }
    stroke.h = width / 2;

    const int period = stroke.style ? stroke.style->period : 1;
    int x = x0;
    int y = y0;
    int error = 0;
    int column = 0;
    if (!stroke.steep) {
        stroke.mode = mode;
        for (int i = 0; i <= adx; ++i) {
            error += ady;
            if (error > adx) {
                error -= adx;
                y += sy;
            }
            stroke.PaintSection(x, y, column);
            x += sx;
            column = (column + 1) % period;
        }
    } else {
        // The bordure's side bands keep their outer border solid.
        stroke.mode = s.partition == kPartitionBordure ? 3 : mode;
        for (int i = 0; i <= ady; ++i) {
            error += adx;
            if (error > ady) {
                error -= ady;
                x += sx;
            }
            stroke.PaintSection(x, y, column);
            y += sy;
            column = (column + 1) % period;
        }
    }

    batch.Flush();
    stroke.Tincture() = stroke.savedTincture;
}
