/*
 * Builds the modal confirmation dialog for the user-file import: a read-only, centred explanation
 * beside a warning icon, with OK accepting and Cancel rejecting.
 */
#include "app/import_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr const char* kExplanation =
    "This function is only for users of an earlier version of VORDALE who keep their own "
    "arms in a user text file (uvordale.txt).\n"
    "\n"
    "It reads the surnames and blazon texts of that file, converts them, and merges them "
    "into the current database.\n"
    "\n"
    "Are you SURE you want to continue?";

}  // namespace

TImportDlg::TImportDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Import User Vordale"));
    setModal(true);

    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // The text takes no focus, so keyboard focus stays with the buttons.
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setPlainText(QString::fromUtf8(kExplanation));
    // Selecting the whole document and merging a centred block format centres every paragraph,
    // blank lines included.
    QTextCursor all(Memo1->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    Memo1->setMinimumSize(360, 150);

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Cancel is the default button, so Enter rejects the dialog unless the user moves to OK.
    CancelBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* text = new QHBoxLayout;
    text->addWidget(icon);
    text->addWidget(Memo1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(text, 1);
    layout->addLayout(buttons);

    // Cancel starts with the focus, so Space also declines.
    CancelBtn->setFocus();
}
