// The components of the main window at their places, its menus, and which handler each
// control runs.
#include "app/vdl_main_form.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "app/glyph.h"
#include "app/stage_widget.h"

namespace {

// Height of the top panel; the two bevels below it start at row 144.
constexpr int kPanelHeight = 144;

// Makes a raised, background-filled frame at the given geometry in its parent's coordinates; the
// Qt parent owns and deletes it.
QFrame* NewPanel(QWidget* parent, int x, int y, int w, int h)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    panel->setGeometry(x, y, w, h);
    return panel;
}

// Makes a sunken horizontal line across the parent's width as it is at the time of the call; the
// geometry is fixed, so a later resize of the parent does not stretch it.
QFrame* NewBevel(QWidget* parent, int y, int h)
{
    auto* bevel = new QFrame(parent);
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bevel->setLineWidth(1);
    bevel->setGeometry(0, y, parent->width(), h);
    return bevel;
}

// Fixes the size in pixels rather than points, so the text boxes keep their laid-out height
// whatever the base font's point size.
QFont BoxFont(const QFont& base)
{
    QFont font = base;
    font.setPixelSize(17);
    return font;
}

// Makes a flat 28×28 button 5 pixels below the top of its bar; the fallback text is what the
// button shows while it has no icon.
QToolButton* NewSpeedButton(QWidget* parent, int x, const QString& fallbackText, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setGeometry(x, 5, 28, 28);
    button->setIconSize(QSize(20, 20));
    button->setText(fallbackText);
    button->setToolTip(hint);
    return button;
}

QAction* NewItem(QMenu* menu, const QString& caption)
{
    return menu->addAction(caption);
}

}  // namespace

