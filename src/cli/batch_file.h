// Reading the input file of `vordale batch` from disk. The file is read a piece at a time, so
// neither a huge file nor an endless line (a device that never ends) is ever held whole.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/batch_input.h"

// A line longer than this is rejected as too long; what is past the limit is never kept.
inline constexpr std::size_t kMaxBatchLineBytes = 64 * 1024;

struct BatchFile {
    std::optional<BatchInput> input;
    std::string error;  // why the file cannot be read, when there is no input
};

// Only a regular file is read (not a folder, a device or a pipe). Lines are taken as
// ReadBatchInput takes them.
BatchFile ReadBatchFile(const std::filesystem::path& file);
