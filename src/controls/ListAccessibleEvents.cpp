/*
 * Gathers the list's changes and tells accessibility tools of them together. The note methods only
 * record a row, a reset or a focus change and then post; tell() takes that state out again and
 * sends the table reset, the changed rows, the selection and the focus, in that order.
 */
#include "controls/ListAccessible.h"
#include "controls/PostOnce.h"

#include <QTableView>

// What the list tells tools as it changes.
namespace accessibility {

void ListAccessible::noteRow(ListControl::RowId row)
{
    // Past this many rows, one reset says it in fewer words.
    if (!m_reset && m_rows.size() < 64)
        m_rows.insert(row);
    else
        m_reset = true;
    post();
}

void ListAccessible::noteReset()
{
    m_reset = true;
    post();
}

void ListAccessible::noteCurrent()
{
    post();
}

void ListAccessible::noteFocus()
{
    m_focusEntered = true;
    post();
}

void ListAccessible::post()
{
    postOnce(m_list->widget(), m_posted, [this] { tell(); });
}

void ListAccessible::tell()
{
    const QList<int> columns = shown();
    if (std::exchange(m_reset, false)) {
        m_rows.clear();
        QAccessibleTableModelChangeEvent reset(m_list->widget(),
                                               QAccessibleTableModelChangeEvent::ModelReset);
        accessibility::send(&reset);
        // Qt's bridge to AT-SPI passes no table event on; children that come and go it does.
        GoneChild::tell(this, QAccessible::Cell);
        if (!columns.isEmpty())
            send(cell(0, columns.first()), QAccessible::ObjectCreated);
    }
    // The set is emptied before anything is sent, so a row noted meanwhile starts a new set
    // instead of changing the one being walked. After a reset it is already empty, and no row is
    // named by itself.
    for (const ListControl::RowId row : std::exchange(m_rows, {}))
        if (m_list->shownPlace(row))
            for (const int c : columns) {
                send(cell(row, c), QAccessible::NameChanged);
                send(cell(row, c), QAccessible::DescriptionChanged);
            }
    const auto current = m_list->selectedRow();
    const bool entered = std::exchange(m_focusEntered, false);
    // noteFocus() gets past this test while the current row is the one announced last, so the
    // focus is sent again without repeating the selection.
    if (current == m_announced && !entered)
        return;
    if (current != m_announced) {
        if (m_announced && m_list->shownPlace(*m_announced))
            for (const int c : columns)
                send(cell(*m_announced, c), QAccessible::SelectionRemove);
        if (current)
            for (const int c : columns)
                send(cell(*current, c), QAccessible::SelectionAdd);
        m_announced = current;
    }
    if (current && m_list->widget()->hasFocus())
        send(focusChild(), QAccessible::Focus);
}

} // namespace accessibility
