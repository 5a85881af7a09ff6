// The commands of the surname table that need no window: the word search, adding a record
// from the boxes, the origin filters and the random start record. The window calls them and
// shows their errors; every move raises the table's change notification as usual.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "tables/table.h"

// Moves one record at a time in `direction` (+1 forward, -1 backward) until a record whose blazon
// matches the search text (BlazonMatches) or an end of the table is reached. A move that finds
// the end turns `direction`; the result says whether it turned.
TableResult<bool> WordSearch(Table& table, std::string_view searchText, int& direction);

// Adds the texts of the boxes as a record of the user's own: Id 0, origin "A".
TableStatus AddUserRecord(Table& table, std::string_view surname, std::string_view blazon);

enum class OriginFilter { Original, UserAdded, Combined };
// The filter expression of each choice: the delivered records, the user's own, or all.
std::string_view OriginFilterExpression(OriginFilter filter);

// The record the program starts on: random (0 to 32767) modulo the record count, 0 for an
// empty table.
int StartRecordIndex(int recordCount, int random);

struct UserRecord;
// Adds the records of a user file in one transaction (all or none): Id 0, no origin. Returns
// how many were added.
TableResult<std::size_t> AddImportedRecords(Table& table, std::span<const UserRecord> records);
