// Checks the words of data/words.tsv that name lines of partition (Type 3) and partitions
// and ordinaries (Type 2) against the dictionary lookup: a blazon word is lower-cased, loses
// one final "s" (not a double one), and takes the first word in alphabetical order that
// begins with it. So every spelling below must reach the code it means, and no shorter or
// longer word may catch it first.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/ascii_case.h"

namespace {

struct Entry {
    std::string word;
    int type = 0;
    int sub1 = 0;
    int sub2 = 0;
};

std::vector<Entry> ReadWords()
{
    std::ifstream file(VORDALE_SOURCE_DIR "/data/words.tsv");
    std::vector<Entry> entries;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        Entry e;
        fields >> e.word >> e.type >> e.sub1 >> e.sub2;
        e.word = LowerAsciiText(e.word);
        entries.push_back(e);
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.word < b.word; });
    return entries;
}

// The dictionary lookup of one blazon word, written from its rule.
const Entry* Lookup(const std::vector<Entry>& entries, std::string word)
{
    word = LowerAsciiText(word);
    if (word.size() >= 2 && word.back() == 's' && word[word.size() - 2] != 's')
        word.pop_back();
    for (const Entry& e : entries)
        if (e.word.compare(0, word.size(), word) == 0)
            return &e;
    return nullptr;
}

struct Expected {
    const char* blazonWord;
    int type;
    int code;
};

TEST(LineAndShapeWords, EverySpellingReachesItsCode)
{
    const std::vector<Entry> entries = ReadWords();
    ASSERT_FALSE(entries.empty());
    const Expected cases[] = {
        {"engrailed", 3, 0},   {"Engrailee", 3, 0},    {"engrayled", 3, 0},
        {"invected", 3, 1},    {"invecked", 3, 1},     {"embattled", 3, 2},
        {"crenellated", 3, 2}, {"crenelated", 3, 2},   {"crenelle", 3, 2},
        {"bretessed", 3, 3},   {"bretesse", 3, 3},     {"bretessee", 3, 3},
        {"counterembattled", 3, 3}, {"indented", 3, 4}, {"indentee", 3, 4},
        {"indenty", 3, 4},     {"dancetty", 3, 5},     {"dancety", 3, 5},
        {"wavy", 3, 6},        {"undy", 3, 6},         {"undee", 3, 6},
        {"unde", 3, 6},        {"nebuly", 3, 7},       {"nebule", 3, 7},
        {"raguly", 3, 8},      {"raguled", 3, 8},      {"ragulee", 3, 8},
        {"potenty", 3, 9},     {"potent", 3, 9},       {"potentee", 3, 9},
        {"dovetailed", 3, 10}, {"rayonny", 3, 11},     {"rayonnee", 3, 11},
        {"flammant", 3, 12},   {"flamant", 3, 12},     {"urdy", 3, 13},
        {"nowy", 3, 14},       {"gamel", 3, 15},
        {"fess", 2, 0},        {"bend", 2, 1},         {"bends", 2, 1},
        {"sinister", 2, 2},    {"pale", 2, 3},         {"pales", 2, 3},
        {"chevron", 2, 4},     {"chevrons", 2, 4},     {"cross", 2, 5},
        {"saltire", 2, 6},     {"quarterly", 2, 7},    {"gyronny", 2, 7},
        {"gironny", 2, 7},     {"barry", 2, 8},        {"paly", 2, 9},
        {"bendy", 2, 10},      {"flaunches", 2, 12},   {"flaunch", 2, 12},
        {"flanches", 2, 12},   {"flasques", 2, 12},    {"chevronnels", 2, 14},
        {"chevronnel", 2, 14}, {"chief", 2, 16},       {"label", 2, 18},
        {"bordure", 2, 19},    {"canton", 2, 20},      {"pallets", 2, 21},
        {"pallet", 2, 21},     {"bendlet", 2, 22},     {"chequered", 2, 23},
        {"pile", 2, 24},       {"piles", 2, 24},       {"orle", 2, 25},
        {"pall", 2, 30},       {"pall1", 2, 31},
    };
    for (const Expected& c : cases) {
        const Entry* e = Lookup(entries, c.blazonWord);
        ASSERT_NE(e, nullptr) << c.blazonWord;
        EXPECT_EQ(e->type, c.type) << c.blazonWord << " found as " << e->word;
        EXPECT_EQ(e->sub1, c.code) << c.blazonWord << " found as " << e->word;
    }
}

