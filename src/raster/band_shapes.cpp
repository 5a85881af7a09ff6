/*
 * Draws the band ordinaries and their divided fields on the raster state, taking the shield's
 * sizes from it. With fillMode 1 the field is painted in field tincture 0 and the divided part is
 * then laid over it in tincture 1. Otherwise the ordinary is drawn in the tincture already set: a
 * Stroke when LineOrModifier reports a line, a plain fill when it does not. The fess and the bend
 * sinister draw their cotises after the band.
 */
#include "raster/band_shapes.h"

#include "raster/line_styles.h"
#include "raster/raster_state.h"
#include "raster/repeated_ordinaries.h"
#include "raster/row_edges.h"
#include "raster/shape_painting.h"

void DrawFess(RasterState& s)
{
    const int W = s.shieldWidth, H = s.shieldHeight, hh = s.halfHeight;
    const int C = s.chiefDepth, B = s.baseLine;
    if (s.fillMode == 1) {
        SetTincture(s, FieldTincture(s, 0));
        FillRectangle(s, 0, W + 2, 0, hh + 30);
        SetTincture(s, FieldTincture(s, 1));
        if (LineOrModifier(s)) {
            // A band reaching below the shield whose upper border carries the line.
            const int y = H - s.quarterHeight + 20;
            Stroke(s, 0, y, W, y, hh + 40, 3);
        } else {
            // The upper rectangle reaches 30 past the half height; without a line, tincture 1
            // fills from hh + 1 down to the base line.
            FillRectangle(s, 0, W + 2, hh + 1, B);
        }
        return;
    }
    // With a line the fess is stroked C deep along the half height; otherwise it is filled from hh
    // - C/2 to hh + C/2, e.g. 80 to 120 for hh = 100, C = 40.
    if (LineOrModifier(s))
        Stroke(s, 0, hh, W + 1, hh, C);
    else
        FillRectangle(s, 0, W + 1, hh - C / 2, hh + C / 2);
    if (s.cotiseCount != 0)
        DrawCotises(s);
}

void DrawBend(RasterState& s)
{
    const int W = s.shieldWidth, H = s.shieldHeight, C = s.chiefDepth, B = s.baseLine;
    if (s.fillMode == 1) {
        SetTincture(s, FieldTincture(s, 0));
        FillPolygon(s, {{0, 0, 2, B}, {W + 1, 0, W + 1, B}});
        SetTincture(s, FieldTincture(s, 1));
        ClearRowEdges(s);
        // Tincture 1 takes the lower-left half, bounded by the left edge and the diagonal from (0,
        // a) to (e, H); with a partition line both ends of the diagonal move 10 inward, beside the
        // stroke from (0, 10).
        AddEdgeLine(s, 0, 0, 0, H);
        const bool line = s.partitionLine != -1;
        if (line)
            Stroke(s, 0, 10, W - 12, H, 1);
        const int a = line ? 10 : 0;
        const int e = line ? W - 10 : W;
        AddEdgeLine(s, 0, a, e, H);
        AddEdgeLine(s, 0, a, 0, H);
        FillRowEdges(s);
        FillPoint(s);
        return;
    }
    if (LineOrModifier(s)) {
        Stroke(s, 1, 1, W, H, C - 10);
    } else {
        // Each side of the bend starts a = (C + 10) / 2 from the corner along the top and left
        // edges; with C = 40, a = 25, so the band runs from (25, 0) and (1, 25) to the lower
        // corner.
        const int a = (C + 10) / 2;
        FillPolygon(s, {{1, 1, 1, a}, {1, a, W - a, H}, {a, 0, W, H - a}, {W, H - a, W, H}});
    }
}

