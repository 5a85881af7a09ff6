// Free groups of five to sixteen charges: painted in the rows heralds take for granted, each
// as its row list written out would paint it, the copies apart and within the shield.
#include "charges/free_rows.h"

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

TEST_F(ChargeFixture, FreeRowsKeepTheirCopiesApartAndOnTheShield)
{
    for (const std::string_view count : {"five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve", "thirteen",
                                         "fourteen", "fifteen", "sixteen"}) {
        const std::string blazon = "Azure " + std::string(count) + " bezants";
        Draw(blazon);
        ASSERT_FALSE(s.paintedCopies.empty()) << blazon;
        ExpectDiscsApartOnTheField(s.paintedCopies, blazon);
    }
}

} // namespace