TEST(LineAndShapeWords, EveryLineCodeAndEveryShapeHasAWord)
{
    std::set<int> lines, shapes;
    for (const Entry& e : ReadWords()) {
        if (e.type == 3)
            lines.insert(e.sub1);
        if (e.type == 2)
            shapes.insert(e.sub1);
    }
    for (int code = 0; code <= 15; ++code)
        EXPECT_TRUE(lines.count(code)) << "line code " << code;
    for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 19, 20, 21, 22, 23, 24,
                     25, 30, 31})
        EXPECT_TRUE(shapes.count(code)) << "shape code " << code;
}

TEST(LineAndShapeWords, TheCrossIsDrawnAsAnOrdinary)
{
    const std::vector<Entry> entries = ReadWords();
    const Entry* cross = Lookup(entries, "cross");
    ASSERT_NE(cross, nullptr);
    EXPECT_NE(cross->sub2, 0); // Sub2 0 would make the charge parser paint a picture
}

// The charge parser reads these words by their letters; a word the dictionary does not know
// would make the group a picture charge, and a word caught by a longer entry would act as
// that entry (an "as" read as a tincture, say).
TEST(ChargeWords, TheParsersGrammarWordsAreNeutral)
{
    const std::vector<Entry> entries = ReadWords();
    for (const char* word : {"a", "an", "and", "of", "the", "on", "between", "charged", "with", "in", "for",
                             "difference", "as", "many", "like", "semee", "double", "nowed", "point", "points",
                             "last", "conjoined", "lure", "jessant", "cotised", "cotises", "dexter", "within"}) {
        const Entry* e = Lookup(entries, word);
        ASSERT_NE(e, nullptr) << word;
        EXPECT_EQ(e->type, 0) << word << " found as " << e->word;
    }
    for (const char* word : {"two", "four"}) {
        const Entry* e = Lookup(entries, word);
        ASSERT_NE(e, nullptr) << word;
        EXPECT_EQ(e->type, 5) << word;
    }
}

TEST(ChargeWords, RoundelsModifiersAndPartsReachTheirCodes)
{
    const std::vector<Entry> entries = ReadWords();
    struct Coded {
        const char* blazonWord;
        int type, sub1, sub2;
    };
    const Coded cases[] = {
        {"bezants", 10, 0, 0},  {"besant", 10, 0, 0},   {"plates", 10, 1, 0},  {"torteaux", 10, 2, 0},
        {"torteau", 10, 2, 0},  {"hurts", 10, 3, 0},    {"pellets", 10, 4, 0}, {"ogresses", 10, 4, 0},
        {"pommes", 10, 5, 0},   {"golpes", 10, 6, 0},   {"voided", 9, 98, 8},  {"fimbriated", 9, 98, 19},
        {"pierced", 9, 14, 9},  {"armed", 16, 0, 0},    {"langued", 16, 0, 0}, {"attired", 16, 0, 0},
        {"proper", 1, 20, 0},   {"bars", 14, 0, 0},     {"fret", 14, 0, 0},    {"base", 2, 17, 0},
    };
    for (const Coded& c : cases) {
        const Entry* e = Lookup(entries, c.blazonWord);
        ASSERT_NE(e, nullptr) << c.blazonWord;
        EXPECT_EQ(e->type, c.type) << c.blazonWord << " found as " << e->word;
        EXPECT_EQ(e->sub1, c.sub1) << c.blazonWord << " found as " << e->word;
        EXPECT_EQ(e->sub2, c.sub2) << c.blazonWord << " found as " << e->word;
    }
}

} // namespace
