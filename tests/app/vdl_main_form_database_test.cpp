// The surname table commands of the main window: navigation, the word search and the search
// filter, origin filters, look-up, New, Edit, Add and the user file import.
#include "app/vdl_main_form.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <fstream>

#include "app/main_form_fixture.h"

namespace {

using MainFormDatabase = MainFormFixture;

// Each step is a member-function command and the surname it should land on. Every step changes the
// record, so each adds exactly one draw.
TEST_F(MainFormDatabase, NavigationDrawsOncePerChangeOfRecord)
{
    Start();
    const struct {
        void (TVdlMainForm::*command)();
        const char* surname;
    } steps[] = {
        {&TVdlMainForm::TopBtnClick, "Adams"},  {&TVdlMainForm::NextBtnClick, "Brown"},
        {&TVdlMainForm::NextBtnClick, "Clark"}, {&TVdlMainForm::BottomBtnClick, "Dyer"},
        {&TVdlMainForm::PrevBtnClick, "Clark"}, {&TVdlMainForm::TopBtnClick, "Adams"},
    };
    int draws = 0;
    for (const auto& step : steps) {
        (form.get()->*step.command)();
        EXPECT_EQ(form->draws, ++draws) << step.surname;
        EXPECT_EQ(NameBox(), step.surname);
        // The blazon box shows the Blazon field of the record the table now points at.
        EXPECT_EQ(Memo(), MainTable().Text("Blazon"));
    }
    // The state's surname follows the last record drawn, Adams.
    EXPECT_EQ(form->State().surname, "Adams");
}

TEST_F(MainFormDatabase, FirstAndLastStopTheAutomaticDisplayButPreviousAndNextDoNot)
{
    Start();
    // First and Last end the automatic display, while Next leaves it on.
    for (auto command : {&TVdlMainForm::TopBtnClick, &TVdlMainForm::BottomBtnClick}) {
        form->State().autoDisplay = true;
        (form.get()->*command)();
        EXPECT_FALSE(form->State().autoDisplay);
    }
    form->TopBtnClick();
    form->State().autoDisplay = true;
    form->NextBtnClick();
    EXPECT_TRUE(form->State().autoDisplay);
}

TEST_F(MainFormDatabase, TheSearchBoxFiltersEveryMove)
{
    Start();
    // "BEND" in capitals still matches, so the filter ignores case.
    form->Edit2->setText(QStringLiteral("BEND"));
    form->TopBtnClick();
    EXPECT_EQ(NameBox(), "Adams");
    // From Adams, Next skips Brown and lands on Clark. The second Next finds no later match and
    // stays on Clark.
    form->NextBtnClick();
    EXPECT_EQ(NameBox(), "Clark");
    form->NextBtnClick();
    EXPECT_EQ(NameBox(), "Clark");
    form->Edit2->clear();
    // With the filter cleared, Next moves on to Dyer.
    form->NextBtnClick();
    EXPECT_EQ(NameBox(), "Dyer");
}

TEST_F(MainFormDatabase, WordSearchFindsTheNextMatchAndTurnsAtTheEnd)
{
    // Rows are surname, id, blazon and origin. Only Adams and Clark contain "bend".
    Start({{"Adams", 0, "Azure a bend Or", "T"},
           {"Brown", 0, "Gules", "T"},
           {"Clark", 0, "Or a bend Sable", "T"},
           {"Dyer", 0, "Vert", "T"}});
    form->TopBtnClick();
    form->Edit2->setText(QStringLiteral("bend"));
    // Later draw counts are measured from here, so they count only the searches.
    const int before = form->draws;

    form->SearchbtnClick();
    EXPECT_EQ(NameBox(), "Clark");
    EXPECT_EQ(form->draws, before + 1);
    EXPECT_TRUE(form->State().showOnDataChange);

    // A search with no further match reverses the direction and checks the matching radio button.
    // It still draws once.
    form->SearchbtnClick();  // past the last match: turns, stays on the last record
    EXPECT_EQ(NameBox(), "Clark");
    EXPECT_EQ(form->searchDirection, -1);
    EXPECT_TRUE(form->SearchUp->isChecked());
    EXPECT_FALSE(form->SearchDown->isChecked());
    EXPECT_EQ(form->draws, before + 2);

    form->SearchbtnClick();
    EXPECT_EQ(NameBox(), "Adams");
    // From Adams upward nothing matches, so the direction turns back to down (1).
    form->SearchbtnClick();
    EXPECT_EQ(form->searchDirection, 1);
    EXPECT_TRUE(form->SearchDown->isChecked());
}

TEST_F(MainFormDatabase, TheRadioButtonsSetTheSearchDirection)
{
    Start();
    // The radio buttons exclude each other and set searchDirection to -1 or 1.
    form->SearchUp->click();
    EXPECT_EQ(form->searchDirection, -1);
    EXPECT_FALSE(form->SearchDown->isChecked());
    form->SearchDown->click();
    EXPECT_EQ(form->searchDirection, 1);
    EXPECT_FALSE(form->SearchUp->isChecked());
}

TEST_F(MainFormDatabase, OriginFiltersEmptyTheSearchBoxAndChooseTheRecords)
{
    Start();
    // Lists the visible records from the top, stepping by one until the move fails or moves by
    // zero.
    const auto visible = [&] {
        std::vector<std::string> names;
        form->TopBtnClick();
        for (;;) {
            names.push_back(NameBox());
            // A zero move means the cursor is already on the last visible record.
            const TableResult<int> moved = MainTable().MoveBy(1);
            if (!moved.ok() || moved.value() == 0)
                break;
        }
        return names;
    };
    const struct {
        // Pointer to the form's QAction member, so one loop can cover each origin filter.
        QAction* TVdlMainForm::*item;
        std::vector<std::string> names;
    } cases[] = {
        {&TVdlMainForm::Original2, {"Adams", "Brown"}},
        {&TVdlMainForm::Useradded2, {"Clark"}},
        {&TVdlMainForm::Combined2, {"Adams", "Brown", "Clark", "Dyer"}},
    };
    for (const auto& c : cases) {
        // Putting "a" in the search box first shows that each filter empties it.
        form->Edit2->setText(QStringLiteral("a"));
        (form.get()->*c.item)->trigger();
        EXPECT_TRUE(form->Edit2->text().isEmpty());
        EXPECT_TRUE((form.get()->*c.item)->isChecked());
        EXPECT_EQ(visible(), c.names);
    }
}

TEST_F(MainFormDatabase, LookupLandsOnTheNearestFollowingSurname)
{
    Start();
    const struct {
        const char* typed;
        const char* found;
    } cases[] = {{"Brown", "Brown"}, {"bro", "Brown"}, {"Baker", "Brown"}, {"Cz", "Dyer"}, {"Zz", "Dyer"}};
    for (const auto& c : cases) {
        form->NameBox1->setText(QString::fromLatin1(c.typed));
        form->LookUpBtnClick();
        EXPECT_EQ(NameBox(), c.found) << c.typed;
    }
    EXPECT_TRUE(messages.empty());

    // An empty name is refused with a message and no draw.
    const int draws = form->draws;
    form->NameBox1->clear();
    form->LookUpBtnClick();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "No surname entered!");
    EXPECT_EQ(form->draws, draws);
}

