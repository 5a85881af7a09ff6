/*
 * Shows the readme in a modal dialog. LoadFile reads an RTF file, converts it to HTML and shows it
 * in a read-only browser. The File menu's Print form prints that text after a print dialog.
 */
#include "app/readme_form.h"

#include "docs/rtf_reader.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBrowser>
#include <QVBoxLayout>

Treadme::Treadme(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("VORDALE! 95 Readme"));
    setModal(true);
    resize(640, 560);

    RichEdit1 = new QTextBrowser(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    // Links are not followed, so clicking one keeps the readme in place.
    RichEdit1->setOpenLinks(false);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    MainMenu1 = new QMenuBar(this);
    QMenu* file = MainMenu1->addMenu(QStringLiteral("&File"));
    PrintForm1 = file->addAction(QStringLiteral("Print form"));
    PrintForm1->setObjectName(QStringLiteral("PrintForm1"));
    connect(PrintForm1, &QAction::triggered, this, &Treadme::PrintForm1Click);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The menu bar goes into the layout's menu bar slot above the browser, with no margins around
    // either.
    layout->setMenuBar(MainMenu1);
    layout->addWidget(RichEdit1);
}

bool Treadme::LoadFile(const QString& fileName, QString* error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString());
        // On failure the text shown before stays.
        return false;
    }
    const QByteArray rtf = file.readAll();
    RichEdit1->setHtml(QString::fromStdString(RtfToHtml(std::string_view(rtf.constData(), rtf.size()))));
    return true;
}

void Treadme::Print(QPrinter& printer) { RichEdit1->print(&printer); }

void Treadme::PrintForm1Click()
{
    QPrinter printer;
    printer.setDocName(QStringLiteral("VORDALE! 95 Readme"));
    QPrintDialog dialog(&printer, this);
    // Nothing is printed when the dialog is cancelled.
    if (dialog.exec() == QDialog::Accepted)
        Print(printer);
}
