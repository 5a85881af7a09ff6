/*
 * A QTableView with single whole-row selection, where double click, the edit key or typing opens a
 * cell editor, and with helpers that find the open editor and store or discard it.
 */
#include "app/db_grid.h"

#include <QApplication>
#include <QHeaderView>

TDBGrid::TDBGrid(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setDefaultSectionSize(22);
}

QWidget* TDBGrid::OpenEditor() const
{
    if (state() != QAbstractItemView::EditingState)
        return nullptr;
    QWidget* focus = QApplication::focusWidget();
    // Cell editors are children of the viewport: walking up from the focus widget finds the editor
    // even when focus is on a widget inside it.
    for (QWidget* w = focus; w != nullptr; w = w->parentWidget())
        if (w->parentWidget() == viewport())
            return w;
    return nullptr;
}

bool TDBGrid::PostEdit()
{
    QWidget* editor = OpenEditor();
    if (editor == nullptr)
        return false;
    // The delegate writes the editor's value to the model, then the editor closes without moving
    // to another cell.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

bool TDBGrid::CancelEdit()
{
    QWidget* editor = OpenEditor();
    if (editor == nullptr)
        return false;
    // Closes without storing, dropping the editor's value.
    closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    return true;
}
