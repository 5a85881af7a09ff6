/*
 * Implements Table over a SQLite file. Moves run a prepared scan statement, one per Scan kind,
 * built by ScanSql with the filter expression's conditions and bounded by a record's key and
 * insertion counter or by a key text. The record filter is applied in C++ to each row, and the row
 * a move stops on is copied into candidate. Settle swaps it into current, sets the flags and
 * raises one change notification, which SuspendNotification can hold until ResumeNotification. The
 * current record is held by value, so reading fields never touches the file; writes go through
 * Convert and end by positioning on the record again.
 */
#include "tables/table.h"

#include <sys/stat.h>

#include <array>
#include <charconv>
#include <utility>

#include "tables/filter_expression.h"
#include "tables/sqlite_handle.h"
#include "tables/statement_bind.h"
#include "tables/table_file.h"
#include "tables/table_sql.h"

namespace {

// One record held by value: the current record, or a candidate while walking.
struct StoredRecord {
    std::vector<std::string> texts;
    std::vector<std::int64_t> integers;
    // The counter the insert statement returns. Add compares it to pick out the very row it
    // inserted among rows with the same key.
    std::int64_t seq = 0;
    // Views point into texts, so View refreshes them on each call, since texts may have been
    // reassigned since the last one.
    std::vector<std::string_view> views;

    explicit StoredRecord(std::size_t fields) : texts(fields), integers(fields), views(fields) {}

    RecordView View(const TableSchema& schema)
    {
        for (std::size_t i = 0; i < texts.size(); ++i)
            views[i] = texts[i];
        return RecordView(schema, views, integers);
    }
};

// Binds a stored record's key fields and insertion counter to the parameters from `first` on.
void BindRecordKey(sqlite3_stmt* statement, const TableSchema& schema, int first, const StoredRecord& record)
{
    for (const std::size_t key : schema.keyFields) {
        if (schema.fields[key].type == FieldType::Text)
            BindText(statement, first++, record.texts[key]);
        else
            sqlite3_bind_int64(statement, first++, record.integers[key]);
    }
    sqlite3_bind_int64(statement, first, record.seq);
}

// The row a walk has reached, read in place from the statement.
class Row {
public:
    Row(sqlite3_stmt* statement, const TableSchema& schema)
        : statement_(statement), view_(schema, statement), fields_(schema.fields.size())
    {
    }

    const RecordView& View() const { return view_; }
    // The counter is the column right after the schema's fields.
    std::int64_t Seq() const { return sqlite3_column_int64(statement_, static_cast<int>(fields_)); }

    // Each column is read both as text and as integer, as RecordView allows, so the stored copy
    // answers Text and Integer as the row did.
    void CopyTo(StoredRecord& record) const
    {
        for (std::size_t i = 0; i < fields_; ++i) {
            record.integers[i] = view_.IntegerAt(i);
            record.texts[i].assign(view_.TextAt(i));
        }
        record.seq = Seq();
    }

private:
    sqlite3_stmt* statement_;
    RecordView view_;
    std::size_t fields_;
};

enum class Visit { Continue, Stop };

TableError BadValue(const std::string& path, std::string_view why)
{
    return {TableErrorCode::BadValue, "Cannot add to \"" + path + "\": " + std::string(why)};
}

TableError ReadOnlyError(const std::string& path)
{
    return {TableErrorCode::ReadOnly,
            "Cannot write to \"" + path + "\": the file or its folder is read-only."};
}

// Allows blanks around the number and one leading plus, which from_chars alone rejects. " +42 "
// gives 42, while "42x" fails because the whole rest must be consumed, and "" fails too.
bool ParseInteger(std::string_view text, std::int64_t& out)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

} // namespace

struct Table::Impl {
    std::string path;
    const TableSchema* schema;
    TableFile file;
    // Device and inode identify the file on disk, so GoToCurrentOf can match two Tables opened
    // through different paths. Both stay 0 when stat fails.
    dev_t device = 0;
    ino_t inode = 0;

