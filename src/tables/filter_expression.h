// Filter expressions of the form  Origin='T'  (several joined by "and"; an empty text is no
// filter). Field names ignore case; so does the comparison of values, which the table makes
// with bound parameters, never by pasting the text into SQL.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tables/table_error.h"
#include "tables/table_schema.h"

struct FilterCondition {
    std::size_t field; // index into the schema's fields
    std::string value;
};

// The conditions of `expression`, or a BadFilter error whose message says what is wrong
// (the caller adds the file name).
TableResult<std::vector<FilterCondition>> ParseFilterExpression(const TableSchema& schema,
                                                                std::string_view expression);
