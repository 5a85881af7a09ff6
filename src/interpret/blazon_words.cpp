/*
 * Fills the interpreter's word table. SplitWords cuts the text, PrepareWord gives the form a word
 * is looked up in, and LookUpWord stores one slot's class and codes. Only the first dictionary
 * read error met during lookup is kept in dictionaryFailure.
 */
#include "interpret/blazon_words.h"

#include "interpret/interpret_state.h"
#include "interpret/text_routines.h"

std::string PrepareWord(std::string_view word)
{
    std::string prepared = LowerAsciiText(word);
    const std::size_t n = prepared.size();
    // Examples: "lions" becomes "lion", "cross" keeps its "ss", and a one-letter "s" stays.
    if (n >= 2 && prepared[n - 1] == 's' && prepared[n - 2] != 's')
        prepared.pop_back();
    // The original word is tested, so "ermines" drops its "s" above and gets it back here;
    // "erminois" likewise becomes "erminoi" and then "erminois" again.
    if (SameText(word, "ermines") || SameText(word, "erminois"))
        prepared += 's';
    return prepared;
}

std::vector<std::string> SplitWords(std::string_view text, std::size_t maxWords, std::size_t maxLength)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    // Words past maxWords are dropped without notice.
    while (words.size() < maxWords) {
        at = text.find_first_not_of(' ', at);
        if (at == std::string_view::npos)
            break;
        std::size_t end = text.find(' ', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view word = text.substr(at, end - at);
        // "Or, a bend gules; on a chief ...": the semicolon ends a phrase, not the tincture.
        while (!word.empty() && (word.back() == ';' || word.back() == ':'))
            word.remove_suffix(1);
        if (!word.empty())
            words.emplace_back(word.substr(0, maxLength));
        at = end;
    }
    return words;
}

void LookUpWord(InterpretState& s, WordDictionary& dictionary, int i)
{
    const std::size_t slot = std::size_t(i);
    const auto entry = dictionary.Locate(PrepareWord(s.words[slot]));
    if (!entry) {
        if (auto error = dictionary.ReadError(); error && !s.dictionaryFailure)
            s.dictionaryFailure = std::move(error);
        s.wordType[slot] = kNotInDictionary;
        return;
    }
    s.wordType[slot] = entry->type;
    s.wordSub1[slot] = entry->sub1;
    s.wordSub2[slot] = entry->sub2;
}