    // Conditions of the filter expression, bound in order to ?1 through ?n of every scan and count
    // statement.
    std::vector<FilterCondition> filter;
    // Runs in C++ on each row that the SQL lets through; the statements never see it.
    RecordFilter recordFilter;
    std::function<void()> changeHandler;
    // suspendDepth counts nested suspends; changePending notes that a notification was held back
    // meanwhile.
    int suspendDepth = 0;
    bool changePending = false;

    // hasRecord says current holds a record; bof and eof say the last move reached that end. An
    // unpositioned table has both flags set.
    bool hasRecord = false;
    bool bof = true;
    bool eof = true;
    StoredRecord current;
    // Walks fill candidate, so a search that fails or finds nothing leaves current untouched;
    // empty serves as the view of no record.
    StoredRecord candidate;
    StoredRecord empty;

    // Prepared on first use and dropped by SetFilter, because their SQL is built from the filter's
    // conditions.
    std::array<StatementHandle, kScanCount> scans;
    StatementHandle count;
    StatementHandle insert;

    Impl(std::string filePath, const TableSchema& tableSchema, TableFile tableFile)
        : path(std::move(filePath)), schema(&tableSchema), file(std::move(tableFile)),
          current(tableSchema.fields.size()), candidate(tableSchema.fields.size()),
          empty(tableSchema.fields.size())
    {
    }

    sqlite3* Db() const { return file.db.get(); }

    TableError ReadError(int rc) const { return EngineError(Db(), rc, path, EngineAction::Reading); }
    TableError WriteError(int rc) const { return EngineError(Db(), rc, path, EngineAction::Writing); }

    int Prepare(const std::string& sql, StatementHandle& statement) const
    {
        sqlite3_stmt* raw = nullptr;
        // SQLITE_PREPARE_PERSISTENT hints that the statement is kept for reuse. On failure raw is
        // null, so the handle ends up empty and the next call prepares again.
        const int rc = sqlite3_prepare_v3(Db(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &raw,
                                          nullptr);
        statement.reset(raw);
        return rc;
    }

    void BindFilter(sqlite3_stmt* statement) const
    {
        for (std::size_t i = 0; i < filter.size(); ++i) {
            BindText(statement, static_cast<int>(i + 1), filter[i].value);
        }
    }

    // Walks the records that pass the filter expression in the order of `scan`, bounded by
    // `from` (the record bounds) or `key` (ForwardFromKey), handing each to `visit` until it
    // says Stop or the records run out.
    template <class Visitor>
    TableStatus Walk(Scan scan, const StoredRecord* from, std::string_view key, Visitor&& visit)
    {
        StatementHandle& statement = scans[static_cast<std::size_t>(scan)];
        if (!statement) {
            if (const int rc = Prepare(ScanSql(*schema, filter, scan), statement); rc != SQLITE_OK)
                return ReadError(rc);
        }
        sqlite3_stmt* raw = statement.get();
        // Resets and unbinds on every way out of Walk, so the next walk starts clean.
        StatementReset reset(raw);
        BindFilter(raw);
        if (scan == Scan::ForwardFromKey) {
            // The bound parameter after the filter is the key text for ForwardFromKey, or a
            // record's keys and counter for the record-bounded scans. Forward and Backward without
            // a record bind nothing more.
            BindText(raw, static_cast<int>(filter.size() + 1), key);
        } else if (from) {
            BindRecordKey(raw, *schema, static_cast<int>(filter.size() + 1), *from);
        }
        int rc;
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            // Row reads in place, so visit must copy what it keeps before the next step.
            if (visit(Row(raw, *schema)) == Visit::Stop)
                return {};
        }
        // SQLITE_DONE means the rows ran out without error; any other code is a read failure.
        return rc == SQLITE_DONE ? TableStatus{} : TableStatus{ReadError(rc)};
    }

    // With no record filter, every row passes.
    bool Accepts(const RecordView& record) const { return !recordFilter || recordFilter(record); }

