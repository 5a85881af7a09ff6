/*
 * Checks the import warning dialog: its caption, and its read-only text, centred in every block,
 * that ends by asking the user to confirm. Cancel is the default button, so Return and Escape both
 * reject the dialog and only a click on OK accepts it.
 */
#include "app/import_dlg.h"

#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Runs the dialog modally and types one key into it once it is up.
int ExecWithKey(QDialog& dialog, Qt::Key key)
{
    // exec blocks until the dialog closes, so the key is sent from a zero-delay timer that fires
    // inside the dialog's own event loop.
    QTimer::singleShot(0, &dialog, [&dialog, key] { QTest::keyClick(&dialog, key); });
    return dialog.exec();
}

TEST(ImportDlg, CaptionButtonsAndText)
{
    TImportDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "Import User Vordale");
    EXPECT_EQ(dialog.OKBtn->text(), "OK");
    EXPECT_EQ(dialog.CancelBtn->text(), "Cancel");
    EXPECT_TRUE(dialog.CancelBtn->isDefault());
    EXPECT_FALSE(dialog.OKBtn->isDefault());

    EXPECT_TRUE(dialog.Memo1->isReadOnly());
    EXPECT_TRUE(dialog.Memo1->toPlainText().endsWith("Are you SURE you want to continue?"));
    for (QTextBlock block = dialog.Memo1->document()->begin(); block.isValid(); block = block.next())
        EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST(ImportDlg, EnterAndEscapeCancelOnlyOkAccepts)
{
    TImportDlg dialog;
    EXPECT_EQ(ExecWithKey(dialog, Qt::Key_Return), QDialog::Rejected);
    EXPECT_EQ(ExecWithKey(dialog, Qt::Key_Escape), QDialog::Rejected);

    QTimer::singleShot(0, &dialog, [&dialog] { dialog.OKBtn->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

}  // namespace
