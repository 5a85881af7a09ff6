// The lines of a text file as the batch input and the user import read them: a leading UTF-8
// byte order mark is dropped, a line ends at LF with an optional CR before it, and a last line
// without a line end still counts. Line numbers start at 1.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

struct TextLine {
    std::size_t number;
    std::string_view text;  // a view into the text given, without its line end
};

std::vector<TextLine> SplitLines(std::string_view text);
