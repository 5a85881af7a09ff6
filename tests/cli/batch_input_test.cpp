/*
 * Checks how ReadBatchInput splits a whole armorial text into the lines it will draw and the lines
 * it rejects. Each line keeps its 1-based number in the text, so blank and comment lines still
 * count. Drawn lines carry a surname, a blazon and an optional warning. Rejected lines carry a
 * reason.
 */
#include "cli/batch_input.h"

#include <gtest/gtest.h>

namespace {

TEST(BatchInput, ReadsLinesAndCountsEveryLine)
{
    const BatchInput input = ReadBatchInput(
        "\xEF\xBB\xBF# comment\n"
        "Smith\tAzure a bend or\r\n"
        "\n"
        "   \t \n"
        "Agnew\t0\tArgent a chevron gules\n"
        "\tOr\n"
        "Ross\t2nd\tGules\n"
        "# Jones\tOr\n"
        "Last\tSable");
    ASSERT_EQ(input.rejected.size(), 0u);
    struct Expected {
        std::size_t line;
        const char* surname;
        const char* blazon;
    };
    // A middle column of "0" is dropped as an id, while "2nd" is kept as the start of the blazon.
    const Expected expected[] = {
        {2, "Smith", "Azure a bend or"},
        {5, "Agnew", "Argent a chevron gules"},  // the armorial's id column is passed over
        {6, "", "Or"},                           // drawn as "Unknown"
        {7, "Ross", "2nd\tGules"},               // not an id: part of the blazon
        {9, "Last", "Sable"},
    };
    ASSERT_EQ(input.lines.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(input.lines[i].line, expected[i].line);
        EXPECT_EQ(input.lines[i].surname, expected[i].surname) << expected[i].line;
        EXPECT_EQ(input.lines[i].blazon, expected[i].blazon) << expected[i].line;
    }
}

TEST(BatchInput, ALongSurnameIsDrawnWithAWarning)
{
    // 35 characters pass silently, and 36 or more bring the warning. The surname is kept whole
    // here, since cutting it happens at drawing.
    const BatchInput input = ReadBatchInput(std::string(35, 's') + "\tOr\n" + std::string(36, 's') + "\tOr\n"
                                            + "Royal Borough of Kingston upon Thames\tAzure\n");
    ASSERT_TRUE(input.rejected.empty());
    ASSERT_EQ(input.lines.size(), 3u);
    EXPECT_EQ(input.lines[0].warning, "");
    EXPECT_EQ(input.lines[1].warning, "surname cut to 35 characters");
    EXPECT_EQ(input.lines[2].warning, "surname cut to 35 characters");
    EXPECT_EQ(input.lines[2].surname, "Royal Borough of Kingston upon Thames");  // the drawing cuts it
}

TEST(BatchInput, RejectsLinesThatCannotBeDrawn)
{
    struct Case {
        std::string line;
        const char* reason;  // nullptr: accepted
    };
    // Blanks after the tab, or after an id column, leave no blazon. The limit is 199 characters:
    // 200 is refused.
    const Case cases[] = {
        {"Smith Azure", "no tab between surname and blazon"},
        {"Smith\t", "no blazon"},
        {"Smith\t   ", "no blazon"},
        {"Smith\t0\t ", "no blazon"},
        {std::string(35, 's') + "\tOr", nullptr},
        {"Smith\t" + std::string(199, 'o'), nullptr},
        {"Smith\t" + std::string(200, 'o'), "blazon longer than 199 characters"},
        // Characters, not bytes: 199 two-byte letters fit.
        {"M\xC3\xBCller\t" + [] { std::string s; for (int i = 0; i < 199; ++i) s += "\xC3\xA9"; return s; }(), nullptr},
    };
    for (const Case& c : cases) {
        // The leading comment makes each tested line number 2, which the rejection must report.
        const BatchInput input = ReadBatchInput("# first\n" + c.line + "\n");
        if (c.reason == nullptr) {
            EXPECT_EQ(input.lines.size(), 1u) << c.line;
            EXPECT_TRUE(input.rejected.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(input.rejected.size(), 1u) << c.line;
        EXPECT_TRUE(input.lines.empty()) << c.line;
        EXPECT_EQ(input.rejected[0].line, 2u);
        EXPECT_EQ(input.rejected[0].reason, c.reason);
    }
}

} // namespace
