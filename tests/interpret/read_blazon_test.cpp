/*
 * Checks ReadBlazonWords, which cuts text into the InterpretState word table and looks each word
 * up in the dictionary. It sets the in-chief and orle flags and collects the tincture codes named.
 * It returns the normalised text, or nullopt when the text holds no words. Each slot records the
 * word, a type in wordType that is the dictionary class or -1 when unknown, and a code in
 * wordSub1. The collected codes go to namedTinctures, counted by namedTinctureCount.
 */
#include "interpret/read_blazon.h"

#include <gtest/gtest.h>

#include "field_dictionary.h"
#include "interpret/interpret_state.h"
#include "raster/host.h"
#include "support/recording_host.h"

namespace {

class ReadBlazonTest : public ::testing::Test {
protected:
    std::optional<std::string> Read(std::string_view text) { return ReadBlazonWords(s, dictionary, text); }

    // The words read, without the slots past wordCount.
    std::vector<std::string> WordTable() const
    {
        return {s.words.begin(), s.words.begin() + s.wordCount};
    }

    // The tincture codes collected, in the order they were named.
    std::vector<int> Named() const
    {
        return {s.namedTinctures.begin(), s.namedTinctures.begin() + s.namedTinctureCount};
    }

    MemoryWordDictionary dictionary = FieldDictionary();
    RecordingHost host;
    InterpretState s{host};
};

using Words = std::vector<std::string>;
using Codes = std::vector<int>;

} // namespace

TEST_F(ReadBlazonTest, CutsIntoWordsAndLooksThemUp)
{
    ASSERT_TRUE(Read("Azure, a lion rampant Or."));
    EXPECT_EQ(WordTable(), (Words{"Azure", "a", "lion", "rampant", "Or"}));
    EXPECT_EQ(Named(), (Codes{3, 0}));
    const Codes types(s.wordType.begin(), s.wordType.begin() + 5);
    EXPECT_EQ(types, (Codes{1, 7, 4, 9, 1}));
    EXPECT_EQ(s.wordSub1[0], 3);
    EXPECT_EQ(s.wordSub1[4], 0);
}

// Words the dictionary lacks, such as two and unicorns, get type -1; a word cut short, like
// chevro, takes the entry it begins.
TEST_F(ReadBlazonTest, LooksUpPluralsAndTruncatedWords)
{
    ASSERT_TRUE(Read("Gules three lions Ermines two crosses chevro unicorns"));
    const Codes types(s.wordType.begin(), s.wordType.begin() + s.wordCount);
    EXPECT_EQ(types, (Codes{1, 5, 4, 1, -1, 2, 2, -1}));
    EXPECT_EQ(s.wordSub1[0], 2); // "gules" is looked up as "gule" and takes its entry
    EXPECT_EQ(s.wordSub1[3], 9); // "Ermines" keeps its "s"
    EXPECT_EQ(s.wordSub1[5], 5); // "crosses" becomes "cross"
    EXPECT_EQ(s.wordSub1[6], 4); // "chevro" takes "chevron"
}

// A repeated tincture is collected each time it appears, and the list stops at ten codes.
TEST_F(ReadBlazonTest, CollectsTheNamedTincturesInOrder)
{
    struct Case {
        std::string_view text;
        Codes named;
    };
    const Case cases[] = {
        {"Argent a chevron gules between three roses gules", {1, 2, 2}},
        {"Or azure gules argent sable a lion vert", {0, 3, 2, 1, 4, 5}},
        {"Argent a saltier sinople", {1}}, // the synonym is not counted
        {"Chequy or and azure", {0, 3}},   // only codes 0 to 12 are collected
        {"Or a bend gules; a chief azure", {0, 2, 3}}, // a semicolon ends the phrase, not the word
        {"a lion rampant", {}},
        {"or or or or or or or or or or or or", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Read(c.text));
        EXPECT_EQ(Named(), c.named) << c.text;
    }
}

