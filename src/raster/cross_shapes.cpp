#include "raster/cross_shapes.h"

#include "raster/raster_state.h"
#include "raster/line_styles.h"
#include "raster/shape_painting.h"

namespace {

void Quarterly(RasterState& s)
{
    if (FindLineStyle(s.partitionLine)) {
        DrawLinedQuarters(s);
        return;
    }
    const int W = s.shieldWidth, hw = s.halfWidth, hh = s.halfHeight, B = s.baseLine;
    const int qW = s.quarterWidth;
    const bool line = s.partitionLine != -1;
    SetTincture(s, FieldTincture(s, 0));
    if (!line) {
        FillRectangle(s, 0, hw, 0, hh);
        FillRectangle(s, hw, W, hh, B);
    } else {
        Stroke(s, qW, 0, qW, hh, hw);
        Stroke(s, W - qW, hh, W - qW, B, hw);
    }
    SetTincture(s, FieldTincture(s, 1));
    if (!line) {
        FillRectangle(s, hw, W, 2, hh);
        FillRectangle(s, 2, hw, hh, B);
    } else {
        Stroke(s, W - qW, 2, W - qW, hh, hw);
        Stroke(s, qW, hh, qW, B, hw);
    }
}

} // namespace

void DrawLinedQuarters(RasterState& s)
{
    const int W = s.shieldWidth, hw = s.halfWidth, hh = s.halfHeight, B = s.baseLine;
    SetTincture(s, FieldTincture(s, 0));
    PaintAll(s, 0, W + 1, 0, B);
    // Each half of a division is a stroke two band depths wide whose pattern shows on the
    // other tincture's side; the pieces of the second tincture are filled up to the strokes'
    // centres in between. In every mode a vertical stroke keeps the pattern of its right border
    // and a horizontal one that of its upper border, so each stroke is painted in the tincture
    // left of or below its half.
    SetTincture(s, FieldTincture(s, 1));
    Stroke(s, hw, hh, hw, B - 1, 1);
    Stroke(s, 0, hh, hw, hh, 1);
    FillRectangle(s, hw, W + 1, 0, hh);
    FillRectangle(s, 0, hw, hh, B);
    SetTincture(s, FieldTincture(s, 0));
    Stroke(s, hw, 0, hw, hh, 1);
    Stroke(s, hw, hh, W + 1, hh, 1);
}

void DrawCross(RasterState& s)
{
    if (s.fillMode == 1) {
        Quarterly(s);
        return;
    }
    const int W = s.shieldWidth, hw = s.halfWidth, hh = s.halfHeight, B = s.baseLine;
    const int C = s.chiefDepth;
    const int a = int(C * 0.8);
    const int b = a / 2;
    if (s.partitionLine == -1 && s.ordinaryModifier == 0 && s.crossModifier == 0) {
        FillRectangle(s, hw - b, hw + b, 0, B);
        FillRectangle(s, 2, W + 1, hh - b, hh + b);
    }
    if (s.ordinaryModifier == 2) {
        Stroke(s, hw, 0, hw, B - 1, C);
        Stroke(s, 2, hh, hw - C / 2 + 3, hh, C);
        Stroke(s, C / 2 + hw - 4, hh, W, hh, C);
    }
    if (s.ordinaryModifier == 1) {
        // The voided arms meet without crossing.
        Stroke(s, hw, 0, hw, hh - C / 2 + 4, C);
        Stroke(s, hw, C / 2 + hh - 4, hw, B - 1, C);
        Stroke(s, 2, hh, hw - C / 2 + 4, hh, C);
        Stroke(s, C / 2 + hw - 4, hh, W, hh, C);
    }
    if (s.crossModifier != 0) {
        Stroke(s, hw, 0, hw, hh - b, a);
        Stroke(s, hw, b + hh, hw, B - 1, a);
        Stroke(s, 2, hh, hw - b - 2, hh, a);
        Stroke(s, b + hw + 2, hh, W, hh, a);
    }
    if (s.ordinaryModifier == 0 && s.partitionLine >= 0) {
        Stroke(s, hw, 0, hw, B - 1, a);
        Stroke(s, 2, hh, W, hh, a);
    }
}