    // The first visible record of `scan` into `candidate`; false when there is none.
    TableResult<bool> FindFirst(Scan scan, const StoredRecord* from, std::string_view key = {})
    {
        bool found = false;
        // Rows the record filter rejects are skipped; the first one accepted is copied and ends
        // the walk.
        const TableStatus status = Walk(scan, from, key, [&](const Row& row) {
            if (!Accepts(row.View()))
                return Visit::Continue;
            row.CopyTo(candidate);
            found = true;
            return Visit::Stop;
        });
        if (!status.ok())
            return status.error();
        return found;
    }

    // Makes `candidate` current (or no record when `found` is false), sets the flags and
    // raises the one notification of this change.
    void Settle(bool found, bool atBeginning, bool atEnd)
    {
        // A swap, not a copy: the old current becomes the storage for the next candidate.
        if (found)
            std::swap(current, candidate);
        // A move that finds nothing keeps the old record current and changes only the flags.
        hasRecord = found || hasRecord;
        bof = atBeginning;
        eof = atEnd;
        Notify();
    }

    void SettleEmpty()
    {
        hasRecord = false;
        bof = eof = true;
        Notify();
    }

    void Notify()
    {
        // While suspended, any number of changes collapse into one pending notification.
        if (suspendDepth > 0)
            changePending = true;
        else if (changeHandler)
            changeHandler();
    }

    // Positions on the first visible record of `scan`, or on the last visible record when
    // there is none (or no record at all).
    TableStatus GoToFirstOrLast(Scan scan, const StoredRecord* from, std::string_view key = {})
    {
        TableResult<bool> found = FindFirst(scan, from, key);
        if (found.ok() && !found.value())
            found = FindFirst(Scan::Backward, nullptr);
        if (!found.ok())
            return found.error();
        if (!found.value()) {
            SettleEmpty();
        } else {
            Settle(true, false, false);
        }
        return {};
    }

    // First (Scan::Forward) or Last (Scan::Backward): the beginning flag is set on the first
    // record, the end flag on neither.
    TableStatus MoveToEnd(Scan scan)
    {
        // First sets the beginning flag, but Last leaves the end flag clear; only a MoveBy past
        // the last record sets it.
        const TableResult<bool> found = FindFirst(scan, nullptr);
        if (!found.ok())
            return found.error();
        if (!found.value())
            SettleEmpty();
        else
            Settle(true, scan == Scan::Forward, false);
        return {};
    }

    TableResult<std::vector<FieldValue>> Convert(std::span<const FieldValue> values) const
    {
        // The count must match exactly; 3 values for 4 fields fails with "3 values given for 4
        // fields.".
        if (values.size() != schema->fields.size()) {
            return BadValue(path, std::to_string(values.size()) + " values given for "
                                      + std::to_string(schema->fields.size()) + " fields.");
        }
        std::vector<FieldValue> converted;
        converted.reserve(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            const FieldSpec& field = schema->fields[i];
            const auto& value = values[i].value();
            // Text fields take numbers as their decimal text; integer fields take text only when
            // ParseInteger reads all of it.
            if (field.type == FieldType::Text) {
                if (const auto* number = std::get_if<std::int64_t>(&value))
                    converted.emplace_back(std::to_string(*number));
                else
                    converted.push_back(values[i]);
            } else if (const auto* text = std::get_if<std::string>(&value)) {
                std::int64_t number = 0;
                if (!ParseInteger(*text, number)) {
                    return BadValue(path, "\"" + *text + "\" is not a whole number for the field \""
                                              + std::string(field.name) + "\".");
                }
                converted.emplace_back(number);
            } else {
                converted.push_back(values[i]);
            }
        }
        return converted;
    }

    // Inserts one converted record; its insertion counter goes into `seq`.
    TableStatus Insert(const std::vector<FieldValue>& values, std::int64_t& seq)
    {
        if (!insert) {
            if (const int rc = Prepare(InsertSql(*schema), insert); rc != SQLITE_OK)
                return WriteError(rc);
        }
        sqlite3_stmt* raw = insert.get();
        StatementReset reset(raw);
        BindValues(raw, values);
        int rc = sqlite3_step(raw);
        // When the insert yields a row, its first column is the new counter, and one more step
        // finishes the statement. With no row, seq stays as passed in.
        if (rc == SQLITE_ROW) {
            seq = sqlite3_column_int64(raw, 0);
            rc = sqlite3_step(raw);
        }
        return rc == SQLITE_DONE ? TableStatus{} : TableStatus{WriteError(rc)};
    }

