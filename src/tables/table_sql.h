// The SQL text of the table engine, built in one place from the schema and the filter. Every
// value goes in as a numbered parameter (?N), never as text, so no user text can change what a
// statement does, and each statement can be read as a plain string.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "tables/filter_expression.h"
#include "tables/table_schema.h"

// The walks through the index that positioning needs. "From" bounds include the bound record,
// "After" and "Before" exclude it; "FromKey" bounds only the search key field.
enum class Scan { Forward, Backward, ForwardAfter, BackwardBefore, ForwardFrom, ForwardFromKey };
inline constexpr std::size_t kScanCount = 6;

constexpr bool Descending(Scan scan)
{
    return scan == Scan::Backward || scan == Scan::BackwardBefore;
}

// " WHERE field = ?1 AND ..." for the filter's conditions (parameters 1 to the count), or "".
std::string FilterSql(const TableSchema& schema, std::span<const FilterCondition> filter);
// Every field and the insertion counter of the records passing the filter, in index order (or
// its reverse). After the filter's parameters come the bound record's key fields and counter,
// or for ForwardFromKey the search key alone.
std::string ScanSql(const TableSchema& schema, std::span<const FilterCondition> filter, Scan scan);
// The number of records passing the filter.
std::string CountSql(const TableSchema& schema, std::span<const FilterCondition> filter);
// Adds a record: the fields are parameters 1 to the field count; it returns the insertion
// counter, one more than the highest of the records with the same key.
std::string InsertSql(const TableSchema& schema);
// Changes one record: the new fields are parameters 1 to the field count, the record's key
// fields and counter follow. A record whose key changes takes the next counter of its new key.
std::string UpdateSql(const TableSchema& schema);
// Deletes one record: its key fields and counter are parameters from 1.
std::string DeleteSql(const TableSchema& schema);