// Sizes the panel from Stage->width(), so Stage must be built and sized first; ConnectHandlers
// connects to the pointers set here and in BuildMenus, so both must run before it.
void TVdlMainForm::BuildPanel()
{
    Panel1 = NewPanel(Stage, 0, 0, Stage->width(), kPanelHeight);
    // NewPanel's raised frame is dropped, but the filled background stays.
    Panel1->setFrameStyle(QFrame::NoFrame);
    // A 1-pixel line at row 144 and a 3-pixel line at rows 145 to 147 make the divider under the
    // panel.
    Bevel2 = NewBevel(Stage, kPanelHeight, 1);
    Bevel1 = NewBevel(Stage, kPanelHeight + 1, 3);

    // Window coordinates of the layout; children of the group boxes sit relative to them.
    GroupBox1 = new QGroupBox(QStringLiteral("   Surname   "), Panel1);
    GroupBox1->setGeometry(8, 8, 265, 44);
    NameBox1 = new QLineEdit(GroupBox1);
    // The window position (15, 22) minus the group box's origin (8, 8) gives (7, 14) inside the
    // box.
    NameBox1->setGeometry(15 - 8, 22 - 8, 251, 28);
    NameBox1->setMaxLength(30);
    NameBox1->setFont(BoxFont(font()));
    NameBox1->setToolTip(QStringLiteral("Current surname"));

    GroupBox2 = new QGroupBox(QStringLiteral("   Blazon   "), Panel1);
    GroupBox2->setGeometry(8, 51, 596, 97);
    Memo1 = new QPlainTextEdit(GroupBox2);
    // The window position (15, 66) minus the box's origin (8, 51) gives (7, 15); the memo is 584
    // wide inside the 596-wide box.
    Memo1->setGeometry(15 - 8, 66 - 51, 584, 76);
    Memo1->setFont(BoxFont(font()));
    // With the bar always present, the text width stays the same whether or not the blazon
    // overflows.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setToolTip(QStringLiteral("Current blazon"));
    // Tab leaves the memo instead of typing a tab character into the blazon.
    Memo1->setTabChangesFocus(true);

    Panel4 = NewPanel(Panel1, 278, 15, 323, 37);
    // Each entry holds the address of a form field, so the loop below fills the fields; the order
    // of the table is the order of the buttons from left to right.
    const struct {
        QPushButton** button;
        const char* caption;
        const char* hint;
    } commands[] = {
        {&LookUpBtn, "Lookup", "Search for name"}, {&DrawBtn, "Draw", "Draw current blazon"},
        {&NewBtn, "New", "Enter new blazon"},     {&EditBtn, "Edit", "Edit current blazon"},
        {&AddBtn, "Add", "Add to database"},
    };
    int x = 3;
    for (const auto& command : commands) {
        *command.button = new QPushButton(QString::fromLatin1(command.caption), Panel4);
        (*command.button)->setGeometry(x, 4, 61, 29);
        (*command.button)->setToolTip(QString::fromLatin1(command.hint));
        // Buttons 61 wide with a 3-pixel gap: the fifth ends at 3 + 4×64 + 61 = 320, inside the
        // 323-wide panel.
        x += 64;
    }

    // The buttons stand at 6, 36 and 66, then after a gap at 112 to 202, separating the picture
    // commands from the navigation; the last ends at 230 of 236.
    SpeedBar = NewPanel(Panel1, 625, 10, 236, 38);
    FileOpenBtn = NewSpeedButton(SpeedBar, 6, QStringLiteral("M"), QStringLiteral("Show Mantling"));
    PrintBtn = NewSpeedButton(SpeedBar, 36, QStringLiteral("P"), QStringLiteral("Print"));
    SaveButton = NewSpeedButton(SpeedBar, 66, QStringLiteral("S"), QStringLiteral("Save picture"));
    TopBtn = NewSpeedButton(SpeedBar, 112, QStringLiteral("|<"), QStringLiteral("First"));
    PrevBtn = NewSpeedButton(SpeedBar, 142, QStringLiteral("<"), QStringLiteral("Previous"));
    NextBtn = NewSpeedButton(SpeedBar, 172, QStringLiteral(">"), QStringLiteral("Next"));
    BottomBtn = NewSpeedButton(SpeedBar, 202, QStringLiteral(">|"), QStringLiteral("Last"));
    const struct {
        QToolButton* button;
        const char* file;
    } glyphs[] = {
        {FileOpenBtn, "man_btn.bmp"}, {PrintBtn, "print_btn.bmp"}, {SaveButton, "save_btn.bmp"},
        {TopBtn, "top_btn.bmp"},      {PrevBtn, "prev_btn.bmp"},   {NextBtn, "next_btn.bmp"},
        {BottomBtn, "bottom_btn.bmp"},
    };
    // Each button takes its icon from its file through DataPath and LoadGlyph; a button whose icon
    // comes back empty keeps showing its fallback letters.
    for (const auto& glyph : glyphs)
        glyph.button->setIcon(LoadGlyph(DataPath(glyph.file), 2));

    // Placed directly on Panel1, to the right of the speed bar rather than inside it.
    AutoBtn = new QToolButton(Panel1);
    AutoBtn->setGeometry(875, 15, 52, 30);
    AutoBtn->setText(QStringLiteral("Off"));
    AutoBtn->setToolTip(QStringLiteral("Auto display"));

    Panel3 = NewPanel(Panel1, 625, 60, 368, 82);
    Panel3->setToolTip(QStringLiteral("Search for word(s)"));
    Label1 = new QLabel(QStringLiteral("Search for:"), Panel3);
    Label1->setGeometry(8, 6, 120, 18);
    Edit2 = new QLineEdit(Panel3);
    Edit2->setGeometry(8, 24, 260, 26);
    Searchbtn = new QPushButton(QStringLiteral("Search"), Panel3);
    Searchbtn->setGeometry(278, 23, 80, 28);
    SearchDown = new QRadioButton(QStringLiteral("Forward"), Panel3);
    SearchDown->setGeometry(8, 55, 90, 20);
    // Both radio buttons share Panel3, so Qt's auto-exclusivity keeps exactly one of them checked;
    // Forward is the starting direction.
    SearchDown->setChecked(true);
    SearchUp = new QRadioButton(QStringLiteral("Backward"), Panel3);
    SearchUp->setGeometry(104, 55, 100, 20);

    // The build mode of quartered and impaled arms; hidden until it is opened.
    Panel2 = NewPanel(Panel1, 8, 60, 37, 88);
    // Parallel arrays: index i pairs a caption with the field it fills.
    const char* buildCaptions[] = {"1st", "2nd", "3rd", "4th", "Show"};
    QPushButton** buildButtons[] = {&Button1, &Button2, &Button3, &Button4, &Button5};
    // The buttons are 17 high and stacked at 2 + i×17, so the fifth ends at 87 inside the 88-high
    // panel.
    for (int i = 0; i < 5; ++i) {
        *buildButtons[i] = new QPushButton(QString::fromLatin1(buildCaptions[i]), Panel2);
        (*buildButtons[i])->setGeometry(2, 2 + i * 17, 33, 17);
    }
    // Show starts disabled.
    Button5->setEnabled(false);
    // At (8, 60) this panel lies over the left edge of the blazon box; because it is created after
    // GroupBox2 it stacks above it when shown.
    Panel2->hide();

    // Typing at startup goes to the surname box.
    NameBox1->setFocus();
}

