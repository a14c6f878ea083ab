/*
 * Turns what the user does in the table into signals of the control, which name rows by id and not
 * by view row. Mouse and keyboard handlers mostly let QTableView act first and then report the
 * outcome, while the focus handlers pass focus between the rows and the top widget. Event handlers
 * that call on the control's layout or pending changes wait for the live flag, since Qt sends
 * events while the control is still being built. The delegate carries a finished in-place edit to
 * the control, where a listener may refuse it.
 */
#include "controls/ListViewWidget.h"

#include "controls/ListModel.h"
#include "controls/PlainToolTip.h"
#include "controls/ViewAccessibility.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

void ListViewWidget::setTop(QWidget *top)
{
    m_top = top;
    m_header->setTop(top);
    top->installEventFilter(this);
    updateGeometries();
}

bool ListViewWidget::event(QEvent *event)
{
    if (live)
        c->tellChangedRows();
    return QTableView::event(event);
}

bool ListViewWidget::viewportEvent(QEvent *event)
{
    if (live)
        c->tellChangedRows();
    return QTableView::viewportEvent(event);
}

void ListViewWidget::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Calls past QTableView's own override, which would send an accessibility event with Qt's cell
    // numbering besides the one below.
    QAbstractItemView::currentChanged(current, previous);
    accessibility::listCurrentChanged(this);
}

void ListViewWidget::selectionChanged(const QItemSelection &selected,
                                      const QItemSelection &deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
}

void ListViewWidget::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    if (live)
        c->fitColumns();
}

void ListViewWidget::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    if (live)
        c->fitColumns();
}

bool ListViewWidget::focusNextPrevChild(bool next)
{
    if (!next && hasFocus() && m_top && m_top->isVisible()) {
        m_top->setFocus(Qt::BacktabFocusReason);
        // True tells Qt that the focus has been moved, so it looks no further along the Tab chain.
        return true;
    }
    return QTableView::focusNextPrevChild(next);
}

void ListViewWidget::focusInEvent(QFocusEvent *event)
{
    if (event->reason() == Qt::TabFocusReason && m_top && m_top->isVisible()) {
        m_top->setFocus(Qt::TabFocusReason);
        // Leaving here skips the announcement and the focusEntered signal too, as the rows are not
        // where the focus ends up.
        return;
    }
    QTableView::focusInEvent(event);
    accessibility::focusEntered(this);
    if (live)
        emit c->focusEntered(event->reason());
}

void ListViewWidget::mousePressEvent(QMouseEvent *event)
{
    // A right click opens the context menu only; it leaves the highlight alone.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
    // Looked up after the base handler, so the highlight has already been dealt with when
    // itemClick is heard. A press below the last row gives an invalid index and no signal.
    const QModelIndex at = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && at.isValid())
        emit c->itemClick(c->m_rows[size_t(c->fromView(at.row()))].id);
}

void ListViewWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base handler is left out, so a double click neither opens the in-place editor nor emits
    // Qt's own doubleClicked.
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit c->dblClick();
}

void ListViewWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    emit c->mouseUp(event->button(), event->globalPosition().toPoint());
}

QModelIndex ListViewWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // QTableView keeps plain Home and End within the current row and changes rows only when Ctrl
    // is held, so Ctrl is added here.
    if (action == MoveHome || action == MoveEnd)
        modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(action, modifiers);
}

void ListViewWidget::keyPressEvent(QKeyEvent *event)
{
    // The space bar is the toggle's key, on its release; it never extends a
    // type-ahead search nor moves the highlight.
    if (event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    if (const auto at = accessibility::keyboardContextMenu(this, event)) {
        event->accept();
        emit c->mouseUp(Qt::RightButton, *at);
        return;
    }
    // Rows are compared, not indexes: Right within row 2 emits nothing, while Down from row 2 to
    // row 3 emits the id of row 3.
    const QModelIndex before = currentIndex();
    QTableView::keyPressEvent(event);
    // A row the user moves to with the keys is the row the next command acts
    // on, as if it had been clicked.
    const QModelIndex after = currentIndex();
    if (after.isValid() && after.row() != before.row())
        emit c->itemClick(c->m_rows[size_t(c->fromView(after.row()))].id);
}

void ListViewWidget::keyReleaseEvent(QKeyEvent *event)
{
    QTableView::keyReleaseEvent(event);
    // A held key may send a release with each repeat; only the real one at the end is reported.
    if (!event->isAutoRepeat())
        emit c->keyUp(event->key(), event->modifiers());
}

bool ListViewWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The header grows or shrinks by the top widget, and the rows make room.
    if (watched->parent() == m_header
        && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        m_header->placeTop();
        updateGeometries();
    }
    return QTableView::eventFilter(watched, event);
}

ListDelegate::ListDelegate(ListControl *control)
    : QStyledItemDelegate(control)
    , c(control)
{
}

QWidget *ListDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor)
        editor->setAccessibleName(c->editorName());
    return editor;
}

void ListDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line)
        return;
    // The row is named by id from here on, so the edit stays with it even if a listener of
    // afterLabelEdit makes the rows move. Without a row behind the index the typed text is
    // dropped.
    const auto id = static_cast<const ListModel *>(model)->rowAt(index.row());
    if (!id)
        return;
    const QString newText = line->text();
    if (newText == c->text(*id))
        return;
    // Read straight after the emit, so a listener has to set it during the call to keep the old
    // text.
    bool cancel = false;
    emit c->afterLabelEdit(cancel, *id, newText);
    if (!cancel)
        c->setText(*id, newText);
}

bool ListDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                             const QStyleOptionViewItem &option, const QModelIndex &index)
{
    return showPlainToolTip(event, view, option.rect, index)
        || QStyledItemDelegate::helpEvent(event, view, option, index);
}
