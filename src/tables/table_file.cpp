#include "tables/table_file.h"

#include <unistd.h>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

std::string QuotedName(std::string_view name)
{
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

TableError EngineError(sqlite3* db, int rc, std::string_view path, EngineAction action)
{
    const std::string file = "\"" + std::string(path) + "\"";
    const std::string prefix = action == EngineAction::Reading ? "Cannot read " + file
                                                                : "Cannot write to " + file;
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return {TableErrorCode::Damaged, prefix + ": the file is damaged."};
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return {TableErrorCode::ReadOnly, prefix + ": the file or its folder is read-only."};
    default: {
        const std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return {action == EngineAction::Reading ? TableErrorCode::Unreadable
                                                : TableErrorCode::WriteFailed,
                prefix + ": " + detail + "."};
    }
    }
}

namespace {

std::string CreateTableSql(const TableSchema& schema)
{
    std::string sql = "CREATE TABLE " + QuotedName(schema.sqlName) + "(";
    for (const FieldSpec& field : schema.fields) {
        sql += QuotedName(field.name);
        sql += field.type == FieldType::Text ? " TEXT NOT NULL DEFAULT '' COLLATE NOCASE, "
                                             : " INTEGER NOT NULL DEFAULT 0, ";
    }
    sql += QuotedName(kSequenceColumn) + " INTEGER NOT NULL, PRIMARY KEY(";
    for (const std::size_t key : schema.keyFields)
        sql += QuotedName(schema.fields[key].name) + ", ";
    sql += QuotedName(kSequenceColumn) + ")) WITHOUT ROWID";
    return sql;
}

// Runs a statement that yields at most one integer (a pragma); 0 when it yields no row.
int QueryInteger(sqlite3* db, const std::string& sql, long long& out)
{
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
    StatementHandle statement(raw);
    if (rc != SQLITE_OK)
        return rc;
    rc = sqlite3_step(raw);
    out = rc == SQLITE_ROW ? sqlite3_column_int64(raw, 0) : 0;
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int ColumnNames(sqlite3* db, const TableSchema& schema, std::vector<std::string>& names)
{
    const std::string sql = "PRAGMA table_info(" + QuotedName(schema.sqlName) + ")";
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
    StatementHandle statement(raw);
    if (rc != SQLITE_OK)
        return rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(raw, 1)));
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool HasSchemaColumns(const std::vector<std::string>& names, const TableSchema& schema)
{
    if (names.size() != schema.fields.size() + 1)
        return false;
    for (std::size_t i = 0; i < schema.fields.size(); ++i) {
        if (!EqualsIgnoringCase(names[i], schema.fields[i].name))
            return false;
    }
    return EqualsIgnoringCase(names.back(), kSequenceColumn);
}

bool CanWrite(const fs::path& file)
{
    fs::path folder = file.parent_path();
    if (folder.empty())
        folder = ".";
    return access(file.c_str(), W_OK) == 0 && access(folder.c_str(), W_OK) == 0;
}

// A read-only copy of a WAL file whose folder cannot hold the shared-memory file can still be
// read when opened as immutable.
std::string ImmutableUri(const fs::path& file)
{
    std::string uri = "file:";
    for (const char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Makes the open file keep a rollback journal (the engine's default for a new file).
TableStatus UseJournal(sqlite3* db, const std::string& path)
{
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=DELETE", -1, &raw, nullptr);
    StatementHandle statement(raw);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW)
        return EngineError(db, rc, path, EngineAction::Writing);
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    if (!mode || !EqualsIgnoringCase(mode, "delete"))
        return EngineError(db, SQLITE_BUSY, path, EngineAction::Writing);
    return {};
}

TableError Problem(TableErrorCode code, const std::string& path, std::string_view what)
{
    return {code, "Cannot open \"" + path + "\": " + std::string(what)};
}

// Checks that the open database is a table file of `schema`'s kind that this version reads.
TableStatus CheckTableFile(sqlite3* db, const std::string& path, const TableSchema& schema,
                           int& rc)
{
    long long applicationId = 0;
    long long version = 0;
    std::vector<std::string> columns;
    if ((rc = QueryInteger(db, "PRAGMA application_id", applicationId)) != SQLITE_OK
        || (rc = QueryInteger(db, "PRAGMA user_version", version)) != SQLITE_OK
        || (rc = ColumnNames(db, schema, columns)) != SQLITE_OK)
        return EngineError(db, rc, path, EngineAction::Reading);
    if (applicationId != kTableFileApplicationId || version < 1 || !HasSchemaColumns(columns, schema)) {
        return Problem(TableErrorCode::NotATable, path,
                       "the file is not a " + std::string(schema.kind) + " of this program.");
    }
    if (version > kTableFileVersion) {
        return Problem(TableErrorCode::NewerVersion, path,
                       "the file was written by a newer version of this program.");
    }
    return {};
}

} // namespace

TableResult<TableFile> OpenTableFile(const std::string& path, const TableSchema& schema)
{
    const fs::path file(path);
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status))
        return Problem(TableErrorCode::Missing, path, "the file does not exist.");
    if (!fs::is_regular_file(status))
        return Problem(TableErrorCode::Unreadable, path, "it is not a file.");
    if (access(file.c_str(), R_OK) != 0)
        return Problem(TableErrorCode::Unreadable, path, "the file cannot be read.");

