// Changing and deleting the current record, as the database grid does.
#include "table_test_support.h"

namespace {

// Each test gets a fresh four-record file and its own Table. The fixture counts change-handler
// calls in changes.
class TableEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        // In key order, Abbot/0, Brown/0, Smith/0 and Smith/1 carry the unique blazons Gules,
        // Sable, Azure and Or. GoTo relies on these blazons being unique to find each record.
        MakeSurnameTable(folder.File("vordale1.db"), {
                                                         {"Abbot", 0, "Gules", "T"},
                                                         {"Brown", 0, "Sable", "A"},
                                                         {"Smith", 0, "Azure", "T"},
                                                         {"Smith", 1, "Or", ""},
                                                     });
        table = std::make_unique<Table>(OpenOrDie(folder.File("vordale1.db")));
        table->SetChangeHandler([this] { ++changes; });
    }

    // Walks from the first visible record until the blazon matches. It then clears changes, so a
    // test counts only its own edits.
    void GoTo(const char* blazon)
    {
        ASSERT_TRUE(table->First().ok());
        while (table->Text("Blazon") != blazon)
            ASSERT_EQ(table->MoveBy(1).value(), 1) << blazon;
        changes = 0;
    }

    // Reads through a second Table on the same file, so the result shows what was written to disk.
    std::vector<std::string> StoredBlazons()
    {
        Table fresh = OpenOrDie(folder.File("vordale1.db"));
        return VisibleBlazons(fresh);
    }

    TempFolder folder;
    std::unique_ptr<Table> table;
    int changes = 0;
};

TEST_F(TableEdit, ChangingTheBlazonStoresItExactlyAndStaysOnTheRecord)
{
    GoTo("Sable");
    const std::string text = "Sable 'a' \"b\" 100% ; DROP TABLE surnames; --";
    // The field name "blazon" is accepted in lower case, and the quotes, percent sign and
    // semicolons are stored verbatim.
    ASSERT_TRUE(table->UpdateCurrent({{"blazon", text}}).ok());
    EXPECT_EQ(table->Text("Blazon"), text);
    EXPECT_EQ(table->Text("Surname"), "Brown");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(StoredBlazons(), (std::vector<std::string>{"Gules", text, "Azure", "Or"}));
}

TEST_F(TableEdit, ChangingTheSurnameMovesTheRecordToItsNewPlace)
{
    GoTo("Gules");
    // "smith"/0 sorts with Smith/0, so the key ignores case. Giving Or the Id 0 afterwards leaves
    // the order unchanged.
    ASSERT_TRUE(table->UpdateCurrent({{"Surname", "smith"}}).ok());
    EXPECT_EQ(table->Text("Blazon"), "Gules");
    // Same key as Smith/0: it follows the record that had that key first.
    EXPECT_EQ(StoredBlazons(), (std::vector<std::string>{"Sable", "Azure", "Gules", "Or"}));
    ASSERT_EQ(table->MoveBy(1).value(), 1);
    EXPECT_EQ(table->Text("Blazon"), "Or");
    ASSERT_TRUE(table->UpdateCurrent({{"Id", "0"}}).ok());
    EXPECT_EQ(StoredBlazons(), (std::vector<std::string>{"Sable", "Azure", "Gules", "Or"}));
}

// With the filter, only Gules and Azure are visible. Setting Gules to origin "A" hides it, so the
// current record moves on to Azure.
TEST_F(TableEdit, AChangeTheFilterHidesMovesOn)
{
    ASSERT_TRUE(table->SetFilter("Origin='T'").ok());
    GoTo("Gules");
    ASSERT_TRUE(table->UpdateCurrent({{"Origin", "A"}}).ok());
    EXPECT_EQ(table->Text("Blazon"), "Azure");
}

// Deleting Sable moves on to Azure. Or is last, so deleting it falls back to the previous record.
// Two more deletes empty the table, and a delete with no current record fails with BadValue.
TEST_F(TableEdit, DeletingMovesToTheNextRecordOrElseThePrevious)
{
    GoTo("Sable");
    ASSERT_TRUE(table->DeleteCurrent().ok());
    EXPECT_EQ(table->Text("Blazon"), "Azure");
    EXPECT_EQ(changes, 1);
    GoTo("Or");
    ASSERT_TRUE(table->DeleteCurrent().ok());
    EXPECT_EQ(table->Text("Blazon"), "Azure");
    EXPECT_EQ(StoredBlazons(), (std::vector<std::string>{"Gules", "Azure"}));
    ASSERT_TRUE(table->DeleteCurrent().ok());
    ASSERT_TRUE(table->DeleteCurrent().ok());
    EXPECT_FALSE(table->HasRecord());
    const TableStatus none = table->DeleteCurrent();
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.error().code, TableErrorCode::BadValue);
}

// A non-numeric Id and an unknown field both fail with BadValue. Neither fires the handler or
// touches the file.
TEST_F(TableEdit, BadValuesAndUnknownFieldsChangeNothing)
{
    GoTo("Azure");
    EXPECT_EQ(table->UpdateCurrent({{"Id", "seven"}}).error().code, TableErrorCode::BadValue);
    EXPECT_EQ(table->UpdateCurrent({{"Colour", "red"}}).error().code, TableErrorCode::BadValue);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(StoredBlazons(), (std::vector<std::string>{"Gules", "Sable", "Azure", "Or"}));
}

}  // namespace
