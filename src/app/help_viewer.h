// THelpViewer: the help window. Shows one topic of the help document ("Vordale.hlp", see
// stage/help_file.h) at a time; links lead to other topics, Back returns along the way came,
// Contents goes to context 1. It is an ordinary window beside the main window, not modal.
#pragma once

#include "docs/help_file.h"

#include <QDialog>
#include <QString>

#include <vector>

class QPushButton;
class QTextBrowser;
class QUrl;

class THelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit THelpViewer(QWidget* parent = nullptr);

    // Reads the help document. On failure the viewer keeps what it had and error (when given)
    // says why, in words for the user.
    bool LoadFile(const QString& fileName, QString* error = nullptr);

    // Shows the topic with this context number; false when there is none. History records the
    // topic shown before, for Back.
    bool ShowContext(int context);

    int CurrentContext() const { return current_; }
    const HelpFile& Help() const { return help_; }

    QPushButton* ContentsBtn;
    QPushButton* BackBtn;
    QTextBrowser* Browser;

private slots:
    void ContentsBtnClick();
    void BackBtnClick();
    void BrowserAnchorClicked(const QUrl& link);

private:
    void Show(const HelpTopic& topic);

    HelpFile help_;
    int current_ = 0;
    std::vector<int> history_;
};

// The file the program's help comes from, in the current folder.
inline constexpr const char* kHelpFileName = "Vordale.hlp";

// Opens the help window of parent at a context: one window per parent, reused and brought to
// the front; the help document is read afresh from the current folder. An unknown context
// shows the first topic. On failure returns nullptr and error (when given) says why.
THelpViewer* ShowHelp(QWidget* parent, int context, QString* error = nullptr);
