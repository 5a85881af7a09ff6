// `vordale explain [--data DIR] BLAZON`: prints how the program reads a blazon.
#pragma once

#include <span>
#include <string>

// args are the arguments after "explain". Returns the exit status: 0 when the words were
// printed, 1 when the dictionary cannot be read or the text has no word, 2 for bad arguments.
int RunExplain(std::span<const std::string> args);
