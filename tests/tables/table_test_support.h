// Helpers for the table tests: small surname tables.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "tables/table.h"
#include "tables/table_file.h"

struct SurnameRow {
    std::string surname;
    int id;
    std::string blazon;
    std::string origin;
};

// Creates a surname table at `path` holding `rows`, added in the order given.
inline void MakeSurnameTable(const std::string& path, const std::vector<SurnameRow>& rows)
{
    ASSERT_TRUE(CreateTableFile(path, kSurnameTable).ok());
    TableResult<Table> table = Table::Open(path, kSurnameTable);
    ASSERT_TRUE(table.ok()) << table.error().message;
    std::vector<std::vector<FieldValue>> records;
    for (const SurnameRow& row : rows)
        records.push_back({row.surname, row.id, row.blazon, row.origin});
    const TableStatus added = table.value().AddRecords(records);
    ASSERT_TRUE(added.ok()) << added.error().message;
}

inline Table OpenOrDie(const std::string& path, const TableSchema& schema = kSurnameTable)
{
    TableResult<Table> table = Table::Open(path, schema);
    if (!table.ok()) {
        ADD_FAILURE() << table.error().message;
        std::abort();
    }
    return std::move(table).value();
}

// The blazons of every visible record, first to last (each record's blazon is unique in the
// fixtures, so it names the record).
inline std::vector<std::string> VisibleBlazons(Table& table)
{
    std::vector<std::string> blazons;
    EXPECT_TRUE(table.First().ok());
    while (table.HasRecord()) {
        blazons.push_back(table.Text("Blazon"));
        const TableResult<int> moved = table.MoveBy(1);
        if (!moved.ok() || moved.value() == 0)
            break;
    }
    return blazons;
}
