/*
 * Presents the visible records of a Table as an editable two-column Qt table model. Reload copies
 * each record's surname, blazon, Id and Origin into rows_ by walking the table from First with
 * MoveBy(1). A grid row finds its record by position, moving the table there by counting from the
 * first record. An optional unstored new row is spliced in at newRow_->row, so StoredRow shifts
 * the rows after it by one. Edits to stored rows are written to the table at once and followed by
 * a queued Reload, and table errors go through Report to showError.
 */
#include "app/surname_grid_model.h"

#include <QMetaObject>

#include "stage/surname_commands.h"
#include "tables/user_import.h"

namespace {

enum Column { kSurnameColumn = 0, kBlazonColumn = 1, kColumnCount = 2 };

// Surname edits are cut to 30 characters; blazons are not cut.
constexpr int kMaxSurnameChars = 30;

}  // namespace

TSurnameGridModel::TSurnameGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void TSurnameGridModel::SetTable(Table* table)
{
    table_ = table;
}

void TSurnameGridModel::Reload()
{
    beginResetModel();
    rows_.clear();
    newRow_.reset();
    if (table_ != nullptr && table_->HasRecord()) {
        // The current record is remembered by all four fields, so its row can be found again after
        // the walk has moved the table.
        const Row current{table_->Text("Surname"), table_->Text("Blazon"), table_->Integer("Id"), table_->Text("Origin")};
        int currentRow = 0;
        bool ok = Report(table_->First());
        while (ok && table_->HasRecord()) {
            Row row{table_->Text("Surname"), table_->Text("Blazon"), table_->Integer("Id"), table_->Text("Origin")};
            // When records are duplicates in all four fields, the last match wins.
            if (row.surname == current.surname && row.id == current.id && row.blazon == current.blazon &&
                row.origin == current.origin)
                currentRow = int(rows_.size());
            rows_.push_back(std::move(row));
            const TableResult<int> moved = table_->MoveBy(1);
            // The walk ends on an error or when MoveBy moves by no record, that is, past the last
            // one.
            ok = Report(moved) && moved.value() > 0;
        }
        if (!rows_.empty())
            GoToRow(currentRow);
    }
    endResetModel();
}

int TSurnameGridModel::CurrentRow() const
{
    if (table_ == nullptr || !table_->HasRecord())
        return -1;
    const std::string surname = table_->Text("Surname");
    const std::string blazon = table_->Text("Blazon");
    const std::int64_t id = table_->Integer("Id");
    const std::string origin = table_->Text("Origin");
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        if (row.surname == surname && row.id == id && row.blazon == blazon && row.origin == origin)
            return newRow_ && newRow_->row <= int(i) ? int(i) + 1 : int(i);
    }
    return -1;
}

int TSurnameGridModel::StoredRow(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    if (!newRow_)
        return row;
    if (row == newRow_->row)
        return -1;
    // Example with the new row at 2: grid row 1 is stored 1, grid row 2 is the new row (-1), and
    // grid row 5 is stored 4.
    return row > newRow_->row ? row - 1 : row;
}

bool TSurnameGridModel::GoToRow(int row)
{
    const int stored = StoredRow(row);
    if (table_ == nullptr || stored < 0)
        return false;
    if (!Report(table_->First()))
        return false;
    // For the first record the table is already in place after First, so MoveBy is not called.
    return stored == 0 || Report(table_->MoveBy(stored));
}

const TSurnameGridModel::Row& TSurnameGridModel::RowAt(int row) const
{
    const int stored = StoredRow(row);
    // A stored index of -1 here stands for the new row, whose text lives in newRow_.
    return stored < 0 ? newRow_->fields : rows_[std::size_t(stored)];
}

void TSurnameGridModel::Insert(int row)
{
    if (newRow_ || table_ == nullptr)
        return;
    // Any row outside 0 to rowCount, including -1, appends at the end. Only one new row can exist
    // at a time.
    const int at = row < 0 || row > rowCount() ? rowCount() : row;
    beginInsertRows(QModelIndex(), at, at);
    newRow_ = NewRecord{at, {}};
    endInsertRows();
}

int TSurnameGridModel::Post()
{
    if (!newRow_)
        return -1;
    const Row fields = newRow_->fields;
    // A new row left with both fields empty is dropped instead of stored.
    if (fields.surname.empty() && fields.blazon.empty()) {
        Cancel();
        return -1;
    }
    // A row added in the grid is the user's own, as one added with Add, and passes its checks.
    if (const auto refused = CheckUserRecord(fields.surname, fields.blazon)) {
        showError(QString::fromUtf8(RefusalText(*refused)));
        return -1;
    }
    if (!Report(AddUserRecord(*table_, fields.surname, fields.blazon)))
        return -1;
    // Reload drops the new row and rereads the table, so the stored record appears wherever the
    // table's order puts it.
    Reload();
    return CurrentRow();
}

void TSurnameGridModel::Cancel()
{
    if (!newRow_)
        return;
    beginRemoveRows(QModelIndex(), newRow_->row, newRow_->row);
    newRow_.reset();
    endRemoveRows();
}

bool TSurnameGridModel::Delete(int row)
{
    if (!GoToRow(row) || !Report(table_->DeleteCurrent()))
        return false;
    Reload();
    return true;
}

int TSurnameGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size()) + (newRow_ ? 1 : 0);
}

int TSurnameGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant TSurnameGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const Row& row = RowAt(index.row());
    return QString::fromStdString(index.column() == kSurnameColumn ? row.surname : row.blazon);
}

QVariant TSurnameGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return newRow_ && section == newRow_->row ? QStringLiteral("*") : QString();
    return section == kSurnameColumn ? QStringLiteral("Surname") : QStringLiteral("Blazon");
}

Qt::ItemFlags TSurnameGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool TSurnameGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || table_ == nullptr)
        return false;
    QString text = value.toString();
    if (index.column() == kSurnameColumn)
        text.truncate(kMaxSurnameChars);
    const std::string changed = text.toStdString();
    // Until Post runs, the new row's text is kept only in newRow_.
    if (StoredRow(index.row()) < 0) {
        (index.column() == kSurnameColumn ? newRow_->fields.surname : newRow_->fields.blazon) = changed;
        emit dataChanged(index, index);
        return true;
    }
    const Row& row = RowAt(index.row());
    // Text that has not changed writes nothing and schedules no reload.
    if ((index.column() == kSurnameColumn ? row.surname : row.blazon) == changed)
        return true;
    if (!GoToRow(index.row()))
        return false;
    const char* field = index.column() == kSurnameColumn ? "Surname" : "Blazon";
    if (!Report(table_->UpdateCurrent({{field, changed}})))
        return false;
    // StoredRow is not -1 here, because the new-row case returned above.
    Row& stored = rows_[std::size_t(StoredRow(index.row()))];
    (index.column() == kSurnameColumn ? stored.surname : stored.blazon) = changed;
    emit dataChanged(index, index);
    // The changed record may now sort elsewhere or fail the filter: read the rows again once the
    // grid has finished with its editor.
    QMetaObject::invokeMethod(this, [this] { Reload(); }, Qt::QueuedConnection);
    return true;
}
