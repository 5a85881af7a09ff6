/*
 * Builds and runs the main window, which also serves as the drawing state's Host. The state calls
 * back into it to show messages, read and set the surname and blazon boxes, drive Timer1 and
 * enable the picture commands. The constructor places the stage in a scroll area, creates the
 * panel, menus, timers and other dialogs, and routes their errors through prompts. FormCreate then
 * loads the scroll, opens the surname table at a random start record and starts Timer2, whose
 * single tick shows the title picture. An application-wide event filter and the focus-change
 * signal handle keys and focus until the destructor removes them.
 */
#include "app/vdl_main_form.h"

#include <QApplication>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <random>

#include "app/about_box.h"
#include "app/bitmap_image.h"
#include "app/db_form.h"
#include "app/glyph.h"
#include "app/import_dlg.h"
#include "app/readme_form.h"
#include "app/save_dlg.h"
#include "app/set_timer_form.h"
#include "app/picture_editor.h"
#include "app/stage_widget.h"
#include "app/view_form.h"
#include "draw/draw_commands.h"
#include "draw/prepare_stage.h"
#include "raster/bmp_file.h"
#include "raster/data_file.h"
#include "raster/shield_outline.h"
#include "stage/draw_mantling.h"
#include "stage/search_filter.h"
#include "stage/table_surname_source.h"

