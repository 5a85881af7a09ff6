// The commands of the surname table: navigation, the word search, look-up, new entries, Add
// and the origin filters. Every change of the current record draws through the table's change
// notification (DataSource1DataChange).
#include "app/vdl_main_form.h"

#include <QAction>

#include <algorithm>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

#include "app/db_form.h"
#include "draw/draw_arms.h"
#include "draw/draw_commands.h"
#include "tables/user_import.h"

// The :: prefix calls the free drawing command rather than this handler.
void TVdlMainForm::DrawBtnClick()
{
    ::DrawBtnClick(*state_);
}

void TVdlMainForm::TopBtnClick()
{
    // Top and Bottom stop the automatic display; Prev and Next leave it running.
    StopAutoDisplay();
    if (table1_)
        Report(table1_->First());
}

void TVdlMainForm::BottomBtnClick()
{
    StopAutoDisplay();
    if (table1_)
        Report(table1_->Last());
}

void TVdlMainForm::PrevBtnClick()
{
    if (table1_)
        Report(table1_->MoveBy(-1));
}

void TVdlMainForm::NextBtnClick()
{
    if (table1_)
        Report(table1_->MoveBy(1));
}

void TVdlMainForm::SearchbtnClick(bool fromTimer)
{
    // Timer1 stops at once. A call from the timer keeps autoDisplay set, so the drawing starts the
    // timer again; a click clears it.
    Timer1->stop();
    if (!fromTimer)
        state_->autoDisplay = false;
    if (!table1_)
        return;
    DrawingState& s = *state_;
    // The records passed over are not drawn.
    s.showOnDataChange = false;
    // Every exit below sets showOnDataChange back to true, so later record changes draw again,
    // including after an error.
    const TableResult<bool> turned = WordSearch(*table1_, *searchText_, searchDirection);
    if (!turned.ok()) {
        s.showOnDataChange = true;
        ShowTableError(turned.error());
        return;
    }
    // The radio buttons are set to match searchDirection after the search.
    SearchDown->setChecked(searchDirection > 0);
    SearchUp->setChecked(searchDirection < 0);
    // When the filters leave no record, nothing is drawn or copied into the boxes.
    if (ShowEmptyFilter()) {
        s.showOnDataChange = true;
        return;
    }
    // The boxes are filled and the arms drawn here by hand, because notification drawing was off
    // during the search.
    SetNameBoxText(table1_->Text("surname"));
    SetMemoText(table1_->Text("blazon"));
    DrawArms(s);
    s.showOnDataChange = true;
}

void TVdlMainForm::SearchUpClick()
{
    SearchUp->setChecked(true);
    searchDirection = -1;
}

void TVdlMainForm::SearchDownClick()
{
    SearchDown->setChecked(true);
    searchDirection = 1;
}

void TVdlMainForm::LookUpBtnClick()
{
    StopAutoDisplay();
    // marshalMode is cleared first. SetBuildMode(2) then closes an open build panel; with neither
    // build item checked it returns at once.
    state_->marshalMode = 0;
    SetBuildMode(2);
    // An empty surname only shows a message. Otherwise FindNearest moves to the closest record,
    // which draws through the change notification.
    if (NameBox1->text().isEmpty()) {
        ShowMessage("No surname entered!");
        return;
    }
    if (table1_)
        Report(table1_->FindNearest(NameBoxText()));
}

void TVdlMainForm::NewBtnClick()
{
    // New closes the build panel and clears both boxes. useEditBoxes makes the next drawing use
    // the typed text.
    state_->marshalMode = 0;
    SetBuildMode(2);
    StopAutoDisplay();
    NameBox1->clear();
    Memo1->clear();
    NameBox1->setFocus();
    state_->useEditBoxes = true;
}

void TVdlMainForm::EditBtnClick()
{
    StopAutoDisplay();
    NameBox1->setFocus();
    state_->useEditBoxes = true;
}

void TVdlMainForm::AddBtnClick()
{
    StopAutoDisplay();
    // The blazon is checked before the table, so an empty blazon is reported even when no table is
    // open. An empty surname becomes "Unknown".
    if (Memo1->toPlainText().isEmpty()) {
        ShowMessage("No blazon entered!");
        return;
    }
    if (!TableAvailable())
        return;
    if (NameBox1->text().isEmpty())
        SetNameBoxText("Unknown");
    // The drawing reads a line break as a blank; the record keeps it as one, as a file line would.
    std::string blazon = MemoText();
    // For example, "Or\r\na bend" becomes "Or  a bend", with two blanks.
    std::replace_if(blazon.begin(), blazon.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    // CheckUserRecord returns a refusal when the record is not acceptable, and nothing is asked or
    // added.
    if (const auto refused = CheckUserRecord(NameBoxText(), blazon)) {
        ShowMessage(RefusalText(*refused));
        return;
    }
    // Answering No leaves the table unchanged.
    if (!prompts.askYesNo(QStringLiteral("Add"), QStringLiteral("Add this blazon to database?")))
        return;
    Report(AddUserRecord(*table1_, NameBoxText(), blazon));
}

void TVdlMainForm::SetOriginFilter(OriginFilter filter, QAction* item)
{
    // The search word is cleared, so the timer goes back to the slide show. The same filter is
    // applied to the main table and, when it has one, to the grid window's table.
    item->setChecked(true);
    Edit2->clear();
    if (table1_)
        Report(table1_->SetFilter(OriginFilterExpression(filter)));
    if (Table* grid = DBForm->Table1())
        Report(grid->SetFilter(OriginFilterExpression(filter)));
}

void TVdlMainForm::Original2Click()
{
    SetOriginFilter(OriginFilter::Original, Original2);
}

void TVdlMainForm::Useradded2Click()
{
    SetOriginFilter(OriginFilter::UserAdded, Useradded2);
}

void TVdlMainForm::Combined2Click()
{
    SetOriginFilter(OriginFilter::Combined, Combined2);
}

void TVdlMainForm::Database1Click()
{
    StopAutoDisplay();
    SaveStage();
    // The grid is moved to the main table's record before the window shows. After it closes, the
    // main table follows the grid's record, which draws through the change notification.
    Table* grid = DBForm->Table1();
    if (!table1_ || grid == nullptr)
        return;
    Report(grid->GoToCurrentOf(*table1_));
    DBForm->ShowCurrentRecord();
    prompts.runModal(*DBForm);
    Report(table1_->GoToCurrentOf(*grid));
}
