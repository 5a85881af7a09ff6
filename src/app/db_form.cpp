/*
 * The database dialog: an editable grid over a TSurnameGridModel on the dialog's own Table, a
 * navigator row and an Exit button. The navigator buttons call member functions through a table of
 * member pointers and act on the grid's current index and the model. The grid's current row drives
 * the model's row through CurrentRowChanged, and after a model reset the model's current row is
 * selected again. An open cell editor is posted before calls that insert, post, reload or close,
 * so typed text reaches the model first.
 */
#include "app/db_form.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/db_grid.h"
#include "app/surname_grid_model.h"
#include "stage/search_filter.h"

namespace {

QToolButton* NewNavigatorButton(QWidget* parent, QHBoxLayout* row, const char* caption, const char* hint)
{
    auto* button = new QToolButton(parent);
    button->setText(QString::fromUtf8(caption));
    button->setToolTip(QString::fromLatin1(hint));
    // The grid keeps the focus, so an open cell editor can still be posted or cancelled.
    button->setFocusPolicy(Qt::NoFocus);
    // The focus policy is set above; the minimum size keeps the one-character captions from
    // shrinking the buttons.
    button->setMinimumSize(30, 26);
    row->addWidget(button);
    return button;
}

}  // namespace

TDBForm::TDBForm(std::shared_ptr<const std::string> searchText, QWidget* parent)
    : QDialog(parent), searchText_(std::move(searchText))
{
    setWindowTitle(QStringLiteral("VORDALE! database"));
    setModal(true);
    resize(700, 460);

    // Both default to message boxes over this dialog; as public members they can be replaced.
    showError = [this](const QString& text) { QMessageBox::critical(this, windowTitle(), text); };
    askOkCancel = [this](const QString& title, const QString& text) {
        return QMessageBox::question(this, title, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) ==
               QMessageBox::Ok;
    };

    Model = new TSurnameGridModel(this);
    // The lambda calls showError when an error happens, so replacing showError later also changes
    // how model errors appear.
    Model->showError = [this](const QString& text) { showError(text); };
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setModel(Model);
    DBGrid1->setColumnWidth(0, 180);

    DBNavigator1 = new QWidget(this);
    auto* buttons = new QHBoxLayout(DBNavigator1);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(1);
    FirstBtn = NewNavigatorButton(DBNavigator1, buttons, "|\u25C0", "First record");
    PriorBtn = NewNavigatorButton(DBNavigator1, buttons, "\u25C0", "Prior record");
    NextBtn = NewNavigatorButton(DBNavigator1, buttons, "\u25B6", "Next record");
    LastBtn = NewNavigatorButton(DBNavigator1, buttons, "\u25B6|", "Last record");
    InsertBtn = NewNavigatorButton(DBNavigator1, buttons, "+", "Insert record");
    DeleteBtn = NewNavigatorButton(DBNavigator1, buttons, "\u2212", "Delete record");
    EditBtn = NewNavigatorButton(DBNavigator1, buttons, "\u25B2", "Edit record");
    PostBtn = NewNavigatorButton(DBNavigator1, buttons, "\u2713", "Post edit");
    CancelBtn = NewNavigatorButton(DBNavigator1, buttons, "\u2717", "Cancel edit");
    RefreshBtn = NewNavigatorButton(DBNavigator1, buttons, "\u21BB", "Refresh data");

    Button1 = new QPushButton(QStringLiteral("Exit"), this);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(DBNavigator1);
    bottom->addStretch();
    bottom->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(bottom);

    // Each button is paired with its member function and connected in the loop below.
    const struct {
        QToolButton* button;
        void (TDBForm::*action)();
    } actions[] = {
        {FirstBtn, &TDBForm::First},   {PriorBtn, &TDBForm::Prior},   {NextBtn, &TDBForm::Next},
        {LastBtn, &TDBForm::Last},     {InsertBtn, &TDBForm::Insert}, {DeleteBtn, &TDBForm::Delete},
        {EditBtn, &TDBForm::Edit},     {PostBtn, &TDBForm::Post},     {CancelBtn, &TDBForm::Cancel},
        {RefreshBtn, &TDBForm::Refresh},
    };
    for (const auto& action : actions)
        connect(action.button, &QToolButton::clicked, this, action.action);
    // An invalid index gives row -1.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now, const QModelIndex& old) { CurrentRowChanged(now.row(), old.row()); });
    // A reset loses the current index; the model's current row is selected again, or nothing when
    // that row is out of range.
    connect(Model, &QAbstractItemModel::modelReset, this, [this] { SelectRow(Model->CurrentRow()); });
}

