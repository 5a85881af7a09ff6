// The messages of the headless commands: each one line on standard error.
#pragma once

#include <string>
#include <string_view>

// The text with every line break made a space.
std::string OneLine(std::string_view text);
// Writes OneLine(text) and a line end to standard error.
void PrintMessageLine(std::string_view text);
// The text with every control character but line end and tab written as \xHH, so that
// what a user typed can be shown without the terminal acting on it.
std::string ShownControls(std::string_view text);
