// The database window: it opens on the main window's record, its grid edits the table, and the
// main window follows the record chosen in it.
#include "app/db_form.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/db_grid.h"
#include "app/main_form_fixture.h"
#include "app/surname_grid_model.h"

namespace {

using DatabaseWindow = MainFormFixture;

// Types a surname and blazon into the grid's new row, as a user would before posting it.
void TypeNewRow(TSurnameGridModel& model, const char* surname, const char* blazon)
{
    // NewRow gives the index of the grid's pending row, and the text goes into column 0 for the
    // surname and column 1 for the blazon, the same columns GridSurnames reads.
    const int row = model.NewRow();
    ASSERT_TRUE(model.setData(model.index(row, 0), QString::fromLatin1(surname)));
    ASSERT_TRUE(model.setData(model.index(row, 1), QString::fromLatin1(blazon)));
}

// Collects column 0 of each row from top to bottom, so a test can compare the grid's order with
// the table's surname order.
std::vector<std::string> GridSurnames(const TSurnameGridModel& model)
{
    std::vector<std::string> names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.push_back(model.data(model.index(row, 0)).toString().toStdString());
    return names;
}

TEST_F(DatabaseWindow, OpensOnTheCurrentRecordAndTheMainWindowFollowsTheChoice)
{
    Start();
    form->NameBox1->setText(QStringLiteral("Brown"));
    form->LookUpBtnClick();
    // This is the draw count before the database window opens, and closing it must add exactly one
    // draw for the record chosen there.
    const int draws = form->draws;
    int rowShown = -1;
    // The runModal prompt calls this instead of running the dialog's loop. The grid must open on
    // Brown's row, 1, and two Next calls then move it to Dyer before it closes.
    modal = [&](QDialog&) {
        TDBForm& grid = *form->DBForm;
        rowShown = grid.DBGrid1->currentIndex().row();
        EXPECT_EQ(GridSurnames(*grid.Model), (std::vector<std::string>{"Adams", "Brown", "Clark", "Dyer"}));
        grid.Next();
        grid.Next();
        return int(QDialog::Rejected);
    };
    form->Database1Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"VORDALE! database"});
    EXPECT_EQ(rowShown, 1);
    EXPECT_EQ(NameBox(), "Dyer");
    // Following the chosen record redraws once, and that draw also leaves screen.bmp in the
    // folder.
    EXPECT_EQ(form->draws, draws + 1);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "screen.bmp"));
}

TEST_F(DatabaseWindow, TheGridIsFilteredLikeTheMainWindow)
{
    Start();
    // Triggering Original2 and typing gules into Edit2 filters the main window, and of the four
    // fixture blazons only Brown's holds that word, so the grid must show one row.
    form->Original2->trigger();
    form->Edit2->setText(QStringLiteral("gules"));
    form->TopBtnClick();
    std::vector<std::string> shown;
    modal = [&](QDialog&) {
        shown = GridSurnames(*form->DBForm->Model);
        return int(QDialog::Rejected);
    };
    form->Database1Click();
    EXPECT_EQ(shown, std::vector<std::string>{"Brown"});
}

TEST_F(DatabaseWindow, EditingACellStoresItAndKeepsIndexOrder)
{
    Start();
    TDBForm& grid = *form->DBForm;
    ASSERT_TRUE(grid.Table1()->GoToCurrentOf(MainTable()).ok());
    grid.ShowCurrentRecord();
    TSurnameGridModel& model = *grid.Model;

    ASSERT_TRUE(model.setData(model.index(0, 1), QStringLiteral("Azure 'plain' 50%")));
    // Renaming Brown in row 1 to Zeal moves it to the end of the surname order. Once events are
    // processed the grid is re-sorted and its cursor follows the record to row 3.
    ASSERT_TRUE(model.setData(model.index(1, 0), QStringLiteral("Zeal")));
    QCoreApplication::processEvents();
    EXPECT_EQ(GridSurnames(model), (std::vector<std::string>{"Adams", "Clark", "Dyer", "Zeal"}));
    EXPECT_EQ(grid.Table1()->Text("Surname"), "Zeal");
    EXPECT_EQ(grid.DBGrid1->currentIndex().row(), 3);

    const std::vector<SurnameRow> rows = StoredRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].blazon, "Azure 'plain' 50%");
    EXPECT_EQ(rows[3].surname, "Zeal");
    // Zeal keeps Brown's blazon, Gules, because the edit changed only the surname.
    EXPECT_EQ(rows[3].blazon, "Gules");
}

TEST_F(DatabaseWindow, InsertPostsANewRecordAndCancelDropsIt)
{
    Start();
    TDBForm& grid = *form->DBForm;
    grid.ShowCurrentRecord();
    TSurnameGridModel& model = *grid.Model;

    grid.Insert();
    ASSERT_TRUE(model.HasNewRow());
    grid.Cancel();
    EXPECT_FALSE(model.HasNewRow());
    EXPECT_EQ(model.rowCount(), 4);

    grid.Insert();
    TypeNewRow(model, "Baker", "Sable");
    // Typing into the new row stores nothing yet. Post writes it, and Baker sorts into row 1
    // between Adams and Brown, where the cursor follows it.
    EXPECT_EQ(StoredRows().size(), 4u);
    grid.Post();
    EXPECT_EQ(GridSurnames(model), (std::vector<std::string>{"Adams", "Baker", "Brown", "Clark", "Dyer"}));
    EXPECT_EQ(grid.DBGrid1->currentIndex().row(), 1);

    grid.Insert();
    grid.Post();  // nothing typed: nothing stored
    EXPECT_EQ(StoredRows().size(), 5u);
}

TEST_F(DatabaseWindow, ExitPostsAPendingNewRowAsTheUsersOwn)
{
    Start();
    TDBForm& grid = *form->DBForm;
    grid.ShowCurrentRecord();
    TSurnameGridModel& model = *grid.Model;
    grid.Insert();
    TypeNewRow(model, "Baker", "Sable");
    grid.Button1->click();  // Exit
    const std::vector<SurnameRow> stored = StoredRows();
    ASSERT_EQ(stored.size(), 5u);
    EXPECT_EQ(stored[1].surname, "Baker");
    // Exit posts the pending row rather than dropping it, and the stored record carries origin A.
    EXPECT_EQ(stored[1].origin, "A");
}

TEST_F(DatabaseWindow, DeleteAsksFirst)
{
    Start();
    TDBForm& grid = *form->DBForm;
    grid.ShowCurrentRecord();
    grid.First();
    grid.Next();
    // The first question is answered No, so the first Delete keeps all four records. The second is
    // answered Yes and removes Brown, the row reached by First then Next, which leaves Clark
    // current in row 1.
    answers = {false, true};
    grid.Delete();
    EXPECT_EQ(StoredRows().size(), 4u);
    grid.Delete();
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].text, "Delete record?");
    EXPECT_EQ(GridSurnames(*grid.Model), (std::vector<std::string>{"Adams", "Clark", "Dyer"}));
    EXPECT_EQ(grid.Table1()->Text("Surname"), "Clark");
    EXPECT_EQ(grid.DBGrid1->currentIndex().row(), 1);
}

}  // namespace
