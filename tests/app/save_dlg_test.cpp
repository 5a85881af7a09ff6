/*
 * Tests TSaveDlg, the dialog that names and writes the finished picture, against a DrawingState
 * that has square arms drawn into it, a 460 by 95 scroll bitmap and a data folder inside a
 * temporary folder. The fixture builds the host, the state and the dialog in declaration order, so
 * the state exists before the dialog that takes it. Each test calls FormActivate before reading
 * the proposed name or the radio buttons, because the dialog sets them up there. Failures reach
 * the errors vector through showError, so nothing modal opens and the tests can compare the exact
 * wording.
 */
#include "app/save_dlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>

#include "app/black_letter.h"
#include "raster/bmp_file.h"
#include "draw/drawing_state.h"
#include "raster/host.h"
#include "raster/set_up_shield.h"
#include "support/recording_host.h"
#include "support/square_arms.h"
#include "support/temp_folder.h"

namespace {


class SaveDialog : public ::testing::Test {
protected:
    // Members are built in declaration order: folder, host, s, then dialog. Reordering the fields
    // would hand the dialog an unbuilt state.
    SaveDialog() : s(host), dialog(s)
    {
        // The data folder is where the dialog probes for free names and writes, so every file
        // stays inside the temporary folder.
        s.dataFolder = folder.path();
        DrawSquareArms(s);
        // The scroll's height of 95 is what the scroll layout adds to the picture: 521 + 95 in the
        // layout test.
        s.stage.scrollList = Bitmap(460, 95, MakeRgb(240, 230, 200));
        // The tests expect names made from the first six letters, "Llewel", followed by two
        // digits.
        host.nameBox = "Llewelyn";
        dialog.showError = [this](const QString& text) { errors.push_back(text.toStdString()); };
    }

    // On the round button itself: the label need not reach the middle of the widget.
    static void Check(QRadioButton* button)
    {
        // Clicks at x = 8, on the round button, at half the widget's height.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    // Puts a 1 by 1 bitmap under the name so the dialog counts it as taken. A failed ASSERT here
    // returns only from Touch, not from the test.
    void Touch(const std::string& name) { ASSERT_TRUE(WriteBmp(Bitmap(1, 1), folder.path() / name)); }

    TempFolder folder;
    RecordingHost host;
    DrawingState s;
    TSaveDlg dialog;
    std::vector<std::string> errors;
};

TEST_F(SaveDialog, OkAtOnceWritesTheFramedArmsOnWhiteUnderTheFirstFreeName)
{
    // With 00 and 01 taken, the first free number is 02.
    Touch("Llewel00.bmp");
    Touch("Llewel01.bmp");
    dialog.FormActivate();
    EXPECT_EQ(dialog.Label1->text().toStdString(), "Llewel02.bmp");
    EXPECT_TRUE(dialog.RadioButton1->isChecked());
    ASSERT_TRUE(dialog.OKBtn->isEnabled());
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const auto saved = ReadBmp(folder.path() / "Llewel02.bmp");
    ASSERT_TRUE(saved);
    // 415 by 521 is the framed arms with no text or scroll added.
    EXPECT_EQ(saved->width(), 415);
    EXPECT_EQ(saved->height(), 521);
    // The bottom-left pixel lies outside the arms, so it shows the white ground.
    EXPECT_EQ(saved->pixel(0, 520), kWhite);
    EXPECT_EQ(saved->pixel(200, 200), kArmsColour);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SaveDialog, EachLayoutShowsInThePreviewAndNameAboveAddsTheTextAndTenPixels)
{
    dialog.FormActivate();
    const QImage before = dialog.Image1->pixmap().toImage();
    Check(dialog.RadioButton2);
    // Name above adds the font's line height plus 10 pixels. With a 16-pixel line the picture is
    // 521 + 16 + 10 = 547 high.
    const int textHeight = QFontMetrics(SavePictureFont()).height();
    EXPECT_EQ(dialog.SavePicture().height(), 521 + textHeight + 10);
    EXPECT_EQ(dialog.SavePicture().width(), 415);
    EXPECT_NE(dialog.Image1->pixmap().toImage(), before) << "the preview follows the layout";
    Check(dialog.RadioButton4);
    EXPECT_EQ(dialog.SavePicture().height(), 521 + 95);
    Check(dialog.RadioButton1);
    EXPECT_EQ(dialog.SavePicture().height(), 521);
}

TEST_F(SaveDialog, PngIsOfferedBesideTheNameAndWrittenAsPng)
{
    host.nameBox = "Ng";
    // Only the PNG name 00 is taken, so the BMP name 00 is still offered: numbers are counted per
    // extension.
    Touch("Ng00.png");
    dialog.FormActivate();
    EXPECT_EQ(dialog.Label1->text().toStdString(), "Ng00.bmp");
    // Index 1 of FormatBox is PNG, which makes the dialog look for the next free .png name, 01.
    dialog.FormatBox->setCurrentIndex(1);
    EXPECT_EQ(dialog.Label1->text().toStdString(), "Ng01.png");
    dialog.OKBtnClick();
    // Reading with the "PNG" format forced fails on a file that only carries a .png name.
    const QImage written(QString::fromStdString((folder.path() / "Ng01.png").string()), "PNG");
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), QSize(415, 521));
}

