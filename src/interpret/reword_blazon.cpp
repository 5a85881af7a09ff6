#include "interpret/reword_blazon.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/ascii_case.h"

namespace {

// A UTF-8 sequence and the plain text that stands for it.
struct Letter {
    std::string_view utf8;
    std::string_view plain;
};

constexpr auto kLetters = std::to_array<Letter>({
    {"\xC3\x80", "A"}, {"\xC3\x81", "A"}, {"\xC3\x82", "A"}, {"\xC3\x83", "A"}, {"\xC3\x84", "A"},
    {"\xC3\x85", "A"}, {"\xC3\x86", "AE"}, {"\xC3\x87", "C"}, {"\xC3\x88", "E"}, {"\xC3\x89", "E"},
    {"\xC3\x8A", "E"}, {"\xC3\x8B", "E"}, {"\xC3\x8C", "I"}, {"\xC3\x8D", "I"}, {"\xC3\x8E", "I"},
    {"\xC3\x8F", "I"}, {"\xC3\x91", "N"}, {"\xC3\x92", "O"}, {"\xC3\x93", "O"}, {"\xC3\x94", "O"},
    {"\xC3\x95", "O"}, {"\xC3\x96", "O"}, {"\xC3\x98", "O"}, {"\xC3\x99", "U"}, {"\xC3\x9A", "U"},
    {"\xC3\x9B", "U"}, {"\xC3\x9C", "U"}, {"\xC3\x9D", "Y"}, {"\xC3\x9F", "ss"}, {"\xC3\xA0", "a"},
    {"\xC3\xA1", "a"}, {"\xC3\xA2", "a"}, {"\xC3\xA3", "a"}, {"\xC3\xA4", "a"}, {"\xC3\xA5", "a"},
    {"\xC3\xA6", "ae"}, {"\xC3\xA7", "c"}, {"\xC3\xA8", "e"}, {"\xC3\xA9", "e"}, {"\xC3\xAA", "e"},
    {"\xC3\xAB", "e"}, {"\xC3\xAC", "i"}, {"\xC3\xAD", "i"}, {"\xC3\xAE", "i"}, {"\xC3\xAF", "i"},
    {"\xC3\xB1", "n"}, {"\xC3\xB2", "o"}, {"\xC3\xB3", "o"}, {"\xC3\xB4", "o"}, {"\xC3\xB5", "o"},
    {"\xC3\xB6", "o"}, {"\xC3\xB8", "o"}, {"\xC3\xB9", "u"}, {"\xC3\xBA", "u"}, {"\xC3\xBB", "u"},
    {"\xC3\xBC", "u"}, {"\xC3\xBD", "y"}, {"\xC3\xBF", "y"}, {"\xC5\x92", "OE"}, {"\xC5\x93", "oe"},
    {"\xC2\xA0", " "},                         // no-break space
    {"\xE2\x80\x90", "-"}, {"\xE2\x80\x91", "-"}, // hyphen, non-breaking hyphen
    {"\xE2\x80\x93", "-"},                     // en dash, as in compounds
    {"\xE2\x80\x94", " "},                     // em dash, between clauses
    {"\xE2\x80\x98", "'"}, {"\xE2\x80\x99", "'"}, {"\xE2\x80\x9B", "'"}, {"\xE2\x80\xB2", "'"},
    {"\xC2\xB4", "'"}, {"`", "'"},
    {"\xE2\x80\x9C", "\""}, {"\xE2\x80\x9D", "\""}, {"\xC2\xAB", "\""}, {"\xC2\xBB", "\""},
    {"\xE2\x80\xA6", "..."},
});
static_assert(std::none_of(kLetters.begin(), kLetters.end(), [](const Letter& l) { return l.utf8.empty(); }));

// Abbreviations the old armorials print with a full stop, and their words.
struct Abbreviation {
    std::string_view shortForm;
    std::string_view word;
};

constexpr auto kAbbreviations = std::to_array<Abbreviation>({
    {"ar", "argent"},     {"arg", "argent"},  {"az", "azure"},        {"gu", "gules"},
    {"gul", "gules"},     {"sa", "sable"},    {"sab", "sable"},       {"vt", "vert"},
    {"purp", "purpure"},  {"pur", "purpure"}, {"erm", "ermine"},      {"ppr", "proper"},
    {"betw", "between"},  {"bet", "between"}, {"chev", "chevron"},    {"chevs", "chevrons"},
    {"engr", "engrailed"}, {"qtly", "quarterly"}, {"counterch", "counterchanged"},
    {"fitch", "fitchee"},  {"erms", "ermines"},    {"ramp", "rampant"},    {"pass", "passant"},
    {"guard", "guardant"}, {"cresc", "crescent"}, {"embat", "embattled"}, {"indent", "indented"},
    {"dex", "dexter"},     {"sin", "sinister"},   {"qly", "quarterly"},   {"qrly", "quarterly"},
});

// Compounds the dictionary or the normalisation knows as one word, written without their
// hyphens and plural "s": their hyphens stay for the normalisation to remove.
constexpr auto kJoinedCompounds = std::to_array<std::string_view>({
    "crosscrosslet", "crossescrosslet", "fleurdelis",    "fleurdelys",     "fleursdelis",
    "fleursdelys",   "chessrook",       "horseshoe",     "spearhead",      "wheatsheaf",
    "wheatsheave",   "hourglass",       "twoheaded",     "doubleheaded",   "pinecone",
    "huntinghorn",   "buglehorn",       "counterchanged", "countercharged", "counterembattled",
    "fetterlock",    "catamount",       "countercompony", "countercomponee",
});

// Whole-word forms and the dictionary's words for them, applied in order after the hyphens.
struct Variant {
    std::string_view from;
    std::string_view to;
};

constexpr auto kVariants = std::to_array<Variant>({
    {"party per", "per"},
    {"parted per", "per"},
    {"semee de lis", "semee of fleurdelis"},
    {"seme de lis", "semee of fleurdelis"},
    {"semee de lys", "semee of fleurdelis"},
    {"seme de lys", "semee of fleurdelis"},
    {"semee of fleur de lis", "semee of fleurdelis"},
    // Any charge may be strewn: the phrase parser knows the strewing by "semee of".
    {"semy of", "semee of"},
    {"seme of", "semee of"},
    {"chequee", "chequy"},
    {"checquee", "chequy"},
    {"componee", "compony"},
    {"compone", "compony"},
    {"gobony", "compony"},
    {"vairee", "vaire"},
    {"fitche", "fitchee"},
    {"palee", "paly"},
    // Barruly is barry of ten or more pieces.
    {"burelee", "barry of ten"},
    {"burele", "barry of ten"},
    {"barruly", "barry of ten"},
    {"double headed", "doubleheaded"},
    // Potent counterpotent is the line potenty ("cotised potent counterpotent or").
    {"potent counterpotent", "potenty"},
    {"potent counter potent", "potenty"},
    // Chevronels braced lie in base, interlaced: one ordinary.
    {"chevronels interlaced in base", "bracedchevronels"},
    {"chevronels braced in base", "bracedchevronels"},
    {"chevronels interlaced", "bracedchevronels"},
    {"chevronels braced", "bracedchevronels"},
    // The chains of Navarre are drawn as one ordinary.
    {"cross saltire and orle of chains linked together", "chainsofnavarre"},
    {"cross saltire and orle of chains", "chainsofnavarre"},
    {"cross, saltire and orle of chains linked together", "chainsofnavarre"},
    {"cross, saltire and orle of chains", "chainsofnavarre"},
    {"sparrowhawk", "hawk"},
    // The hull of a ship stands for the ship; the number of its masts or a bridge's arches is
    // more than a picture shows.
    {"demi hulls of ships", "ships"},
    {"hulls of ships", "ships"},
    {"demi ships' hulls", "ships"},
    {"ships' hulls", "ships"},
    {"of two masts", ""},
    {"of three masts", ""},
    {"of four masts", ""},
    {"of three arches", ""},
    // A knight is drawn on horseback, in full armour: "armed cap-a-pie" says no more.
    {"cap a pie", ""},
    {"mounted on a horse", "on horseback"},
    // The normalisation would make a martlet of "swallowing" and a roundel of "brandishing".
    {"swallowing", "devouring"},
    {"brandishing", "holding"},
    {"pommetee", "pommettee"},
    {"sabre", "sword"},
    // A roundel of a tincture has a name of its own, which the dictionary knows.
    {"roundels or", "bezants"},
    {"roundel or", "bezant"},
    {"roundels argent", "plates"},
    {"roundel argent", "plate"},
    {"roundels gules", "torteaux"},
    {"roundel gules", "torteau"},
    {"roundels azure", "hurts"},
    {"roundel azure", "hurt"},
    {"roundels sable", "pellets"},
    {"roundel sable", "pellet"},
    {"roundels vert", "pommes"},
    {"roundel vert", "pomme"},
    {"roundels purpure", "golpes"},
    {"roundel purpure", "golpe"},
    // The liver bird's branch of laver is in its picture: "laver" is the posture that selects it.
    {"holding in its beak a branch of laver", "laver"},
    {"in the beak a branch of seaweed called laver", "laver"},
    // The star a compass needle points to would join the needle's name.
    {"to the pole star", ""},
    // "her" would be read as the heron that names the pelican in her piety.
    {"her sails", "sails"},
    // St George's cross is a plain cross gules.
    {"the cross of st. george", "a cross gules"},
    {"the cross of st george", "a cross gules"},
    {"the cross of saint george", "a cross gules"},
    // An archbishop's cross has two traverses: the patriarchal cross.
    {"archiepiscopal cross", "cross patriarchal"},
    // Places on the field, each one word the dictionary knows; the quarters of a quartered
    // field are named in the order they are numbered.
    {"in the first and fourth quarters", "in firstfourth"},
    {"in the second and third quarters", "in secondthird"},
    {"in the first and fourth", "in firstfourth"},
    {"in the second and third", "in secondthird"},
    {"in the first quarter", "in dexterchief"},
    {"in the second quarter", "in sinisterchief"},
    {"in the third quarter", "in dexterbase"},
    {"in the fourth quarter", "in sinisterbase"},
    {"in the dexter chief", "in dexterchief"},
    {"in dexter chief", "in dexterchief"},
    {"in the sinister chief", "in sinisterchief"},
    {"in sinister chief", "in sinisterchief"},
    {"in the dexter base", "in dexterbase"},
    {"in dexter base", "in dexterbase"},
    {"in the sinister base", "in sinisterbase"},
    {"in sinister base", "in sinisterbase"},
    // Single arms whose charge the catalogue draws as one picture.
    {"sprig of three leaves of maple", "sprig of maple"},
    {"three maple leaves conjoined on one stem", "a sprig of maple"},
    {"sheaves of as many arrows", "sheaves of arrows"},
    // "barry" would be read as the field's partition; the ford's own colours are these.
    {"ford barry wavy azure and argent", "ford proper"},
    // The seals hang from the book; its picture has none.
    {"having on the dexter side seven seals of the last", ""},
    {"paschal lamb", "agnus dei"},
    {"lamb passant argent, around the head a nimbus or, holding a banner of the second charged with a cross gules",
     "agnus dei proper"},
    {"three legs in armour conjoined at the thigh", "a triskelion"},
    {"three legs armed proper conjoined in fess at the upper part of the thigh, flexed in triangle, garnished and "
     "spurred or",
     "a triskelion proper"},
});

static_assert(std::none_of(kVariants.begin(), kVariants.end(), [](const Variant& v) {
    return std::any_of(v.to.begin(), v.to.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}));

// Figures whose picture holds its own object: the clause naming that object would paint it a
// second time, full size, over the figure.
struct HeldObject {
    std::string_view figure;
    std::string_view clause;
};

constexpr auto kHeldObjects = std::to_array<HeldObject>({
    {"monk", "holding a book"},
    {"winged lion", "holding an open book"},
    {"winged lion", "holding a book"},
});

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string FoldLetters(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto letter = std::find_if(kLetters.begin(), kLetters.end(),
                                         [&](const Letter& l) { return text.substr(at).starts_with(l.utf8); });
        if (letter == kLetters.end()) {
            folded += text[at++];
        } else {
            folded += letter->plain;
            at += letter->utf8.size();
        }
    }
    return folded;
}

// Calls visit(start, end) for each run of letters, from the last to the first, so that the
// visitor may rewrite the text after start without disturbing the runs still to come.
template <typename Visit>
void ForEachWordBackwards(const std::string& text, Visit visit)
{
    std::size_t end = text.size();
    while (end > 0) {
        while (end > 0 && !IsLetter(text[end - 1]))
            --end;
        std::size_t start = end;
        while (start > 0 && IsLetter(text[start - 1]))
            --start;
        if (start < end)
            visit(start, end);
        end = start;
    }
}

void ExpandAbbreviations(std::string& text)
{
    ForEachWordBackwards(text, [&](std::size_t start, std::size_t end) {
        if (end >= text.size() || text[end] != '.')
            return;
        const std::string word = LowerAsciiText(std::string_view(text).substr(start, end - start));
        for (const Abbreviation& a : kAbbreviations)
            if (word == a.shortForm) {
                text.replace(start, end + 1 - start, a.word);
                return;
            }
    });
}

bool IsJoinedCompound(std::string_view joined)
{
    const auto known = [](std::string_view word) {
        return std::find(kJoinedCompounds.begin(), kJoinedCompounds.end(), word) != kJoinedCompounds.end();
    };
    return known(joined) || (joined.ends_with('s') && known(joined.substr(0, joined.size() - 1)));
}

// A run of letters and hyphens with a hyphen between two letters is a compound.
void SplitCompounds(std::string& text)
{
    for (std::size_t start = 0; start < text.size();) {
        if (!IsLetter(text[start])) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < text.size() && (IsLetter(text[end]) || text[end] == '-'))
            ++end;
        std::string joined;
        for (std::size_t i = start; i < end; ++i)
            if (text[i] != '-')
                joined += LowerAscii(text[i]);
        if (!IsJoinedCompound(joined))
            for (std::size_t i = start + 1; i + 1 < end; ++i)
                if (text[i] == '-' && IsLetter(text[i - 1]) && IsLetter(text[i + 1]))
                    text[i] = ' ';
        start = end;
    }
}