TEST_F(MainFormDatabase, NewEmptiesTheBoxesAndLaterDrawsUseThem)
{
    Start();
    form->TopBtnClick();
    // Setting marshalMode by hand shows that New resets it to 0.
    form->State().marshalMode = 1;
    form->NewBtnClick();
    EXPECT_EQ(NameBox(), "");
    EXPECT_EQ(Memo(), "");
    EXPECT_EQ(form->State().marshalMode, 0);
    // After New, draws read the boxes, so the typed Smith becomes the state's surname.
    EXPECT_TRUE(form->State().useEditBoxes);
    form->NameBox1->setText(QStringLiteral("Smith"));
    form->SetMemoText("Argent");
    form->DrawBtnClick();
    EXPECT_EQ(form->State().surname, "Smith");
}

TEST_F(MainFormDatabase, AddAsksAndStoresTheBoxesAsTheUsersOwnRecord)
{
    Start();
    const std::size_t count = StoredRows().size();

    // With no blazon, Add warns and never asks the question.
    form->NameBox1->clear();
    form->Memo1->clear();
    form->AddBtnClick();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "No blazon entered!");
    EXPECT_TRUE(questions.empty());

    form->SetMemoText("Purpure a chief Or");
    // The single false answer declines the first Add, so no row is stored.
    answers = {false};
    form->AddBtnClick();
    // An empty surname box is filled with "Unknown" when Add is used.
    EXPECT_EQ(NameBox(), "Unknown");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].title, "Add");
    EXPECT_EQ(questions[0].text, "Add this blazon to database?");
    EXPECT_EQ(StoredRows().size(), count);

    form->AddBtnClick();
    const std::vector<SurnameRow> rows = StoredRows();
    ASSERT_EQ(rows.size(), count + 1);
    const SurnameRow& added = rows.back();
    EXPECT_EQ(added.surname, "Unknown");
    // A row the user adds gets id 0 and origin "A".
    EXPECT_EQ(added.id, 0);
    EXPECT_EQ(added.blazon, "Purpure a chief Or");
    EXPECT_EQ(added.origin, "A");
}

