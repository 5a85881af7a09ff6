// The main window's start-up, enabling, keys, the stage snapshot, View picture and Exit.
#include "app/vdl_main_form.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <set>

#include "app/main_form_fixture.h"
#include "app/stage_widget.h"
#include "app/view_form.h"
#include "draw/drawing_state.h"
#include "stage/save_stage.h"

namespace {

using MainForm = MainFormFixture;

// Three buttons, then three menu actions, in a fixed order, so one vector can be compared against
// six trues or six falses.
std::vector<bool> PictureCommandsEnabled(const TVdlMainForm& form)
{
    return {form.FileOpenBtn->isEnabled(), form.PrintBtn->isEnabled(), form.SaveButton->isEnabled(),
            form.Save1->isEnabled(),       form.Print1->isEnabled(),   form.Showmantling1->isEnabled()};
}

TEST_F(MainForm, StartsOnARecordOfTheTableWithoutDrawing)
{
    Start();
    // The form may start on any of the four table records, so the name box and blazon are checked
    // as a pair against the whole set. That proves they come from the same row.
    const std::set<std::pair<std::string, std::string>> records{
        {"Adams", "Azure a bend Or"}, {"Brown", "Gules"}, {"Clark", "Or a bend Sable"}, {"Dyer", "Vert"}};
    EXPECT_TRUE(records.count({NameBox(), Memo()})) << NameBox() << " / " << Memo();
    EXPECT_EQ(MainTable().Text("Surname"), NameBox());
    EXPECT_EQ(form->draws, 0);
    EXPECT_TRUE(form->State().stage.image1.isEmpty());
    EXPECT_EQ(form->windowTitle().toStdString(), "VORDALE! 95");
    // A find result of 0 means the status line begins with "Record ".
    EXPECT_EQ(form->StatusLine->text().toStdString().find("Record "), 0u) << form->StatusLine->text().toStdString();
    EXPECT_TRUE(messages.empty());
}

// The start-up picture comes from single-shot Timer2, so nothing of it is on the canvas until the
// timer fires.
TEST_F(MainForm, ShowsTheTitleAndTheSupportersOnceOneSecondAfterStart)
{
    Start();
    EXPECT_TRUE(form->Timer2->isActive());
    EXPECT_TRUE(form->Timer2->isSingleShot());
    EXPECT_EQ(form->Timer2->interval(), 1000);
    const DrawingState& s = form->State();
    // Before the timer fires, the probe point inside the left supporter's place is still the teal
    // background.
    EXPECT_EQ(s.stage.canvas.pixel(49 + 105, 220 + 105), kTeal);

    // Polls for up to 3000 ms until Timer2 has stopped and the title layer has been filled.
    QTRY_VERIFY_WITH_TIMEOUT(!form->Timer2->isActive() && !s.stage.image1.isEmpty(), 3000);
    EXPECT_EQ(s.stage.image1.pixel(5, 5), kTitleColour);
    EXPECT_EQ(s.stage.canvas.pixel(49 + 105, 220 + 105), kLeftLionColour);
    EXPECT_EQ(s.stage.canvas.pixel(721 + 105, 220 + 105), kRightLionColour);
    // "version 2.1a" is written in black across the middle of the title at y 350.
    int ink = 0;
    // Counts the non-title pixels in a 412 x 20 band from row 350. More than 50 means text was
    // drawn there.
    for (int y = 350; y < 370; ++y)
        for (int x = 0; x < 412; ++x)
            ink += s.stage.image1.pixel(x, y) != kTitleColour;
    EXPECT_GT(ink, 50);
    // The text does not reach x 10, so that point keeps the title colour.
    EXPECT_EQ(s.stage.image1.pixel(10, 360), kTitleColour);
    // Showing the title and supporters is not counted as a draw.
    EXPECT_EQ(form->draws, 0);
}

TEST_F(MainForm, AMissingTitlePictureIsReportedOnceAndTheSupportersStillShow)
{
    Start();
    // The title picture is deleted after Start but before Timer2 fires. This makes the timed load
    // fail.
    std::filesystem::remove(folder.path() / "first.bmp");
    QTRY_VERIFY_WITH_TIMEOUT(!messages.empty(), 3000);
    // The extra 1300 ms would let a repeated report arrive before the count is checked.
    QTest::qWait(1300);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("first.bmp"), std::string::npos);
    EXPECT_FALSE(form->Timer2->isActive());
    EXPECT_EQ(form->State().stage.canvas.pixel(49 + 105, 220 + 105), kLeftLionColour);
}

