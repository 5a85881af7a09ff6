/*
 * Checks PrepareWord, which lower-cases a word and drops a plural s, and SplitWords, which cuts
 * text into words under a word-count limit and a word-length limit.
 */
#include "interpret/blazon_words.h"

#include <gtest/gtest.h>

TEST(PrepareWord, LowerCasesAndDropsAPluralS)
{
    struct Case {
        std::string_view word, prepared;
    };
    // The s stays on a lone s, on a word ending in ss, and on ermines and erminois, so Gules
    // becomes gule.
    const Case cases[] = {
        {"lions", "lion"},       {"Mullets", "mullet"},    {"cross", "cross"},
        {"BRASS", "brass"},      {"Gules", "gule"},        {"ermine", "ermine"},
        {"ermines", "ermines"},  {"ERMINES", "ermines"},   {"Erminois", "erminois"},
        {"s", "s"},              {"ss", "ss"},             {"Or", "or"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrepareWord(c.word), c.prepared) << c.word;
}

TEST(SplitWords, SplitsAtSpacesAndKeepsToTheLimits)
{
    using Words = std::vector<std::string>;
    EXPECT_EQ(SplitWords("  Azure  a lion ", 26, 19), (Words{"Azure", "a", "lion"}));
    EXPECT_EQ(SplitWords("    ", 26, 19), Words{});
    EXPECT_EQ(SplitWords("", 26, 19), Words{});
    EXPECT_EQ(SplitWords("a b c d", 3, 19), (Words{"a", "b", "c"}));
    EXPECT_EQ(SplitWords("abcdefghij xy", 26, 4), (Words{"abcd", "xy"}));
    // Trailing semicolons and colons are cut off, and words made only of them are dropped; one
    // inside a word stays, as the next case shows.
    EXPECT_EQ(SplitWords("Or a bend gules; on a chief: ; x;:", 26, 19),
              (Words{"Or", "a", "bend", "gules", "on", "a", "chief", "x"}));
    EXPECT_EQ(SplitWords("gu;les", 26, 19), Words{"gu;les"});
}
