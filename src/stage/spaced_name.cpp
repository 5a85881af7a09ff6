/*
 * Letter-spaces a name by cutting it into UTF-8 characters and appending one blank after each,
 * unless there are more than kMostSpacedCharacters of them.
 */
#include "stage/spaced_name.h"

#include <vector>

static constexpr std::size_t kMostSpacedCharacters = 12;

// The name cut into its characters: each a lead byte with its UTF-8 continuation bytes.
static std::vector<std::string_view> Characters(std::string_view text)
{
    std::vector<std::string_view> characters;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        // A byte of the form 10xxxxxx continues the character before it, so a cut falls only
        // before any other byte or at the end; a two-byte "é" stays one piece.
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            characters.push_back(text.substr(start, i - start));
            start = i;
        }
    }
    return characters;
}

std::string SpacedName(std::string_view name)
{
    // An empty name yields no characters, and so an empty result.
    const auto characters = Characters(name);
    if (characters.size() > kMostSpacedCharacters)
        return std::string(name);
    std::string spaced;
    for (const std::string_view c : characters) {
        spaced += c;
        spaced += ' ';
    }
    return spaced;
}
