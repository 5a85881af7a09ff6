// Treadme: the readme viewer. Shows "readme.rtf", read by our RTF reader, in a read-only
// text view; its menu item "Print form" prints the text.
#pragma once

#include <QDialog>

class QAction;
class QMenuBar;
class QPrinter;
class QTextBrowser;

class Treadme : public QDialog {
    Q_OBJECT
public:
    explicit Treadme(QWidget* parent = nullptr);

    // Shows the rich text file. On failure the view is left as it was and error (when given)
    // says why, in words for the user.
    bool LoadFile(const QString& fileName, QString* error = nullptr);

    // Prints the shown text on the printer as it is set up.
    void Print(QPrinter& printer);

    QMenuBar* MainMenu1;
    QAction* PrintForm1;
    QTextBrowser* RichEdit1;

private slots:
    void PrintForm1Click();
};
