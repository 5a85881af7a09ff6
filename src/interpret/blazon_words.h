// Cutting a blazon text into words and looking each word up in the dictionary.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interpret/word_dictionary.h"

struct InterpretState;

// The form a word is looked up in: lower case, a plural "s" dropped unless it doubles an "s"
// (lions -> lion, cross stays cross), but "ermines" and "erminois" keep theirs.
std::string PrepareWord(std::string_view word);

// The words of text, split at spaces (runs of spaces make no empty words). A semicolon or
// colon at the end of a word is not part of it. Keeps at most maxWords words of at most
// maxLength characters each; longer ones are cut.
std::vector<std::string> SplitWords(std::string_view text, std::size_t maxWords, std::size_t maxLength);

// Looks up word i of the drawing state's word table and stores its class and codes; a word
// the dictionary lacks gets class -1 and keeps its other codes.
void LookUpWord(InterpretState& s, WordDictionary& dictionary, int i);
