// Table: one open table file with one current record, walked in index order.
//
// This is what the surname table (Table1 and the grid window's Table1) and the dictionary
// (Table2) are made of. Every operation that positions the table sees only the records that
// pass both the filter expression (SetFilter, "Origin='T'") and the record filter callback
// (SetRecordFilter); comparisons ignore case. Moves step through the file's index from the
// current record's key, so a move costs the same on a table of 400 or 100,000 records.
//
// Flags and notification, as the automatic display and the word search rely on them:
// - Bof() is true right after First(), and after a backward move that tried to pass the first
//   record; Eof() is true after a forward move that tried to pass the last record. Last()
//   leaves both false. On a table with no visible record both are true.
// - Every positioning operation raises the change notification exactly once, also a move that
//   could not move (the same record counts as changed and is shown again), but not MoveBy(0),
//   a Locate that found nothing, or an operation that failed with an error.
//
// Errors come back as values whose message names the file; a failed operation leaves the
// current record and the flags as they were. Writes are committed before Add returns.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/record.h"
#include "tables/table_error.h"
#include "tables/table_schema.h"

// Decides whether a record is visible. It must not use the table it filters.
using RecordFilter = std::function<bool(const RecordView&)>;

class Table {
public:
    // Opens the file at `path` (e.g. "vordale1.db" in the current folder) laid out by
    // `schema`, positioned on its first record. Never creates or alters the file.
    static TableResult<Table> Open(const std::string& path, const TableSchema& schema);

    Table(Table&&) noexcept;
    Table& operator=(Table&&) noexcept;
    ~Table();

    const std::string& FileName() const;
    const TableSchema& Schema() const;
    bool ReadOnly() const;

    // --- positioning -------------------------------------------------------------------
    TableStatus First();
    TableStatus Last();
    // Moves by `distance` visible records (negative: backward); the result is how many
    // records it moved, less than asked (0 at an end) when it reached an end.
    TableResult<int> MoveBy(int distance);
    bool Bof() const;
    bool Eof() const;
    // The first record in index order whose search key field begins with `prefix`, ignoring
    // case, becomes current: an exact entry wins over longer ones. Not found: false, and the
    // table stays where it was.
    TableResult<bool> Locate(std::string_view prefix);
    // The first record whose search key equals `key` or follows it in index order (ignoring
    // case) becomes current; past the last key, the last record.
    TableStatus FindNearest(std::string_view key);
    // Makes current the record that is current in `other`, a table object on the same file
    // (or, when this table's filters hide it, the next visible record after it).
    TableStatus GoToCurrentOf(const Table& other);
    // Reads the current record again after the filters or the file changed; when it is no
    // longer visible, the next visible record becomes current, or else the one before it.
    TableStatus Refresh();
    // The number of visible records.
    TableResult<int> RecordCount();
    // The place of the current record among the visible ones in index order, from 1; 0 with no
    // record. Counts the records before it, so it takes as long as a walk to it.
    TableResult<int> RecordNumber();

    // --- the current record --------------------------------------------------------------
    bool HasRecord() const;
    // Field of the current record by name, ignoring case; empty text and 0 with no record.
    std::string Text(std::string_view field) const;
    std::int64_t Integer(std::string_view field) const;
    // Valid until the current record next changes.
    RecordView Current() const;

    // --- filters ---------------------------------------------------------------------------
    // Sets the filter expression ("" for none) and goes to the first visible record.
    TableStatus SetFilter(std::string_view expression);
    // Sets the record filter callback (empty: none). The table does not move; call Refresh
    // or First when the callback's answers change.
    void SetRecordFilter(RecordFilter filter);

    // --- adding records --------------------------------------------------------------------
    // Adds one record from values in field order and commits it. The new record becomes
    // current when the filters let it be seen.
    TableStatus Add(std::span<const FieldValue> values);
    // Adds one record from values by field name; fields not named get empty text or 0.
    TableStatus Add(std::initializer_list<NamedValue> values);
    // Adds many records in one transaction: all of them or none. The table does not move.
    TableStatus AddRecords(std::span<const std::vector<FieldValue>> records);

    // --- changing records (the grid window) ---------------------------------------------
    // Changes fields of the current record by name and commits at once. The changed record stays
    // current, at the place its new key gives it, when the filters let it be seen; otherwise the
    // table moves on as Refresh does.
    TableStatus UpdateCurrent(std::initializer_list<NamedValue> values);
    // Deletes the current record and commits; the next visible record becomes current, or else
    // the one before it.
    TableStatus DeleteCurrent();

    // --- change notification -------------------------------------------------------------
    void SetChangeHandler(std::function<void()> handler);
    // While suspended (calls nest), changes raise nothing; resuming raises one notification
    // if the current record changed meanwhile.
    void SuspendNotification();
    void ResumeNotification();

private:
    struct Impl;
    explicit Table(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};