    TableStatus Execute(const char* sql) const
    {
        // Used for BEGIN and COMMIT; the engine's message goes into the error.
        const int rc = sqlite3_exec(Db(), sql, nullptr, nullptr, nullptr);
        return rc == SQLITE_OK ? TableStatus{} : TableStatus{WriteError(rc)};
    }
};

Table::Table(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&&) noexcept = default;
Table::~Table() = default;

TableResult<Table> Table::Open(const std::string& path, const TableSchema& schema)
{
    TableResult<TableFile> file = OpenTableFile(path, schema);
    if (!file.ok())
        return file.error();
    auto impl = std::make_unique<Impl>(path, schema, std::move(file).value());
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        impl->device = info.st_dev;
        impl->inode = info.st_ino;
    }
    Table table(std::move(impl));
    // A new table starts on its first visible record; if that move fails, the open fails.
    if (TableStatus first = table.First(); !first.ok())
        return first.error();
    return table;
}

const std::string& Table::FileName() const { return impl_->path; }
const TableSchema& Table::Schema() const { return *impl_->schema; }
bool Table::ReadOnly() const { return impl_->file.readOnly; }
bool Table::Bof() const { return impl_->bof; }
bool Table::Eof() const { return impl_->eof; }
bool Table::HasRecord() const { return impl_->hasRecord; }

TableStatus Table::First()
{
    return impl_->MoveToEnd(Scan::Forward);
}

TableStatus Table::Last()
{
    return impl_->MoveToEnd(Scan::Backward);
}

TableResult<int> Table::MoveBy(int distance)
{
    // A distance of 0 moves nothing and raises no notification.
    if (distance == 0)
        return 0;
    Impl& t = *impl_;
    const bool forward = distance > 0;
    // Widened before negating, so even the most negative int turns positive without overflow.
    const long long wanted = forward ? distance : -static_cast<long long>(distance);
    // With a record, the scan starts just after or before it. Without one, it starts at the
    // table's beginning or end, so the first accepted row is the first or last record.
    const Scan scan = t.hasRecord ? (forward ? Scan::ForwardAfter : Scan::BackwardBefore)
                                  : (forward ? Scan::Forward : Scan::Backward);
    long long moved = 0;
    const TableStatus status =
        t.Walk(scan, t.hasRecord ? &t.current : nullptr, {}, [&](const Row& row) {
            if (!t.Accepts(row.View()))
                return Visit::Continue;
            row.CopyTo(t.candidate);
            // Each accepted row overwrites candidate, so the last copy is where the move ends.
            // MoveBy(3) with two records ahead copies both; moved is 2 and the table lands on the
            // second with eof set.
            return ++moved < wanted ? Visit::Continue : Visit::Stop;
        });
    if (!status.ok())
        return status.error();
    // No record before and none found: the table is empty under its filters.
    if (moved == 0 && !t.hasRecord) {
        t.SettleEmpty();
        return 0;
    }
    const bool reachedEnd = moved < wanted;
    // A move of 0 with a record keeps that record and only sets the flag of the end it ran into.
    t.Settle(moved > 0, !forward && reachedEnd, forward && reachedEnd);
    return static_cast<int>(moved);
}

TableResult<bool> Table::Locate(std::string_view prefix)
{
    Impl& t = *impl_;
    // Only the first key field is searched.
    const std::size_t keyField = t.schema->keyFields[0];
    bool found = false;
    const TableStatus status = t.Walk(Scan::ForwardFromKey, nullptr, prefix, [&](const Row& row) {
        // The walk ends at the first row whose key, ignoring case, no longer starts with the
        // prefix. Rows the record filter rejects are passed over.
        if (!StartsWithIgnoringCase(row.View().TextAt(keyField), prefix))
            return Visit::Stop;
        if (!t.Accepts(row.View()))
            return Visit::Continue;
        row.CopyTo(t.candidate);
        found = true;
        return Visit::Stop;
    });
    if (!status.ok())
        return status.error();
    // When nothing is found, the table stays put and raises no notification.
    if (found)
        t.Settle(true, false, false);
    return found;
}

