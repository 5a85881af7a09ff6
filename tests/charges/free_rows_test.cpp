// Free groups of five to sixteen charges: painted in the rows heralds take for granted, each
// as its row list written out would paint it, the copies apart and within the shield.
#include "charges/free_rows.h"

#include <cmath>

#include "charge_fixture.h"

namespace {

using TextLines = std::vector<std::string>;

struct RowsCase {
    std::string_view count;
    std::string_view rows;
};

TEST_F(ChargeFixture, FreeGroupsOfFiveToTwelveStandInRows)
{
    const RowsCase cases[] = {
        {"five", "2 1 and 2"}, {"six", "3 2 and 1"},    {"seven", "3 3 and 1"},  {"eight", "3 3 and 2"},
        {"nine", "3 3 and 3"}, {"ten", "4 3 2 and 1"}, {"eleven", "4 4 and 3"}, {"twelve", "4 4 and 4"},
        {"thirteen", "4 4 3 and 2"}, {"sixteen", "4 4 4 3 and 1"},
    };
    for (const RowsCase& c : cases) {
        const std::string free = "Azure " + std::string(c.count) + " mullets or";
        const TextLines copies = Explained(free, "copy");
        EXPECT_FALSE(copies.empty()) << free;
        EXPECT_EQ(copies, Explained(free + " " + std::string(c.rows), "copy")) << free;
    }
}

// Roundels show it best: each disc of radius 55 x scale lies wholly on the field and touches
// no other.
TEST_F(ChargeFixture, FreeRowsKeepTheirCopiesApartAndOnTheShield)
{
    for (const std::string_view count : {"five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve", "thirteen",
                                         "fourteen", "fifteen", "sixteen"}) {
        const std::string blazon = "Azure " + std::string(count) + " bezants";
        Draw(blazon);
        const auto& copies = s.paintedCopies;
        ASSERT_FALSE(copies.empty()) << blazon;
        for (std::size_t i = 0; i < copies.size(); ++i) {
            const int r = int(55.0f * copies[i].scale);
            for (const auto& [dx, dy] : {std::pair{-r - 2, 0}, {r + 2, 0}, {0, -r - 2}, {0, r + 2}})
                EXPECT_EQ(Cell(copies[i].x + dx, copies[i].y + dy), kAzure) << blazon << " copy " << i;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_GT(std::hypot(copies[i].x - copies[j].x, copies[i].y - copies[j].y), 2.0 * r)
                    << blazon << " copies " << j << " and " << i;
        }
    }
}

} // namespace