// Whether the letters after a match at `end` end the word: none, or the "s" of a plural, which
// then stays behind the replacement.
bool EndsWord(const std::string& lower, std::size_t end)
{
    if (end < lower.size() && lower[end] == 's')
        ++end;
    return end == lower.size() || !IsLetter(lower[end]);
}

void ReplaceVariants(std::string& text)
{
    // The replacements are lower case, so the lower-case copy stays the text's as both change.
    std::string lower = LowerAsciiText(text);
    for (const Variant& v : kVariants) {
        for (std::size_t at = lower.find(v.from); at != std::string::npos; at = lower.find(v.from, at)) {
            const std::size_t end = at + v.from.size();
            const bool whole = (at == 0 || !IsLetter(lower[at - 1])) && EndsWord(lower, end);
            if (!whole) {
                ++at;
                continue;
            }
            text.replace(at, v.from.size(), v.to);
            lower.replace(at, v.from.size(), v.to);
            at += v.to.size();
        }
    }
}

// A saint named at the start of a clause ("Gules, Saint Michael ...") has no article to count him.
void ArticleBeforeSaint(std::string& text)
{
    ForEachWordBackwards(text, [&](std::size_t start, std::size_t end) {
        if (LowerAsciiText(std::string_view(text).substr(start, end - start)) != "saint")
            return;
        std::size_t before = start;
        while (before > 0 && text[before - 1] == ' ')
            --before;
        if (before == 0 || text[before - 1] == ',' || text[before - 1] == ';' || text[before - 1] == ':')
            text.insert(start, "a ");
    });
}

