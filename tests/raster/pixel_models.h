// Naive per-pixel models of the region shapes, written from their definitions, pixel by pixel,
// for checking the span-based Region against.
#pragma once

#include <algorithm>
#include <cstdint>

namespace model {

inline bool InRect(int x, int y, int l, int t, int r, int b)
{
    return x >= l && x < r && y >= t && y < b;
}

// Pixel (dx, dy) of a w-by-h box lies in the inscribed ellipse when its centre is inside it.
inline bool InEllipseBox(int dx, int dy, int w, int h)
{
    const std::int64_t ex = 2 * dx + 1 - w, ey = 2 * dy + 1 - h;
    const std::int64_t W = w, H = h;
    return ex * ex * H * H + ey * ey * W * W < W * W * H * H;
}

// Rounded rectangle and ellipse regions cover left..right-2 and top..bottom-2; a corner pixel
// (within half the corner ellipse of two edges) is inside when the corner ellipse holds it.
inline bool InRoundRect(int x, int y, int l, int t, int r, int b, int ew, int eh)
{
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    --r;
    --b;
    if (!InRect(x, y, l, t, r, b))
        return false;
    ew = std::min(r - l, std::abs(ew));
    eh = std::min(b - t, std::abs(eh));
    if (ew < 2 || eh < 2)
        return true;
    const int dx = std::min(x - l, r - 1 - x);
    const int dy = std::min(y - t, b - 1 - y);
    if (dx < ew / 2 && dy < eh / 2)
        return InEllipseBox(dx, dy, ew, eh);
    return true;
}

inline bool InEllipse(int x, int y, int l, int t, int r, int b)
{
    return InRoundRect(x, y, l, t, r, b, r - l, b - t);
}

// The shield for an image W by imageHeight at (0, 0): body, base strip and the two arcs.
inline bool InShield(int x, int y, int w, int imageHeight)
{
    const int b = imageHeight;
    const bool body = InRect(x, y, 0, 0, w - 1, 200) || InRoundRect(x, y, 0, 0, w, b - 40, 200, 200);
    const bool strip = InRect(x, y, w / 4, b - 41, w - w / 4, b);
    const bool leftArc = InEllipse(x, y, 0, b - 41, w - w / 2, b + 40);
    const bool rightArc = InEllipse(x, y, w / 2 - 1, b - 41, w, b + 40);
    return (body || (strip && !leftArc)) && !rightArc;
}

} // namespace model