TDBForm::~TDBForm() = default;

TableStatus TDBForm::OpenTable(const std::string& path)
{
    // On failure the error is returned and any table opened before stays as it was.
    TableResult<Table> opened = Table::Open(path, kSurnameTable);
    if (!opened.ok())
        return opened.error();
    table_.emplace(std::move(opened).value());
    table_->SetRecordFilter(SearchRecordFilter(searchText_));
    Model->SetTable(&*table_);
    return {};
}

void TDBForm::ShowCurrentRecord()
{
    Model->Reload();
}

void TDBForm::SelectRow(int row)
{
    // Out of range, including -1 and any row of an empty grid, clears the current index.
    if (row < 0 || row >= Model->rowCount()) {
        DBGrid1->setCurrentIndex(QModelIndex());
        return;
    }
    // The current column is kept, so moving between rows does not jump back to the first column.
    const int column = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().column() : 0;
    DBGrid1->setCurrentIndex(Model->index(row, column));
}

// The table follows the grid's current row; leaving a new row stores it.
void TDBForm::CurrentRowChanged(int row, int previous)
{
    // Leaving the new row posts it instead of moving the table; the post is queued, so it runs
    // after this handler and the view's change of row have finished.
    if (Model->HasNewRow() && previous == Model->NewRow() && row != previous) {
        QMetaObject::invokeMethod(this, [this] { Model->Post(); }, Qt::QueuedConnection);
        return;
    }
    Model->GoToRow(row);
}

void TDBForm::First()
{
    SelectRow(0);
}

void TDBForm::Prior()
{
    // With no current index the row is -1, and -2 is raised to 0.
    SelectRow(std::max(DBGrid1->currentIndex().row() - 1, 0));
}

void TDBForm::Next()
{
    // With no current index this moves to row 0; on an empty grid it asks for -1 and clears the
    // selection.
    SelectRow(std::min(DBGrid1->currentIndex().row() + 1, Model->rowCount() - 1));
}

void TDBForm::Last()
{
    SelectRow(Model->rowCount() - 1);
}

void TDBForm::Insert()
{
    // Only one new row can exist at a time.
    if (Model->HasNewRow())
        return;
    // An open cell editor is stored before rows shift under it.
    DBGrid1->PostEdit();
    // The new row goes at the current row, or -1 when there is none.
    const int row = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : -1;
    Model->Insert(row);
    const QModelIndex cell = Model->index(Model->NewRow(), 0);
    DBGrid1->setCurrentIndex(cell);
    // The editor opens on the first column of the new row.
    DBGrid1->edit(cell);
}

void TDBForm::Delete()
{
    const int row = DBGrid1->currentIndex().row();
    if (row < 0)
        return;
    // The new row is not in the table yet, so deleting it just cancels it, without asking.
    if (Model->HasNewRow() && row == Model->NewRow()) {
        Cancel();
        return;
    }
    if (askOkCancel(windowTitle(), QStringLiteral("Delete record?")))
        Model->Delete(row);
}

void TDBForm::Edit()
{
    if (DBGrid1->currentIndex().isValid())
        DBGrid1->edit(DBGrid1->currentIndex());
}

void TDBForm::Post()
{
    DBGrid1->PostEdit();
    // The editor's text is written to the model first, so the model posts what was typed.
    Model->Post();
}

void TDBForm::Cancel()
{
    DBGrid1->CancelEdit();
    // The editor is discarded first so that its text does not reach the model.
    Model->Cancel();
}

void TDBForm::Refresh()
{
    // Posting first keeps an open edit from being lost in the reload.
    DBGrid1->PostEdit();
    Model->Reload();
}

void TDBForm::done(int result)
{
    // The dialog closes through here on Exit as well as on the window's own close, so a pending
    // edit is stored either way.
    DBGrid1->PostEdit();
    Model->Post();
    QDialog::done(result);
}
