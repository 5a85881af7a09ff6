/*
 * Builds, as plain strings, each statement the table engine runs, from a TableSchema and a filter,
 * with every value left as a numbered ?N parameter. Small helpers make the pieces that several
 * statements share: the key-equality condition, the condition that picks one stored record by its
 * key fields and counter, and the subquery for the next insertion counter. Callers must bind
 * parameters in the numbering each function documents, because the numbering differs between
 * statements.
 */
#include "tables/table_sql.h"

#include "tables/table_file.h"

static std::string Parameter(std::size_t number)
{
    // Numbered parameters let one value appear in several places of a statement, as UpdateSql does
    // with the new field values.
    return "?" + std::to_string(number);
}

// "a = ?N AND b = ?M" for the key fields, N the number of each field.
static std::string SameKeySql(const TableSchema& schema)
{
    std::string sql;
    // Each key field is compared with the parameter of its own field position, not its place in
    // the key: for kSurnameTable this gives "Surname" = ?1 AND "Id" = ?2, the same numbers
    // InsertSql and UpdateSql give the new field values.
    for (const std::size_t key : schema.keyFields)
        sql += (sql.empty() ? "" : " AND ") + QuotedName(schema.fields[key].name) + " = " + Parameter(key + 1);
    return sql;
}

// The condition that picks one stored record by its key fields and counter, with parameters
// from `first` on.
static std::string RecordKeySql(const TableSchema& schema, std::size_t first)
{
    std::string sql;
    // For kSurnameTable with first 5 this gives "Surname" = ?5 AND "Id" = ?6 AND "Seq" = ?7.
    for (const std::size_t key : schema.keyFields)
        sql += QuotedName(schema.fields[key].name) + " = " + Parameter(first++) + " AND ";
    return sql + QuotedName(kSequenceColumn) + " = " + Parameter(first);
}

// "(SELECT coalesce(max(Seq), 0) + 1 FROM table WHERE <same key>)": the next insertion counter.
static std::string NextSequenceSql(const TableSchema& schema)
{
    const std::string sequence = QuotedName(kSequenceColumn);
    // coalesce turns the empty max of a key with no records into 0, so the first record of a key
    // gets counter 1; stored counters 1 and 3 give 4.
    return "(SELECT coalesce(max(" + sequence + "), 0) + 1 FROM " + QuotedName(schema.sqlName) + " WHERE "
           + SameKeySql(schema) + ")";
}

std::string FilterSql(const TableSchema& schema, std::span<const FilterCondition> filter)
{
    std::string sql;
    // Parameters are numbered by the condition's place in the filter, which is why ScanSql starts
    // its own after filter.size().
    for (std::size_t i = 0; i < filter.size(); ++i) {
        sql += sql.empty() ? " WHERE " : " AND ";
        sql += QuotedName(schema.fields[filter[i].field].name) + " = " + Parameter(i + 1);
    }
    return sql;
}

std::string ScanSql(const TableSchema& schema, std::span<const FilterCondition> filter, Scan scan)
{
    std::string columns;
    for (const FieldSpec& field : schema.fields)
        columns += QuotedName(field.name) + ", ";
    columns += QuotedName(kSequenceColumn);

    std::string keys;
    std::string parameters;
    // Bound parameters follow the filter's: with one filter condition on kSurnameTable, the bound
    // record is ?2, ?3 and ?4.
    std::size_t parameter = filter.size();
    for (const std::size_t key : schema.keyFields) {
        keys += QuotedName(schema.fields[key].name) + ", ";
        parameters += Parameter(++parameter) + ", ";
    }
    keys += QuotedName(kSequenceColumn);
    parameters += Parameter(++parameter);

    std::string where = FilterSql(schema, filter);
    const std::string joiner = where.empty() ? " WHERE " : " AND ";
    switch (scan) {
    case Scan::Forward:
    case Scan::Backward:
        break;
    case Scan::ForwardAfter:
        where += joiner + "(" + keys + ") > (" + parameters + ")";
        break;
    case Scan::BackwardBefore:
        where += joiner + "(" + keys + ") < (" + parameters + ")";
        break;
    case Scan::ForwardFrom:
        where += joiner + "(" + keys + ") >= (" + parameters + ")";
        break;
    case Scan::ForwardFromKey:
        where += joiner + QuotedName(schema.fields[schema.keyFields[0]].name) + " >= " + Parameter(filter.size() + 1);
        break;
    }

    std::string order;
    // Every column sorts the same way, the counter last, so records with equal keys come in the
    // order they were added, or in its reverse.
    for (const std::size_t key : schema.keyFields)
        order += QuotedName(schema.fields[key].name) + (Descending(scan) ? " DESC, " : ", ");
    order += QuotedName(kSequenceColumn) + (Descending(scan) ? " DESC" : "");
    return "SELECT " + columns + " FROM " + QuotedName(schema.sqlName) + where + " ORDER BY " + order;
}

std::string CountSql(const TableSchema& schema, std::span<const FilterCondition> filter)
{
    return "SELECT count(*) FROM " + QuotedName(schema.sqlName) + FilterSql(schema, filter);
}

std::string InsertSql(const TableSchema& schema)
{
    std::string names;
    std::string parameters;
    for (std::size_t i = 0; i < schema.fields.size(); ++i) {
        names += QuotedName(schema.fields[i].name) + ", ";
        parameters += Parameter(i + 1) + ", ";
    }
    const std::string sequence = QuotedName(kSequenceColumn);
    return "INSERT INTO " + QuotedName(schema.sqlName) + "(" + names + sequence + ") VALUES(" + parameters
           + NextSequenceSql(schema) + ") RETURNING " + sequence;
}

std::string UpdateSql(const TableSchema& schema)
{
    std::string assignments;
    for (std::size_t i = 0; i < schema.fields.size(); ++i)
        assignments += QuotedName(schema.fields[i].name) + " = " + Parameter(i + 1) + ", ";
    const std::string sequence = QuotedName(kSequenceColumn);
    // Inside SET the column names read the record's old values: when the new key fields equal the
    // old ones the counter stays, otherwise the record takes the next counter of its new key.
    return "UPDATE " + QuotedName(schema.sqlName) + " SET " + assignments + sequence + " = CASE WHEN "
           + SameKeySql(schema) + " THEN " + sequence + " ELSE " + NextSequenceSql(schema) + " END WHERE "
           + RecordKeySql(schema, schema.fields.size() + 1) + " RETURNING " + sequence;
}

std::string DeleteSql(const TableSchema& schema)
{
    // Parameters start at 1 here because a delete binds no field values.
    return "DELETE FROM " + QuotedName(schema.sqlName) + " WHERE " + RecordKeySql(schema, 1);
}