TEST_F(MainForm, PictureCommandsStartDisabledAndStayEnabledAfterTheFirstDraw)
{
    Start();
    // Until the first shield is drawn, all six picture commands are disabled. Their tooltips say
    // why.
    EXPECT_EQ(PictureCommandsEnabled(*form), std::vector<bool>(6, false));
    EXPECT_EQ(form->PrintBtn->toolTip().toStdString(), "Print (draw a shield first)");
    EXPECT_EQ(form->Save1->toolTip().toStdString(), "Save picture (draw a shield first)");
    EXPECT_EQ(form->Showmantling1->toolTip().toStdString(), "Show mantling (draw a shield first)");
    form->TopBtnClick();
    EXPECT_EQ(form->draws, 1);
    EXPECT_EQ(PictureCommandsEnabled(*form), std::vector<bool>(6, true));
    EXPECT_EQ(form->PrintBtn->toolTip().toStdString(), "Print");
    EXPECT_EQ(form->SaveButton->toolTip().toStdString(), "Save picture");
    // Moving to a new or the next record does not disable the commands again.
    form->NewBtnClick();
    form->NextBtnClick();
    EXPECT_EQ(PictureCommandsEnabled(*form), std::vector<bool>(6, true));
}

TEST_F(MainForm, MenusHoldEveryCommandWithItsCaptionAndShortcut)
{
    Start();
    // Captions carry the '&' accelerator marks exactly as Qt shows them.
    const std::vector<std::pair<QAction*, const char*>> items{
        {form->Userfile1, "&Import user file"}, {form->Save1, "&Save picture"},   {form->Open1, "&View picture"},
        {form->Print1, "&Print..."},            {form->Exit1, "E&xit"},           {form->Cut1, "Cu&t"},
        {form->Copy1, "&Copy"},                 {form->Paste1, "&Paste"},         {form->Impalearms1, "Impale arms"},
        {form->Quarterarms1, "Quarter arms"},   {form->Database1, "View database"},
        {form->SetAutotimer1, "Set Auto timer"}, {form->Showmantling1, "Show mantling"},
        {form->Original2, "Original"},          {form->Useradded2, "User added"}, {form->Combined2, "Combined"},
        {form->Contents1, "&Contents"},         {form->reader, "&Readme"},        {form->About1, "&About..."},
    };
    for (const auto& [item, caption] : items)
        EXPECT_EQ(item->text().toStdString(), caption);
    EXPECT_EQ(form->Cut1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    EXPECT_EQ(form->Copy1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(form->Paste1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    EXPECT_TRUE(form->Combined2->isChecked());
    EXPECT_EQ(form->File1->title().toStdString(), "&File");
    EXPECT_EQ(form->Help1->title().toStdString(), "&Help");
}

TEST_F(MainForm, ComponentsSitAtTheirPlaces)
{
    Start();
    // Maps each widget's top-left into Stage coordinates, so the positions are checked relative to
    // the stage however the widgets are nested.
    const auto windowRect = [&](QWidget* w) { return QRect(w->mapTo(form->Stage, QPoint(0, 0)), w->size()); };
    EXPECT_EQ(windowRect(form->NameBox1), QRect(15, 22, 251, 28));
    EXPECT_EQ(windowRect(form->Memo1), QRect(15, 66, 584, 76));
    EXPECT_EQ(windowRect(form->Panel4), QRect(278, 15, 323, 37));
    EXPECT_EQ(windowRect(form->SpeedBar), QRect(625, 10, 236, 38));
    EXPECT_EQ(windowRect(form->AutoBtn), QRect(875, 15, 52, 30));
    EXPECT_EQ(windowRect(form->Panel3), QRect(625, 60, 368, 82));
    EXPECT_EQ(form->Edit2->width(), 260);
    EXPECT_EQ(form->NameBox1->maxLength(), 30);
    EXPECT_TRUE(form->SearchDown->isChecked());
    // isVisibleTo checks the form's own setting for Panel2, not whether the window is on screen.
    EXPECT_FALSE(form->Panel2->isVisibleTo(form.get()));
    EXPECT_EQ(form->AutoBtn->text().toStdString(), "Off");
    EXPECT_EQ(form->Timer1->interval(), 4000);
    EXPECT_FALSE(form->Timer1->isActive());
}

// The stage is shown from the drawing state: a repaint after covering shows it as it was.
TEST_F(MainForm, TheStageWidgetShowsTheStageAndTheImageLayer)
{
    Start();
    // The window is widened so that x 1050 of the stage lies beyond the canvas.
    form->resize(1100, 900);
    form->TopBtnClick();
    const QImage shown = form->Stage->grab().toImage();
    const Bitmap& canvas = form->State().stage.canvas;
    EXPECT_EQ(shown.pixel(10, 400), canvas.pixel(10, 400));
    // Past the canvas the widget paints plain teal.
    EXPECT_EQ(shown.pixel(1050, 400), QColor::fromRgb(kTeal).rgb());
    const Bitmap& image = form->State().stage.image1;
    // The image layer is shown with its top-left at (304, 189), so its pixel (200, 200) appears at
    // stage (504, 389).
    EXPECT_EQ(shown.pixel(304 + 200, 189 + 200), image.pixel(200, 200));
}

class MainFormKeys : public MainFormFixture {
protected:
    // The form is shown and must become the active window before any key is sent. Otherwise QTest
    // key clicks would not reach the focused widget.
    void SetUp() override
    {
        Start();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->SetMemoText("Azure a bend Or");
        form->NameBox1->setText("Smith");
        form->Edit2->setText("bend");
        // The clipboard is emptied, so the copy test sees only what Ctrl+C put there.
        QApplication::clipboard()->clear();
    }
};

TEST_F(MainFormKeys, ClipboardKeysActOnTheBlazonBoxWhateverHasTheFocus)
{
    form->NameBox1->setFocus();
    form->Memo1->selectAll();
    // Ctrl+C is sent to the focused name box, yet it copies the blazon box's selection and leaves
    // the name untouched.
    QTest::keyClick(form->NameBox1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Azure a bend Or");
    EXPECT_EQ(NameBox(), "Smith");

    // The memo selection is still in place, so Ctrl+X cuts the whole blazon.
    QTest::keyClick(form->NameBox1, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Memo(), "");
    EXPECT_EQ(NameBox(), "Smith");

    form->Edit2->setFocus();
    form->Edit2->selectAll();
    // The paste lands in the blazon box even though Edit2 has the focus and all of its text
    // selected.
    QTest::keyClick(form->Edit2, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Memo(), "Azure a bend Or");
    EXPECT_EQ(form->Edit2->text().toStdString(), "bend");
}

TEST_F(MainFormKeys, TheSpaceBarPausesAndResumesTheAutomaticDisplayAndStillTypes)
{
    form->NameBox1->setFocus();
    // end(false) moves the cursor to the end without selecting, so the typed space is appended,
    // giving "Smith ".
    form->NameBox1->end(false);
    form->RestartTimer1();
    // The first space pauses the running Timer1 and is still typed. The second space restarts it.
    QTest::keyClick(form->NameBox1, Qt::Key_Space);
    EXPECT_TRUE(form->autoPaused);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(NameBox(), "Smith ");
    QTest::keyClick(form->NameBox1, Qt::Key_Space);
    EXPECT_FALSE(form->autoPaused);
    EXPECT_TRUE(form->Timer1->isActive());
    form->StopTimer1();
    // Neither running nor paused: the space does nothing but type.
    QTest::keyClick(form->NameBox1, Qt::Key_Space);
    EXPECT_FALSE(form->autoPaused);
    EXPECT_FALSE(form->Timer1->isActive());
}

TEST_F(MainFormKeys, EnteringTheBoxesStopsTheAutomaticDisplayAndTheBlazonBoxUsesTheBoxes)
{
    // Edit2 holds the focus first, so focusing Memo1 below is a real focus change.
    form->Edit2->setFocus();
    form->State().autoDisplay = true;
    form->AutoBtn->setText(QStringLiteral("On"));
    form->RestartTimer1();
    // Entering the blazon box turns the automatic display fully off, including the button caption.
    // It also switches to reading from the edit boxes.
    form->Memo1->setFocus();
    EXPECT_FALSE(form->State().autoDisplay);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->AutoBtn->text().toStdString(), "Off");
    EXPECT_TRUE(form->State().useEditBoxes);
}

TEST_F(MainForm, SaveStageWritesTheStageBelowThePanelAndExitRemovesIt)
{
    Start();
    form->resize(1100, 900);
    form->TopBtnClick();
    form->SaveStage();
    const auto saved = ReadBmp(folder.path() / "screen.bmp");
    ASSERT_TRUE(saved);
    // The snapshot is two pixels narrower than the form and 608 rows high.
    EXPECT_EQ(saved->width(), form->width() - 2);
    EXPECT_EQ(saved->height(), 608);
    // The saved picture starts at stage (1, 160). So stage pixel (504, 389), which shows image
    // pixel (200, 200), is saved at (503, 229).
    EXPECT_EQ(saved->pixel(304 - 1 + 200, 189 - 160 + 200), form->State().stage.image1.pixel(200, 200));

    // Exit deletes the snapshot file and hides the window.
    form->Exit1Click();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "screen.bmp"));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainForm, ViewPictureCentresTheViewerAndPutsBackWhatItCovered)
{
    Start();
    form->resize(1100, 900);
    form->TopBtnClick();
    // The picture is 40 pixels wider than the stage, which forces the viewer's left edge off the
    // stage.
    const int wide = form->Stage->width() + 40;
    ASSERT_TRUE(WriteBmp(Bitmap(wide, 300, kWhite), folder.path() / "wide.bmp"));
    chosenFile = QString::fromStdString((folder.path() / "wide.bmp").string());
    const Bitmap before = form->State().stage.canvas;
    QRect placed;
    // Replaces the dialog's exec. It records where the viewer was placed, in stage coordinates,
    // and blackens the canvas to show the covered pixels being lost.
    modal = [&](QDialog& dialog) {
        placed = QRect(form->Stage->mapFromGlobal(dialog.geometry().topLeft()), dialog.geometry().size());
        form->State().stage.canvas.fill(kBlack);  // what the viewer covered is lost meanwhile
        return int(QDialog::Accepted);
    };
    form->Open1Click();
    ASSERT_EQ(dialogs, std::vector<std::string>{"wide.bmp"});
    EXPECT_EQ(fileDialogs, std::vector<std::string>{"Open a file"});
    EXPECT_EQ(placed, TViewForm::Placement(form->Stage->size(), QSize(wide, 300)));
    EXPECT_LT(placed.left(), 0);
    const Bitmap& after = form->State().stage.canvas;
    const int top = placed.top();
    // Both probes lie inside the covered rectangle. Matching the earlier copy shows the canvas was
    // put back after the viewer closed.
    EXPECT_EQ(after.pixel(0, top + 10), before.pixel(0, top + 10));
    EXPECT_EQ(after.pixel(500, top + 200), before.pixel(500, top + 200));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "screen.bmp"));
}

TEST_F(MainForm, AboutAndReadmeRedrawTheSupporters)
{
    Start();
    // The canvas is blackened, so the supporters seen afterwards must have been redrawn by About.
    form->State().stage.canvas.fill(kBlack);
    form->About1Click();
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(form->State().stage.canvas.pixel(49 + 105, 220 + 105), kLeftLionColour);
}

}  // namespace
