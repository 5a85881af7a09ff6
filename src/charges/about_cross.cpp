#include "charges/about_cross.h"

#include "charges/charge_copy.h"
#include "charges/charge_state.h"

bool ArrangeAboutCross(ChargeState& s, int count)
{
    if (count < kAboutCrossFewest || count > kAboutCrossMost)
        return false;
    const int W = s.shieldWidth, H = s.shieldHeight;
    // The quarters' centres, the lower ones between the arm and the shield's curve; the spacing
    // keeps the copies off the cross's arms (a quarter is about 160 pixels wide, 190 high above
    // the arms and 140 below).
    const int dx = 38, dy = 40;
    const std::array<std::array<int, 2>, 4> centres = {{{W / 5, H / 5}, {W - W / 5, H / 5},
                                                        {W / 5, H - H / 4 + 5}, {W - W / 5, H - H / 4 + 5}}};
    const int most = (count + 3) / 4;
    s.placeScale = kQuarterSpots[std::size_t(most - 1)].scale;
    for (int q = 0; q < 4; ++q) {
        const int inQuarter = count / 4 + (q < count % 4 ? 1 : 0);
        const QuarterSpots& spots = kQuarterSpots[std::size_t(inQuarter - 1)];
        for (int i = 0; i < spots.spots; ++i) {
            s.placeX = centres[std::size_t(q)][0] + spots.at[std::size_t(i)][0] * dx;
            s.placeY = centres[std::size_t(q)][1] + spots.at[std::size_t(i)][1] * dy;
            DrawChargeCopy(s);
        }
    }
    return true;
}
