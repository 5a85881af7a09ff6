#include "interpret/read_blazon.h"

#include "interpret/blazon_words.h"
#include "interpret/interpret_state.h"
#include "interpret/normalise_blazon.h"
#include "interpret/reword_blazon.h"
#include "interpret/text_routines.h"
#include "interpret/word_dictionary.h"

// Tincture codes 0 (Or) to 12 (Vair) are what "of the first" and its kin can refer to.
static constexpr int kNamedTinctureCodes = 13;

// The text as the fixed-size blazon buffer holds it.
static std::string BlazonText(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    std::string blazon(text.substr(0, std::size_t(kMaxBlazonLength)));
    for (char& c : blazon)
        if (c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f')
            c = ' ';
    return blazon;
}

// Puts words into the word table and looks each up; slots after them become empty unknown
// words, so that looking ahead past the last word never reads an earlier blazon.
static void FillWordTable(InterpretState& s, WordDictionary& dictionary, std::string_view text)
{
    const auto words = SplitWords(text, std::size_t(kMaxBlazonWords), std::size_t(kMaxWordLength));
    const int count = int(words.size());
    for (int i = 0; i < kMaxWords; ++i) {
        const std::size_t slot = std::size_t(i);
        if (i < count) {
            s.words[slot] = words[slot];
            LookUpWord(s, dictionary, i);
        } else {
            s.words[slot].clear();
            s.wordType[slot] = kNotInDictionary;
        }
    }
    s.wordCount = count;
}

std::optional<std::string> ReadBlazonWords(InterpretState& s, WordDictionary& dictionary, std::string_view input)
{
    const std::string text = BlazonText(RewordBlazon(input));

    std::string unpunctuated = text;
    RemoveAllExact(unpunctuated, ".");
    RemoveAllExact(unpunctuated, ",");
    if (unpunctuated.find_first_not_of(' ') == std::string::npos)
        return std::nullopt;

    FillWordTable(s, dictionary, unpunctuated);
    if (s.wordCount == 0)
        return std::nullopt;  // nothing but semicolons and colons
    s.namedTinctureCount = 0;
    for (int i = 0; i < s.wordCount && s.namedTinctureCount < kMaxNamedTinctures; ++i) {
        const int code = s.wordSub1[std::size_t(i)];
        if (s.wordType[std::size_t(i)] == kTinctureWord && code >= 0 && code < kNamedTinctureCodes)
            s.namedTinctures[std::size_t(s.namedTinctureCount++)] = code;
    }

    s.inChief = FindText(text, "in chief") ? 1 : 0;
    s.orleMode = FindText(text, "an orle") ? 1 : 0;

    std::string normalised = text;
    NormaliseBlazon(normalised, s.namedTinctures[0], s.namedTinctures[1], s.namedTinctures[2]);
    FillWordTable(s, dictionary, normalised);
    return normalised;
}
