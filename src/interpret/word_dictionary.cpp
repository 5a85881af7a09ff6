/*
 * Folds the rows to lower case, sorts them once, and answers each prefix look-up by binary search.
 */
#include "interpret/word_dictionary.h"

#include <algorithm>

#include "interpret/text_routines.h"

MemoryWordDictionary::MemoryWordDictionary(std::vector<Row> rows) : rows_(std::move(rows))
{
    for (Row& row : rows_)
        row.word = LowerAsciiText(row.word);
    // The stable sort keeps rows of equal words in the order given, so the first of them answers.
    std::stable_sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) { return a.word < b.word; });
}

std::optional<WordEntry> MemoryWordDictionary::Locate(std::string_view prefix)
{
    if (prefix.empty())
        return std::nullopt;
    const std::string key = LowerAsciiText(prefix);
    const auto at = std::lower_bound(rows_.begin(), rows_.end(), key,
                                     [](const Row& row, const std::string& k) { return row.word < k; });
    // lower_bound gives the first word not below key, which is the first word that begins with key
    // if any does: "argen" finds "argent".
    if (at == rows_.end() || !at->word.starts_with(key))
        return std::nullopt;
    return at->entry;
}
