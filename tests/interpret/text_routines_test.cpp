/*
 * Pins down the text helpers. FindText ignores case and FindExact compares it; both return the
 * offset of the first match, or nothing. SameText compares whole strings ignoring case.
 * RemoveAllExact, InsertText, ReplaceFirst and ReplaceAll edit a string in place. Empty patterns
 * match nothing, and the optional last argument of InsertText and ReplaceAll caps the length the
 * text may reach.
 */
#include "interpret/text_routines.h"

#include <gtest/gtest.h>

TEST(FindText, IgnoresCaseAndFindsTheFirstMatch)
{
    // Offsets count from zero: in "Per Pale Or and Azure" the first case-insensitive "or" is the O
    // of Or, at 9.
    EXPECT_EQ(FindText("Per Pale Or and Azure", "or"), 9u);
    EXPECT_EQ(FindText("an ORLE", "an orle"), 0u);
    EXPECT_EQ(FindText("gules", "ules"), 1u);
    EXPECT_EQ(FindText("gules", "gulesx"), std::nullopt);
    EXPECT_EQ(FindText("gules", "azure"), std::nullopt);
    // The third argument is where the search starts: from 1 the "or" at 0 is skipped and the one
    // at 7 is found.
    EXPECT_EQ(FindText("or and or", "or", 1), 7u);
}

TEST(FindText, EmptyPatternMatchesNothing)
{
    // Neither search reports a match for an empty pattern, not even at offset 0 of empty text.
    EXPECT_EQ(FindText("gules", ""), std::nullopt);
    EXPECT_EQ(FindText("", ""), std::nullopt);
    EXPECT_EQ(FindExact("gules", ""), std::nullopt);
}

TEST(FindExact, ComparesCase)
{
    EXPECT_EQ(FindExact("per bend Sinister", "sinister"), std::nullopt);
    EXPECT_EQ(FindExact("per bend sinister", "sinister"), 9u);
}

TEST(SameText, ComparesWholeWordsIgnoringCase)
{
    EXPECT_TRUE(SameText("Per", "per"));
    EXPECT_TRUE(SameText("", ""));
    EXPECT_FALSE(SameText("pert", "per"));
    EXPECT_FALSE(SameText("pe", "per"));
}

TEST(RemoveAllExact, RemovesEveryOccurrence)
{
    struct Case {
        std::string text;
        std::string_view pattern;
        std::string expected;
    };
    // Removal repeats until no occurrence is left: taking "ab" out of "aabb" closes up to a new
    // "ab", which goes too, leaving the empty string. A pattern longer than the text, or an empty
    // one, leaves the text as it was.
    const Case cases[] = {
        {"cross-crosslet fitchy", "-", "crosscrosslet fitchy"},
        {"a--b-", "-", "ab"},
        {"Or.", ".", "Or"},
        {"Or", "Or.", "Or"},
        {"aabb", "ab", ""},      // closing up makes a new occurrence
        {"gules", "", "gules"},
        {"Gules", "g", "Gules"}, // exact: case matters
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        RemoveAllExact(text, c.pattern);
        EXPECT_EQ(text, c.expected) << c.text << " without " << c.pattern;
    }
}

TEST(InsertText, InsertsAndKeepsToTheLimit)
{
    std::string text = "a lion";
    // A position past the end appends. With a limit of 6 the result is cut back to 6 characters:
    // "XY" at 2 gives "abXYcdef", kept as "abXYcd", and of "XYZ" at 5 only the X survives.
    InsertText(text, 2, "red ");
    EXPECT_EQ(text, "a red lion");

    text = "lion";
    InsertText(text, 99, "s");
    EXPECT_EQ(text, "lions");

    text = "abcdef";
    InsertText(text, 2, "XY", 6);
    EXPECT_EQ(text, "abXYcd");

    text = "abcdef";
    InsertText(text, 5, "XYZ", 6);
    EXPECT_EQ(text, "abcdeX");
}

TEST(ReplaceFirst, ReplacesOnlyTheFirstMatch)
{
    std::string text = "Star and STAR";
    // The match ignores case but the replacement is inserted as given; a failed search returns
    // false and leaves the text unchanged.
    EXPECT_TRUE(ReplaceFirst(text, "star", "mullet"));
    EXPECT_EQ(text, "mullet and STAR");
    EXPECT_FALSE(ReplaceFirst(text, "estoile", "mullet"));
    EXPECT_EQ(text, "mullet and STAR");
}

TEST(ReplaceAll, SearchesAgainWhereTheLastReplacementBegan)
{
    struct Case {
        std::string text;
        std::string_view from, to;
        std::string expected;
        bool replaced;
    };
    // The search resumes where the replacement began, so new text can match again: "gamelss"
    // becomes "gamels", then "gamel", and "aaaa" shrinks to "a". In "a bar bar gules" the two "
    // bar " matches share the space at 5; resuming at 1 rather than after the replacement still
    // finds the second one, now at 6.
    const Case cases[] = {
        {"two stars and a Star", "star", "mullet", "two mullets and a mullet", true},
        {"gamelss", "gamels", "gamel", "gamel", true}, // the shortened word matches again
        {"aaaa", "aa", "a", "a", true},
        {"a bar bar gules", " bar ", " bars ", "a bars bars gules", true},
        {"argent", "gules", "or", "argent", false},
        {"argent", "", "or", "argent", false},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(ReplaceAll(text, c.from, c.to), c.replaced) << c.text;
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(ReplaceAll, GrowingTextStopsAtTheLimit)
{
    std::string text = "aaaa";
    // With a limit of 5 the text is held to 5 characters, so "aaaa" ends as "bbbbb" and the call
    // still reports a replacement.
    EXPECT_TRUE(ReplaceAll(text, "a", "bb", 5));
    EXPECT_EQ(text, "bbbbb");
}