std::size_t FindWholeWords(const std::string& lower, std::string_view words, std::size_t from)
{
    for (std::size_t at = lower.find(words, from); at != std::string::npos; at = lower.find(words, at + 1))
        if ((at == 0 || !IsLetter(lower[at - 1])) && EndsWord(lower, at + words.size()))
            return at;
    return std::string::npos;
}

// Drops a held-object clause, with the comma before it, up to the end of its clause.
void DropDrawnHeldObjects(std::string& text)
{
    for (const HeldObject& h : kHeldObjects) {
        const std::string lower = LowerAsciiText(text);
        const std::size_t figure = FindWholeWords(lower, h.figure, 0);
        if (figure == std::string::npos)
            continue;
        const std::size_t clause = FindWholeWords(lower, h.clause, figure + h.figure.size());
        if (clause == std::string::npos || lower.find(';', figure) < clause)
            continue;
        std::size_t start = clause;
        while (start > 0 && (text[start - 1] == ' ' || text[start - 1] == ','))
            --start;
        const std::size_t end = std::min(text.find_first_of(",;.", clause), text.size());
        text.erase(start, end - start);
    }
}

// Text in parentheses or square brackets is a note on the arms ("(for France)"), not part of
// their description. An opening mark without its closing one is left alone.
void DropAsides(std::string& text)
{
    for (const auto& [open, close] : {std::pair{'(', ')'}, std::pair{'[', ']'}}) {
        for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
            const std::size_t end = text.find(close, at);
            if (end == std::string::npos)
                break;
            text.replace(at, end + 1 - at, " ");
        }
    }
}

} // namespace

std::string RewordBlazon(std::string_view text)
{
    std::string reworded = FoldLetters(text);
    DropAsides(reworded);
    ExpandAbbreviations(reworded);
    SplitCompounds(reworded);
    ReplaceVariants(reworded);
    ArticleBeforeSaint(reworded);
    DropDrawnHeldObjects(reworded);
    return reworded;
}