TEST_F(MainFormDatabase, EditThenAddKeepsTheEditedRecord)
{
    Start();
    form->NameBox1->setText(QStringLiteral("Brown"));
    form->LookUpBtnClick();
    form->EditBtnClick();
    EXPECT_TRUE(form->State().useEditBoxes);
    // Quotes, a percent sign and SQL-like text must be stored exactly as typed.
    const std::string typed = "Gules 'a' \"b\" 100% ; DROP TABLE surnames; --";
    form->SetMemoText(typed);
    form->AddBtnClick();

    std::vector<SurnameRow> browns;
    for (const SurnameRow& row : StoredRows())
        if (row.surname == "Brown")
            browns.push_back(row);
    // Add after Edit stores a second Brown row and leaves the original "Gules" row with origin
    // "T".
    ASSERT_EQ(browns.size(), 2u);
    EXPECT_EQ(browns[0].blazon, "Gules");
    EXPECT_EQ(browns[0].origin, "T");
    EXPECT_EQ(browns[1].blazon, typed);
    EXPECT_EQ(browns[1].origin, "A");
}

TEST_F(MainFormDatabase, ImportAddsGoodLinesSkipsBadOnesAndSaysHowMany)
{
    Start();
    const std::string path = folder.File("uvordale.txt");
    {
        std::ofstream file(path, std::ios::binary);
        // Six lines: three good ones, an empty one, one with no blank in its first twenty
        // characters, one with control characters, and a last line with no line break. Lines end
        // in CRLF.
        file << "Smith Azure a bend or\r\n"
             << "\r\n"
             << "NoBlankInTheFirstTwentyCharacters at all\r\n"
             << "Bin \x01\x02\x03 garbage\r\n"
             << "O'Hara Vert 100% \"quoted\"\r\n"
             << "Jones Gules a chevron argent";  // no line break at the end
    }
    chosenFile = QString::fromStdString(path);
    // Accepts the confirmation dialog that comes before the file dialog.
    modal = [](QDialog&) { return int(QDialog::Accepted); };
    const int draws = form->draws;
    form->Userfile1Click();

    EXPECT_EQ(dialogs, std::vector<std::string>{"Import User Vordale"});
    EXPECT_EQ(fileDialogs, std::vector<std::string>{"Import User Blazon file"});
    // The first message names the file and the third one gives the counts. The import draws
    // nothing.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].text, "uvordale.txt");
    EXPECT_EQ(messages[2].text,
              "3 records added, 3 lines skipped (1 empty, 1 with control characters, 1 without a surname).");
    EXPECT_EQ(form->draws, draws);

    // Rows with an empty origin, apart from Dyer, are taken as the imported ones.
    std::vector<SurnameRow> imported;
    for (const SurnameRow& row : StoredRows())
        if (row.origin.empty() && row.surname != "Dyer")
            imported.push_back(row);
    ASSERT_EQ(imported.size(), 3u);
    // They come back sorted by surname, Jones, O'Hara, Smith, not in file order.
    EXPECT_EQ(imported[0].surname, "Jones");
    EXPECT_EQ(imported[0].blazon, "Gules a chevron argent");
    EXPECT_EQ(imported[1].surname, "O'Hara");
    EXPECT_EQ(imported[1].blazon, "Vert 100% \"quoted\"");
    EXPECT_EQ(imported[2].surname, "Smith");
    EXPECT_EQ(imported[2].blazon, "Azure a bend or");
    // The import leaves screen.bmp in the data folder.
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "screen.bmp"));
}

