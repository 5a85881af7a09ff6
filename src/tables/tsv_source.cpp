/*
 * Parses the tab-separated sources of the word dictionary and the surname table into records in
 * the schema's field order. ParseLines walks the lines, skips blank and "#" lines while still
 * counting them, and hands every other line to a lambda for the format that splits it at tabs,
 * checks the column count, lengths and numbers, and builds the field values. The first bad line
 * ends the parse with a BadValue error naming the source and line. The word parser also enters
 * each word, in lower case, in a WordPlaces map that can be shared across sources, to refuse
 * repeats.
 */
#include "tables/tsv_source.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <string>

#include "base/ascii_case.h"

namespace {

// Longest values accepted, measured with size(); the error messages below spell these numbers out,
// so both must change together.
constexpr std::size_t kMaxWordLength = 19;
constexpr std::size_t kMaxSurnameLength = 30;
constexpr std::size_t kMaxBlazonLength = 199;

std::vector<std::string_view> SplitTabs(std::string_view line)
{
    std::vector<std::string_view> columns;
    for (;;) {
        const std::size_t tab = line.find('\t');
        // A trailing tab yields an empty last column: "a\tb\t" gives three columns.
        columns.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return columns;
        line.remove_prefix(tab + 1);
    }
}

bool ParseNumber(std::string_view text, std::int64_t& out)
{
    // Empty text, leading blanks, a '+' sign, trailing characters as in "12x" and values outside
    // int64 (result_out_of_range) all fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

bool IsIgnored(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    // A line of only blanks and tabs, or whose first other character is '#', holds no data: "  #
    // note" is ignored.
    return first == std::string_view::npos || line[first] == '#';
}

// Calls parse(line, lineNumber) for every line that holds data; stops at its first error.
template <class LineParser>
TableResult<SourceRecords> ParseLines(std::string_view text, LineParser parse)
{
    SourceRecords records;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        // The CR of a CRLF end is dropped so it does not stick to the last column.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (IsIgnored(line))
            continue;
        TableResult<std::vector<FieldValue>> record = parse(line, lineNumber);
        if (!record.ok())
            return record.error();
        records.push_back(std::move(record).value());
    }
    return records;
}

TableError LineError(std::string_view source, int line, const std::string& why)
{
    return {TableErrorCode::BadValue,
            std::string(source) + " line " + std::to_string(line) + ": " + why};
}

} // namespace

TableResult<SourceRecords> ParseWordSource(std::string_view text, std::string_view sourceName,
                                           WordPlaces& places)
{
    return ParseLines(text, [&](std::string_view line, int lineNumber)
                                -> TableResult<std::vector<FieldValue>> {
        const std::vector<std::string_view> columns = SplitTabs(line);
        if (columns.size() != 4) {
            return LineError(sourceName, lineNumber,
                             "expected WORD, Type, Sub1 and Sub2 separated by tabs, found "
                                 + std::to_string(columns.size()) + " columns.");
        }
        const std::string_view word = columns[0];
        // A word may not hold a space; a tab cannot occur here, since it would have made another
        // column.
        if (word.empty() || word.find(' ') != std::string_view::npos || word.size() > kMaxWordLength) {
            return LineError(sourceName, lineNumber,
                             "\"" + std::string(word) + "\" is not one word of 1 to 19 characters.");
        }
        std::vector<FieldValue> record{FieldValue(word)};
        // Names for the error message, in column order from column 1.
        static constexpr const char* kNumberNames[] = {"Type", "Sub1", "Sub2"};
        for (std::size_t i = 1; i < 4; ++i) {
            std::int64_t number = 0;
            if (!ParseNumber(columns[i], number)) {
                return LineError(sourceName, lineNumber,
                                 std::string(kNumberNames[i - 1]) + " \"" + std::string(columns[i])
                                     + "\" is not a whole number.");
            }
            record.emplace_back(number);
        }
        // Keyed by the lower-case word, so "Or" and "or" clash; emplace keeps the first place and
        // reports added as false for a repeat.
        const auto [earlier, added] = places.emplace(LowerAsciiText(word), WordPlace{std::string(sourceName), lineNumber});
        if (!added) {
            const WordPlace& first = earlier->second;
            // The message names the source only when the first entry came from another one.
            const std::string where = first.source == sourceName
                                          ? "on line " + std::to_string(first.line)
                                          : "in " + first.source + " line " + std::to_string(first.line);
            return LineError(sourceName, lineNumber,
                             "\"" + std::string(word) + "\" is already listed " + where + ".");
        }
        return record;
    });
}

TableResult<SourceRecords> ParseWordSource(std::string_view text, std::string_view sourceName)
{
    // A fresh map, so only repeats within this one text are found.
    WordPlaces places;
    return ParseWordSource(text, sourceName, places);
}

TableResult<SourceRecords> ParseArmorialSource(std::string_view text, std::string_view sourceName)
{
    return ParseLines(text, [&](std::string_view line, int lineNumber)
                                -> TableResult<std::vector<FieldValue>> {
        const std::vector<std::string_view> columns = SplitTabs(line);
        if (columns.size() != 3) {
            return LineError(sourceName, lineNumber,
                             "expected Surname, Id and Blazon separated by tabs, found "
                                 + std::to_string(columns.size()) + " columns.");
        }
        const std::string_view surname = columns[0];
        const std::string_view blazon = columns[2];
        std::int64_t id = 0;
        if (surname.empty() || surname.size() > kMaxSurnameLength)
            return LineError(sourceName, lineNumber, "the surname must have 1 to 30 characters.");
        // A negative Id is refused along with anything that is not a whole number.
        if (!ParseNumber(columns[1], id) || id < 0)
            return LineError(sourceName, lineNumber,
                             "Id \"" + std::string(columns[1]) + "\" is not a whole number of 0 or more.");
        if (blazon.empty() || blazon.size() > kMaxBlazonLength) {
            return LineError(sourceName, lineNumber,
                             "the blazon must have 1 to 199 characters, it has "
                                 + std::to_string(blazon.size()) + ".");
        }
        // The fourth field, Origin, is always "T" for records from this source.
        return std::vector<FieldValue>{FieldValue(surname), FieldValue(id), FieldValue(blazon),
                                       FieldValue("T")};
    });
}