// The menus appear on the bar in the order they are added: File, Edit, Options, Help.
void TVdlMainForm::BuildMenus()
{
    File1 = menuBar()->addMenu(QStringLiteral("&File"));
    File1->setToolTipsVisible(true);  // the hints of the commands that wait for a shield
    Userfile1 = NewItem(File1, QStringLiteral("&Import user file"));
    File1->addSeparator();
    Save1 = NewItem(File1, QStringLiteral("&Save picture"));
    Open1 = NewItem(File1, QStringLiteral("&View picture"));
    Print1 = NewItem(File1, QStringLiteral("&Print..."));
    File1->addSeparator();
    Exit1 = NewItem(File1, QStringLiteral("E&xit"));

    Edit1 = menuBar()->addMenu(QStringLiteral("&Edit"));
    Cut1 = NewItem(Edit1, QStringLiteral("Cu&t"));
    Cut1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy1 = NewItem(Edit1, QStringLiteral("&Copy"));
    Copy1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste1 = NewItem(Edit1, QStringLiteral("&Paste"));
    Paste1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    // The usual keys of a desktop program where the menus name none.
    Save1->setShortcut(QKeySequence::Save);
    Open1->setShortcut(QKeySequence::Open);
    Print1->setShortcut(QKeySequence::Print);
    Exit1->setShortcut(QKeySequence::Quit);

    Options1 = menuBar()->addMenu(QStringLiteral("&Options"));
    Options1->setToolTipsVisible(true);
    Impalearms1 = NewItem(Options1, QStringLiteral("Impale arms"));
    // Impale and Quarter are checkable, but their checks are set by the handlers in
    // ConnectHandlers, not left to Qt.
    Impalearms1->setCheckable(true);
    Quarterarms1 = NewItem(Options1, QStringLiteral("Quarter arms"));
    Quarterarms1->setCheckable(true);
    Options1->addSeparator();
    Database1 = NewItem(Options1, QStringLiteral("View database"));
    SetAutotimer1 = NewItem(Options1, QStringLiteral("Set Auto timer"));
    Heraldiccolours1 = NewItem(Options1, QStringLiteral("Heraldic colours"));
    Heraldiccolours1->setCheckable(true);
    Showmantling1 = NewItem(Options1, QStringLiteral("Show mantling"));
    Database2 = Options1->addMenu(QStringLiteral("Database"));
    // A QActionGroup is exclusive by default: checking one origin unchecks the others, and
    // clicking the checked one leaves it checked. RecordStatus reads Original2 and Useradded2 and
    // adds no filter text when neither is checked.
    OriginGroup = new QActionGroup(this);
    Original2 = NewItem(Database2, QStringLiteral("Original"));
    Useradded2 = NewItem(Database2, QStringLiteral("User added"));
    Combined2 = NewItem(Database2, QStringLiteral("Combined"));
    for (QAction* origin : {Original2, Useradded2, Combined2}) {
        origin->setCheckable(true);
        OriginGroup->addAction(origin);
    }
    // The three origins are combined at start, so the status line names no filter.
    Combined2->setChecked(true);

    Help1 = menuBar()->addMenu(QStringLiteral("&Help"));
    Contents1 = NewItem(Help1, QStringLiteral("&Contents"));
    reader = NewItem(Help1, QStringLiteral("&Readme"));
    Help1->addSeparator();
    About1 = NewItem(Help1, QStringLiteral("&About..."));
    // The platform's standard help key.
    Contents1->setShortcut(QKeySequence::HelpContents);
}

