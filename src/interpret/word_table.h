// Reading the word table by slot, as the field and charge parsers do. A slot outside the table
// reads as an empty word that is not in the dictionary, so a parser may look ahead past the
// last word without checking.
#pragma once

#include <cstddef>
#include <string_view>

#include "interpret/interpret_state.h"
#include "interpret/text_routines.h"
#include "interpret/word_dictionary.h"

constexpr bool IsWordSlot(int i)
{
    return i >= 0 && i < kMaxWords;
}

inline std::string_view Word(const InterpretState& s, int i)
{
    return IsWordSlot(i) ? std::string_view(s.words[std::size_t(i)]) : std::string_view();
}

inline int TypeOf(const InterpretState& s, int i)
{
    return IsWordSlot(i) ? s.wordType[std::size_t(i)] : kNotInDictionary;
}

inline int Sub1Of(const InterpretState& s, int i)
{
    return IsWordSlot(i) ? s.wordSub1[std::size_t(i)] : 0;
}

inline int Sub2Of(const InterpretState& s, int i)
{
    return IsWordSlot(i) ? s.wordSub2[std::size_t(i)] : 0;
}

// Whether the word in slot i is keyword, ignoring case.
inline bool IsWord(const InterpretState& s, int i, std::string_view keyword)
{
    return SameText(Word(s, i), keyword);
}

inline bool IsTinctureWord(const InterpretState& s, int i)
{
    return TypeOf(s, i) == kTinctureWord;
}
