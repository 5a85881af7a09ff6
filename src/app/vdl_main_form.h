// TVdlMainForm: the main window, the whole user interface of the program. A top panel holds the
// surname box, the blazon box, the command buttons and the word search; below it the stage
// widget shows the stage the drawing core paints. The window is the Host of its drawing state
// and answers the core's requests (messages, the busy cursor, the boxes, the timers).
//
// Components keep the names the rest of the program uses (NameBox1, Memo1, Timer1...), and the
// handlers the component name followed by the event. Modal questions, file choices and dialogs
// go through `prompts`, so tests can answer them.
#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/heraldic_setting.h"
#include "draw/drawing_state.h"
#include "raster/host.h"
#include "stage/surname_commands.h"
#include "tables/table.h"

class QAction;
class QActionGroup;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
struct BlazonBoxPlace;
class TAboutBox;
class TDBForm;
class TImportDlg;
class TPictureEditor;
class TSaveDlg;
class TStageWidget;
class TSetTimerForm;
class TViewForm;
class Treadme;
class TableSurnameSource;

// The user's answers, as the window asks for them. Each has a working default.
// What a message box tells: its icon.
enum class MessageKind { Information, Warning, Error };

struct MainFormPrompts {
    // A modal message box with an OK button.
    std::function<void(MessageKind kind, const QString& title, const QString& text)> message;
    // A modal Yes/No question; true for Yes.
    std::function<bool(const QString& title, const QString& text)> askYesNo;
    // An open-file dialog; the chosen file, or an empty text when cancelled.
    std::function<QString(const QString& title, const QString& filter, const QString& startFile)> openFile;
    // Shows a dialog modally and returns its result (QDialog::Accepted or Rejected).
    std::function<int(QDialog& dialog)> runModal;
    // The print dialog on the printer; true when the user chose to print.
    std::function<bool(QPrinter& printer)> choosePrinter;
};

class TVdlMainForm : public QMainWindow, public Host {
    Q_OBJECT
public:
    // dataFolder: where the program's files are; empty for the current folder.
    explicit TVdlMainForm(const std::string& dataFolder = {}, QWidget* parent = nullptr);
    ~TVdlMainForm() override;

    // The start-up of the window: the drawing buffers, the surname table on a random record shown
    // in the boxes without drawing, and the title display one second later. Run once, after
    // `prompts` are set.
    void FormCreate();

    DrawingState& State() { return *state_; }
    // The surname table Table1, when it could be opened.
    Table* Table1() { return table1_ ? &*table1_ : nullptr; }

    MainFormPrompts prompts;

    // --- Host -------------------------------------------------------------------------------
    void ShowMessage(std::string_view text) override;
    void SetBusyCursor(bool busy) override;
    void EnablePictureCommands() override;
    void SetPictureCommandsEnabled(bool enabled);
    std::string NameBoxText() const override;
    std::string MemoText() const override;
    void RestartTimer1() override;
    void StopTimer1() override;
    void SetNameBoxText(std::string_view text) override;
    void SetMemoText(std::string_view text) override;
    void SetMantlingToggle(bool mantledView) override;
    void SetBuildMenuCheck(BuildKind kind, bool checked) override;
    void EnableEditBoxes(bool enabled) override;
    void FocusNameBox() override;
    void EnableShowButton(bool enabled) override;

    // --- Window state -------------------------------------------------------------------------
    bool autoPaused = false;
    int autoSeconds = 4;
    int searchDirection = 1;

    // --- Components ---------------------------------------------------------------------------
    TStageWidget* Stage;
    // Editing the placed pictures; saving, printing and the mantled view call its Deselect first.
    TPictureEditor* Editor;
    QFrame* Panel1;
    QFrame* Bevel1;
    QFrame* Bevel2;
    QGroupBox* GroupBox1;
    QLineEdit* NameBox1;
    QGroupBox* GroupBox2;
    QPlainTextEdit* Memo1;
    QFrame* Panel4;
    QPushButton* LookUpBtn;
    QPushButton* DrawBtn;
    QPushButton* NewBtn;
    QPushButton* EditBtn;
    QPushButton* AddBtn;
    QFrame* SpeedBar;
    QToolButton* FileOpenBtn;
    QToolButton* PrintBtn;
    QToolButton* SaveButton;
    QToolButton* TopBtn;
    QToolButton* PrevBtn;
    QToolButton* NextBtn;
    QToolButton* BottomBtn;
    QToolButton* AutoBtn;
    QFrame* Panel3;
    QLabel* Label1;
    QLineEdit* Edit2;
    QPushButton* Searchbtn;
    QRadioButton* SearchDown;
    QRadioButton* SearchUp;
    QFrame* Panel2;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QTimer* Timer1;
    QLabel* StatusLine;
    QTimer* Timer2;

