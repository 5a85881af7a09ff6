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
        for (std::size_t i = 0; i < copies.size(); ++i) {
            const int r = int(55.0f * copies[i].scale);
            for (const auto& [dx, dy] : {std::pair{-r - 2, 0}, {r + 2, 0}, {0, -r - 2}, {0, r + 2}})
                EXPECT_EQ(Cell(copies[i].x + dx, copies[i].y + dy), kAzure) << blazon << " copy " << i;
            // Clear of the central charge, and of each other.
            EXPECT_GT(std::hypot(copies[i].x - s.halfWidth, copies[i].y - s.halfHeight), 120.0) << blazon;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_GT(std::hypot(copies[i].x - copies[j].x, copies[i].y - copies[j].y), 2.0 * r)
                    << blazon << " copies " << j << " and " << i;
        }
    }
}

} // namespace
