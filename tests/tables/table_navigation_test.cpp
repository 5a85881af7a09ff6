// Moves, flags, change notification and following another table object, on a small surname
// table whose index order differs from the order the records were added in.
#include <functional>

#include "table_test_support.h"

namespace {

// Added in this order; index order (Surname ignoring case, Id, then added order) is
// Abbot, Brown, Smith/0, smith/1, SMITH/1, zeal.
const std::vector<SurnameRow> kRows = {
    {"smith", 1, "Argent a bend gules", "T"},
    {"Abbot", 0, "Gules three pears Or", "T"},
    {"Smith", 0, "Azure a lion Or", "A"},
    {"SMITH", 1, "Or a fess azure", "T"},
    {"Brown", 0, "Sable a chevron argent", "A"},
    {"zeal", 0, "Vert", ""},
};
// The blazons of kRows in index order. Blazons are unique, so each names the exact record the
// table is on.
const std::vector<std::string> kIndexOrder = {
    "Gules three pears Or", "Sable a chevron argent", "Azure a lion Or",
    "Argent a bend gules",  "Or a fess azure",        "Vert",
};

class TableNavigation : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeSurnameTable(folder.File("vordale1.db"), kRows);
        table = std::make_unique<Table>(OpenOrDie(folder.File("vordale1.db")));
        // Every notification of the table bumps changes, which tests reset before the operation
        // they count.
        table->SetChangeHandler([this] { ++changes; });
    }

    TempFolder folder;
    std::unique_ptr<Table> table;
    int changes = 0;
};

TEST_F(TableNavigation, VisitsRecordsInIndexOrder)
{
    EXPECT_EQ(VisibleBlazons(*table), kIndexOrder);
}

TEST_F(TableNavigation, RecordNumbersFollowTheIndexOrderAndTheFilters)
{
    // Record numbers run 1 to 6 in index order. The last MoveBy(1) makes no move but still
    // succeeds.
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(table->RecordNumber().value(), n) << table->Text("Blazon");
        ASSERT_TRUE(table->MoveBy(1).ok());
    }
    // Equal keys count by the order they were added in; a filter counts only what it shows.
    ASSERT_TRUE(table->SetFilter("Origin='T'").ok());
    // Origin 'T' shows Abbot, smith/1 and SMITH/1, so Last is SMITH/1 as number 3. Hiding Abbot
    // with a callback makes it number 2 without a Refresh.
    ASSERT_TRUE(table->Last().ok());
    EXPECT_EQ(table->Text("Blazon"), "Or a fess azure");
    EXPECT_EQ(table->RecordNumber().value(), 3);
    table->SetRecordFilter([](const RecordView& record) { return record.Text("Surname") != "Abbot"; });
    EXPECT_EQ(table->RecordNumber().value(), 2);
}

TEST_F(TableNavigation, OpensOnTheFirstRecordWithTheBeginningFlag)
{
    // Opened directly rather than through OpenOrDie, to check the state right after opening.
    TableResult<Table> fresh = Table::Open(folder.File("vordale1.db"), kSurnameTable);
    ASSERT_TRUE(fresh.ok());
    EXPECT_EQ(fresh.value().Text("Blazon"), kIndexOrder.front());
    EXPECT_TRUE(fresh.value().Bof());
    EXPECT_FALSE(fresh.value().Eof());
}

// One move to check: start positions the table, then MoveBy(distance) must return moved and leave
// the table on kIndexOrder[landsOn] with the given flags.
struct MoveCase {
    const char* name;
    std::function<TableStatus(Table&)> start; // where the move starts
    int distance;
    int moved;
    std::size_t landsOn; // index into kIndexOrder
    bool bof;
    bool eof;
};