    QMenu* File1;
    QMenu* Edit1;
    QMenu* Options1;
    QMenu* Help1;
    QMenu* Database2;
    QAction* Userfile1;
    QAction* Save1;
    QAction* Open1;
    QAction* Print1;
    QAction* Exit1;
    QAction* Cut1;
    QAction* Copy1;
    QAction* Paste1;
    QAction* Impalearms1;
    QAction* Quarterarms1;
    QAction* Database1;
    QAction* SetAutotimer1;
    QAction* Heraldiccolours1;
    QAction* Showmantling1;
    QAction* Original2;
    QAction* Useradded2;
    QAction* Combined2;
    QActionGroup* OriginGroup;
    QAction* Contents1;
    QAction* reader;
    QAction* About1;

    // The other windows, created once with the main window.
    TAboutBox* AboutBox;
    TDBForm* DBForm;
    TViewForm* ViewForm;
    TImportDlg* ImportDlg;
    TSaveDlg* SaveDlg;
    Treadme* readme;
    TSetTimerForm* SetTimerForm;

    // --- Handlers -----------------------------------------------------------------------------
    void Timer2Timer();
    void DrawBtnClick();
    void TopBtnClick();
    void BottomBtnClick();
    void PrevBtnClick();
    void NextBtnClick();
    // The word search; the automatic display runs it with fromTimer set, which leaves it running.
    void SearchbtnClick(bool fromTimer = false);
    void SearchUpClick();
    void SearchDownClick();
    void LookUpBtnClick();
    void NewBtnClick();
    void EditBtnClick();
    void AddBtnClick();
    void Memo1Enter();
    void Panel1Enter();
    void Original2Click();
    void Useradded2Click();
    void Combined2Click();
    void Userfile1Click();
    void Database1Click();
    void Open1Click();
    void Exit1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Contents1Click();
    void readerClick();
    void About1Click();
    void FormKeyPress(char key);
    // The automatic display: the switch, one slide, the seconds per slide.
    void AutoBtnClick();
    void Timer1Timer();
    void SetAutotimer1Click();
    // The softer palette on the screen, in saved files and prints; remembered in the settings.
    void Heraldiccolours1Click(bool checked);
    // The build mode of marshalled arms: kind 0 quartered, 1 impaled, 2 close.
    void SetBuildMode(int kind);
    void Quarterarms1Click();
    void Impalearms1Click();
    // "1st" to "4th" (Button1 to Button4): a quarter, or a half while impaled arms are built.
    void BuildButtonClick(int n);
    void Button5Click();
    void FileOpenBtnClick();
    void Save1Click();
    void SaveButtonClick();
    void PrintBtnClick();

    // The stage snapshot "screen.bmp" (see stage/save_stage.h).
    void SaveStage();
    void RestoreStage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPanel();
    void BuildMenus();
    void ConnectHandlers();
    void OpenSurnameTable();
    void StopAutoDisplay();
    // The controls that rest while the automatic display runs.
    void EnableAutoDisplayControls(bool enabled);
    void PlaceBlazonBox(const BlazonBoxPlace& place);
    void SetOriginFilter(OriginFilter filter, QAction* item);
    void ShowTableError(const TableError& error);
    // True when the surname table is open; otherwise says at once why it is not.
    bool TableAvailable();
    // Shows the table engine's error, if any; true when there was none.
    template <class T>
    bool Report(const TableResult<T>& result)
    {
        if (result.ok())
            return true;
        ShowTableError(result.error());
        return false;
    }
    void FocusChanged(QWidget* old, QWidget* now);
    void RefreshStage();
    void FitPanelsToWidth();
    // The status line after a draw or a move (see vdl_main_form_status.cpp).
    QString RecordStatus();
    void UpdateStatusLine();
    // True, with the status line saying so, when the filters leave no record to show.
    bool ShowEmptyFilter();
    QString DataPath(const char* name) const;

    std::unique_ptr<DrawingState> state_;
    std::optional<Table> table1_;
    // Why the surname table could not be opened, said again whenever a command needs it.
    std::string tableProblem_;
    std::unique_ptr<TableSurnameSource> surnameSource_;
    std::shared_ptr<std::string> searchText_;
    bool busy_ = false;
};
