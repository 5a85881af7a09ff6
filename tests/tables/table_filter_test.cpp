// The filter expression and the record filter callback, alone and together, applied to every
// move, count and search.
#include "table_test_support.h"

#include "tables/filter_expression.h"

namespace {

TEST(FilterExpression, ReadsConditionsAndRefusesAnythingElse)
{
    // Each case gives the expected result, the number of conditions and the first condition's
    // value after unquoting. Empty or blank text parses to no conditions, meaning no filter. Field
    // names and "and" ignore case, and a doubled quote inside a value stands for one quote.
    // Unquoted values, an open quote, unknown fields, other operators, "or", trailing text and a
    // missing field are refused.
    const struct {
        const char* text;
        bool ok;
        std::size_t conditions;
        const char* firstValue;
    } cases[] = {
        {"", true, 0, ""},
        {"   ", true, 0, ""},
        {"Origin='T'", true, 1, "T"},
        {" origin = 'a' ", true, 1, "a"},
        {"Origin=''", true, 1, ""},
        {"Blazon='it''s'", true, 1, "it's"},
        {"Origin='T' and Id='0'", true, 2, "T"},
        {"Origin='T' AND Surname='x'", true, 2, "T"},
        {"Origin=T", false, 0, ""},
        {"Origin='T", false, 0, ""},
        {"Motto='x'", false, 0, ""},
        {"Origin<>'T'", false, 0, ""},
        {"Origin='T' or Origin='A'", false, 0, ""},
        {"Origin='T'; DROP TABLE surnames", false, 0, ""},
        {"='T'", false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseFilterExpression(kSurnameTable, c.text);
        ASSERT_EQ(parsed.ok(), c.ok);
        if (!c.ok) {
            EXPECT_EQ(parsed.error().code, TableErrorCode::BadFilter);
            continue;
        }
        ASSERT_EQ(parsed.value().size(), c.conditions);
        if (c.conditions > 0) {
            EXPECT_EQ(parsed.value()[0].value, c.firstValue);
        }
    }
}

// Index order: Adams T, Baker A, Clark T, Dunn (imported), Evans T, Frost A, Green T.
const std::vector<SurnameRow> kRows = {
    {"Green", 0, "Vert a lion or", "T"},      {"Adams", 0, "Argent a cross gules", "T"},
    {"Frost", 0, "Azure a lion argent", "A"}, {"Dunn", 0, "Sable a lion or", ""},
    {"Baker", 0, "Or a bend azure", "A"},     {"Clark", 0, "Gules a fess or", "T"},
    {"Evans", 0, "Or a LION sable", "T"},
};

bool ContainsIgnoringCase(std::string_view text, std::string_view word)
{
    // Tries every start offset at which the word still fits. Writing the bound as i + word.size()
    // <= text.size() avoids the unsigned wraparound of text.size() - word.size(). When the word is
    // longer than the text the loop never runs and the result is false.
    for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
        if (StartsWithIgnoringCase(text.substr(i), word))
            return true;
    }
    return false;
}

class TableFilter : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeSurnameTable(folder.File("vordale1.db"), kRows);
        table = std::make_unique<Table>(OpenOrDie(folder.File("vordale1.db")));
    }
    void SearchFor(std::string word)
    {
        // The word is captured by value, so the callback stays valid after SearchFor returns.
        table->SetRecordFilter([word](const RecordView& r) { return ContainsIgnoringCase(r.Text("Blazon"), word); });
    }
    std::vector<std::string> Surnames()
    {
        std::vector<std::string> names;
        EXPECT_TRUE(table->First().ok());
        while (table->HasRecord()) {
            names.push_back(table->Text("Surname"));
            if (table->MoveBy(1).value() == 0)
                break;
        }
        return names;
    }

    TempFolder folder;
    std::unique_ptr<Table> table;
};

TEST_F(TableFilter, OriginFiltersIgnoreCaseAndSeeOnlyTheirRecords)
{
    using Names = std::vector<std::string>;
    // "T" shows Adams, Clark, Evans and Green. The lower-case field and value in the second filter
    // still match "A", giving Baker and Frost. Dunn's empty origin matches neither, and
    // RecordCount counts only shown records.
    ASSERT_TRUE(table->SetFilter("Origin='T'").ok());
    EXPECT_EQ(Surnames(), (Names{"Adams", "Clark", "Evans", "Green"}));
    ASSERT_TRUE(table->SetFilter("origin='a'").ok());
    EXPECT_EQ(Surnames(), (Names{"Baker", "Frost"}));
    EXPECT_EQ(table->RecordCount().value(), 2);
    ASSERT_TRUE(table->SetFilter("").ok());
    EXPECT_EQ(table->RecordCount().value(), 7);
}

