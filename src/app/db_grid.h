// TDBGrid: the grid of the database window. A table view whose open cell editor can be posted
// or cancelled from outside, as the navigator's Post and Cancel buttons do.
#pragma once

#include <QTableView>

class TDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget* parent = nullptr);

    // Stores what the open cell editor holds and closes it; false when none is open.
    bool PostEdit();
    // Closes the open cell editor without storing; false when none is open.
    bool CancelEdit();

private:
    QWidget* OpenEditor() const;
};