TableStatus Table::FindNearest(std::string_view key)
{
    return impl_->GoToFirstOrLast(Scan::ForwardFromKey, nullptr, key);
}

TableStatus Table::GoToCurrentOf(const Table& other)
{
    Impl& t = *impl_;
    const Impl& o = *other.impl_;
    // Both tables need the same schema object and the same file on disk; their paths may differ.
    if (o.schema != t.schema || o.device != t.device || o.inode != t.inode) {
        return TableError{TableErrorCode::OtherFile, "Cannot show the record of \"" + o.path
                                                         + "\" in \"" + t.path + "\": they are different tables."};
    }
    if (!o.hasRecord)
        return First();
    // Lands on the other table's record if it is visible here, otherwise on the next visible one
    // after it, otherwise on the last.
    return t.GoToFirstOrLast(Scan::ForwardFrom, &o.current);
}

TableStatus Table::Refresh()
{
    Impl& t = *impl_;
    if (!t.hasRecord)
        return First();
    // Stays on the current record's place: the record itself or the next visible one, else the one
    // just before, else nothing.
    TableResult<bool> found = t.FindFirst(Scan::ForwardFrom, &t.current);
    if (found.ok() && !found.value())
        found = t.FindFirst(Scan::BackwardBefore, &t.current);
    if (!found.ok())
        return found.error();
    if (found.value())
        t.Settle(true, false, false);
    else
        t.SettleEmpty();
    return {};
}

TableResult<int> Table::RecordNumber()
{
    Impl& t = *impl_;
    if (!t.hasRecord)
        return 0;
    long long before = 0;
    // Counts the visible records before the current one and adds one, which walks every earlier
    // row.
    const TableStatus status = t.Walk(Scan::BackwardBefore, &t.current, {}, [&](const Row& row) {
        before += t.Accepts(row.View()) ? 1 : 0;
        return Visit::Continue;
    });
    if (!status.ok())
        return status.error();
    return static_cast<int>(before + 1);
}

TableResult<int> Table::RecordCount()
{
    Impl& t = *impl_;
    long long visible = 0;
    // The record filter can only judge row by row, so counting walks the whole table. Without one,
    // a COUNT statement does the work in SQL.
    if (t.recordFilter) {
        const TableStatus status = t.Walk(Scan::Forward, nullptr, {}, [&](const Row& row) {
            visible += t.Accepts(row.View()) ? 1 : 0;
            return Visit::Continue;
        });
        if (!status.ok())
            return status.error();
        return static_cast<int>(visible);
    }
    if (!t.count) {
        if (const int rc = t.Prepare(CountSql(*t.schema, t.filter), t.count); rc != SQLITE_OK)
            return t.ReadError(rc);
    }
    sqlite3_stmt* raw = t.count.get();
    StatementReset reset(raw);
    t.BindFilter(raw);
    const int rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW)
        return t.ReadError(rc);
    return static_cast<int>(sqlite3_column_int64(raw, 0));
}

std::string Table::Text(std::string_view field) const
{
    return std::string(Current().Text(field));
}

std::int64_t Table::Integer(std::string_view field) const
{
    return Current().Integer(field);
}

RecordView Table::Current() const
{
    Impl& t = *impl_;
    // With no record, the view reads empty texts and 0.
    return t.hasRecord ? t.current.View(*t.schema) : t.empty.View(*t.schema);
}

TableStatus Table::SetFilter(std::string_view expression)
{
    Impl& t = *impl_;
    // A bad expression leaves the old filter, the statements and the position as they were.
    TableResult<std::vector<FilterCondition>> parsed = ParseFilterExpression(*t.schema, expression);
    if (!parsed.ok()) {
        return TableError{TableErrorCode::BadFilter, "Cannot filter \"" + t.path + "\" by \""
                                                         + std::string(expression) + "\": "
                                                         + parsed.error().message + "."};
    }
    t.filter = std::move(parsed).value();
    // Every statement holds the old conditions, so all are dropped and prepared again on next use.
    // The table then moves to its first record.
    for (StatementHandle& scan : t.scans)
        scan.reset();
    t.count.reset();
    return First();
}

