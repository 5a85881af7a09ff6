// The status line, the empty filter, and the window smaller than its layout.
#include "app/vdl_main_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

#include "app/main_form_fixture.h"
#include "app/stage_widget.h"
#include "draw/drawing_state.h"

namespace {

using StatusLine = MainFormFixture;

TEST_F(StatusLine, AFilterThatLeavesNoRecordSaysSoInsteadOfBlamingTheUser)
{
    Start();
    form->TopBtnClick();
    form->Edit2->setText(QStringLiteral("zzzz"));
    form->TopBtnClick();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(form->StatusLine->text().toStdString(), "No record contains 'zzzz'");
    EXPECT_TRUE(Memo().empty());
    // The shield of the record shown before is gone.
    const Bitmap& shield = form->State().stage.image1;
    EXPECT_EQ(shield.pixel(206, 250), kTeal);
}

TEST_F(StatusLine, TellsTheRecordsTheFilterAndTheWordsNotUnderstood)
{
    Start();
    form->EditBtnClick();
    form->SetMemoText("Gules wibble a zorp");
    form->DrawBtnClick();
    const std::string status = form->StatusLine->text().toStdString();
    EXPECT_NE(status.find("4 records"), std::string::npos) << status;
    EXPECT_NE(status.find("Not understood: wibble, zorp"), std::string::npos) << status;
    form->SetMemoText("Gules");
    form->DrawBtnClick();
    EXPECT_EQ(form->StatusLine->text().toStdString().find("Not understood"), std::string::npos);
}

TEST_F(StatusLine, AWindowSmallerThanTheLayoutScrollsInsteadOfCuttingControlsOff)
{
    Start();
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
