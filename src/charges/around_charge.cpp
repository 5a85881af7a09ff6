#include "charges/around_charge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "charges/charge_copy.h"
#include "charges/charge_state.h"

bool ArrangeAround(ChargeState& s, int count)
{
    if (count < kAroundFewest || count > kAroundMost)
        return false;
    const int W = s.shieldWidth, H = s.shieldHeight;
    // The oval keeps 50 pixels from the sides and 60 from top and base (where the shield narrows);
    // its centre is raised a little for the same reason.
    const double cx = W / 2, cy = H / 2 - 10, a = W / 2 - 50, b = H / 2 - 60;
    // The copies' spacing along the oval sets their size: 200 pixels apart is 0.7, the largest.
    const double perimeter = 2 * std::numbers::pi * std::sqrt((a * a + b * b) / 2);
    s.placeScale = float(std::min(0.7, perimeter / count / 200));
    for (int i = 0; i < count; ++i) {
        const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / count;
        s.placeX = int(cx + a * std::cos(angle));
        s.placeY = int(cy + b * std::sin(angle));
        DrawChargeCopy(s);
    }
    return true;
}
