/*
 * Reads coverage entries from tab-separated text. Each line is split at every tab, and comments
 * and lines with fewer than two columns are dropped. The blazon column is then chosen by whether
 * an all-digit id stands in the second column.
 */
#include "cli/coverage_entries.h"

#include <algorithm>

#include "tables/text_lines.h"

namespace {

bool AllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string_view> Columns(std::string_view line)
{
    std::vector<std::string_view> columns;
    // For example, "A\t1\tB" gives "A", "1" and "B". A line without a tab gives one column, and a
    // trailing tab gives an empty last column.
    for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos; line.remove_prefix(tab + 1))
        columns.push_back(line.substr(0, tab));
    columns.push_back(line);
    return columns;
}

}  // namespace

std::vector<CoverageEntry> ReadCoverageEntries(std::string_view text)
{
    std::vector<CoverageEntry> entries;
    for (const TextLine& line : SplitLines(text)) {
        if (line.text.starts_with('#'))
            continue;
        const auto columns = Columns(line.text);
        if (columns.size() < 2)
            continue;
        // The second column is taken as an id only when a third exists, so "Smith\t42" keeps "42"
        // as its blazon.
        const std::size_t blazon = columns.size() > 2 && AllDigits(columns[1]) ? 2 : 1;
        // A blazon that is empty or only spaces is skipped.
        if (columns[blazon].find_first_not_of(' ') == std::string_view::npos)
            continue;
        entries.push_back({line.number, std::string(columns[0]), std::string(columns[blazon])});
    }
    return entries;
}
