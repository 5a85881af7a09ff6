// Text encodings of files written on other systems: strict UTF-8, the Windows-1252 code page
// older Western files use, and UTF-8 output. Text inside the program is UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The characters of valid UTF-8 (no overlong forms, surrogates or values above U+10FFFF);
// nothing when the bytes are not valid UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view bytes);

// The character of one Windows-1252 byte; 0 for the five bytes the code page leaves unused.
char32_t Cp1252ToUnicode(unsigned char byte);

// Every byte is one character (see Cp1252ToUnicode).
std::u32string DecodeCp1252(std::string_view bytes);

// Appends the UTF-8 form of a character at most U+10FFFF that is not a surrogate.
void AppendUtf8(std::string& out, char32_t c);

std::string ToUtf8(std::u32string_view text);
