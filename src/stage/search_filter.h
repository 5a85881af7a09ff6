// The search box as a filter of the surname table (Table1FilterRecord): only records whose
// blazon contains the words of the search box can be reached, by every move and search.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tables/table.h"

// Whether a blazon passes: it contains the search text, ignoring case; with no search text,
// every blazon that is not empty passes. The word search stops on the same test.
bool BlazonMatches(std::string_view blazon, std::string_view searchText);

// The record filter of a table: reads the search text at every record, so a table follows the
// search box from its next move on. Several tables may share one text.
RecordFilter SearchRecordFilter(std::shared_ptr<const std::string> searchText);
