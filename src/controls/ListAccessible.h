#pragma once

#include "controls/AccessibleSupport.h"
#include "controls/ListControl.h"

#include <QAccessibleWidget>
#include <QHeaderView>
#include <QSet>
#include <QTableView>
#include <optional>

// What tools read of the list: its shown rows, in its shown columns, with their header cells.
namespace accessibility {

class ListAccessible;

// A header cell (row 0) or a cell of a row, in one of the shown columns.
class ListCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    ListCellAccessible(ListAccessible *owner, ListControl *list, ListControl::RowId row, int column)
        : m_owner(owner)
        , m_list(list)
        , m_row(row)
        , m_column(column)
    {
    }

    bool header() const { return m_row == 0; }
    // Its row of the view, among the shown rows; -1 for a row the filter hides.
    int modelRow() const { return m_list->shownPlace(m_row).value_or(-1); }

    bool isValid() const override { return header() || m_list->shownPlace(m_row).has_value(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return windowOf(m_list->widget()); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override { return m_list->selectedRow() == m_row; }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowIndex() const override { return modelRow(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

private:
    ListAccessible *m_owner;
    ListControl *m_list;
    ListControl::RowId m_row;
    int m_column; // of the model
};

class ListAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit ListAccessible(ListControl *list)
        : QAccessibleWidget(list->widget(), QAccessible::Table)
        , m_list(list)
    {
    }

    // The model's columns that the view shows, in order.
    QList<int> shown() const;

    QAccessibleInterface *cell(ListControl::RowId row, int column);

    // The cell at a model row, in a model column (a hidden one stands for the first shown).
    QAccessibleInterface *cellAtModel(int row, int column);

    // Widgets shown above the column headers, such as a filter box; they come first.
    QList<QWidget *> extras() const;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return int(shown().size()); }
    int rowCount() const override { return m_list->shownCount(); }
    int selectedCellCount() const override { return selectedRowCount() * columnCount(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return m_list->selectedRow() ? 1 : 0; }
    QList<QAccessibleInterface *> selectedCells() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    // The editor decides what a chosen row means; tools only read the list.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

    int shownColumn(int modelColumn) const { return int(shown().indexOf(modelColumn)); }

    // As for the tree, the tools hear of the changes once the event loop runs again.
    void noteRow(ListControl::RowId row);
    void noteReset();
    void noteCurrent();
    void noteFocus();

private:
    void post();
    void tell();

    ListControl *m_list;
    ItemCache<quint64> m_cells;
    bool m_posted = false;
    bool m_reset = false;
    bool m_focusEntered = false;
    QSet<ListControl::RowId> m_rows;
    std::optional<ListControl::RowId> m_announced;
};

} // namespace accessibility
