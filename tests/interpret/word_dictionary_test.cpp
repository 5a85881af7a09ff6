/*
 * Fixes how MemoryWordDictionary answers a prefix. Case is ignored, a word equal to the prefix
 * beats longer words that begin with it, and a prefix shorter than its word still finds that word.
 * An empty or unmatched prefix finds nothing.
 */
#include "interpret/word_dictionary.h"

#include <gtest/gtest.h>

#include "field_dictionary.h"

TEST(MemoryWordDictionary, LocatesTheFirstEntryBeginningWithThePrefix)
{
    MemoryWordDictionary words = FieldDictionary();
    struct Case {
        std::string_view prefix;
        std::optional<WordEntry> entry;
    };
    const Case cases[] = {
        {"or", WordEntry{1, 0, 0}},       // the exact entry wins over "orle"
        {"OR", WordEntry{1, 0, 0}},
        {"orl", WordEntry{2, 25, 0}},
        {"pall", WordEntry{2, 30, 0}},    // not "pall1" or "pallet"
        {"chevro", WordEntry{2, 4, 0}},   // a truncated word takes the longer entry
        {"gule", WordEntry{1, 2, 0}},
        {"bend", WordEntry{2, 1, 0}},
        {"bendl", WordEntry{2, 22, 0}},
        {"unicorn", std::nullopt},
        {"zz", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(words.Locate(c.prefix), c.entry) << c.prefix;
}

TEST(MemoryWordDictionary, EqualWordsKeepTheirOrder)
{
    // Entries are matched ignoring case, but equal words keep their given order, so "Lion", listed
    // first, wins over "lion"; an entry listed after them is still found by its first letter.
    MemoryWordDictionary words({{"Lion", {4, 1, 0}}, {"lion", {4, 2, 0}}, {"ermine", {1, 8, 0}}});
    EXPECT_EQ(words.Locate("LION"), (WordEntry{4, 1, 0}));
    EXPECT_EQ(words.Locate("e"), (WordEntry{1, 8, 0}));
}