// Timer1 and Timer2 must already exist, because their timeouts are connected here too.
void TVdlMainForm::ConnectHandlers()
{
    connect(Timer2, &QTimer::timeout, this, &TVdlMainForm::Timer2Timer);
    connect(Timer1, &QTimer::timeout, this, &TVdlMainForm::Timer1Timer);
    connect(AutoBtn, &QToolButton::clicked, this, &TVdlMainForm::AutoBtnClick);
    connect(SetAutotimer1, &QAction::triggered, this, &TVdlMainForm::SetAutotimer1Click);
    connect(Heraldiccolours1, &QAction::triggered, this, &TVdlMainForm::Heraldiccolours1Click);

    connect(LookUpBtn, &QPushButton::clicked, this, &TVdlMainForm::LookUpBtnClick);
    connect(DrawBtn, &QPushButton::clicked, this, &TVdlMainForm::DrawBtnClick);
    connect(NewBtn, &QPushButton::clicked, this, &TVdlMainForm::NewBtnClick);
    connect(EditBtn, &QPushButton::clicked, this, &TVdlMainForm::EditBtnClick);
    connect(AddBtn, &QPushButton::clicked, this, &TVdlMainForm::AddBtnClick);
    connect(TopBtn, &QToolButton::clicked, this, &TVdlMainForm::TopBtnClick);
    connect(PrevBtn, &QToolButton::clicked, this, &TVdlMainForm::PrevBtnClick);
    connect(NextBtn, &QToolButton::clicked, this, &TVdlMainForm::NextBtnClick);
    connect(BottomBtn, &QToolButton::clicked, this, &TVdlMainForm::BottomBtnClick);
    connect(FileOpenBtn, &QToolButton::clicked, this, &TVdlMainForm::FileOpenBtnClick);
    connect(PrintBtn, &QToolButton::clicked, this, &TVdlMainForm::PrintBtnClick);
    connect(SaveButton, &QToolButton::clicked, this, &TVdlMainForm::SaveButtonClick);
    // The lambda drops the clicked signal's bool and calls SearchbtnClick with no argument; Enter
    // in the search box goes through the same call.
    connect(Searchbtn, &QPushButton::clicked, this, [this] { SearchbtnClick(); });
    connect(SearchUp, &QRadioButton::clicked, this, &TVdlMainForm::SearchUpClick);
    connect(SearchDown, &QRadioButton::clicked, this, &TVdlMainForm::SearchDownClick);
    // Enter in the surname box looks the name up; in the search box it searches.
    connect(NameBox1, &QLineEdit::returnPressed, this, &TVdlMainForm::LookUpBtnClick);
    connect(Edit2, &QLineEdit::returnPressed, this, [this] { SearchbtnClick(); });
    // The search text is copied into *searchText_ on every keystroke, so searchText_ must point at
    // a string before the box first changes.
    connect(Edit2, &QLineEdit::textChanged, this, [this](const QString& text) { *searchText_ = text.toStdString(); });

    connect(Userfile1, &QAction::triggered, this, &TVdlMainForm::Userfile1Click);
    connect(Save1, &QAction::triggered, this, &TVdlMainForm::Save1Click);
    connect(Open1, &QAction::triggered, this, &TVdlMainForm::Open1Click);
    // The Print menu item and the speed button share one handler, and so do Show mantling and the
    // M button.
    connect(Print1, &QAction::triggered, this, &TVdlMainForm::PrintBtnClick);
    connect(Exit1, &QAction::triggered, this, &TVdlMainForm::Exit1Click);
    connect(Cut1, &QAction::triggered, this, &TVdlMainForm::Cut1Click);
    connect(Copy1, &QAction::triggered, this, &TVdlMainForm::Copy1Click);
    connect(Paste1, &QAction::triggered, this, &TVdlMainForm::Paste1Click);
    connect(Database1, &QAction::triggered, this, &TVdlMainForm::Database1Click);
    connect(Showmantling1, &QAction::triggered, this, &TVdlMainForm::FileOpenBtnClick);
    connect(Original2, &QAction::triggered, this, &TVdlMainForm::Original2Click);
    connect(Useradded2, &QAction::triggered, this, &TVdlMainForm::Useradded2Click);
    connect(Combined2, &QAction::triggered, this, &TVdlMainForm::Combined2Click);
    connect(Contents1, &QAction::triggered, this, &TVdlMainForm::Contents1Click);
    connect(reader, &QAction::triggered, this, &TVdlMainForm::readerClick);
    connect(About1, &QAction::triggered, this, &TVdlMainForm::About1Click);
    // Qt checks or unchecks a checkable item before it reports the click; the build mode sets
    // the checks itself, from the state before the click.
    connect(Quarterarms1, &QAction::triggered, this, [this](bool checked) {
        // Example: the item is unchecked and the user clicks it; Qt checks it and passes true, and
        // this line unchecks it again, so Quarterarms1Click starts from the unchecked state.
        Quarterarms1->setChecked(!checked);
        Quarterarms1Click();
    });
    connect(Impalearms1, &QAction::triggered, this, [this](bool checked) {
        Impalearms1->setChecked(!checked);
        Impalearms1Click();
    });
    QPushButton* quarterButtons[] = {Button1, Button2, Button3, Button4};
    // n is captured by value, so Button1 to Button4 call BuildButtonClick with 1 to 4.
    for (int n = 1; n <= 4; ++n)
        connect(quarterButtons[n - 1], &QPushButton::clicked, this, [this, n] { BuildButtonClick(n); });
    // Show has a handler of its own, outside the numbered parts.
    connect(Button5, &QPushButton::clicked, this, &TVdlMainForm::Button5Click);
}
