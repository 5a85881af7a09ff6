/*
 * Table tests for the text side of marshalling. SplitQuarteredText and SplitImpaledText cut a
 * blazon into its parts or return a refusal message, and ComposeQuarteredText and
 * ComposeImpaledText write parts back into one text. The accepted cases expect an empty message,
 * and parts are compared only for splits that report ok.
 */
#include "draw/marshal_text.h"

#include <gtest/gtest.h>

namespace {

// Expected result of one split: the four quarter texts, or empty parts together with the refusal
// message.
struct SplitCase {
    const char* text;
    std::array<std::string, 4> parts;
    const char* message;
};

TEST(MarshalText, QuarteredTextsSplitIntoTheirQuartersOrAreRefused)
{
    // A label such as 1&4 fills quarters 1 and 4 from one text, so "1&4: A 2: B 3: C" yields A, B,
    // C, A. Each malformed case names the first label the splitter could not find.
    const SplitCase cases[] = {
        {"Quarterly 1&4: azure a lion or 2&3: gules a bend argent",
         {"azure a lion or", "gules a bend argent", "gules a bend argent", "azure a lion or"}, ""},
        {"Quarterly 1: A 2: B 3: C 4: D", {"A", "B", "C", "D"}, ""},
        {"Quarterly 1&4: A 2: B 3: C", {"A", "B", "C", "A"}, ""},
        // The labels of parts 3 and 4 are not examined.
        {"Quarterly 1: A 2: B iii: C iv: D", {"A", "B", "C", "D"}, ""},
        {"Quarterly azure", {}, "Improper format! - Expecting':'"},
        {"Quarterly 1&4: azure", {}, "Improper format! - Expecting second':'"},
        {"Quarterly 1&5: A 2&3: B", {}, "Improper format! - Expecting '1:' or '1&4:'"},
        {"1&4: A 2&3: B", {}, "Improper format! - Expecting '1:' or '1&4:'"},
        {"Quarterly 1&4: A 2&4: B", {}, "Improper format! - Expecting '2:' or '2&3:'"},
        {"Quarterly 1&4: A 2: B", {}, "Improper format! - Expecting '3:'"},
        {"Quarterly 1: A 2&3: B", {}, "Improper format! - Expecting '4:'"},
        {"Quarterly 1: A 2: B 3: C", {}, "Improper format! - Expecting '4:'"},
    };
    for (const SplitCase& c : cases) {
        const MarshalSplit split = SplitQuarteredText(c.text);
        EXPECT_EQ(split.message, c.message) << c.text;
        // Refused texts are judged by their message alone.
        if (split.ok()) {
            EXPECT_EQ(split.parts, c.parts) << c.text;
        }
    }
}

TEST(MarshalText, ImpaledTextsSplitAtTheWordBeforeTheColon)
{
    const MarshalSplit split = SplitImpaledText("Argent a cross gules impaling: Or a chevron azure");
    ASSERT_TRUE(split.ok());
    EXPECT_EQ(split.parts[0], "Argent a cross gules");
    EXPECT_EQ(split.parts[1], "Or a chevron azure");
    EXPECT_EQ(SplitImpaledText("Argent impaling Or").message, "Improper format! - Expecting':'");
    // A text that is only "impaling:" still splits, with an empty first part.
    EXPECT_TRUE(SplitImpaledText("impaling:").parts[0].empty());
}

TEST(MarshalText, CombinedTextsUseTheSharedLabelsOnlyForLikeQuarters)
{
    // Shared labels appear only where quarters are equal: 1&4 when the first and fourth match, and
    // 2&3 when the second and third match.
    EXPECT_EQ(ComposeQuarteredText({"A", "B", "B", "A"}), "1&4: A 2&3: B");
    EXPECT_EQ(ComposeQuarteredText({"A", "B", "C", "D"}), "1: A 2: B 3: C 4: D");
    EXPECT_EQ(ComposeQuarteredText({"A", "B", "C", "A"}), "1&4: A 2: B 3: C");
    EXPECT_EQ(ComposeQuarteredText({"A", "B", "B", "D"}), "1: A 2&3: B 4: D");
    EXPECT_EQ(ComposeImpaledText("X", "Y"), "X impaling: Y");
    // What the build mode writes splits back into the same quarters.
    const std::array<std::string, 4> quarters = {"Azure", "Or", "Gules", "Vert"};
    // The composed text needs the "Quarterly " prefix to split back, since a text starting at
    // "1&4:" is refused above.
    EXPECT_EQ(SplitQuarteredText("Quarterly " + ComposeQuarteredText(quarters)).parts, quarters);
}

}  // namespace
