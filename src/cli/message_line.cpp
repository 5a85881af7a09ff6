/*
 * Formats text for the terminal. Messages are folded to one line for stderr. ShownControls makes
 * control bytes visible as hex escapes while keeping newlines and tabs.
 */
#include "cli/message_line.h"

#include <algorithm>
#include <cstdio>

std::string OneLine(std::string_view text)
{
    std::string line(text);
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return line;
}

void PrintMessageLine(std::string_view text)
{
    std::fprintf(stderr, "%s\n", OneLine(text).c_str());
}

std::string ShownControls(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // For example, ESC (0x1b) becomes "\x1b" and DEL becomes "\x7f". Bytes from 0x80 up pass
        // unchanged, so UTF-8 text stays readable.
        if ((byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7f) {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xf];
        } else {
            shown += c;
        }
    }
    return shown;
}
