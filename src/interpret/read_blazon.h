// ReadBlazonWords: the reading half of the interpreter. Cuts a blazon text into words, looks
// them up, collects the tinctures the text names, normalises the wording and looks the
// normalised words up again, leaving the word table of the drawing state ready for the field
// and charge parsers. Nothing is painted. The wording of real blazons is made plain first
// (RewordBlazon). A word the dictionary could not be read for leaves the reason in
// dictionaryFailure (unless an earlier reason is there).
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct InterpretState;
class WordDictionary;

// Fills words, wordType, wordSub1, wordSub2, wordCount, namedTinctures, namedTinctureCount,
// inChief and orleMode, and returns the normalised text; nothing (and the state untouched)
// when the text holds no word at all, only spaces, full stops and commas.
//
// Input beyond the word table is cut, never refused: the text after 199 characters, words after
// the 26th, letters of a word after the 19th, tinctures after the tenth. Tabs and line breaks
// separate words like spaces; a NUL ends the text.
std::optional<std::string> ReadBlazonWords(InterpretState& s, WordDictionary& dictionary, std::string_view text);
