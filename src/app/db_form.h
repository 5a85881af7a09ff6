// TDBForm: the database window "VORDALE! database". A grid of the surname table's records
// (surname and blazon, editable), a navigator and an Exit button, over its own table object on
// the same file, filtered like the main window's table. The main window moves it to its own
// current record before showing it and follows it afterwards.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tables/table.h"

class QPushButton;
class QToolButton;
class TDBGrid;
class TSurnameGridModel;

class TDBForm : public QDialog {
    Q_OBJECT
public:
    // searchText: the text of the main window's search box, the grid's record filter.
    explicit TDBForm(std::shared_ptr<const std::string> searchText, QWidget* parent = nullptr);
    ~TDBForm() override;

    // Opens the grid's own table on the file.
    TableStatus OpenTable(const std::string& path);
    Table* Table1() { return table_ ? &*table_ : nullptr; }
    // Reads the records again and selects the table's current record.
    void ShowCurrentRecord();

    // Errors of the table engine, and the question before a record is deleted.
    std::function<void(const QString& text)> showError;
    std::function<bool(const QString& title, const QString& text)> askOkCancel;

    TDBGrid* DBGrid1;
    TSurnameGridModel* Model;
    QWidget* DBNavigator1;
    QToolButton* FirstBtn;
    QToolButton* PriorBtn;
    QToolButton* NextBtn;
    QToolButton* LastBtn;
    QToolButton* InsertBtn;
    QToolButton* DeleteBtn;
    QToolButton* EditBtn;
    QToolButton* PostBtn;
    QToolButton* CancelBtn;
    QToolButton* RefreshBtn;
    QPushButton* Button1;

    // The navigator's buttons.
    void First();
    void Prior();
    void Next();
    void Last();
    void Insert();
    void Delete();
    void Edit();
    void Post();
    void Cancel();
    void Refresh();

    // Closing the window posts a pending edit or new row first: nothing typed is dropped.
    void done(int result) override;

private:
    void SelectRow(int row);
    void CurrentRowChanged(int row, int previous);

    std::shared_ptr<const std::string> searchText_;
    std::optional<Table> table_;
};
