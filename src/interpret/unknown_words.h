// The words of the last blazon read that the dictionary does not know, so that a user sees why a
// charge or a tincture is missing. The parsers skip such words without a word; this only reports.
#pragma once

#include <string>
#include <vector>

struct InterpretState;

// Each unknown word once, in the order of the text.
std::vector<std::string> NotUnderstoodWords(const InterpretState& s);
// "wibble, zorp"; empty when every word was understood.
std::string JoinWords(const std::vector<std::string>& words);
