// Values going into a table (FieldValue) and a read-only view of one record (RecordView).
// A view lives only as long as what it was made from: inside a record filter callback, or
// until the table's current record next changes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "tables/table_schema.h"

struct sqlite3_stmt;

class FieldValue {
public:
    FieldValue(std::string_view text) : value_(std::string(text)) {}
    FieldValue(const char* text) : value_(std::string(text)) {}
    FieldValue(std::string text) : value_(std::move(text)) {}
    FieldValue(int number) : value_(std::int64_t{number}) {}
    FieldValue(std::int64_t number) : value_(number) {}

    const std::variant<std::int64_t, std::string>& value() const { return value_; }

private:
    std::variant<std::int64_t, std::string> value_;
};

// A value for the field named `field` (any case), for adding a record by field names.
struct NamedValue {
    std::string_view field;
    FieldValue value;
};

// Every field reads both as text and as integer, as the engine converts them: an integer
// field reads as its decimal text; a text field reads as the integer its text begins with, or 0.
class RecordView {
public:
    // Over values held in memory.
    RecordView(const TableSchema& schema, std::span<const std::string_view> texts,
               std::span<const std::int64_t> integers)
        : schema_(&schema), texts_(texts), integers_(integers)
    {
    }
    // Over the row a statement has reached; fields are read from it only when asked for, so a
    // filter callback that looks at one field costs no more than that field.
    RecordView(const TableSchema& schema, sqlite3_stmt* row) : schema_(&schema), row_(row) {}

    const TableSchema& Schema() const { return *schema_; }

    // Fields by name, without regard to case. A name the table does not have reads as an
    // empty text and 0.
    std::string_view Text(std::string_view field) const;
    std::int64_t Integer(std::string_view field) const;

    std::string_view TextAt(std::size_t index) const;
    std::int64_t IntegerAt(std::size_t index) const;

private:
    const TableSchema* schema_;
    std::span<const std::string_view> texts_;
    std::span<const std::int64_t> integers_;
    sqlite3_stmt* row_ = nullptr;
};
