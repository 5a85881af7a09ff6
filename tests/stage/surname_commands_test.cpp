/*
 * Tests the commands that move through the surname table and add records to it. The fixture writes
 * vordale1.db with four records and attaches a record filter that reads a shared search string, so
 * changing *search changes which records every move can reach without setting the filter again.
 * The tests cover word search, the search and origin filters, adding and importing records, and
 * the choice of start record.
 */
#include "stage/surname_commands.h"

#include <gtest/gtest.h>

#include <memory>

#include "stage/search_filter.h"
#include "tables/table_test_support.h"
#include "tables/user_import.h"

namespace {

class SurnameCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the last field differs by origin: two "T" records count as original, one "A" as
        // user-added, and Dyer's empty origin shows only under Combined.
        MakeSurnameTable(folder.File("vordale1.db"), {
                                                         {"Adams", 0, "Azure a bend Or", "T"},
                                                         {"Brown", 0, "Gules", "T"},
                                                         {"Clark", 0, "Or a bend Sable", "A"},
                                                         {"Dyer", 0, "Vert", ""},
                                                     });
        table = std::make_unique<Table>(OpenOrDie(folder.File("vordale1.db")));
        // The filter holds the shared pointer, so later edits to *search take effect at once.
        table->SetRecordFilter(SearchRecordFilter(search));
    }

    TempFolder folder;
    std::shared_ptr<std::string> search = std::make_shared<std::string>();
    std::unique_ptr<Table> table;
};

// Without the search filter the word search walks over records that do not match.
TEST_F(SurnameCommands, WordSearchStopsOnTheNextMatchOrTurnsAtAnEnd)
{
    // WordSearch reverses direction in place when it turns at an end of the table.
    int direction = 1;
    const struct {
        const char* text;
        const char* landsOn;
        bool turned;
        int direction;
    } steps[] = {
        {"bend", "Clark", false, 1}, {"bend", "Dyer", true, -1}, {"bend", "Clark", false, -1},
        {"bend", "Adams", false, -1}, {"bend", "Adams", true, 1}, {"vert", "Dyer", false, 1},
    };
    // With the filter cleared, WordSearch itself must skip blazons that do not match. From Adams,
    // "bend" lands on Clark; the next step finds no match ahead, stops on Dyer, turns and sets -1.
    // Going back it finds Clark, then Adams, and then turns at the start without moving.
    table->SetRecordFilter({});
    for (const auto& step : steps) {
        const TableResult<bool> turned = WordSearch(*table, step.text, direction);
        ASSERT_TRUE(turned.ok());
        EXPECT_EQ(table->Text("Surname"), step.landsOn) << step.text;
        EXPECT_EQ(turned.value(), step.turned) << step.landsOn;
        EXPECT_EQ(direction, step.direction) << step.landsOn;
    }
}

TEST_F(SurnameCommands, WordSearchOnAnEmptyViewEnds)
{
    *search = "chequy";
    // With no blazon containing "chequy", the filter hides every record, so First leaves no
    // current record.
    ASSERT_TRUE(table->First().ok());
    int direction = 1;
    const TableResult<bool> turned = WordSearch(*table, *search, direction);
    ASSERT_TRUE(turned.ok());
    // The search still succeeds on the empty view and leaves the table without a record.
    EXPECT_FALSE(table->HasRecord());
}

TEST_F(SurnameCommands, TheSearchTextFiltersEveryMove)
{
    *search = "BEND";
    // "BEND" reaches both bend blazons despite the case difference.
    EXPECT_EQ(VisibleBlazons(*table), (std::vector<std::string>{"Azure a bend Or", "Or a bend Sable"}));
    search->clear();
    EXPECT_EQ(VisibleBlazons(*table).size(), 4u);
}

TEST_F(SurnameCommands, OriginFiltersChooseTheRecords)
{
    const struct {
        OriginFilter filter;
        std::size_t count;
    } cases[] = {{OriginFilter::Original, 2}, {OriginFilter::UserAdded, 1}, {OriginFilter::Combined, 4}};
    for (const auto& c : cases) {
        // The origin expression is set with SetFilter, alongside the search record filter, which
        // stays attached.
        ASSERT_TRUE(table->SetFilter(OriginFilterExpression(c.filter)).ok());
        EXPECT_EQ(VisibleBlazons(*table).size(), c.count);
    }
}

TEST_F(SurnameCommands, AddedAndImportedRecordsCarryTheirOrigin)
{
    // A user record gets origin "A" and Id 0, the first arms of its surname, while imported
    // records get an empty origin.
    ASSERT_TRUE(AddUserRecord(*table, "Evans", "Argent").ok());
    const std::vector<UserRecord> imported{{"Fox", "Or"}, {"Gray", "Sable"}};
    const TableResult<std::size_t> added = AddImportedRecords(*table, imported);
    ASSERT_TRUE(added.ok());
    // The result counts the records added.
    EXPECT_EQ(added.value(), 2u);
    ASSERT_TRUE(table->FindNearest("Evans").ok());
    EXPECT_EQ(table->Text("Origin"), "A");
    EXPECT_EQ(table->Integer("Id"), 0);
    ASSERT_TRUE(table->FindNearest("Gray").ok());
    EXPECT_EQ(table->Text("Blazon"), "Sable");
    EXPECT_EQ(table->Text("Origin"), "");
}

TEST(StartRecord, IsTheRandomNumberModuloTheRecordCount)
{
    // The result is the random number modulo the record count, or 0 when there are no records. For
    // example, 32767 % 10 = 7, and with 40000 records 32767 is returned unchanged.
    EXPECT_EQ(StartRecordIndex(0, 12345), 0);
    EXPECT_EQ(StartRecordIndex(1, 32767), 0);
    EXPECT_EQ(StartRecordIndex(10, 32767), 7);
    EXPECT_EQ(StartRecordIndex(40000, 32767), 32767);
}

}  // namespace
