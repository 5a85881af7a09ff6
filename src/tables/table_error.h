// Errors of the table engine come back as values: a code the caller can branch on and one
// message for the user that names the file. TableResult mirrors the shape of std::expected
// (ok(), value(), error()) so it can give way to it once the project moves to C++23.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

enum class TableErrorCode {
    Missing,       // the file does not exist
    Unreadable,    // the file exists but cannot be opened or read
    Damaged,       // the file is not a database or its pages are corrupt
    NotATable,     // a database, but not a table file of this program (or of another kind)
    NewerVersion,  // written by a later version of the program
    ReadOnly,      // the file or its folder cannot be written
    WriteFailed,   // a write was refused (disk full, I/O error, locked)
    AlreadyExists, // creating a table file where one is already present
    BadFilter,     // a filter expression that cannot be understood
    BadValue,      // a field value that does not fit its field, or a wrong number of values
    OtherFile,     // following a table object that is open on another file
};

struct TableError {
    TableErrorCode code;
    std::string message;
};

template <class T>
class [[nodiscard]] TableResult {
public:
    TableResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    TableResult(TableError error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const TableError& error() const { return std::get<1>(state_); }

private:
    std::variant<T, TableError> state_;
};

template <>
class [[nodiscard]] TableResult<void> {
public:
    TableResult() = default;
    TableResult(TableError error) : error_(std::move(error)) {}

    bool ok() const { return !error_.has_value(); }
    const TableError& error() const { return *error_; }

private:
    std::optional<TableError> error_;
};

using TableStatus = TableResult<void>;