TEST_F(TableFilter, SettingAFilterGoesToItsFirstRecord)
{
    ASSERT_TRUE(table->Last().ok());
    int changes = 0;
    table->SetChangeHandler([&] { ++changes; });
    // From Green at the end, setting the filter lands on Baker, the first of Baker and Frost, with
    // the beginning flag set and exactly one notification.
    ASSERT_TRUE(table->SetFilter("Origin='A'").ok());
    EXPECT_EQ(table->Text("Surname"), "Baker");
    EXPECT_TRUE(table->Bof());
    EXPECT_EQ(changes, 1);

    // Without quotes the filter is refused. The message names the table's file, and the filter set
    // before stays in force.
    const TableStatus bad = table->SetFilter("Origin=A");
    ASSERT_FALSE(bad.ok());
    EXPECT_NE(bad.error().message.find("vordale1.db"), std::string::npos);
    EXPECT_EQ(table->RecordCount().value(), 2) << "a refused filter keeps the one before";
}

TEST_F(TableFilter, ExpressionAndCallbackTogetherGovernMovesCountAndSearch)
{
    ASSERT_TRUE(table->SetFilter("Origin='T'").ok());
    SearchFor("lion");
    ASSERT_TRUE(table->First().ok());
    // Visible: Evans (T, "LION"), Green (T, lion). Dunn and Frost have lions but other origins.
    EXPECT_EQ(table->RecordCount().value(), 2);
    EXPECT_EQ(table->Text("Surname"), "Evans");
    EXPECT_TRUE(table->Bof());

    EXPECT_EQ(table->MoveBy(1).value(), 1);
    EXPECT_EQ(table->Text("Surname"), "Green");
    EXPECT_FALSE(table->Eof());
    EXPECT_EQ(table->MoveBy(1).value(), 0);
    EXPECT_TRUE(table->Eof());
    // From Green only Evans lies behind, so MoveBy(-5) makes one step and sets the beginning flag
    // because the move fell short.
    EXPECT_EQ(table->MoveBy(-5).value(), 1);
    EXPECT_EQ(table->Text("Surname"), "Evans");
    EXPECT_TRUE(table->Bof());

    ASSERT_TRUE(table->Last().ok());
    EXPECT_EQ(table->Text("Surname"), "Green");

    // Locate only considers shown records, and both the expression and the callback decide what is
    // shown.
    EXPECT_FALSE(table->Locate("Adams").value()) << "hidden by the callback";
    EXPECT_FALSE(table->Locate("Dunn").value()) << "hidden by the expression";
    // FindNearest("b") lands on the first shown surname not before "b", which is Evans.
    ASSERT_TRUE(table->FindNearest("b").ok());
    EXPECT_EQ(table->Text("Surname"), "Evans");
}

TEST_F(TableFilter, WordSearchTurnsAtTheEndAndStopsOnTheLastRecord)
{
    // The word search of the main window: move in the search direction until a blazon holds
    // the word or the table reports an end, turning the direction when no move was possible.
    ASSERT_TRUE(table->Locate("Evans").value());
    int direction = 1;
    // Trace from Evans: the search moves to Frost, then Green, and neither blazon holds "cross".
    // At Green, MoveBy(1) returns 0 and sets the end flag. The direction turns to -1, but the flag
    // ends the loop before any move back.
    for (;;) {
        if (table->MoveBy(direction).value() == 0)
            direction = -direction;
        if (table->Bof() || table->Eof() || ContainsIgnoringCase(table->Text("Blazon"), "cross"))
            break;
    }
    EXPECT_EQ(table->Text("Surname"), "Green");
    EXPECT_EQ(direction, -1);
}

TEST_F(TableFilter, RefreshMovesOffARecordTheCallbackNoLongerAccepts)
{
    ASSERT_TRUE(table->Locate("Clark").value());
    SearchFor("sable");
    // Setting a callback alone does not move the table; Refresh does. Clark has no "sable", so
    // Dunn, the next shown record, becomes current.
    ASSERT_TRUE(table->Refresh().ok());
    EXPECT_EQ(table->Text("Surname"), "Dunn") << "the next visible record";
    ASSERT_TRUE(table->Last().ok());
    SearchFor("cross");
    // Last went to Evans, the last blazon with "sable". With "cross" only Adams shows and nothing
    // follows Evans, so Refresh takes the last shown record before it.
    ASSERT_TRUE(table->Refresh().ok());
    EXPECT_EQ(table->Text("Surname"), "Adams") << "none follows: the one before";
    SearchFor("no such word");
    ASSERT_TRUE(table->Refresh().ok());
    EXPECT_FALSE(table->HasRecord());
    EXPECT_EQ(table->RecordCount().value(), 0);
    // An empty callback shows every record again. With no current record, Refresh goes to the
    // first one, Adams.
    table->SetRecordFilter({});
    ASSERT_TRUE(table->Refresh().ok());
    EXPECT_EQ(table->Text("Surname"), "Adams");
}

} // namespace