void Table::SetRecordFilter(RecordFilter filter)
{
    // Applies from the next walk; the table does not move and no notification is raised.
    impl_->recordFilter = std::move(filter);
}

TableStatus Table::Add(std::span<const FieldValue> values)
{
    Impl& t = *impl_;
    if (t.file.readOnly)
        return ReadOnlyError(t.path);
    TableResult<std::vector<FieldValue>> converted = t.Convert(values);
    if (!converted.ok())
        return converted.error();

    // Mirrors the inserted record, so a walk from its key and counter starts at that row.
    StoredRecord added(t.schema->fields.size());
    if (TableStatus inserted = t.Insert(converted.value(), added.seq); !inserted.ok())
        return inserted;

    // The new record is the first at or after its own key, unless the filter expression hides it.
    for (std::size_t i = 0; i < converted.value().size(); ++i) {
        const auto& value = converted.value()[i].value();
        if (const auto* text = std::get_if<std::string>(&value))
            added.texts[i] = *text;
        else
            added.integers[i] = std::get<std::int64_t>(value);
    }
    bool visible = false;
    const TableStatus status = t.Walk(Scan::ForwardFrom, &added, {}, [&](const Row& row) {
        // Only the first row at or after the new key is examined. It must carry the same counter
        // and the same keys, ignoring case, and pass the record filter.
        visible = row.Seq() == added.seq && t.Accepts(row.View());
        for (const std::size_t key : t.schema->keyFields) {
            visible = visible && (t.schema->fields[key].type == FieldType::Text
                                      ? EqualsIgnoringCase(row.View().TextAt(key), added.texts[key])
                                      : row.View().IntegerAt(key) == added.integers[key]);
        }
        if (visible)
            row.CopyTo(t.candidate);
        return Visit::Stop;
    });
    // The record is stored even when reading it back fails; the table then stays where it was.
    if (status.ok() && visible)
        t.Settle(true, false, false);
    return {};
}

TableStatus Table::Add(std::initializer_list<NamedValue> values)
{
    const Impl& t = *impl_;
    std::vector<FieldValue> ordered;
    // Fields not named get empty text or 0.
    for (const FieldSpec& field : t.schema->fields) {
        if (field.type == FieldType::Text)
            ordered.emplace_back("");
        else
            ordered.emplace_back(0);
    }
    for (const NamedValue& named : values) {
        const auto index = FieldIndex(*t.schema, named.field);
        if (!index)
            return BadValue(t.path, "there is no field \"" + std::string(named.field) + "\".");
        // A field named twice takes the last value.
        ordered[*index] = named.value;
    }
    return Add(ordered);
}

TableStatus Table::AddRecords(std::span<const std::vector<FieldValue>> records)
{
    Impl& t = *impl_;
    if (t.file.readOnly)
        return ReadOnlyError(t.path);
    std::vector<std::vector<FieldValue>> converted;
    converted.reserve(records.size());
    for (const std::vector<FieldValue>& record : records) {
        // Every record is converted before the transaction begins, so a bad value writes nothing.
        TableResult<std::vector<FieldValue>> values = t.Convert(record);
        if (!values.ok())
            return values.error();
        converted.push_back(std::move(values).value());
    }
    // BEGIN IMMEDIATE takes the write lock before the first insert.
    if (TableStatus begun = t.Execute("BEGIN IMMEDIATE"); !begun.ok())
        return begun;
    for (const std::vector<FieldValue>& record : converted) {
        std::int64_t seq = 0;
        if (TableStatus inserted = t.Insert(record, seq); !inserted.ok()) {
            // Rolling back undoes the earlier inserts; the rollback's own result is not examined.
            sqlite3_exec(t.Db(), "ROLLBACK", nullptr, nullptr, nullptr);
            return inserted;
        }
    }
    if (TableStatus committed = t.Execute("COMMIT"); !committed.ok()) {
        sqlite3_exec(t.Db(), "ROLLBACK", nullptr, nullptr, nullptr);
        return committed;
    }
    // The position stays where it was and no notification is raised.
    return {};
}

