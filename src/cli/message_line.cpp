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
