// Where the program's files are: every file is named without a folder and found in the data
// folder (the current folder unless one was chosen). Picture names may carry the "lpics\" folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

struct RasterState;

// The path of the named file in the data folder; nothing when the name is empty, absolute, or
// would leave the data folder. Backslashes separate folders as slashes do.
std::optional<std::filesystem::path> DataFile(const RasterState& s, std::string_view name);
