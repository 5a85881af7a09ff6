/*
 * Compares names with ASCII case folding and looks up a schema field by such a name.
 */
#include "tables/table_schema.h"

#include "base/ascii_case.h"

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // With equal lengths, a case-free prefix match covers the whole string, so "ID" equals "Id"
    // but not "Ids".
    return a.size() == b.size() && StartsWithIgnoringCase(a, b);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    if (prefix.size() > text.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (LowerAscii(text[i]) != LowerAscii(prefix[i]))
            return false;
    }
    return true;
}

std::optional<std::size_t> FieldIndex(const TableSchema& schema, std::string_view name)
{
    for (std::size_t i = 0; i < schema.fields.size(); ++i) {
        // The first field whose name matches wins; std::nullopt when none does.
        if (EqualsIgnoringCase(schema.fields[i].name, name))
            return i;
    }
    return std::nullopt;
}
