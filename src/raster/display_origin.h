// The display origin: where shield coordinates lie on the window. Normally the position of
// Image1; while the mantled view is shown, the origin of the mantle.
#pragma once

struct RasterState;

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

inline constexpr int kMantleTop = 160;

Point DisplayOrigin(const RasterState& s);