void DrawSaltire(RasterState& s)
{
    const int W = s.shieldWidth, H = s.shieldHeight, hw = s.halfWidth, hh = s.halfHeight;
    const int C = s.chiefDepth, B = s.baseLine;
    if (s.fillMode == 1) {
        SetTincture(s, FieldTincture(s, 0));
        PaintAll(s, 0, W + 1, 0, B);
        SetTincture(s, FieldTincture(s, 1));
        if (s.partitionLine != -1) {
            // Each arm a stroke two band depths wide, walked downward so that its borders lie
            // across it; the upper arms start just outside the corners so that they are not
            // lengthened past the centre. The side pieces then fill up to the strokes' centres.
            // The lower arms keep their line on the border below them (mode 2), where the
            // first tincture lies.
            Stroke(s, W + 1, -1, hw, hh, 1);
            Stroke(s, -1, -1, hw, hh, 1);
            Stroke(s, hw, hh, W, H, 1, 2);
            Stroke(s, hw, hh, 0, H, 1, 2);
        }
        FillPolygon(s, {{W, 0, hw, hh}, {hw, hh, W, H}, {W + 1, 0, W + 1, H}});
        FillPolygon(s, {{0, 0, hw, hh}, {hw, hh, 0, H}, {0, 0, 0, H}});
        return;
    }
    if (LineOrModifier(s)) {
        const int width = int(C * 0.8);
        Stroke(s, 0, 0, W, H, width);
        Stroke(s, W, 0, 0, H, width);
        return;
    }
    const int c = C / 2;
    FillPolygon(s, {{0, 0, 0, c}, {0, c, W - c, H}, {c, 0, W, H - c}, {W + 1, H - c, W + 1, H}});
    FillPolygon(s, {{W - c, 0, 0, H - c}, {W, c, c, H}, {W + 1, 0, W + 1, c}, {0, H - c, 0, H}});
}

void DrawPall(RasterState& s)
{
    const int W = s.shieldWidth, H = s.shieldHeight, hw = s.halfWidth, hh = s.halfHeight;
    const int B = s.baseLine;
    if (s.fillMode == 1) {
        SetTincture(s, FieldTincture(s, 0));
        FillPolygon(s, {{0, 0, hw, hh}, {W, 0, hw, hh}});
        SetTincture(s, FieldTincture(s, 2));
        FillPolygon(s, {{0, 0, 0, B}, {0, 0, hw, hh}, {hw, hh, hw, B}});
        SetTincture(s, FieldTincture(s, 1));
        FillPolygon(s, {{W, 0, hw, hh}, {hw, hh, hw, B}, {W, 0, W, B}});
        return;
    }
    Stroke(s, 0, 0, hw, hh, 40, 3);
    Stroke(s, W, 0, hw, hh, 40, 3);
    Stroke(s, hw, hh, hw, H, 40, 3);
}

void DrawPallReversed(RasterState& s)
{
    const int W = s.shieldWidth, H = s.shieldHeight, hw = s.halfWidth, hh = s.halfHeight;
    const int B = s.baseLine;
    if (s.fillMode == 1) {
        SetTincture(s, FieldTincture(s, 2));
        FillPolygon(s, {{0, 0, 0, H}, {hw, 0, hw, hh}, {hw, hh, 0, H}});
        SetTincture(s, FieldTincture(s, 1));
        FillPolygon(s, {{W, 0, W, H}, {hw, 0, hw, hh}, {hw, hh, W, H}});
        SetTincture(s, FieldTincture(s, 0));
        FillPolygon(s, {{hw, hh, 0, H}, {0, H, 0, B}, {hw, hh, W, H}, {W, H, W, B}});
        return;
    }
    Stroke(s, hw, 0, hw, hh, 40, 3);
    Stroke(s, hw, hh, 0, H, 40, 3);
    Stroke(s, hw, hh, W, H, 40, 3);
}
