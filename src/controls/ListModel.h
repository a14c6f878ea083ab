/*
 * Presents the control's shown rows and its columns to a Qt view as a flat table, reading
 * everything through the control and storing no rows itself. The notifying methods tell the view
 * what changed, and relayout wraps a re-sort so that persistent indexes stay with their rows.
 */
#pragma once

#include "controls/ListControl.h"
#include "controls/ViewAccessibility.h"

#include <QAbstractTableModel>

// The rows the filter lets through, as the view sees them; a column for the
// row's text and one for each cell.
class ListModel : public QAbstractTableModel
{
public:
    explicit ListModel(ListControl *control)
        : QAbstractTableModel(control)
        , c(control)
    {
    }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : c->shownCount();
    }
    int columnCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(c->m_columns.size());
    }

    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void reset(bool begin);
    void inserted(int at, bool begin);
    void changedRows(int first, int last)
    {
        emit dataChanged(index(first, 0), index(last, columnCount({}) - 1));
    }
    void changedHeader() { emit headerDataChanged(Qt::Horizontal, 0, columnCount({}) - 1); }
    void columnsAdded(int at, int count, bool begin)
    {
        // Qt wants the first and last new column, both included: three columns added at 1 are 1 to
        // 3.
        if (begin)
            beginInsertColumns({}, at, at + count - 1);
        else
            endInsertColumns();
    }

    // Re-sorting moves rows; the view's current and selected rows follow them.
    template<typename Reorder> void relayout(Reorder reorder)
    {
        c->tellChangedRows();
        emit layoutAboutToBeChanged();
        const QModelIndexList before = persistentIndexList();
        // Positions go stale once reorder runs, but ids do not. An id is stored for each index,
        // repeated when two share a row, so that ids and before stay parallel.
        std::vector<ListControl::RowId> ids;
        ids.reserve(size_t(before.size()));
        for (const QModelIndex &i : before)
            ids.push_back(c->m_rows[size_t(c->fromView(i.row()))].id);
        reorder();
        c->rebuildShown();
        QModelIndexList after;
        // Only the row is recomputed: if the row at view row 4 moves to 1, index (4, 2) becomes
        // (1, 2). A view row out of range gives an invalid index.
        for (int i = 0; i < before.size(); ++i)
            after.append(index(c->toView(c->positionOf(ids[size_t(i)])), before[i].column()));
        changePersistentIndexList(before, after);
        emit layoutChanged();
        accessibility::rowsChanged(c->widget());
    }

    std::optional<ListControl::RowId> rowAt(int viewRow) const
    {
        const int at = c->fromView(viewRow);
        if (at < 0 || at >= int(c->m_rows.size()))
            return std::nullopt;
        return c->m_rows[size_t(at)].id;
    }

private:
    ListControl *c;
};
