/*
 * Builds a save-file name from the surname. It keeps at most the first six UTF-8 characters, drops
 * those unfit for file names, then appends the first free two-digit number and the extension.
 */
#include "stage/save_file_name.h"

static constexpr std::size_t kStemCharacters = 6;
static constexpr std::string_view kRefused = "/\\:*?\"<>|";

static bool StartsCharacter(char byte)
{
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a character.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::string SaveNameStem(std::string_view surname)
{
    std::string stem;
    std::size_t characters = 0;
    std::size_t i = 0;
    while (i < surname.size()) {
        std::size_t end = i + 1;
        while (end < surname.size() && !StartsCharacter(surname[end]))
            ++end;
        // Dropped characters still count toward the six: "Ab:cdefg" yields "Abcde".
        if (++characters > kStemCharacters)
            break;
        const unsigned char first = static_cast<unsigned char>(surname[i]);
        const bool control = first < 0x20 || first == 0x7F;
        // Only the first byte is tested, since the lead byte of a multi-byte character is never
        // control or refused.
        if (!control && kRefused.find(surname[i]) == std::string_view::npos)
            stem.append(surname.substr(i, end - i));
        i = end;
    }
    return stem;
}

std::optional<std::string> FreeSaveFileName(std::string_view surname, std::string_view extension,
                                            const std::function<bool(const std::string&)>& taken)
{
    const std::string stem = SaveNameStem(surname);
    for (int number = 0; number <= 99; ++number) {
        std::string name = stem;
        // Number 7 becomes "07", so names sort in order.
        name += char('0' + number / 10);
        name += char('0' + number % 10);
        name += extension;
        if (!taken(name))
            return name;
    }
    return std::nullopt;
}
