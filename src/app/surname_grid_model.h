// TSurnameGridModel: the visible records of a surname table as rows of the grid window, with
// the columns "Surname" and "Blazon". The rows are read once in index order (Reload); row r is
// the table's r-th visible record, so the table is moved to a row by counting from the first.
// Edits go to the table at once. One row may be a new record not yet stored: Insert makes it,
// Post stores it (when anything was typed into it), Cancel drops it.
#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tables/table.h"

class TSurnameGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TSurnameGridModel(QObject* parent = nullptr);

    // The table shown; nullptr for none. Call Reload afterwards.
    void SetTable(Table* table);
    // Errors of the table engine are shown through this.
    std::function<void(const QString& text)> showError;

    // Reads the visible records again; the table stays on the record it was on.
    void Reload();
    // The row of the table's current record; -1 when the table has none.
    int CurrentRow() const;
    // Makes row's record current in the table. False on failure (reported) or for the new row.
    bool GoToRow(int row);

    // The new, unstored record, placed before `row` (at the end for -1).
    void Insert(int row);
    bool HasNewRow() const { return newRow_.has_value(); }
    int NewRow() const { return newRow_ ? newRow_->row : -1; }
    // Stores the new row when it holds any text and drops it otherwise. Returns the row of the stored
    // record after reloading, or -1.
    int Post();
    void Cancel();
    // Deletes row's record; false on failure (reported).
    bool Delete(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    struct Row {
        std::string surname;
        std::string blazon;
        std::int64_t id = 0;
        std::string origin;
    };
    struct NewRecord {
        int row = 0;
        Row fields;
    };

    const Row& RowAt(int row) const;
    int StoredRow(int row) const;
    template <class T>
    bool Report(const TableResult<T>& result)
    {
        if (!result.ok() && showError)
            showError(QString::fromStdString(result.error().message));
        return result.ok();
    }

    Table* table_ = nullptr;
    std::vector<Row> rows_;
    std::optional<NewRecord> newRow_;
};
