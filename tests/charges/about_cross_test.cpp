// Many charges between the arms of a cross: shared out over the four quarters, apart from each
// other, off the cross and on the shield.
#include "charges/about_cross.h"

#include <array>

#include "charge_fixture.h"

namespace {

struct AboutCrossCase {
    std::string_view count;
    std::array<int, 4> perQuarter;  // dexter chief, sinister chief, dexter base, sinister base
};

TEST_F(ChargeFixture, ManyChargesBetweenACrossFillItsQuarters)
{
    const AboutCrossCase cases[] = {
        {"eight", {2, 2, 2, 2}}, {"twelve", {3, 3, 3, 3}}, {"sixteen", {4, 4, 4, 4}},
        {"eighteen", {5, 5, 4, 4}}, {"twenty", {5, 5, 5, 5}},
    };
    for (const AboutCrossCase& c : cases) {
        const std::string blazon = "Azure a cross argent between " + std::string(c.count) + " bezants";
        Draw(blazon);
        std::array<int, 4> perQuarter{};
        const auto& copies = s.paintedCopies;
        for (const PaintedCopy& copy : copies)
            ++perQuarter[std::size_t((copy.x > s.halfWidth ? 1 : 0) + (copy.y > s.halfHeight ? 2 : 0))];
        // Each disc lies wholly on the field, off the cross, and touches no other.
        ExpectDiscsApartOnTheField(copies, blazon);
        EXPECT_EQ(perQuarter, c.perQuarter) << blazon;
    }
}

} // namespace