TEST_F(TableNavigation, MovesReportDistanceAndFlags)
{
    const auto first = [](Table& t) { return t.First(); };
    const auto last = [](Table& t) { return t.Last(); };
    // Puts the table on index 2 and turns a failed MoveBy into a TableStatus, so all three starts
    // share one std::function type.
    const auto third = [](Table& t) {
        if (TableStatus status = t.First(); !status.ok())
            return status;
        const TableResult<int> moved = t.MoveBy(2);
        return moved.ok() ? TableStatus{} : TableStatus{moved.error()};
    };
    // From index 0, only 5 records follow: a move of 9 makes 5 steps and sets eof, while a move of
    // exactly 5 sets no flag. From index 2, -3 makes only 2 steps and sets bof, while -2 does not.
    const MoveCase cases[] = {
        {"next from first", first, 1, 1, 1, false, false},
        {"onto the last record without passing it", first, 5, 5, 5, false, false},
        {"past the last record", first, 9, 5, 5, false, true},
        {"next at the last record", last, 1, 0, 5, false, true},
        {"previous at the first record", first, -1, 0, 0, true, false},
        {"back onto the first record without passing it", third, -2, 2, 0, false, false},
        {"back past the first record", third, -3, 2, 0, true, false},
        {"back from the last", last, -1, 1, 4, false, false},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.start(*table).ok());
        // Reset after the start, so only the move itself is counted.
        changes = 0;
        const TableResult<int> moved = table->MoveBy(c.distance);
        ASSERT_TRUE(moved.ok());
        EXPECT_EQ(moved.value(), c.moved);
        EXPECT_EQ(table->Text("Blazon"), kIndexOrder[c.landsOn]);
        EXPECT_EQ(table->Bof(), c.bof);
        EXPECT_EQ(table->Eof(), c.eof);
        EXPECT_EQ(changes, 1) << "a move, even one that could not move, is one change";
    }
}

TEST_F(TableNavigation, FirstSetsTheBeginningFlagButLastLeavesTheEndFlagClear)
{
    ASSERT_TRUE(table->Last().ok());
    EXPECT_EQ(table->Text("Blazon"), kIndexOrder.back());
    EXPECT_FALSE(table->Bof());
    EXPECT_FALSE(table->Eof());

    ASSERT_TRUE(table->First().ok());
    EXPECT_EQ(table->Text("Blazon"), kIndexOrder.front());
    EXPECT_TRUE(table->Bof());
    EXPECT_FALSE(table->Eof());

    ASSERT_TRUE(table->MoveBy(1).ok());
    EXPECT_FALSE(table->Bof()) << "a move that did not pass an end clears the flag";
}