namespace {

constexpr const char* kCaption = "VORDALE! 95";
constexpr const char* kVersion = "version 2.1a";
constexpr int kVersionTop = 350;

// Default prompts: a message box by kind, a Yes/No question defaulting to Yes, an open-file
// dialog, modal exec and the print dialog.
MainFormPrompts DefaultPrompts(QWidget* owner)
{
    MainFormPrompts prompts;
    prompts.message = [owner](MessageKind kind, const QString& title, const QString& text) {
        const QMessageBox::Icon icon = kind == MessageKind::Error     ? QMessageBox::Critical
                                       : kind == MessageKind::Warning ? QMessageBox::Warning
                                                                      : QMessageBox::Information;
        QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
        box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
        // Wide enough for the program's name in the title bar, also over a short text.
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
            grid->addItem(new QSpacerItem(300, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0,
                          1, grid->columnCount());
        box.exec();
    };
    prompts.askYesNo = [owner](const QString& title, const QString& text) {
        return QMessageBox::question(owner, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
               QMessageBox::Yes;
    };
    prompts.openFile = [owner](const QString& title, const QString& filter, const QString& startFile) {
        return QFileDialog::getOpenFileName(owner, title, startFile, filter);
    };
    prompts.runModal = [](QDialog& dialog) { return dialog.exec(); };
    prompts.choosePrinter = [owner](QPrinter& printer) {
        QPrintDialog dialog(&printer, owner);
        return dialog.exec() == QDialog::Accepted;
    };
    return prompts;
}

// True for the container itself or any widget inside it; false for null.
bool Within(const QWidget* widget, const QWidget* container)
{
    return widget != nullptr && (widget == container || container->isAncestorOf(widget));
}

}  // namespace

TVdlMainForm::TVdlMainForm(const std::string& dataFolder, QWidget* parent)
    : QMainWindow(parent), state_(std::make_unique<DrawingState>(*this)), searchText_(std::make_shared<std::string>())
{
    state_->dataFolder = dataFolder;
    // A change of record draws only once start-up has shown the first record.
    state_->showOnDataChange = false;

    setWindowTitle(QString::fromLatin1(kCaption));
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setStyleHint(QFont::SansSerif);
    windowFont.setPixelSize(13);
    setFont(windowFont);
    setGeometry(43, 227, 947, 612);

    // The layout has fixed places: a window smaller than it scrolls instead of cutting controls
    // off, and a larger one gives the stage the room.
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    Stage = new TStageWidget(*state_, scroller);
    Stage->setMinimumSize(kStageWidth, kStageBottom);
    // The editor is a child of the stage, so it is drawn over it and scrolls with it.
    Editor = new TPictureEditor(*state_, Stage);
    scroller->setWidget(Stage);
    setCentralWidget(scroller);
    setMinimumSize(480, 360);
    Stage->heraldicColours = HeraldicColoursChosen();
    StatusLine = new QLabel(this);
    statusBar()->addWidget(StatusLine, 1);
    BuildPanel();
    BuildMenus();
    // Runs after BuildPanel and BuildMenus, which create the buttons and actions it changes. The
    // picture commands stay disabled until the first draw.
    SetPictureCommandsEnabled(false);
    Heraldiccolours1->setChecked(Stage->heraldicColours);

    Timer1 = new QTimer(this);
    // autoSeconds is in seconds and the timer interval in milliseconds.
    Timer1->setInterval(autoSeconds * 1000);
    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
    // Timer2 fires once, one second after FormCreate starts it, to show the title picture.
    Timer2->setSingleShot(true);

    // The other windows, in the order the program creates them.
    AboutBox = new TAboutBox(this);
    DBForm = new TDBForm(searchText_, this);
    ViewForm = new TViewForm(this);
    ImportDlg = new TImportDlg(this);
    SaveDlg = new TSaveDlg(*state_, this);
    readme = new Treadme(this);
    SetTimerForm = new TSetTimerForm(this);

    // The prompts must exist before the handlers below, which report errors through them, are
    // connected.
    prompts = DefaultPrompts(this);
    DBForm->showError = [this](const QString& text) { prompts.message(MessageKind::Error, windowTitle(), text); };
    DBForm->askOkCancel = [this](const QString& title, const QString& text) { return prompts.askYesNo(title, text); };
    SaveDlg->showError = [this](const QString& text) { prompts.message(MessageKind::Error, windowTitle(), text); };
    ConnectHandlers();
    connect(qApp, &QApplication::focusChanged, this, &TVdlMainForm::FocusChanged);
    qApp->installEventFilter(this);
}

TVdlMainForm::~TVdlMainForm()
{
    // The widgets are taken down after this: no focus or key handling may reach the window then.
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
    // Releases a wait cursor that is still set, since the override cursor is application-wide and
    // would outlive the window.
    SetBusyCursor(false);
    if (table1_)
        table1_->SetChangeHandler({});
}

QString TVdlMainForm::DataPath(const char* name) const
{
    const auto path = DataFile(*state_, name);
    return path ? QString::fromStdString(path->string()) : QString();
}

void TVdlMainForm::RefreshStage()
{
    Stage->update();
}

void TVdlMainForm::FitPanelsToWidth()
{
    Panel1->resize(Stage->width(), Panel1->height());
    Bevel2->resize(Stage->width(), Bevel2->height());
    Bevel1->resize(Stage->width(), Bevel1->height());
}

void TVdlMainForm::FormCreate()
{
    DrawingState& s = *state_;
    s.mantlingShown = false;
    // Seeded from the clock, so each start can land on a different record.
    std::minstd_rand random(unsigned(std::chrono::system_clock::now().time_since_epoch().count()));
    s.shieldBitmap = Bitmap();
    LoadScroll(s);
    PrepareStage(s, StageClear::ShieldBitmap);

    OpenSurnameTable();
    if (table1_) {
        const TableResult<int> count = table1_->RecordCount();
        // A failed record count is treated as an empty table.
        const int start = StartRecordIndex(count.ok() ? count.value() : 0,
                                           std::uniform_int_distribution<int>(0, 32767)(random));
        Report(table1_->First());
        if (start > 0)
            Report(table1_->MoveBy(start));
        SetNameBoxText(table1_->Text("surname"));
        SetMemoText(table1_->Text("blazon"));
        UpdateStatusLine();  // where the user starts in the table, before anything is drawn
    }
    s.showOnDataChange = true;
    Timer2->start();
}

void TVdlMainForm::OpenSurnameTable()
{
    const auto path = DataFile(*state_, "vordale1.db");
    TableResult<Table> opened = Table::Open(path ? path->string() : std::string(), kSurnameTable);
    if (!opened.ok()) {
        // The reason is kept so TableAvailable can repeat it; the window then runs without a
        // table.
        tableProblem_ = opened.error().message;
        ShowTableError(opened.error());
        return;
    }
    table1_.emplace(std::move(opened).value());
    table1_->SetRecordFilter(SearchRecordFilter(searchText_));
    surnameSource_ = std::make_unique<TableSurnameSource>(*table1_);
    state_->surnameSource = surnameSource_.get();
    // The grid form opens the same file on its own. A failure there is shown but leaves the main
    // table open.
    if (const TableStatus grid = DBForm->OpenTable(path->string()); !grid.ok())
        ShowTableError(grid.error());
    table1_->SetChangeHandler([this] {
        if (state_->showOnDataChange && ShowEmptyFilter())
            return;
        DataSource1DataChange(*state_);
        RefreshStage();
    });
}

void TVdlMainForm::Timer2Timer()
{
    // Stopped first: the title display runs once, also when a picture is missing.
    Timer2->stop();
    DrawingState& s = *state_;
    const auto path = DataFile(s, "first.bmp");
    std::optional<Bitmap> title = path ? ReadBmp(*path) : std::nullopt;
    if (title) {
        // The version text is painted onto a writable image of the title. For a title 400 pixels
        // wide and text 100 pixels wide, x is 150, which centres the text.
        QImage canvas = WritableImageOf(*title);
        QPainter painter(&canvas);
        QFont versionFont = font();
        versionFont.setPointSize(12);
        painter.setFont(versionFont);
        painter.setPen(Qt::black);
        const QFontMetrics metrics(versionFont);
        const QString version = QString::fromLatin1(kVersion);
        const int x = (title->width() - metrics.horizontalAdvance(version)) / 2;
        // drawText takes the baseline, so adding the ascent puts the top of the text at
        // kVersionTop.
        painter.drawText(x, kVersionTop + metrics.ascent(), version);
        painter.end();
        if (s.stage.image1.isEmpty())
            s.stage.image1 = Bitmap(s.imageWidth, s.imageHeight, kWhite);
        s.stage.image1.copyFrom(*title, 0, 0, title->width(), title->height(), 0, 0);
    } else {
        ShowMessage("Cannot open file \"first.bmp\".");
    }
    // The stage is prepared and the shield outline made whether or not the title loaded.
    PrepareStage(s, StageClear::SidesAndSupporters);
    MakeShieldOutline(s);
    RefreshStage();
}

// --- Host ------------------------------------------------------------------------------------

void TVdlMainForm::ShowMessage(std::string_view text)
{
    // Messages from the drawing state show as warnings under the program's caption.
    prompts.message(MessageKind::Warning, QString::fromLatin1(kCaption), QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void TVdlMainForm::SetBusyCursor(bool busy)
{
    // Repeated calls with the same value do nothing, so the override cursor is never pushed twice
    // and one restore always undoes it.
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TVdlMainForm::EnablePictureCommands()
{
    // Every draw rebuilds the placed pictures: a selection of the old ones means nothing now.
    Editor->Deselect();
    SetPictureCommandsEnabled(true);
    UpdateStatusLine();
    RefreshStage();
}

std::string TVdlMainForm::NameBoxText() const
{
    return NameBox1->text().toStdString();
}

std::string TVdlMainForm::MemoText() const
{
    return Memo1->toPlainText().toStdString();
}

void TVdlMainForm::RestartTimer1()
{
    // QTimer::start restarts a running timer from zero, so the next tick comes a full interval
    // later.
    Timer1->start();
}

void TVdlMainForm::StopTimer1()
{
    Timer1->stop();
}

void TVdlMainForm::SetNameBoxText(std::string_view text)
{
    NameBox1->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void TVdlMainForm::SetMemoText(std::string_view text)
{
    Memo1->setPlainText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

// Mantling, printing and saving work on the drawn shield: until the first draw they are
// disabled, and their hints say what is missing.
void TVdlMainForm::SetPictureCommandsEnabled(bool enabled)
{
    // The suffix is removed before it is added again, so repeated calls never add it twice.
    static const QString kWhy = QStringLiteral(" (draw a shield first)");
    // The tool buttons keep their own hint and only gain or lose the suffix.
    for (QToolButton* button : {FileOpenBtn, PrintBtn, SaveButton}) {
        button->setEnabled(enabled);
        QString hint = button->toolTip();
        hint.remove(kWhy);
        button->setToolTip(enabled ? hint : hint + kWhy);
    }
    for (QAction* item : {Save1, Print1, Showmantling1}) {
        item->setEnabled(enabled);
        // A menu item's hint is built from its text with "&" and "..." removed; a text "&Save..."
        // would give "Save (draw a shield first)". An enabled item has no hint.
        item->setToolTip(enabled ? QString() : QString(item->text()).remove(QLatin1Char('&')).remove(QStringLiteral("...")) + kWhy);
    }
}

void TVdlMainForm::SetMantlingToggle(bool mantledView)
{
    const QString caption = mantledView ? QStringLiteral("Show shield") : QStringLiteral("Show mantling");
    FileOpenBtn->setToolTip(caption);
    FileOpenBtn->setIcon(mantledView ? LoadGlyph(DataPath("shield2.bmp"), 1) : LoadGlyph(DataPath("man_btn.bmp"), 2));
    Showmantling1->setText(caption);
}

// --- Keys and focus --------------------------------------------------------------------------

static bool IsClipboardKey(const QKeyEvent& key)
{
    // Only Ctrl alone counts, so Ctrl+Shift+C is not a clipboard key.
    if (key.modifiers() != Qt::ControlModifier)
        return false;
    return key.key() == Qt::Key_X || key.key() == Qt::Key_C || key.key() == Qt::Key_V;
}

// The window sees every key first: the space bar goes to FormKeyPress and on to the control;
// Ctrl+X, Ctrl+C and Ctrl+V act on the blazon box, whichever control has the focus.
bool TVdlMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // The stage's resize also passes through this filter and keeps the panels as wide as the
    // stage.
    if (watched == Stage && event->type() == QEvent::Resize)
        FitPanelsToWidth();
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    // Only the event addressed to this window's focused widget is handled, so a key passed on to
    // parent widgets is not handled again.
    if (widget == nullptr || widget != target || widget->window() != this)
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (IsClipboardKey(*key)) {
        if (type == QEvent::ShortcutOverride) {
            event->accept();  // delivered as a key press, handled below
            return true;
        }
        if (key->key() == Qt::Key_X)
            Cut1Click();
        else if (key->key() == Qt::Key_C)
            Copy1Click();
        else
            Paste1Click();
        // Clipboard keys are consumed, so the focused control does not act on them as well.
        return true;
    }
    if (type == QEvent::KeyPress && key->text() == QStringLiteral(" "))
        FormKeyPress(' ');
    // After FormKeyPress, the space still reaches the control.
    return QMainWindow::eventFilter(watched, event);
}

void TVdlMainForm::FocusChanged(QWidget* old, QWidget* now)
{
    if (now == nullptr || now->window() != this)
        return;
    // Only entering the memo from another widget counts, not focus moving within it.
    if (now == Memo1 && old != Memo1)
        Memo1Enter();
    for (const QWidget* group : {static_cast<QWidget*>(GroupBox1), static_cast<QWidget*>(GroupBox2),
                                 static_cast<QWidget*>(Panel3)})
        if (Within(now, group) && !Within(old, group))
            Panel1Enter();
}

void TVdlMainForm::FormKeyPress(char key)
{
    if (key != ' ')
        return;
    // Space pauses a running show and resumes a paused one. When no show is running and none is
    // paused, it does nothing.
    if (Timer1->isActive() && !autoPaused) {
        autoPaused = true;
        Timer1->stop();
    } else if (autoPaused) {
        autoPaused = false;
        Timer1->start();
    }
}

void TVdlMainForm::Panel1Enter()
{
    state_->autoDisplay = false;
    Timer1->stop();
    AutoBtn->setText(QStringLiteral("Off"));
}

void TVdlMainForm::Memo1Enter()
{
    state_->useEditBoxes = true;
}

// --- Shared steps ----------------------------------------------------------------------------

void TVdlMainForm::StopAutoDisplay()
{
    Timer1->stop();
    // A show stopped by a command gives the user the controls it rested back.
    if (state_->autoDisplay) {
        AutoBtn->setText(QStringLiteral("Off"));
        EnableAutoDisplayControls(true);
    }
    state_->autoDisplay = false;
}

void TVdlMainForm::ShowTableError(const TableError& error)
{
    prompts.message(MessageKind::Error, QString::fromLatin1(kCaption), QString::fromStdString(error.message));
}

bool TVdlMainForm::TableAvailable()
{
    if (table1_)
        return true;
    prompts.message(MessageKind::Error, QString::fromLatin1(kCaption),
                    QStringLiteral("The surname table is not available. %1").arg(QString::fromStdString(tableProblem_)));
    return false;
}