TEST_F(SaveDialog, AnEmptySurnameGivesJustTheDigits)
{
    host.nameBox = "";
    dialog.FormActivate();
    EXPECT_EQ(dialog.Label1->text().toStdString(), "00.bmp");
}

TEST_F(SaveDialog, WhenAllHundredNamesAreTakenItSaysSoAndOkIsOff)
{
    host.nameBox = "Ng";
    // Writes Ng00 through Ng99 from tens and units digits, e.g. n = 37 gives "Ng37.bmp".
    for (int n = 0; n < 100; ++n)
        Touch("Ng" + std::string(1, char('0' + n / 10)) + char('0' + n % 10) + ".bmp");
    dialog.FormActivate();
    EXPECT_FALSE(dialog.OKBtn->isEnabled());
    EXPECT_EQ(dialog.Label1->text().toStdString(), "all 00 to 99 taken");
    dialog.FormatBox->setCurrentIndex(1);
    EXPECT_TRUE(dialog.OKBtn->isEnabled()) << "the PNG names are free";
}

TEST_F(SaveDialog, AFolderThatCannotBeWrittenIsReportedAndTheDialogStaysOpen)
{
    // A data "folder" that is a plain file: nothing can be written into it, whoever runs.
    ASSERT_TRUE(WriteBmp(Bitmap(1, 1), folder.path() / "plain"));
    s.dataFolder = folder.path() / "plain";
    dialog.FormActivate();
    // Setting the result to 0 first means an accepted result afterwards could only come from
    // OKBtnClick.
    dialog.setResult(0);
    dialog.OKBtnClick();
    // The message quotes only the file name, not the folder.
    EXPECT_EQ(errors, std::vector<std::string>{"Cannot create file \"Llewel00.bmp\"."});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(SaveDialog, TheMantledViewIsSavedAsItIsWithTheScrollLayoutOnly)
{
    // The mantled view is read back from mantsave.bmp. The saved picture is one pixel larger each
    // way, 510 to 511 and 557 to 558.
    ASSERT_TRUE(WriteBmp(Bitmap(510, 557, kArmsColour), folder.path() / "mantsave.bmp"));
    s.mantlingShown = true;
    dialog.FormActivate();
    EXPECT_TRUE(dialog.RadioButton4->isChecked());
    for (QRadioButton* off : {dialog.RadioButton1, dialog.RadioButton2, dialog.RadioButton3})
        EXPECT_FALSE(off->isEnabled());
    EXPECT_EQ(dialog.SavePicture().width(), 511);
    EXPECT_EQ(dialog.SavePicture().height(), 558);
    dialog.CancelBtnClick();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Llewel00.bmp")) << "Cancel writes nothing";
    // Cancel turns the layouts back on that the mantled view had turned off.
    EXPECT_TRUE(dialog.RadioButton1->isEnabled());
    EXPECT_TRUE(errors.empty());
}

}  // namespace
