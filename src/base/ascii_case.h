// Case folding of ASCII letters, the same in every locale. The program's words, keys, file names
// and options are plain ASCII, and the user's locale must not change how they compare; every
// comparison that ignores case folds through here.
#pragma once

#include <string>
#include <string_view>

constexpr char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

inline std::string LowerAsciiText(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = LowerAscii(c);
    return lower;
}
