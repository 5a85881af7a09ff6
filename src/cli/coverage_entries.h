// The blazons a coverage measurement reads: the lines of a tab-separated file whose first column
// names the arms and whose blazon is the second column, or the third after the armorial's
// numeric id ("Surname<TAB>Id<TAB>Blazon"). Columns after the blazon (the corpus's source) are
// passed over; lines starting with "#", blank lines and lines without a blazon are skipped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct CoverageEntry {
    std::size_t line;  // 1-based, as an editor counts
    std::string name;
    std::string blazon;
};

std::vector<CoverageEntry> ReadCoverageEntries(std::string_view text);
