/*
 * Tests BlazonMatches, which passes a blazon when it contains the search text without regard to
 * case. An empty search passes any non-empty blazon, but an empty blazon never passes, and quotes
 * and percent signs match as they stand.
 */
#include "stage/search_filter.h"

#include <gtest/gtest.h>

namespace {

TEST(SearchFilter, ABlazonPassesWhenItContainsTheSearchTextIgnoringCase)
{
    const struct {
        const char* blazon;
        const char* search;
        bool passes;
    } cases[] = {
        {"Azure a bend Or", "bend", true},   {"Azure a bend Or", "BEND OR", true}, {"Azure a bend Or", "bendy", false},
        {"Azure a bend Or", "", true},       {"", "", false},                      {"", "bend", false},
        {"Gules 100% 'x'", "100% 'X'", true}, {"Or", "Or a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BlazonMatches(c.blazon, c.search), c.passes) << c.blazon << " / " << c.search;
}

}  // namespace