TEST_F(ReadBlazonTest, NormalisesWithTheFirstThreeTinctures)
{
    EXPECT_EQ(Read("Or, a bend gules, on a chief of the first three mullets of the second"),
              "Or a bend gules on a chief Or three mullets Gules");
    // The semicolon stays in the text, but "gules;" is the word gules, the second tincture.
    EXPECT_EQ(Read("Or, a bend gules; on a chief of the first three mullets of the second"),
              "Or a bend gules; on a chief Or three mullets Gules");
    EXPECT_EQ(s.words[3], "gules");
    EXPECT_EQ(s.wordType[3], 1);
    // The synonym's slot still gets the tincture type and vert's code 5.
    EXPECT_EQ(Read("Argent, a saltier sinople"), "Argent a saltire vert");
    EXPECT_EQ(s.wordType[3], 1);
    EXPECT_EQ(s.wordSub1[3], 5);

    // No tincture named: the codes an earlier blazon left are used.
    s.namedTinctures = {5, 4, 6};
    // With the count at 0, the codes left in namedTinctures give Vert for the first and Purpure
    // for the third, and the read leaves the count at 0.
    EXPECT_EQ(Read("a bend of the first and a chief of the third"), "a bend Vert and a chief Purpure");
    EXPECT_EQ(s.namedTinctureCount, 0);
}

TEST_F(ReadBlazonTest, FindsInChiefAndAnOrle)
{
    // Both flags are found whatever the letter case, and a read that lacks them resets them to 0.
    ASSERT_TRUE(Read("Argent three mullets IN CHIEF"));
    EXPECT_EQ(s.inChief, 1);
    EXPECT_EQ(s.orleMode, 0);
    ASSERT_TRUE(Read("Argent an Orle gules"));
    EXPECT_EQ(s.inChief, 0);
    EXPECT_EQ(s.orleMode, 1);
}

TEST_F(ReadBlazonTest, CutsInputThatExceedsTheWordTable)
{
    // Forty words are cut to kMaxBlazonWords, and the named codes to kMaxNamedTinctures.
    std::string many;
    for (int i = 0; i < 40; ++i)
        many += "or ";
    ASSERT_TRUE(Read(many));
    EXPECT_EQ(s.wordCount, kMaxBlazonWords);
    EXPECT_EQ(s.namedTinctureCount, kMaxNamedTinctures);

    ASSERT_TRUE(Read("Argent a supercalifragilisticexpialidocious"));
    // A long word keeps only its first 19 characters.
    EXPECT_EQ(s.words[2], "supercalifragilisti");

    // Only two words survive: the run of x is cut to kMaxWordLength, and gules never reaches the
    // table.
    const std::string longText = "Argent " + std::string(250, 'x') + " gules";
    ASSERT_TRUE(Read(longText));
    EXPECT_EQ(s.wordCount, 2);
    EXPECT_EQ(s.words[1].size(), std::size_t(kMaxWordLength));
}

TEST_F(ReadBlazonTest, SlotsAfterTheLastWordAreEmptyUnknownWords)
{
    // The longer blazon fills the table first, so the short read must clear every slot up to
    // kMaxWords to empty text and type -1.
    ASSERT_TRUE(Read("Per pale or and azure a lion gules"));
    ASSERT_TRUE(Read("Gules"));
    EXPECT_EQ(s.wordCount, 1);
    for (int i = 1; i < kMaxWords; ++i) {
        EXPECT_EQ(s.words[std::size_t(i)], "") << i;
        EXPECT_EQ(s.wordType[std::size_t(i)], -1) << i;
    }
}

TEST_F(ReadBlazonTest, LineBreaksAndTabsSeparateWords)
{
    // Carriage returns, line feeds and tabs separate words as spaces do.
    ASSERT_TRUE(Read("Azure\r\na lion\tOr"));
    EXPECT_EQ(WordTable(), (Words{"Azure", "a", "lion", "Or"}));
}

TEST_F(ReadBlazonTest, TextWithoutWordsIsRefusedAndChangesNothing)
{
    ASSERT_TRUE(Read("Gules a lion"));
    // The refused texts are empty text, blanks, punctuation alone, and text that starts with a NUL
    // byte, after which gules goes unread; each refusal keeps the earlier table.
    const std::string_view empties[] = {"", "   ", " . , .. ,", std::string_view("\0gules", 6)};
    for (std::string_view empty : empties)
        EXPECT_EQ(Read(empty), std::nullopt) << empty;
    EXPECT_EQ(WordTable(), (Words{"Gules", "a", "lion"}));
}
