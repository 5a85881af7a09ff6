#include "raster/cross_shapes.h"

#include "raster/drawing_state.h"
#include "raster/shape_painting.h"

namespace {

void Quarterly(DrawingState& s)
{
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

void DrawCross(DrawingState& s)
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

void DrawSaltire(DrawingState& s)
{
    const int W = s.shieldWidth, H = s.shieldHeight, hw = s.halfWidth, hh = s.halfHeight;
    const int C = s.chiefDepth, B = s.baseLine;
    if (s.fillMode == 1) {
        SetTincture(s, FieldTincture(s, 0));
        PaintAll(s, 0, W + 1, 0, B);
        SetTincture(s, FieldTincture(s, 1));
        int c = 1;
        if (s.partitionLine != -1) {
            c = H * 6 / 100;
            Stroke(s, W, 0, hw, hh, c, 3);
            Stroke(s, hw, hh, W, H, c, 2);
        }
        const int b = c / 2;
        FillPolygon(s, {{W, b, b + hw, hh}, {b + hw, hh, W, H - b}, {W + 1, b, W + 1, H - b}});
        if (s.partitionLine != -1) {
            Stroke(s, 0, 0, hw, hh, c, 3);
            Stroke(s, hw, hh, 0, H, c, 2);
        }
        FillPolygon(s, {{0, b, hw - b, hh}, {hw - b, hh, 0, H - b}, {0, b, 0, H - b}});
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

void DrawPall(DrawingState& s)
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

void DrawPallReversed(DrawingState& s)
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
