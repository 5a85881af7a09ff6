// Helpers for the table tests: a temporary folder and small surname tables.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tables/table.h"
#include "tables/table_file.h"

// A fresh folder under /tmp, removed with everything in it.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vordale-tables-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder()
    {
        std::error_code error;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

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
