// The status line, the empty filter, and the window smaller than its layout.
#include "app/vdl_main_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QAction>

#include "app/main_form_fixture.h"
#include "app/stage_widget.h"
#include "draw/drawing_state.h"
#include "raster/tinctures.h"
#include "stage/heraldic_colours.h"

namespace {

using StatusLine = MainFormFixture;

TEST_F(StatusLine, AFilterThatLeavesNoRecordSaysSoInsteadOfBlamingTheUser)
{
    Start();
    form->TopBtnClick();
    form->Edit2->setText(QStringLiteral("zzzz"));
    form->TopBtnClick();
    EXPECT_TRUE(messages.empty());
    // A filter with no match is reported on the status line, not in a message box.
    EXPECT_EQ(form->StatusLine->text().toStdString(), "No record contains 'zzzz'");
    EXPECT_TRUE(Memo().empty());
    // The shield of the record shown before is gone.
    const Bitmap& shield = form->State().stage.image1;
    // The shield area now shows the teal stage ground in place of the old arms.
    EXPECT_EQ(shield.pixel(206, 250), kTeal);
}

TEST_F(StatusLine, TellsTheRecordsTheFilterAndTheWordsNotUnderstood)
{
    Start();
    form->EditBtnClick();
    // "wibble" and "zorp" are words the blazon reader does not know.
    form->SetMemoText("Gules wibble a zorp");
    form->DrawBtnClick();
    const std::string status = form->StatusLine->text().toStdString();
    EXPECT_NE(status.find(" of 4"), std::string::npos) << status;
    form->TopBtnClick();
    form->NextBtnClick();
    // rfind with position 0 checks that the status starts with "Record 2 of 4".
    EXPECT_EQ(form->StatusLine->text().toStdString().rfind("Record 2 of 4", 0), 0u) << form->StatusLine->text().toStdString();
    EXPECT_NE(status.find("Not understood: wibble, zorp"), std::string::npos) << status;
    // Unknown words are collected from every quarter of a quartered blazon.
    form->SetMemoText("Quarterly 1&4: Azure a wibble 2&3: Or a zorp");
    form->DrawBtnClick();
    EXPECT_NE(form->StatusLine->text().toStdString().find("Not understood: wibble, zorp"), std::string::npos)
        << "the words of every quarter: " << form->StatusLine->text().toStdString();
    form->SetMemoText("Gules");
    form->DrawBtnClick();
    // A fully understood blazon drops the "Not understood" part.
    EXPECT_EQ(form->StatusLine->text().toStdString().find("Not understood"), std::string::npos);
}

TEST_F(StatusLine, AWindowSmallerThanTheLayoutScrollsInsteadOfCuttingControlsOff)
{
    Start();
    // 800 by 600 is smaller than the layout, so both scroll bars must appear.
    form->resize(800, 600);
    form->show();
    auto* scroller = qobject_cast<QScrollArea*>(form->centralWidget());
    ASSERT_NE(scroller, nullptr);
    EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
    // Every control can be scrolled into view: the stage keeps its layout's size.
    EXPECT_GE(form->Stage->width(), 1034);
    EXPECT_GE(form->Stage->height(), 730);
}

}  // namespace

namespace {

TEST_F(StatusLine, AWordSearchThatFindsNothingSaysSo)
{
    Start();
    form->TopBtnClick();
    form->Edit2->setText(QStringLiteral("zzzz"));
    // A word search with no match uses the same status text as the filter.
    form->SearchbtnClick();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(form->StatusLine->text().toStdString(), "No record contains 'zzzz'");
}

TEST_F(StatusLine, EnterInTheBoxesLooksUpAndSearches)
{
    Start();
    // The form is shown so the key clicks reach the boxes.
    form->show();
    form->NameBox1->setText(QStringLiteral("Cl"));
    // Return in the name box runs lookup, landing on Clark for "Cl". Return in the search box then
    // searches on from Clark and finds Dyer.
    QTest::keyClick(form->NameBox1, Qt::Key_Return);
    EXPECT_EQ(form->Table1()->Text("surname"), "Clark");
    form->Edit2->setText(QStringLiteral("Vert"));
    QTest::keyClick(form->Edit2, Qt::Key_Return);
    EXPECT_EQ(form->Table1()->Text("surname"), "Dyer");
    // Contents uses the platform's standard help shortcut.
    EXPECT_EQ(form->Contents1->shortcut(), QKeySequence(QKeySequence::HelpContents));
}

TEST_F(StatusLine, MessagesCarryTheProgramsNameAndAnIconOfTheirKind)
{
    Start();
    form->NameBox1->clear();
    form->LookUpBtnClick();  // no surname
    ASSERT_EQ(messages.size(), 1u);
    // Messages carry the program's name as their title and a warning kind for a missing surname.
    EXPECT_EQ(messages[0].title, "VORDALE! 95");
    EXPECT_EQ(messages[0].kind, MessageKind::Warning);
}

}  // namespace

namespace {

TEST_F(StatusLine, HeraldicColoursShowTheShadesAndAreRemembered)
{
    Start();
    form->EditBtnClick();
    form->SetMemoText("Azure");
    form->DrawBtnClick();
    form->Heraldiccolours1->trigger();
    EXPECT_TRUE(form->Heraldiccolours1->isChecked());
    // The choice is kept in a setting that outlives the menu check.
    EXPECT_TRUE(HeraldicColoursChosen());
    const QImage shown = form->Stage->grab().toImage();
    // The shield is drawn at (304,189) on the stage, so its point (206,250) shows there with the
    // heraldic shade of Azure.
    EXPECT_EQ(shown.pixel(304 + 206, 189 + 250), HeraldicShade(tinctureColors[kAzure]));
    // The drawing itself keeps the pure colour.
    EXPECT_EQ(form->State().shieldBitmap.pixel(206, 250), tinctureColors[kAzure]);
    // Triggering the item again turns the remembered choice off.
    form->Heraldiccolours1->trigger();
    EXPECT_FALSE(HeraldicColoursChosen());
}

}  // namespace
