// The arguments of `vordale batch [--jobs N] [--data DIR] INPUT.tsv OUTDIR`.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

struct BatchOptions {
    std::filesystem::path input;
    std::filesystem::path outFolder;
    std::filesystem::path dataFolder;  // empty: the current folder
    int jobs = 0;                      // 0: one worker per core
};

struct ParsedBatchOptions {
    std::optional<BatchOptions> options;
    std::string error;  // one line, when options is empty
};

// args are the arguments after "batch".
ParsedBatchOptions ParseBatchOptions(std::span<const std::string> args);