    TableFile table;
    table.readOnly = !CanWrite(file);
    const int flags = (table.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE)
                      | SQLITE_OPEN_NOMUTEX;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    table.db.reset(raw);
    if (rc != SQLITE_OK)
        return EngineError(raw, rc, path, EngineAction::Reading);
    // Another program's write holds the file for a moment: wait for it from the first read on,
    // the checks below included, before calling the file unreadable.
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    TableStatus check = CheckTableFile(raw, path, schema, rc);
    if (!check.ok() && table.readOnly
        && ((rc & 0xff) == SQLITE_CANTOPEN || (rc & 0xff) == SQLITE_READONLY)) {
        // Read as immutable, the file would show the table without the records still held in
        // its write-ahead log: say so rather than hide them.
        if (fs::file_size(path + "-wal", error) > 0 && !error) {
            return Problem(TableErrorCode::ReadOnly, path,
                           "the folder is read-only and the last records added are still in \""
                               + path + "-wal\"; open the table once where the folder can be written.");
        }
        rc = sqlite3_open_v2(ImmutableUri(file).c_str(), &raw,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
        table.db.reset(raw);
        if (rc != SQLITE_OK)
            return EngineError(raw, rc, path, EngineAction::Reading);
        sqlite3_busy_timeout(raw, kBusyTimeoutMs);
        check = CheckTableFile(raw, path, schema, rc);
    }
    if (!check.ok())
        return check.error();

    // Whole passes over a large table (record counts, word searches) read the pages in place.
    sqlite3_exec(raw, "PRAGMA mmap_size=268435456", nullptr, nullptr, nullptr);
    // A rollback journal with full sync: an add that returned is in the file itself and survives
    // a crash of the program or the machine. A file of an earlier version in WAL mode is moved
    // over once, which also brings its log's records into the file.
    if (!table.readOnly) {
        if (const TableStatus journal = UseJournal(raw, path); !journal.ok())
            return journal.error();
    }
    sqlite3_exec(raw, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    return table;
}

TableStatus CreateTableFile(const std::string& path, const TableSchema& schema)
{
    std::error_code error;
    if (fs::exists(fs::symlink_status(path, error))) {
        return TableError{TableErrorCode::AlreadyExists,
                          "Cannot create \"" + path + "\": a file of that name already exists."};
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    DatabaseHandle db(raw);
    const std::string sql = "PRAGMA application_id=" + std::to_string(kTableFileApplicationId)
                            + "; PRAGMA user_version=" + std::to_string(kTableFileVersion)
                            + "; " + CreateTableSql(schema);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        TableError failure = EngineError(raw, rc, path, EngineAction::Writing);
        db.reset();
        fs::remove(path, error);
        return failure;
    }
    return {};
}


