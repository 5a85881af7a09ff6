// ExplainBlazon: how the program reads a blazon, as text, so a user can see why a word was or
// was not understood: the normalised text, then each word with its class and codes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct InterpretState;

// "normalised: TEXT", then one line "INDEX<TAB>WORD<TAB>TYPE<TAB>SUB1<TAB>SUB2" per word, each
// line ending in a newline. Reads like a draw, through the state's dictionary, which must be
// open (OpenDictionary); nothing when the text holds no word.
std::optional<std::string> ExplainBlazon(InterpretState& s, std::string_view blazon);
