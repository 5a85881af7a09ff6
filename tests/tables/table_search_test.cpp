// Partial-key locate (the dictionary look-up), nearest-key search (the surname look-up), and
// user text stored and found exactly as typed.
#include "table_test_support.h"

namespace {

struct WordRow {
    const char* word;
    int type;
    int sub1;
};

// Added in this order: longer entries and upper-case entries before the ones they begin
// with, so that neither the added order nor a case-sensitive order gives the right answers.
const WordRow kWords[] = {
    {"ORLE", 2, 25},   {"orange", 4, 0},  {"or", 1, 0},    {"gules", 1, 2}, {"ermines", 1, 9},
    {"ermine", 1, 8},  {"bendlet", 2, 22}, {"Bend", 2, 1},  {"z_z", 4, 1},   {"zebra", 4, 2},
};

class WordLocate : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string path = folder.File("words1.db");
        ASSERT_TRUE(CreateTableFile(path, kWordTable).ok());
        std::vector<std::vector<FieldValue>> records;
        for (const WordRow& row : kWords)
            records.push_back({row.word, row.type, row.sub1, 0});
        table = std::make_unique<Table>(OpenOrDie(path, kWordTable));
        ASSERT_TRUE(table->AddRecords(records).ok());
    }

    TempFolder folder;
    std::unique_ptr<Table> table;
};

TEST_F(WordLocate, FindsTheFirstEntryInIndexOrderThatBeginsWithTheText)
{
    const struct {
        const char* prefix;
        const char* found;
    } cases[] = {
        {"or", "or"},         // exact entry wins over the longer "orange" and "ORLE"
        {"OR", "or"},         // ignoring case
        {"orl", "ORLE"},      // an upper-case entry is found by lower-case text
        {"ora", "orange"},
        {"gule", "gules"},    // a truncated word takes the longer entry
        {"ermine", "ermine"}, // not "ermines"
        {"ermines", "ermines"},
        {"bend", "Bend"},     // not "bendlet", added before it
        {"z_", "z_z"},        // "_" is a character, not a wildcard
        {"ZE", "zebra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        const TableResult<bool> found = table->Locate(c.prefix);
        ASSERT_TRUE(found.ok());
        EXPECT_TRUE(found.value());
        EXPECT_EQ(table->Text("WORD"), c.found);
    }
}

TEST_F(WordLocate, NotFoundLeavesTheCurrentEntry)
{
    ASSERT_TRUE(table->Locate("gules").value());
    for (const char* prefix : {"x", "orb", "gulesx", "%", "z%", "_"}) {
        SCOPED_TRACE(prefix);
        const TableResult<bool> found = table->Locate(prefix);
        ASSERT_TRUE(found.ok());
        EXPECT_FALSE(found.value());
        EXPECT_EQ(table->Text("word"), "gules");
        EXPECT_EQ(table->Integer("sub1"), 2);
    }
}

TEST_F(WordLocate, SkipsEntriesTheFiltersHide)
{
    ASSERT_TRUE(table->SetFilter("Type='2'").ok());
    ASSERT_TRUE(table->Locate("or").value());
    EXPECT_EQ(table->Text("WORD"), "ORLE");
    table->SetRecordFilter([](const RecordView& r) { return r.Integer("Sub1") != 1; });
    ASSERT_TRUE(table->Locate("bend").value());
    EXPECT_EQ(table->Text("WORD"), "bendlet");
    EXPECT_FALSE(table->Locate("gules").value());
}

const std::vector<SurnameRow> kSurnames = {
    {"Smith", 1, "Argent a bend gules", "T"},
    {"smith", 0, "Azure a lion Or", "A"},
    {"Abbot", 0, "Gules three pears Or", "T"},
    {"Brown", 0, "Sable a chevron argent", "A"},
    {"Zeal", 0, "Vert", "T"},
};

TEST(NearestKey, LandsOnTheKeyOrTheOneThatFollowsIt)
{
    TempFolder folder;
    MakeSurnameTable(folder.File("vordale1.db"), kSurnames);
    Table table = OpenOrDie(folder.File("vordale1.db"));
    const struct {
        const char* key;
        const char* blazon;
    } cases[] = {
        {"smith", "Azure a lion Or"},      // equal key: the first of them (Id 0)
        {"SMITH", "Azure a lion Or"},
        {"smi", "Azure a lion Or"},
        {"c", "Azure a lion Or"},          // not in the table: the following surname
        {"Brownlow", "Azure a lion Or"},
        {"", "Gules three pears Or"},
        {"a", "Gules three pears Or"},
        {"zz", "Vert"},                    // past the last key: the last record
        {"\xc3\x86theling", "Vert"},       // a byte beyond ASCII sorts after every letter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(table.FindNearest(c.key).ok());
        EXPECT_EQ(table.Text("Blazon"), c.blazon);
        EXPECT_FALSE(table.Bof());
        EXPECT_FALSE(table.Eof());
    }

    ASSERT_TRUE(table.Last().ok());
    ASSERT_TRUE(table.FindNearest(std::string_view{}).ok()) << "an empty view is an empty key, not none";
    EXPECT_EQ(table.Text("Blazon"), "Gules three pears Or");

    ASSERT_TRUE(table.SetFilter("Origin='T'").ok());
    ASSERT_TRUE(table.FindNearest("b").ok());
    EXPECT_EQ(table.Text("Blazon"), "Argent a bend gules");
}

TEST(UserText, IsStoredAndFoundExactlyAsTyped)
{
    TempFolder folder;
    MakeSurnameTable(folder.File("vordale1.db"), {});
    Table table = OpenOrDie(folder.File("vordale1.db"));
    const std::string texts[] = {
        "O'Brien",
        "100% \"proof\"",
        "Robert'); DROP TABLE surnames; --",
        "x' OR '1'='1",
        "SELECT * FROM words",
        std::string("nul\0byte", 8),
        "\xc3\x86theling",
        std::string(199, 'b'),
        "  spaced  ",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(table.Add(std::vector<FieldValue>{text, 0, text, text}).ok());
        EXPECT_EQ(table.Text("Surname"), text);
        EXPECT_EQ(table.Text("Blazon"), text);
    }
    Table reader = OpenOrDie(folder.File("vordale1.db"));
    EXPECT_EQ(reader.RecordCount().value(), static_cast<int>(std::size(texts)));
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(reader.Locate(text).value());
        EXPECT_EQ(reader.Text("Blazon"), text);
        ASSERT_TRUE(reader.SetFilter("Origin='" + [&] {
                                  std::string quoted;
                                  for (char c : text)
                                      quoted += c == '\'' ? std::string("''") : std::string(1, c);
                                  return quoted;
                              }() + "'").ok());
        EXPECT_EQ(reader.RecordCount().value(), 1);
        EXPECT_EQ(reader.Text("Surname"), text);
        ASSERT_TRUE(reader.SetFilter("").ok());
    }
    EXPECT_FALSE(reader.Locate("%").value());
}

} // namespace
