// The arguments of `vordale print --pdf FILE [--surname S] [--mantled] [--data DIR] BLAZON`.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

struct PrintOptions {
    std::filesystem::path pdf;
    std::string surname;               // empty: the Draw button's "Unknown"
    std::string blazon;                // the words after the options, joined by blanks
    std::filesystem::path dataFolder;  // empty: the current folder
    bool mantled = false;              // the page of the mantled view
};

struct ParsedPrintOptions {
    std::optional<PrintOptions> options;
    std::string error;  // one line, when options is empty
};

// args are the arguments after "print".
ParsedPrintOptions ParsePrintOptions(std::span<const std::string> args);
