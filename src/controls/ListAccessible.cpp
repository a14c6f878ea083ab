/*
 * Presents the list to accessibility tools as a table whose cells are built on demand and cached
 * by row id and model column. A cell stores no position: it asks the list for its place whenever
 * it is read, so a filter can move it or make it invalid without rebuilding it. Tools count shown
 * columns while the list and model count all of them, and shown() translates between the two. The
 * children form one flat sequence of extra widgets, header cells, then rows from left to right;
 * childCount, child and indexOfChild must agree on it.
 */
#include "controls/ListAccessible.h"

namespace accessibility {

QAccessibleInterface *ListCellAccessible::parent() const
{
    return m_owner;
}

int ListCellAccessible::columnIndex() const
{
    // With model columns 0 and 2 shown, column 2 is reported as 1; a hidden column gives -1.
    return m_owner->shownColumn(m_column);
}

QList<QAccessibleInterface *> ListCellAccessible::columnHeaderCells() const
{
    // Row id 0 stands for the header, so this is the header cell of the same model column.
    return {m_owner->cell(0, m_column)};
}

QAccessibleInterface *ListCellAccessible::table() const
{
    return m_owner;
}

QString ListCellAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    if (header()) {
        // The list numbers its columns from 1, the model from 0.
        if (t == QAccessible::Name)
            return m_list->columnCaption(m_column + 1).value_or(QString());
        if (t == QAccessible::Description) {
            // The sort direction is known only from the column's icon; any icon but these two, or
            // none, leaves the description empty.
            const int icon = m_list->columnIcon(m_column + 1).value_or(0);
            return icon == 3 ? QCoreApplication::translate("ListAccessible", "Sorted ascending")
                : icon == 4  ? QCoreApplication::translate("ListAccessible", "Sorted descending")
                             : QString();
        }
        return {};
    }
    // Model column 0 gives the row's accessible name instead of its own text, so no shown cell
    // carries that name while column 0 is hidden.
    if (t == QAccessible::Name)
        return m_column == 0 ? m_list->accessibleName(m_row)
                             : m_list->cellText(m_row, m_column).value_or(QString());
    if (t == QAccessible::Description)
        return m_list->description(m_row);
    return {};
}

QRect ListCellAccessible::rect() const
{
    const QTableView *view = m_list->widget();
    if (header()) {
        const QHeaderView *top = view->horizontalHeader();
        // A hidden section has size 0, which makes this rectangle invalid and the result empty.
        const QRect at(top->sectionViewportPosition(m_column), 0, top->sectionSize(m_column),
                       top->height());
        return at.isValid() ? QRect(top->viewport()->mapToGlobal(at.topLeft()), at.size())
                            : QRect();
    }
    const int row = modelRow();
    return row < 0 ? QRect()
                   : globalRect(view, view->visualRect(view->model()->index(row, m_column)));
}

QAccessible::Role ListCellAccessible::role() const
{
    return header() ? QAccessible::ColumnHeader : QAccessible::Cell;
}

QAccessible::State ListCellAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    if (header())
        return s;
    const QTableView *view = m_list->widget();
    const QRect shown = rect();
    // Having a rectangle is not enough: it must also meet the viewport, compared in screen
    // coordinates, since a row scrolled away is still a shown row.
    s.offscreen = !shown.isValid()
        || !QRect(view->viewport()->mapToGlobal(QPoint()), view->viewport()->size())
                .intersects(shown);
    s.focusable = true;
    s.selectable = true;
    // Selection covers the whole row, but focus belongs to the one cell in the view's current
    // column.
    const bool selected = m_list->selectedRow() == m_row;
    s.selected = selected;
    s.focused = selected && view->hasFocus() && view->currentIndex().column() == m_column;
    return s;
}

void *ListCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface && !header())
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

QList<int> ListAccessible::shown() const
{
    QList<int> columns;
    const QTableView *view = m_list->widget();
    for (int c = 0; c < view->model()->columnCount(); ++c)
        if (!view->isColumnHidden(c))
            columns.append(c);
    return columns;
}

QAccessibleInterface *ListAccessible::cell(ListControl::RowId row, int column)
{
    // Row and column share one number: row 2, column 3 is 2 * 64 + 3 = 131. Columns must stay
    // below 64, or a cell would take the key of one in the next row.
    return m_cells.get(row * 64 + quint64(column),
                       [&] { return new ListCellAccessible(this, m_list, row, column); });
}

QAccessibleInterface *ListAccessible::cellAtModel(int row, int column)
{
    const QList<int> columns = shown();
    const auto id = m_list->shownRow(row);
    if (!id || columns.isEmpty())
        return nullptr;
    return cell(*id, columns.contains(column) ? column : columns.first());
}