void DrawBendSinister(RasterState& s)
{
    const int W = s.shieldWidth, H = s.shieldHeight, C = s.chiefDepth, B = s.baseLine;
    if (s.fillMode == 1) {
        SetTincture(s, FieldTincture(s, 0));
        PaintAll(s, 0, W, 0, B - 1);
        SetTincture(s, FieldTincture(s, 1));
        if (FindLineStyle(s.partitionLine)) {
            // The mirror of per bend: a stroke two band depths wide whose line shows on
            // both sides of its centre, and the lower half filled up to that centre.
            ClearRowEdges(s);
            AddEdgeLine(s, W, 0, W, H);
            Stroke(s, W, 10, 12, H, 1);
            AddEdgeLine(s, W, 10, 10, H);
            AddEdgeLine(s, W, 10, W, H);
            FillRowEdges(s);
        } else {
            // Without a partition line a stays 0 and tincture 1 fills the triangle below the line
            // from (W, 0) to (0, H); with one, the stroke is drawn first and the triangle starts
            // 10 lower.
            int a = 0;
            if (s.partitionLine != -1) {
                Stroke(s, W, 0, 0, H, 20, 3);
                a = 10;
            }
            FillPolygon(s, {{W, a, a, H}, {W, a, W, H}});
        }
        FillPoint(s);
        return;
    }
    Stroke(s, W, 0, 0, H, C);
    if (s.cotiseCount != 0)
        DrawCotises(s);
}

void DrawPale(RasterState& s)
{
    const int W = s.shieldWidth, hw = s.halfWidth, C = s.chiefDepth, B = s.baseLine;
    if (s.fillMode == 1) {
        SetTincture(s, FieldTincture(s, 0));
        FillRectangle(s, 0, hw + 20, 0, B);
        SetTincture(s, FieldTincture(s, 1));
        if (s.partitionLine >= 0)
            FillRectangle(s, hw + 20, W + 1, 0, B);
        // This writes the state itself, so anything that reads partitionLine after per pale sees
        // bretessed in place of embattled.
        if (s.partitionLine == kLineEmbattled)
            s.partitionLine = kLineBretessed;
        if (LineOrModifier(s)) {
            // The line is stroked at three quarters of the width, hw + 6 deep.
            const int x = W - s.quarterWidth;
            Stroke(s, x, 0, x, B - 1, hw + 6);
        } else {
            FillRectangle(s, hw, W + 1, 0, B);
        }
        return;
    }
    // Without a line the pale is C + 10 wide about hw: with hw = 100 and C = 40 it spans 75 to
    // 125.
    if (LineOrModifier(s))
        Stroke(s, hw, 0, hw, B - 1, C + 10);
    else
        FillRectangle(s, hw - (C + 10) / 2, hw + (C + 10) / 2, 0, B);
}

void DrawBendlets(RasterState& s)
{
    const int W = s.shieldWidth, H = s.shieldHeight, C = s.chiefDepth;
    const int fW = s.fifthWidth, fH = s.fifthHeight;
    const int count = s.groupCount[s.groupIndex];
    // Three bendlets are the central one plus the pair; a count other than 1, 2 or 3 draws
    // nothing.
    if (count == 1 || count == 3)
        Stroke(s, 0, 0, W, H, C / 2);
    if (count == 2 || count == 3) {
        // The pair lie off the diagonal, a fifth of the width above it and a fifth of the height
        // below it.
        Stroke(s, fW + 6, 0, W, H - fH - 7, C / 2);
        Stroke(s, 0, fH + 6, W - fW - 6, H - 3, C / 2);
    }
}

void DrawRibbon(RasterState& s)
{
    Stroke(s, 0, 0, s.shieldWidth, s.shieldHeight, s.chiefDepth / 3);
}

void DrawBaton(RasterState& s)
{
    const int W = s.shieldWidth, H = s.shieldHeight;
    // The ends stop a sixth of the width and height short of the corners: with W = 240 the baton
    // runs from x = 40 to 200.
    Stroke(s, W / 6, H / 6, W - W / 6, H - H / 6, s.chiefDepth / 3);
}
