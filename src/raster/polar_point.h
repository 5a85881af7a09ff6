// The end of a line given by a start, a length and an angle in degrees, counted
// counter-clockwise from the right with y growing downward (311 degrees points down and to
// the right). Each coordinate is truncated toward zero.
#pragma once

#include <cmath>

struct ShieldPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ShieldPoint&) const = default;
};

inline ShieldPoint PolarEndPoint(int x0, int y0, int length, int angle)
{
    const double radians = angle * 0.017453292;
    return {int(x0 + length * std::cos(radians)), int(y0 - length * std::sin(radians))};
}
