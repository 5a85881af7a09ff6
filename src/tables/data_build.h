// Building the delivered table files from their sources in data/. A file is built under a
// temporary name and renamed into place only when complete, so an interrupted or failed build
// never leaves a half-filled table behind.
#pragma once

#include <string>
#include <vector>

#include "tables/table_error.h"

// Builds the word dictionary at `target` (replacing an earlier one) from the word lists at
// `sources`, in order; a word listed in two of them stops the build with a message naming both
// places. The dictionary is read-only, so it is left as one self-contained file.
TableStatus BuildWordTable(const std::vector<std::string>& sources, const std::string& target);
TableStatus BuildWordTable(const std::string& source, const std::string& target);

enum class SurnameTableBuild { Created, KeptExisting };

// Creates the surname table at `target` from the armorial at `source`, but only when no file
// is at `target`: a table already there holds the user's own records and is never replaced.
TableResult<SurnameTableBuild> BuildSurnameTableIfMissing(const std::string& source,
                                                          const std::string& target);
