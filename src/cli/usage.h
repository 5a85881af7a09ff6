// The program's usage text, printed for --help (or -h) alone or after any command.
#pragma once

#include <span>
#include <string>

// True when an argument before any "--" is "--help" or "-h".
bool AsksForHelp(std::span<const std::string> args);

// Writes the usage to standard output.
void PrintUsage();
