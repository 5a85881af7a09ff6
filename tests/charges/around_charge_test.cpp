// Charges about a single central charge in counts the catalogue has no places for: round it,
// apart from each other and on the shield.
#include "charges/around_charge.h"

#include <cmath>

#include "charge_fixture.h"

namespace {

TEST_F(ChargeFixture, ChargesAboutACentralChargeStandRoundIt)
{
    for (const std::string_view count : {"five", "seven", "nine", "eleven", "twelve", "twenty"}) {
        const std::string blazon = "Azure a mullet argent between " + std::string(count) + " bezants";
        Draw(blazon);
        std::vector<PaintedCopy> copies;
        for (const PaintedCopy& copy : s.paintedCopies)
            if (copy.group == 1)
                copies.push_back(copy);
        EXPECT_EQ(int(copies.size()), s.groupCount[1]) << blazon;
        // Clear of the central charge, and of each other.
        for (const PaintedCopy& copy : copies)
            EXPECT_GT(std::hypot(copy.x - s.halfWidth, copy.y - s.halfHeight), 120.0) << blazon;
        ExpectDiscsApartOnTheField(copies, blazon);
    }
}

} // namespace
