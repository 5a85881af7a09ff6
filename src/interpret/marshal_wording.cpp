#include "interpret/marshal_wording.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "base/ascii_case.h"
#include "interpret/text_routines.h"

namespace {

struct QuarterName {
    std::string_view name;
    int quarter;
};

constexpr auto kQuarterNames = std::to_array<QuarterName>({
    {"1st", 1}, {"2nd", 2}, {"3rd", 3}, {"4th", 4}, {"first", 1}, {"second", 2}, {"third", 3},
    {"fourth", 4}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"i", 1}, {"ii", 2}, {"iii", 3}, {"iv", 4},
});

// Arms an armorial names instead of blazoning them, as the quarterings of royal arms.
struct NamedArms {
    std::string_view name;
    std::string_view blazon;
};

constexpr auto kNamedArms = std::to_array<NamedArms>({
    {"France", "Azure three fleurs de lis or"},  // France modern
    {"England", "Gules three lions passant guardant in pale or"},
});

// One quartering: the quarters it fills and its blazon.
struct Quartering {
    std::vector<int> quarters;
    std::string text;
    bool digits = false;  // a quarter is named by a bare digit ("1 and 4", not "1st")
};

bool IsWordLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::optional<int> QuarterOf(std::string_view word)
{
    for (const QuarterName& q : kQuarterNames)
        if (SameText(word, q.name))
            return q.quarter;
    return std::nullopt;
}

std::string_view Trim(std::string_view text, std::string_view junk)
{
    const std::size_t first = text.find_first_not_of(junk);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(junk) - first + 1);
}

// The blazon of arms named alone ("France"), or the text itself.
std::string_view BlazonOfNamedArms(std::string_view text)
{
    const std::string_view name = Trim(text, " .");
    for (const NamedArms& a : kNamedArms)
        if (SameText(name, a.name))
            return a.blazon;
    return text;
}

// "Quarterly France and England": two named arms quartered, and nothing more. Arms laid over
// the quarters, such as a bordure, have no place in the quartered form, so such a text stays.
std::optional<std::string> RewordNamedQuarterings(std::string_view text)
{
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (const std::string_view word = Trim(text.substr(at, end - at), ",."); !word.empty())
            words.push_back(word);
        at = end + 1;
    }
    if (words.size() != 4 || !SameText(words[0], "quarterly") || !SameText(words[2], "and"))
        return std::nullopt;
    const std::string_view first = BlazonOfNamedArms(words[1]);
    const std::string_view second = BlazonOfNamedArms(words[3]);
    if (first == words[1] || second == words[3])
        return std::nullopt;
    return "Quarterly 1&4: " + std::string(first) + " 2&3: " + std::string(second);
}

// Reads the quarter numbers that open segment ("1st and 4th, ..."): the quarters, and the
// blazon after them; nothing when the segment does not open with one.
std::optional<Quartering> ReadQuartering(std::string_view segment)
{
    Quartering q;
    std::size_t at = 0;
    for (;;) {
        std::size_t start = segment.find_first_not_of(" ,&", at);
        if (start == std::string_view::npos)
            break;
        std::size_t end = start;
        while (end < segment.size() && IsWordLetter(segment[end]))
            ++end;
        const std::string_view word = segment.substr(start, end - start);
        if (SameText(word, "and") && !q.quarters.empty()) {
            at = end;
            continue;
        }
        const auto quarter = QuarterOf(word);
        if (!quarter || (end < segment.size() && segment[end] != ' ' && segment[end] != ',' && segment[end] != ':'
                         && segment[end] != '&'))
            break;
        q.quarters.push_back(*quarter);
        q.digits = q.digits || std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
        at = end;
    }
    if (q.quarters.empty())
        return std::nullopt;
    q.text = std::string(Trim(segment.substr(at), " ,:;"));
    return q;
}