static TableError NoCurrentRecord(const std::string& path)
{
    return {TableErrorCode::BadValue, "Cannot change \"" + path + "\": there is no current record."};
}

TableStatus Table::UpdateCurrent(std::initializer_list<NamedValue> values)
{
    Impl& t = *impl_;
    if (t.file.readOnly)
        return ReadOnlyError(t.path);
    if (!t.hasRecord)
        return NoCurrentRecord(t.path);
    const TableSchema& schema = *t.schema;
    const std::size_t fields = schema.fields.size();
    // Starts from the current values, so fields not named keep them.
    std::vector<FieldValue> ordered;
    for (std::size_t i = 0; i < fields; ++i) {
        if (schema.fields[i].type == FieldType::Text)
            ordered.emplace_back(t.current.texts[i]);
        else
            ordered.emplace_back(t.current.integers[i]);
    }
    for (const NamedValue& named : values) {
        const auto index = FieldIndex(schema, named.field);
        if (!index)
            return BadValue(t.path, "there is no field \"" + std::string(named.field) + "\".");
        ordered[*index] = named.value;
    }
    TableResult<std::vector<FieldValue>> converted = t.Convert(ordered);
    if (!converted.ok())
        return converted.error();

    // Prepared anew on each call, unlike the scans, and finalized when statement goes out of
    // scope.
    StatementHandle statement;
    if (const int rc = t.Prepare(UpdateSql(schema), statement); rc != SQLITE_OK)
        return t.WriteError(rc);
    sqlite3_stmt* raw = statement.get();
    BindValues(raw, converted.value());
    // The old keys and counter are bound after the new values, from parameter fields + 1 on.
    BindRecordKey(raw, schema, static_cast<int>(fields) + 1, t.current);
    int rc = sqlite3_step(raw);
    // A returned row carries the record's new counter.
    if (rc == SQLITE_ROW) {
        t.current.seq = sqlite3_column_int64(raw, 0);
        rc = sqlite3_step(raw);
    }
    if (rc != SQLITE_DONE)
        return t.WriteError(rc);
    // current takes the new values first, so Refresh searches from the record's new key.
    for (std::size_t i = 0; i < fields; ++i) {
        const auto& value = converted.value()[i].value();
        if (const auto* text = std::get_if<std::string>(&value))
            t.current.texts[i] = *text;
        else
            t.current.integers[i] = std::get<std::int64_t>(value);
    }
    return Refresh();
}

TableStatus Table::DeleteCurrent()
{
    Impl& t = *impl_;
    if (t.file.readOnly)
        return ReadOnlyError(t.path);
    if (!t.hasRecord)
        return NoCurrentRecord(t.path);
    StatementHandle statement;
    if (const int rc = t.Prepare(DeleteSql(*t.schema), statement); rc != SQLITE_OK)
        return t.WriteError(rc);
    BindRecordKey(statement.get(), *t.schema, 1, t.current);
    if (const int rc = sqlite3_step(statement.get()); rc != SQLITE_DONE)
        return t.WriteError(rc);
    // current still holds the deleted key, so Refresh lands on the next visible record, or the one
    // before, or none.
    return Refresh();
}

void Table::SetChangeHandler(std::function<void()> handler)
{
    impl_->changeHandler = std::move(handler);
}

void Table::SuspendNotification()
{
    ++impl_->suspendDepth;
}

void Table::ResumeNotification()
{
    Impl& t = *impl_;
    // Only the outermost resume fires, and only when something changed. A resume without a
    // matching suspend does nothing.
    if (t.suspendDepth == 0 || --t.suspendDepth > 0 || !t.changePending)
        return;
    t.changePending = false;
    if (t.changeHandler)
        t.changeHandler();
}
