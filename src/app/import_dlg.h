// TImportDlg: asks before the user file import merges a text file into the surname table.
// Cancel is the default, so a hasty Enter changes nothing.
#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

class TImportDlg : public QDialog {
    Q_OBJECT
public:
    explicit TImportDlg(QWidget* parent = nullptr);

    QTextEdit* Memo1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};