// Some blazons part the quarterings by commas alone ("Quarterly, 1st and 4th, X, 2nd and 3rd,
// Y"): a comma followed by quarter numbers in ordinals or Roman numerals, and a blazon, is taken
// for a semicolon. Digits after a comma are left alone: they count rows ("3, 2 and 1").
std::string CommasBeforeQuarterings(std::string_view rest)
{
    std::string marked(rest);
    for (std::size_t at = marked.find(','); at != std::string::npos; at = marked.find(',', at + 1)) {
        const auto q = ReadQuartering(std::string_view(marked).substr(at + 1));
        if (q && !q->digits && !q->text.empty())
            marked[at] = ';';
    }
    return marked;
}

std::string RewordQuartered(std::string_view text)
{
    std::string_view rest = Trim(text, " ");
    // "Quarterly", or as the old armorials shorten it.
    for (std::string_view word : {"quarterly", "qtly.", "qly.", "qrly."})
        if (rest.size() >= word.size() && SameText(rest.substr(0, word.size()), word)) {
            rest = rest.substr(word.size());
            break;
        }
    const std::string marked = CommasBeforeQuarterings(Trim(rest, " ,:;"));
    rest = marked;

    std::vector<Quartering> quarterings;
    for (std::size_t start = 0; start <= rest.size();) {
        std::size_t end = rest.find(';', start);
        if (end == std::string_view::npos)
            end = rest.size();
        const std::string_view segment = rest.substr(start, end - start);
        if (auto q = ReadQuartering(segment))
            quarterings.push_back(std::move(*q));
        else if (quarterings.empty())
            return std::string(text);
        else
            quarterings.back().text += "; " + std::string(Trim(segment, " ,:;"));
        start = end + 1;
    }

    for (Quartering& q : quarterings)
        q.text = std::string(BlazonOfNamedArms(q.text));

    std::array<std::string, 4> quarters;
    std::array<int, 4> group{};
    for (std::size_t g = 0; g < quarterings.size(); ++g) {
        const Quartering& q = quarterings[g];
        if (q.text.empty() || q.text.find(':') != std::string::npos)
            return std::string(text);
        for (int n : q.quarters) {
            if (!quarters[std::size_t(n - 1)].empty())
                return std::string(text);
            quarters[std::size_t(n - 1)] = q.text;
            group[std::size_t(n - 1)] = int(g);
        }
    }
    if (std::any_of(quarters.begin(), quarters.end(), [](const std::string& q) { return q.empty(); }))
        return std::string(text);

    // "2&3" is read only after "1&4"; other groupings name all four quarters singly.
    const bool oneAndFour = group[0] == group[3];
    const bool twoAndThree = oneAndFour && group[1] == group[2];
    std::string reworded = "Quarterly ";
    reworded += oneAndFour ? "1&4: " : "1: ";
    reworded += quarters[0];
    reworded += twoAndThree ? " 2&3: " : " 2: ";
    reworded += quarters[1];
    if (!twoAndThree)
        reworded += " 3: " + quarters[2];
    if (!oneAndFour)
        reworded += " 4: " + quarters[3];
    return reworded;
}

// "impaling" as a whole word, not followed by its colon.
std::string RewordImpaled(std::string text)
{
    for (auto at = FindText(text, "impaling"); at; at = FindText(text, "impaling", *at + 1)) {
        const std::size_t end = *at + 8;
        const bool whole = (*at == 0 || !IsWordLetter(text[*at - 1])) && (end == text.size() || !IsWordLetter(text[end]));
        if (!whole)
            continue;
        if (end < text.size() && text[end] == ':')
            return text;
        std::size_t after = end;
        while (after < text.size() && (text[after] == ' ' || text[after] == ','))
            ++after;
        std::size_t before = *at;
        while (before > 0 && (text[before - 1] == ' ' || text[before - 1] == ',' || text[before - 1] == ';'))
            --before;
        if (before == 0 || after == text.size())
            return text;
        return text.substr(0, before) + " impaling: " + text.substr(after);
    }
    return text;
}

} // namespace

std::string RewordMarshalling(std::string_view text)
{
    if (auto named = RewordNamedQuarterings(text))
        return *named;
    std::string reworded = RewordQuartered(text);
    if (reworded == text)
        reworded = RewordImpaled(std::move(reworded));
    return reworded;
}