QList<QWidget *> ListAccessible::extras() const
{
    QList<QWidget *> out;
    const QHeaderView *top = m_list->widget()->horizontalHeader();
    // The header's viewport is a direct child too, but it draws the sections and is no extra.
    for (QWidget *w : top->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w != top->viewport() && w->isVisible())
            out.append(w);
    return out;
}

int ListAccessible::childCount() const
{
    const auto columns = int(shown().size());
    // The header counts as one more row: one extra, three columns and two rows make 1 + 3 * (1 +
    // 2) = 10.
    return int(extras().size()) + columns * (1 + m_list->shownCount());
}

QAccessibleInterface *ListAccessible::child(int index) const
{
    const QList<QWidget *> above = extras();
    if (index >= 0 && index < above.size())
        return QAccessible::queryAccessibleInterface(above[index]);
    index -= int(above.size());
    const QList<int> columns = shown();
    const auto width = int(columns.size());
    if (index < 0 || width == 0 || index >= width * (1 + m_list->shownCount()))
        return nullptr;
    // Looking up a cell may add it to the cache, which a const method could not do.
    auto *self = const_cast<ListAccessible *>(this);
    if (index < width)
        return self->cell(0, columns[index]);
    // With one extra and three columns, index 8 has become 7 here: (7 - 3) / 3 = 1 and (7 - 3) % 3
    // = 1, the second shown row and column.
    const auto id = m_list->shownRow((index - width) / width);
    return id ? self->cell(*id, columns[(index - width) % width]) : nullptr;
}

int ListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    const QList<QWidget *> above = extras();
    // Cells have no QObject, so a child with one is either an extra widget or not found.
    if (child->object())
        return int(above.indexOf(qobject_cast<QWidget *>(child->object())));
    // These tests must come before the static_cast below, which checks nothing itself.
    if (child->parent() != this
        || (child->role() != QAccessible::Cell && child->role() != QAccessible::ColumnHeader))
        return -1;
    const auto *cell = static_cast<const ListCellAccessible *>(child);
    const auto width = int(shown().size());
    const int column = cell->columnIndex();
    const auto first = int(above.size());
    if (cell->header())
        return first + column;
    const int row = cell->modelRow();
    // The 1 added to the row steps over the header cells, undoing the arithmetic of child().
    return row < 0 ? -1 : first + width * (row + 1) + column;
}

QAccessibleInterface *ListAccessible::childAt(int x, int y) const
{
    const QTableView *view = m_list->widget();
    const QModelIndex at = view->indexAt(view->viewport()->mapFromGlobal(QPoint(x, y)));
    return at.isValid() ? const_cast<ListAccessible *>(this)->cellAtModel(at.row(), at.column())
                        : nullptr;
}

QAccessibleInterface *ListAccessible::focusChild() const
{
    const QTableView *view = m_list->widget();
    const QModelIndex current = view->currentIndex();
    if (!view->hasFocus() || !current.isValid())
        return nullptr;
    return const_cast<ListAccessible *>(this)->cellAtModel(current.row(), current.column());
}

void *ListAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *ListAccessible::cellAt(int row, int column) const
{
    const QList<int> columns = shown();
    if (column < 0 || column >= columns.size())
        return nullptr;
    // Here row and column are places among what is shown; the cell itself is kept by row id and
    // model column.
    const auto id = m_list->shownRow(row);
    return id ? const_cast<ListAccessible *>(this)->cell(*id, columns[column]) : nullptr;
}

QString ListAccessible::columnDescription(int column) const
{
    const QList<int> columns = shown();
    if (column < 0 || column >= columns.size())
        return {};
    return m_list->columnCaption(columns[column] + 1).value_or(QString());
}

QList<QAccessibleInterface *> ListAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    const auto row = m_list->selectedRow();
    if (!row)
        return cells;
    for (int c : shown())
        cells.append(const_cast<ListAccessible *>(this)->cell(*row, c));
    return cells;
}

QList<int> ListAccessible::selectedRows() const
{
    const auto row = m_list->selectedRow();
    const auto place = row ? m_list->shownPlace(*row) : std::nullopt;
    // A selected row that the filter hides has no place, so it is left out.
    if (!place)
        return {};
    return {*place};
}

bool ListAccessible::isRowSelected(int row) const
{
    const auto id = m_list->selectedRow();
    // With no place the comparison is false, whatever row is asked for.
    return id && m_list->shownPlace(*id) == row;
}

void ListAccessible::modelChange(QAccessibleTableModelChangeEvent *event)
{
    // Cells find their row by id, so inserted rows leave the cached ones right; removals and
    // resets can leave cells whose row is gone.
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset
        || event->modelChangeType() == QAccessibleTableModelChangeEvent::RowsRemoved)
        m_cells.prune();
}

} // namespace accessibility