TEST_F(MainFormDatabase, ImportStopsWhenTheUserDeclinesOrTheFileCannotBeOpened)
{
    Start();
    const std::size_t count = StoredRows().size();
    // Before modal is set to accept, the import stops before any file dialog.
    form->Userfile1Click();
    EXPECT_TRUE(fileDialogs.empty());

    modal = [](QDialog&) { return int(QDialog::Accepted); };
    // The file is accepted but never created, so opening it fails and no row is added.
    chosenFile = QString::fromStdString(folder.File("missing.txt"));
    form->Userfile1Click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Unable to open chosen file!");
    EXPECT_EQ(StoredRows().size(), count);
}

// Add and the import keep one rule: what the import skips, Add refuses, with the reason.
TEST_F(MainFormDatabase, AddRefusesWhatTheImportSkips)
{
    Start();
    const std::size_t count = StoredRows().size();
    // Each case is a blazon and the reason Add gives. 6000 characters is over the 199 limit, an
    // escape character is a control character, and blanks alone count as no blazon.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(6000, 'a'), "The blazon is over 199 characters."},
        {"Or \x1b[2J a bend", "The text holds control characters."},
        {"   ", "There is no blazon."},
    };
    for (const auto& [blazon, reason] : cases) {
        // Cleared on each pass so that each case must produce exactly one message on its own.
        messages.clear();
        questions.clear();
        form->SetNameBoxText("Smith");
        form->SetMemoText(blazon);
        form->AddBtnClick();
        ASSERT_EQ(messages.size(), 1u) << reason;
        EXPECT_EQ(messages[0].text, reason);
        EXPECT_TRUE(questions.empty()) << reason;
    }
    EXPECT_EQ(StoredRows().size(), count);
}

TEST_F(MainFormDatabase, WithoutTheTableAddAndImportSaySoAtOnce)
{
    // Set before Start so the form starts without a usable surname table.
    damagedTable = true;
    Start();
    messages.clear();
    form->SetNameBoxText("Smith");
    form->SetMemoText("Or a bend azure");
    form->AddBtnClick();
    modal = [](QDialog&) { return int(QDialog::Accepted); };
    form->Userfile1Click();
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(fileDialogs.empty());
    ASSERT_EQ(messages.size(), 2u);
    for (const auto& message : messages) {
        // Both refusals name the missing table and its file, vordale1.db.
        EXPECT_NE(message.text.find("The surname table is not available."), std::string::npos) << message.text;
        EXPECT_NE(message.text.find("vordale1.db"), std::string::npos) << message.text;
    }
}

}  // namespace

