// Checks the delivered armorial, data/armorial.tsv, record by record. The data build
// copies it into vordale1.db as it stands and the program draws every blazon from it,
// so a record the table, the interpreter or the marshalling cannot take must fail here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ascii_case.h"

namespace {

constexpr std::size_t kMaxSurname = 30;
constexpr std::size_t kMaxBlazon = 199;
constexpr std::size_t kMaxWords = 26;

struct Record {
    int line = 0;
    std::string surname;
    int id = 0;
    std::string blazon;
};

bool Contains(std::string_view text, std::string_view pattern)
{
    return LowerAsciiText(text).find(LowerAsciiText(pattern)) != std::string::npos;
}

// The words as the interpreter counts them: "." and "," removed, split at spaces.
std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == '.' || c == ',')
            continue;
        if (c == ' ') {
            if (!word.empty())
                words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

std::optional<int> ParseId(const std::string& text)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Reads the file once; malformed lines are reported as failures and left out.
const std::vector<Record>& Armorial()
{
    static const std::vector<Record> records = [] {
        std::vector<Record> out;
        std::ifstream file(VORDALE_SOURCE_DIR "/data/armorial.tsv");
        if (!file) {
            ADD_FAILURE() << "cannot open data/armorial.tsv";
            return out;
        }
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            if (line.empty() || line[0] == '#')
                continue;
            auto fields = SplitTabs(line);
            if (fields.size() != 3) {
                ADD_FAILURE() << "line " << number << ": " << fields.size() << " fields, want 3";
                continue;
            }
            auto id = ParseId(fields[1]);
            if (!id || *id < 0) {
                ADD_FAILURE() << "line " << number << ": Id \"" << fields[1] << "\" is not a number";
                continue;
            }
            out.push_back({number, fields[0], *id, fields[2]});
        }
        return out;
    }();
    return records;
}

// A colon of a marshalled text and its label, the word immediately before it.
struct Colon {
    std::size_t pos;
    std::size_t labelStart;
    std::string label;
};

std::vector<Colon> Colons(const std::string& text)
{
    std::vector<Colon> colons;
    for (std::size_t pos = text.find(':'); pos != std::string::npos; pos = text.find(':', pos + 1)) {
        std::size_t space = text.rfind(' ', pos);
        std::size_t start = space == std::string::npos ? 0 : space + 1;
        colons.push_back({pos, start, text.substr(start, pos - start)});
    }
    return colons;
}

// The text of part i: from two characters after its colon to the space before the
// next label.
std::string Part(const std::string& text, const std::vector<Colon>& colons, std::size_t i)
{
    std::size_t begin = colons[i].pos + 2;
    std::size_t end = i + 1 < colons.size() ? colons[i + 1].labelStart - 1 : text.size();
    return begin < end ? text.substr(begin, end - begin) : std::string();
}

bool ColonsFollowedBySpace(const std::string& text, const std::vector<Colon>& colons)
{
    return std::all_of(colons.begin(), colons.end(),
                       [&](const Colon& c) { return c.pos + 1 < text.size() && text[c.pos + 1] == ' '; });
}

// Splits "Quarterly 1&4: A 2&3: B" and its single-quarter forms into their parts, or
// gives nothing when the labels are not the ones the quartering reads.
std::optional<std::vector<std::string>> SplitQuartered(const std::string& text)
{
    auto colons = Colons(text);
    if (colons.size() < 2 || colons[0].labelStart == 0 || !ColonsFollowedBySpace(text, colons))
        return std::nullopt;
    const std::string& first = colons[0].label;
    const std::string& second = colons[1].label;
    if ((first != "1&4" && first != "1") || (second != "2&3" && second != "2"))
        return std::nullopt;
    std::size_t needed = 2 + (second == "2" ? 1 : 0) + (first == "1" ? 1 : 0);
    if (colons.size() != needed)
        return std::nullopt;
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < colons.size(); ++i)
        parts.push_back(Part(text, colons, i));
    return parts;
}

// Splits "A impaling: B" into its two halves.
std::optional<std::vector<std::string>> SplitImpaled(const std::string& text)
{
    auto colons = Colons(text);
    if (colons.size() != 1 || LowerAsciiText(colons[0].label) != "impaling" || colons[0].labelStart < 2 ||
        !ColonsFollowedBySpace(text, colons))
        return std::nullopt;
    return std::vector<std::string>{text.substr(0, colons[0].labelStart - 1), Part(text, colons, 0)};
}

bool IsQuartered(const std::string& blazon) { return Contains(blazon, "quarterly 1"); }
bool IsImpaled(const std::string& blazon) { return Contains(blazon, "impaling:"); }

// The words a field can open with: a tincture, fur or pattern, "per", or a partition
// used alone. Anything else draws no field ("Color or partition required.").
bool OpensWithField(const std::string& blazon)
{
    static const std::set<std::string> fieldWords = {
        "or",     "argent",  "gules", "azure",  "sable",     "vert",      "purpure",
        "ermine", "ermines", "erminois", "pean", "vair",     "vaire",     "vairy",
        "chequy", "per",     "quarterly", "barry", "paly",   "bendy",     "gyronny",
        "lozengy", "fusily", "chevronny"};
    auto words = Words(blazon);
    return !words.empty() && fieldWords.count(LowerAsciiText(words[0])) == 1;
}

