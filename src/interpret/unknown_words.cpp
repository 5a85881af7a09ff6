/*
 * Lists the distinct words of the interpreted blazon whose type is -1, and joins a word list with
 * commas for display.
 */
#include "interpret/unknown_words.h"

#include <algorithm>

#include "interpret/interpret_state.h"

std::vector<std::string> NotUnderstoodWords(const InterpretState& s)
{
    std::vector<std::string> unknown;
    // wordCount is clamped to kMaxWords, so no slot past the table is read.
    const int count = std::min(s.wordCount, kMaxWords);
    for (int i = 0; i < count; ++i) {
        const std::string& word = s.words[std::size_t(i)];
        // Empty slots are skipped, and the linear search keeps only the first occurrence of a
        // word.
        if (s.wordType[std::size_t(i)] == -1 && !word.empty()
            && std::find(unknown.begin(), unknown.end(), word) == unknown.end())
            unknown.push_back(word);
    }
    return unknown;
}

std::string JoinWords(const std::vector<std::string>& words)
{
    std::string joined;
    for (const std::string& word : words) {
        if (!joined.empty())
            joined += ", ";
        joined += word;
    }
    return joined;
}
