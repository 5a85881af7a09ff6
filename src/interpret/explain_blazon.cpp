/*
 * Reads the blazon exactly as a draw does, then lists the word table that the read left in the
 * state. Each slot below wordCount gets one tab-separated line.
 */
#include "interpret/explain_blazon.h"

#include "interpret/interpret_state.h"
#include "interpret/read_blazon.h"
#include "interpret/word_dictionary.h"

std::optional<std::string> ExplainBlazon(InterpretState& s, std::string_view blazon)
{
    const auto normalised = ReadBlazonWords(s, *s.dictionary, blazon);
    if (!normalised)
        return std::nullopt;
    std::string text = "normalised: " + *normalised + "\n";
    for (int i = 0; i < s.wordCount; ++i) {
        const std::size_t slot = std::size_t(i);
        text += std::to_string(i) + "\t" + s.words[slot] + "\t" + std::to_string(s.wordType[slot]) + "\t" +
                std::to_string(s.wordSub1[slot]) + "\t" + std::to_string(s.wordSub2[slot]) + "\n";
    }
    return text;
}