TEST(ArmorialFile, RecordsFitTheSurnameTable)
{
    for (const Record& r : Armorial()) {
        SCOPED_TRACE("line " + std::to_string(r.line) + ": " + r.surname);
        ASSERT_FALSE(r.surname.empty());
        EXPECT_LE(r.surname.size(), kMaxSurname);
        EXPECT_NE(r.surname.front(), ' ');
        EXPECT_NE(r.surname.back(), ' ');
        EXPECT_TRUE(std::all_of(r.surname.begin(), r.surname.end(), [](unsigned char c) {
            return std::isalpha(c) || c == ' ' || c == '\'' || c == '-';
        })) << "surname holds a character other than letters, spaces, apostrophes and hyphens";
        EXPECT_FALSE(r.blazon.empty());
        EXPECT_LE(r.blazon.size(), kMaxBlazon);
        EXPECT_LE(Words(r.blazon).size(), kMaxWords);
        // A semicolon stays glued to its word and hides the word from the dictionary.
        EXPECT_EQ(r.blazon.find(';'), std::string::npos);
        EXPECT_EQ(r.blazon.find('\r'), std::string::npos);
    }
}

TEST(ArmorialFile, HoldsEnoughArmsOfEachKind)
{
    const auto& records = Armorial();
    auto quartered = std::count_if(records.begin(), records.end(),
                                   [](const Record& r) { return IsQuartered(r.blazon); });
    auto impaled = std::count_if(records.begin(), records.end(),
                                 [](const Record& r) { return IsImpaled(r.blazon); });
    EXPECT_GE(records.size(), 400u);
    EXPECT_GE(quartered, 25);
    EXPECT_GE(impaled, 10);
}

TEST(ArmorialFile, IdsNumberTheArmsOfOneSurnameFromZero)
{
    // The index orders surnames without regard to case, so "de Burgh" and "De Burgh"
    // would be one surname.
    std::map<std::string, std::vector<int>> idsBySurname;
    std::string previous;
    for (const Record& r : Armorial()) {
        std::string key = LowerAsciiText(r.surname);
        EXPECT_LE(previous, key) << "line " << r.line << ": " << r.surname << " is out of order";
        previous = key;
        idsBySurname[key].push_back(r.id);
    }
    for (auto& [surname, ids] : idsBySurname) {
        std::sort(ids.begin(), ids.end());
        for (std::size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(ids[i], static_cast<int>(i)) << surname << ": Ids must be 0, 1, 2, ... once each";
    }
}

TEST(ArmorialFile, EveryBlazonAndEveryQuarterOrHalfDrawsAField)
{
    for (const Record& r : Armorial()) {
        SCOPED_TRACE("line " + std::to_string(r.line) + ": " + r.blazon);
        std::vector<std::string> parts;
        if (IsQuartered(r.blazon)) {
            auto split = SplitQuartered(r.blazon);
            if (!split) {
                ADD_FAILURE() << "quartered arms need labels 1&4: or 1: then 2&3: or 2:, and the quarters they name";
                continue;
            }
            parts = *split;
        } else if (IsImpaled(r.blazon)) {
            auto split = SplitImpaled(r.blazon);
            if (!split) {
                ADD_FAILURE() << "impaled arms read \"A impaling: B\" with no other colon";
                continue;
            }
            parts = *split;
        } else {
            EXPECT_EQ(r.blazon.find(':'), std::string::npos) << "a colon outside marshalled arms";
            parts = {r.blazon};
        }
        for (const std::string& part : parts) {
            EXPECT_FALSE(part.empty());
            EXPECT_LE(part.size(), kMaxBlazon);
            EXPECT_TRUE(OpensWithField(part)) << "\"" << part << "\" does not open with its field";
        }
    }
}

TEST(ArmorialFile, MarshallingSplitMatchesTheLabels)
{
    // The splitter above must read the forms the way the quartering does, or the
    // checks built on it prove nothing.
    auto both = SplitQuartered("Quarterly 1&4: Azure a lion or 2&3: Gules a bend argent");
    ASSERT_TRUE(both);
    EXPECT_EQ(*both, (std::vector<std::string>{"Azure a lion or", "Gules a bend argent"}));
    auto mixed = SplitQuartered("Quarterly 1&4: Or 2: Gules 3: Azure");
    ASSERT_TRUE(mixed);
    EXPECT_EQ(*mixed, (std::vector<std::string>{"Or", "Gules", "Azure"}));
    EXPECT_TRUE(SplitQuartered("Quarterly 1: Or 2: Gules 3: Azure 4: Vert"));
    EXPECT_FALSE(SplitQuartered("Quarterly 1: Or 2: Gules 3: Azure")) << "fourth quarter missing";
    EXPECT_FALSE(SplitQuartered("Quarterly 1&4: Or 3&2: Gules"));
    EXPECT_FALSE(SplitQuartered("1&4: Or 2&3: Gules")) << "label at the very start";
    EXPECT_FALSE(SplitQuartered("Quarterly 1&4:Or 2&3: Gules"));

    auto halves = SplitImpaled("Or a cross gules impaling: Azure a bend or");
    ASSERT_TRUE(halves);
    EXPECT_EQ(*halves, (std::vector<std::string>{"Or a cross gules", "Azure a bend or"}));
    EXPECT_FALSE(SplitImpaled("Or impaling: Gules impaling: Azure"));
    EXPECT_FALSE(SplitImpaled("Or beside: Gules"));
}

}  // namespace
