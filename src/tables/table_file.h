// Opening and creating table files. A table file is an SQLite database with a rollback journal holding
// one table laid out by a TableSchema, marked with this program's application id and a
// schema version (PRAGMA user_version) so that later versions can migrate older files.
// Opening never creates, repairs or rewrites a file: a missing, unreadable, damaged or foreign
// file is reported with one message naming it and left exactly as it was.
#pragma once

#include <string>
#include <string_view>

#include "tables/sqlite_handle.h"
#include "tables/table_error.h"
#include "tables/table_schema.h"

inline constexpr int kTableFileVersion = 1;
inline constexpr int kTableFileApplicationId = 0x56444c45;
// How long a read or write waits for another connection's lock before it fails.
inline constexpr int kBusyTimeoutMs = 2000;

struct TableFile {
    DatabaseHandle db;
    bool readOnly = false; // the file or its folder cannot be written: reads only
};

TableResult<TableFile> OpenTableFile(const std::string& path, const TableSchema& schema);

// Creates a new, empty table file; refuses (AlreadyExists) when anything is at `path`.
TableStatus CreateTableFile(const std::string& path, const TableSchema& schema);

enum class EngineAction { Reading, Writing };

// The error for an SQLite result code `rc` met while reading or writing the file at `path`.
TableError EngineError(sqlite3* db, int rc, std::string_view path, EngineAction action);

// Double-quoted SQL identifier for a schema name (schema names are constants of the program).
std::string QuotedName(std::string_view name);

// The hidden column that keeps records with equal index fields in the order they were added.
inline constexpr std::string_view kSequenceColumn = "Seq";

