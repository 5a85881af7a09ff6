// The commands on the finished picture in the window: the mantled view, saving and printing.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QPrinter>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <filesystem>

#include "app/save_dlg.h"
#include "main_form_fixture.h"
#include "support/run_folder.h"

namespace {

namespace fs = std::filesystem;

// Adds setup for picture commands on top of the main window fixture.
class PictureCommands : public MainFormFixture {
protected:
    // The mantle and the scroll of the run folder, and a drawn record ("Brown": Gules).
    void StartAndDraw()
    {
        // The mantle and scroll images are copied into the data folder before Start, where the
        // mantled view and the scroll look for them.
        for (const char* art : {"mantle2.bmp", "scroll3.bmp"})
            fs::copy_file(RunFolder() / art, folder.path() / art);
        Start();
        // Top then Next lands on Brown, whose blazon is Gules.
        form->TopBtnClick();
        form->NextBtnClick();
        ASSERT_EQ(NameBox(), "Brown");
    }

    std::string Hint() const { return form->FileOpenBtn->toolTip().toStdString(); }
    std::string MenuCaption() const { return form->Showmantling1->text().toStdString(); }
};

TEST_F(PictureCommands, TheMantlingToggleTurnsBothWaysAndADrawReturnsToTheShield)
{
    StartAndDraw();
    // The mantled view writes tmantle.bmp and mantsave.bmp. The button's hint and the menu caption
    // both switch to "Show shield".
    QTest::mouseClick(form->FileOpenBtn, Qt::LeftButton);
    EXPECT_TRUE(form->State().mantlingShown);
    EXPECT_EQ(Hint(), "Show shield");
    EXPECT_EQ(MenuCaption(), "Show shield");
    EXPECT_TRUE(fs::exists(folder.path() / "tmantle.bmp"));
    EXPECT_TRUE(fs::exists(folder.path() / "mantsave.bmp"));

    form->Showmantling1->trigger();
    EXPECT_FALSE(form->State().mantlingShown);
    EXPECT_EQ(Hint(), "Show mantling");
    EXPECT_EQ(MenuCaption(), "Show mantling");
    // Back on the shield, the point 105 pixels into the left supporter's area, at (154,325), shows
    // the lion's colour again.
    EXPECT_EQ(form->State().stage.canvas.pixel(49 + 105, 220 + 105), kLeftLionColour);

    form->Showmantling1->trigger();
    // A draw always returns to the shield view, even when the mantling was on.
    form->DrawBtnClick();
    EXPECT_FALSE(form->State().mantlingShown);
    EXPECT_EQ(Hint(), "Show mantling");
    EXPECT_TRUE(messages.empty());
}

TEST_F(PictureCommands, SaveWritesThePictureUnderTheSurnamesName)
{
    StartAndDraw();
    // Stands in for the user pressing OK, and returns the dialog's own result.
    modal = [](QDialog& dialog) {
        static_cast<TSaveDlg&>(dialog).OKBtnClick();
        return dialog.result();
    };
    // The button and the menu each save once, so the second save takes the next free name,
    // Brown01.bmp.
    QTest::mouseClick(form->SaveButton, Qt::LeftButton);
    form->Save1->trigger();
    EXPECT_EQ(dialogs, (std::vector<std::string>{"Save picture", "Save picture"}));
    for (const char* name : {"Brown00.bmp", "Brown01.bmp"}) {
        const auto saved = ReadBmp(folder.path() / name);
        ASSERT_TRUE(saved) << name;
        EXPECT_EQ(saved->width(), 415);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(PictureCommands, PrintsToAPdfFileAndReportsWhatCannotBePrinted)
{
    StartAndDraw();
    const fs::path pdf = folder.path() / "page.pdf";
    // Sends the print to a PDF file instead of a printer and accepts the dialog.
    form->prompts.choosePrinter = [&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        return true;
    };
    QTest::mouseClick(form->PrintBtn, Qt::LeftButton);
    EXPECT_TRUE(messages.empty());
    QFile file(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A written PDF starts with the "%PDF-" header.
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    file.close();

    // In the mantled view the page needs the recoloured mantle.
    fs::remove(pdf);
    form->FileOpenBtnClick();
    // The mantled page is built from tmantle.bmp. With that file removed, printing must report it
    // and write nothing.
    fs::remove(folder.path() / "tmantle.bmp");
    form->Print1->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Cannot open file \"tmantle.bmp\".");
    EXPECT_FALSE(fs::exists(pdf)) << "nothing is printed";
}

TEST_F(PictureCommands, ACancelledPrintRedrawsTheSupporters)
{
    StartAndDraw();
    form->prompts.choosePrinter = [](QPrinter&) { return false; };
    // Blacks out the canvas so that any later lion pixel must come from the redraw after the
    // cancelled print.
    form->State().stage.canvas.fill(kBlack);
    form->PrintBtnClick();
    EXPECT_EQ(form->State().stage.canvas.pixel(49 + 105, 220 + 105), kLeftLionColour);
    EXPECT_TRUE(messages.empty());
}

}  // namespace
