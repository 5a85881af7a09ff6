/*
 * Surname-table commands that need no window. WordSearch steps one record at a time with MoveBy
 * and tests each blazon with BlazonMatches. The other commands build field values or filter texts
 * for Add, AddRecords and SetFilter.
 */
#include "stage/surname_commands.h"

#include <array>
#include <vector>

#include "stage/search_filter.h"
#include "tables/user_import.h"

TableResult<bool> WordSearch(Table& table, std::string_view searchText, int& direction)
{
    bool turned = false;
    for (;;) {
        const TableResult<int> moved = table.MoveBy(direction);
        if (!moved.ok())
            return moved.error();
        // MoveBy returns 0 when no record lies that way, which also sets Bof or Eof. The flipped
        // direction serves the next call, and the test below ends this one.
        if (moved.value() == 0) {
            direction = -direction;
            turned = true;
        }
        if (table.Bof() || table.Eof() || BlazonMatches(table.Text("Blazon"), searchText))
            return turned;
    }
}

TableStatus AddUserRecord(Table& table, std::string_view surname, std::string_view blazon)
{
    // Values go in schema field order, so the count must match the schema's fields or Add refuses
    // them.
    const std::array<FieldValue, 4> values{surname, 0, blazon, "A"};
    return table.Add(values);
}

std::string_view OriginFilterExpression(OriginFilter filter)
{
    switch (filter) {
    case OriginFilter::Original:
        return "Origin='T'";
    case OriginFilter::UserAdded:
        return "Origin='A'";
    case OriginFilter::Combined:
        break;
    }
    return "";
}

int StartRecordIndex(int recordCount, int random)
{
    // An empty table would divide by zero, hence 0. For example, random 100 with 7 records gives
    // 100 % 7 = 2.
    return recordCount > 0 ? random % recordCount : 0;
}

TableResult<std::size_t> AddImportedRecords(Table& table, std::span<const UserRecord> records)
{
    std::vector<std::vector<FieldValue>> rows;
    rows.reserve(records.size());
    for (const UserRecord& record : records)
        rows.push_back({record.surname, 0, record.blazon, ""});
    const TableStatus added = table.AddRecords(rows);
    if (!added.ok())
        return added.error();
    return records.size();
}