TEST_F(TableNavigation, EachPositioningRaisesExactlyOneNotification)
{
    // A fatal ASSERT inside a lambda only returns from that lambda, though the failure is still
    // recorded. Each operation positions the table, even SetFilter with an empty filter, and must
    // notify exactly once.
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"First", [&] { ASSERT_TRUE(table->First().ok()); }},
        {"Last", [&] { ASSERT_TRUE(table->Last().ok()); }},
        {"MoveBy(-3)", [&] { ASSERT_TRUE(table->MoveBy(-3).ok()); }},
        {"Locate found", [&] { ASSERT_TRUE(table->Locate("zea").value()); }},
        {"FindNearest", [&] { ASSERT_TRUE(table->FindNearest("c").ok()); }},
        {"Refresh", [&] { ASSERT_TRUE(table->Refresh().ok()); }},
        {"SetFilter", [&] { ASSERT_TRUE(table->SetFilter("").ok()); }},
        {"Add", [&] { ASSERT_TRUE(table->Add({{"Surname", "Carter"}, {"Blazon", "Or"}}).ok()); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        changes = 0;
        operation();
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(TableNavigation, OperationsThatDoNotPositionRaiseNothing)
{
    changes = 0;
    // A zero move, a failed Locate, a count, setting a callback without Refresh and a field read
    // change no position, so none may notify.
    ASSERT_EQ(table->MoveBy(0).value(), 0);
    ASSERT_FALSE(table->Locate("nobody").value());
    ASSERT_TRUE(table->RecordCount().ok());
    table->SetRecordFilter([](const RecordView&) { return true; });
    (void)table->Text("Surname");
    EXPECT_EQ(changes, 0);
}

TEST_F(TableNavigation, SuspendedNotificationIsRaisedOnceOnResume)
{
    // Suspensions nest, so two suspends need two resumes. The move and the Add made while
    // suspended come out as one notification on the final resume. An extra resume is ignored.
    table->SuspendNotification();
    table->SuspendNotification();
    ASSERT_TRUE(table->MoveBy(1).ok());
    ASSERT_TRUE(table->Add({{"surname", "Imported"}, {"blazon", "Argent"}}).ok());
    table->ResumeNotification();
    EXPECT_EQ(changes, 0) << "still suspended once";
    table->ResumeNotification();
    EXPECT_EQ(changes, 1);
    table->ResumeNotification(); // unbalanced: ignored
    EXPECT_EQ(changes, 1);

    table->SuspendNotification();
    table->ResumeNotification();
    EXPECT_EQ(changes, 1) << "no change while suspended, nothing to raise";
}

TEST_F(TableNavigation, ReadsFieldsByNameIgnoringCase)
{
    // "SMITH" matches three records ignoring case. Locate lands on the first in index order,
    // Smith/0, whose stored text keeps its own case.
    ASSERT_TRUE(table->Locate("SMITH").value());
    EXPECT_EQ(table->Text("Surname"), "Smith");
    EXPECT_EQ(table->Text("surname"), "Smith");
    EXPECT_EQ(table->Text("BLAZON"), "Azure a lion Or");
    EXPECT_EQ(table->Text("origin"), "A");
    ASSERT_TRUE(table->MoveBy(1).ok());
    // The next record is smith/1. An integer field also reads as decimal text, and a field the
    // schema lacks reads as "" or 0.
    EXPECT_EQ(table->Integer("id"), 1);
    EXPECT_EQ(table->Text("Id"), "1");
    EXPECT_EQ(table->Text("Motto"), "");
    EXPECT_EQ(table->Integer("Motto"), 0);
}

TEST_F(TableNavigation, FollowsTheCurrentRecordOfAnotherTableOnTheSameFile)
{
    // A second table object on the same file, moved independently of the fixture's table.
    Table grid = OpenOrDie(folder.File("vordale1.db"));
    ASSERT_TRUE(grid.Locate("brown").value());
    changes = 0;
    ASSERT_TRUE(table->GoToCurrentOf(grid).ok());
    EXPECT_EQ(table->Text("Blazon"), "Sable a chevron argent");
    EXPECT_EQ(changes, 1);

    // Of the three records with equal index fields, the same one is followed.
    ASSERT_TRUE(grid.Last().ok());
    // Last, then one step back, puts grid on index 4, SMITH/1. Its key equals smith/1's, so
    // following must pick the exact record and not just a matching key.
    ASSERT_TRUE(grid.MoveBy(-1).ok());
    ASSERT_TRUE(table->GoToCurrentOf(grid).ok());
    EXPECT_EQ(table->Text("Blazon"), "Or a fess azure");

    // A record this table's filter hides: the next one it shows.
    ASSERT_TRUE(grid.Locate("brown").value());
    ASSERT_TRUE(table->SetFilter("Origin='T'").ok());
    // Brown has origin A and is hidden here. Smith/0 is also A, so the next shown record is
    // smith/1, "Argent a bend gules".
    ASSERT_TRUE(table->GoToCurrentOf(grid).ok());
    EXPECT_EQ(table->Text("Blazon"), "Argent a bend gules");
}

TEST_F(TableNavigation, RefusesToFollowATableOnAnotherFile)
{
    MakeSurnameTable(folder.File("other.db"), kRows);
    Table other = OpenOrDie(folder.File("other.db"));
    // The other file has identical content; the refusal depends on the file alone and is reported
    // as OtherFile.
    const TableStatus followed = table->GoToCurrentOf(other);
    ASSERT_FALSE(followed.ok());
    EXPECT_EQ(followed.error().code, TableErrorCode::OtherFile);
}

TEST_F(TableNavigation, AddedRecordIsStoredAtOnceAndReachedInIndexOrder)
{
    changes = 0;
    // Carter sorts between Brown and the Smiths, so one step back reaches Brown.
    ASSERT_TRUE(table->Add(std::vector<FieldValue>{"Carter", 0, "Argent a cross sable", "A"}).ok());
    EXPECT_EQ(table->Text("Surname"), "Carter");
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(table->MoveBy(-1).ok());
    EXPECT_EQ(table->Text("Surname"), "Brown");

    // Another object on the file sees it without reopening; so does a new one.
    Table reader = OpenOrDie(folder.File("vordale1.db"));
    // A fresh object counts 7, so the record is already in the file.
    EXPECT_EQ(reader.RecordCount().value(), 7);
    ASSERT_TRUE(reader.Locate("car").value());
    EXPECT_EQ(reader.Text("Blazon"), "Argent a cross sable");
}

TEST_F(TableNavigation, AddByNameLeavesOtherFieldsEmpty)
{
    // Fields named in any case are matched. Those left out read as empty text and 0.
    ASSERT_TRUE(table->Add({{"surname", "Imported"}, {"blazon", "Per pale or and azure"}}).ok());
    EXPECT_EQ(table->Text("Surname"), "Imported");
    EXPECT_EQ(table->Text("Origin"), "");
    EXPECT_EQ(table->Integer("Id"), 0);

    const TableStatus unknown = table->Add({{"Motto", "Fortis"}});
    ASSERT_FALSE(unknown.ok());
    EXPECT_EQ(unknown.error().code, TableErrorCode::BadValue);
}

TEST_F(TableNavigation, AddRefusesValuesThatDoNotFit)
{
    // Two values for four fields, then text where Id expects a number. The count of 6 afterwards
    // shows that neither stored a record.
    const TableStatus tooFew = table->Add(std::vector<FieldValue>{"Carter", 0});
    ASSERT_FALSE(tooFew.ok());
    EXPECT_EQ(tooFew.error().code, TableErrorCode::BadValue);
    const TableStatus notANumber = table->Add(std::vector<FieldValue>{"Carter", "first", "Or", "A"});
    ASSERT_FALSE(notANumber.ok());
    EXPECT_EQ(notANumber.error().code, TableErrorCode::BadValue);
    EXPECT_EQ(table->RecordCount().value(), 6);
}

TEST_F(TableNavigation, AddHiddenByTheFilterLeavesTheTableWhereItWas)
{
    ASSERT_TRUE(table->SetFilter("Origin='T'").ok());
    ASSERT_TRUE(table->Last().ok());
    changes = 0;
    // Origin A is hidden by the 'T' filter, so the table stays on SMITH/1 and notifies nobody.
    // Clearing the filter goes to the first record, and Aaron now sorts before Abbot.
    ASSERT_TRUE(table->Add(std::vector<FieldValue>{"Aaron", 0, "Or", "A"}).ok());
    EXPECT_EQ(table->Text("Blazon"), "Or a fess azure");
    EXPECT_EQ(changes, 0);
    ASSERT_TRUE(table->SetFilter("").ok());
    EXPECT_EQ(table->Text("Surname"), "Aaron");
}

TEST(EmptyTable, HasNoRecordAndBothFlags)
{
    TempFolder folder;
    MakeSurnameTable(folder.File("vordale1.db"), {});
    Table table = OpenOrDie(folder.File("vordale1.db"));
    int changes = 0;
    table.SetChangeHandler([&] { ++changes; });
    // On an empty table both moves return 0. With Last and FindNearest, each of the four still
    // notifies.
    for (int distance : {1, -1}) {
        const TableResult<int> moved = table.MoveBy(distance);
        ASSERT_TRUE(moved.ok());
        EXPECT_EQ(moved.value(), 0);
    }
    ASSERT_TRUE(table.Last().ok());
    ASSERT_TRUE(table.FindNearest("smith").ok());
    EXPECT_FALSE(table.HasRecord());
    EXPECT_TRUE(table.Bof());
    EXPECT_TRUE(table.Eof());
    EXPECT_EQ(table.Text("Surname"), "");
    EXPECT_EQ(table.RecordCount().value(), 0);
    EXPECT_EQ(changes, 4);

    // The first Add lands on the new record and clears both flags.
    ASSERT_TRUE(table.Add(std::vector<FieldValue>{"Only", 0, "Or", "A"}).ok());
    EXPECT_TRUE(table.HasRecord());
    EXPECT_FALSE(table.Bof());
    EXPECT_FALSE(table.Eof());
}

} // namespace
