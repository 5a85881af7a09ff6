/*
 * Parses filter texts into conditions. A Scanner walks the text with one position and skips blanks
 * before each token. ParseFilterExpression asks it in turn for a name, "=", a quoted value, and
 * then either the end or "and", repeating. Field names are looked up in the schema, and the first
 * token out of place ends the parse with a BadFilter error.
 */
#include "tables/filter_expression.h"

#include <cctype>

namespace {

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    void SkipSpaces()
    {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
    }
    bool AtEnd()
    {
        SkipSpaces();
        return pos_ == text_.size();
    }
    std::string_view Name()
    {
        SkipSpaces();
        const std::size_t start = pos_;
        // Reads letters, digits and underscores only. When none stands at the position, the view
        // is empty, which the parser reports as a missing name.
        while (pos_ < text_.size()
               && (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_'))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }
    bool Take(char c)
    {
        SkipSpaces();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // A value in single quotes; two quotes inside stand for one.
    bool QuotedValue(std::string& out)
    {
        if (!Take('\''))
            return false;
        out.clear();
        // No blanks are skipped inside the quotes; 'O''Neil' yields O'Neil.
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c != '\'') {
                out += c;
            } else if (pos_ < text_.size() && text_[pos_] == '\'') {
                out += '\'';
                ++pos_;
            } else {
                return true;
            }
        }
        // The text ended before a closing quote.
        return false;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

TableError BadFilter(std::string_view why)
{
    return {TableErrorCode::BadFilter, std::string(why)};
}

} // namespace

TableResult<std::vector<FilterCondition>> ParseFilterExpression(const TableSchema& schema,
                                                                std::string_view expression)
{
    std::vector<FilterCondition> conditions;
    Scanner scanner(expression);
    // A text of blanks only, or nothing, gives no conditions.
    if (scanner.AtEnd())
        return conditions;
    for (;;) {
        // Each pass reads one condition. "Origin='T' and Surname='Gray'" gives two conditions,
        // with the values T and Gray.
        const std::string_view name = scanner.Name();
        const auto field = FieldIndex(schema, name);
        if (!field)
            return BadFilter(name.empty() ? "a field name was expected"
                                          : "there is no field \"" + std::string(name) + "\"");
        if (!scanner.Take('='))
            return BadFilter("\"=\" was expected after the field name");
        FilterCondition condition{*field, {}};
        if (!scanner.QuotedValue(condition.value))
            return BadFilter("a value in single quotes was expected");
        conditions.push_back(std::move(condition));
        if (scanner.AtEnd())
            return conditions;
        // "AND" and "and" are read alike. Anything else, such as a second field name right after a
        // value, fails here.
        if (!EqualsIgnoringCase(scanner.Name(), "and"))
            return BadFilter("\"and\" was expected between two conditions");
    }
}
