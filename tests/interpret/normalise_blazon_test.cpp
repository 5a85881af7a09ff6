/*
 * Checks NormaliseBlazon, which rewrites text in place. It drops punctuation and turns variant
 * spellings into dictionary words. It replaces back references such as of the second with tincture
 * names taken from the three codes passed in. It holds the result to kMaxBlazonLength.
 */
#include "interpret/normalise_blazon.h"

#include <gtest/gtest.h>

#include "interpret/interpret_state.h"

namespace {

struct Case {
    std::string text;
    std::string expected;
    // The tincture codes that of the first, of the second and of the third stand for; of the field
    // also takes the first.
    int t1 = 0, t2 = 0, t3 = 0;
};

// Works on a copy, since NormaliseBlazon changes its argument.
std::string Normalised(std::string text, int t1 = 0, int t2 = 0, int t3 = 0)
{
    NormaliseBlazon(text, t1, t2, t3);
    return text;
}

} // namespace

TEST(NormaliseBlazon, RewritesIntoDictionaryWords)
{
    // A removed word leaves its spaces behind, as bugle does. Palet and bar gain an s only where
    // another word follows them here, so a final bar stays as it is.
    const Case cases[] = {
        {"Argent, a saltier sinople", "Argent a saltire vert"},
        {"a fesse dancettee", "a fess dancetty"},
        {"a fess dancette", "a fess dancetty"},
        {"semy de lys", "semee of fleurdelis"},
        {"Azure semy de lys or", "Azure semee of fleurdelis or"}, // " lys " first becomes " lis "
        {"a pairle reversed", "a pall1"},
        {"a pairle", "a pall"},
        {"Sable three bugle horns", "Sable three   horns"},
        {"starry", "mulletry"},
        {"a coupon", "a coon"},
        {"a heronhawk", "a falcon"},
        {"Argent guttee d'eau", "Argent guttee argent"},
        {"Argent semee of cross-crosslets gules", "Argent crusilly gules"},
        {"three crosses-crosslet", "three crosscrosslets"},
        {"a palet or", "a pallets or"},
        {"a bar gules", "a bars gules"},
        {"a bar", "a bar"},
        {"a SALTIER", "a saltire"},
        {"Or, a lion's head.", "Or a lions head"},
        {"Gules, a bend countercharged", "Gules a bend counterchanged"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Normalised(c.text, c.t1, c.t2, c.t3), c.expected) << c.text;
}

TEST(NormaliseBlazon, ResolvesBackReferencesFromTheTincturesPassedIn)
{
    // Tincture names come out capitalised, even from a phrase written in capitals.
    const Case cases[] = {
        {"Or, a bend gules; on a chief of the first three mullets of the second",
         "Or a bend gules; on a chief Or three mullets Gules", 0, 2, 0},
        {"Azure a fess of the field", "Azure a fess Azure", 3, 0, 0},
        {"a chevron of the third", "a chevron Vair", 1, 2, 12},
        {"OF THE SECOND", "Ermine", 4, 8, 0},
        // No tincture named: whatever the interpreter holds, Or before anything else.
        {"a bend of the first", "a bend Or", 0, 0, 0},
        // A code without a name leaves the phrase as written.
        {"a bend of the first", "a bend of the first", -1, 0, 0},
        {"a bend of the second", "a bend of the second", 0, 40, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Normalised(c.text, c.t1, c.t2, c.t3), c.expected) << c.text;
}

TEST(NormaliseBlazon, NeverGrowsPastTheBlazonLimit)
{
    // Rewriting star as mullet near the end would pass the limit, so the result is cut to exactly
    // kMaxBlazonLength, which leaves mull.
    std::string text(kMaxBlazonLength - 5, 'x');
    text += " star";
    NormaliseBlazon(text, 0, 0, 0);
    EXPECT_EQ(text.size(), std::size_t(kMaxBlazonLength));
    EXPECT_EQ(text.substr(text.size() - 5), " mull");

    // Text already over the limit is cut down to it.
    std::string tooLong(300, 'x');
    NormaliseBlazon(tooLong, 0, 0, 0);
    EXPECT_EQ(tooLong.size(), std::size_t(kMaxBlazonLength));
}

TEST(NormaliseBlazon, TextsWithoutWordsStayEmptyOfThem)
{
    // Only the punctuation goes, leaving spaces and no words.
    EXPECT_EQ(Normalised(" ., -'"), "  ");
    EXPECT_EQ(Normalised(""), "");
}
