/*
 * Answers accessibility queries about the tree and its items from the live view and model. Item
 * interfaces come from TreeAccessible::item(), which keeps them by key, and each item asks its
 * owner for its parent and children. An item holds a persistent index and its key, and checks both
 * in isValid() before most answers. Children are reported only while their item is expanded.
 */
#include "controls/TreeAccessible.h"

namespace accessibility {

QAccessibleInterface *TreeItemAccessible::parent() const
{
    // A top-level item has no parent index, so the tree itself is its parent.
    const QModelIndex up = m_index.parent();
    return up.isValid() ? m_owner->item(up) : m_owner;
}

QAccessibleInterface *TreeItemAccessible::child(int index) const
{
    // childCount() is 0 for a collapsed item, so its children cannot be reached here even though
    // the model has them.
    if (index < 0 || index >= childCount())
        return nullptr;
    return m_owner->item(view()->model()->index(index, 0, m_index));
}

int TreeItemAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // The role and parent are checked before the cast below, which would be undefined for an
    // interface of another type.
    if (!child || child->role() != QAccessible::TreeItem || child->parent() != this)
        return -1;
    return static_cast<const TreeItemAccessible *>(child)->index().row();
}

int TreeItemAccessible::childCount() const
{
    return isValid() && view()->isExpanded(m_index) ? view()->model()->rowCount(m_index) : 0;
}

QString TreeItemAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    if (t == QAccessible::Name)
        return m_tree->accessibleName(m_key);
    if (t == QAccessible::Description)
        return m_tree->description(m_key);
    return {};
}

QRect TreeItemAccessible::rect() const
{
    return isValid() ? globalRect(view(), view()->visualRect(m_index)) : QRect();
}

QAccessible::State TreeItemAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    const QRect shown = view()->visualRect(m_index);
    // An item under a collapsed ancestor has an empty rectangle and counts as both invisible and
    // offscreen; one merely scrolled away is only offscreen.
    s.invisible = !shown.isValid();
    s.offscreen = !shown.intersects(view()->viewport()->rect());
    s.focusable = true;
    s.selectable = true;
    // Selected, active and focused all follow the current index; the selection model is not asked.
    const bool current = view()->currentIndex() == m_index;
    s.selected = current;
    s.active = current;
    s.focused = current && view()->hasFocus();
    if (view()->model()->hasChildren(m_index)) {
        s.expandable = true;
        s.expanded = view()->isExpanded(m_index);
        s.collapsed = !s.expanded;
    }
    return s;
}

QStringList TreeItemAccessible::actionNames() const
{
    if (isValid() && view()->model()->hasChildren(m_index))
        return {toggleAction()};
    return {};
}

void TreeItemAccessible::doAction(const QString &name)
{
    if (name == toggleAction() && isValid())
        view()->setExpanded(m_index, !view()->isExpanded(m_index));
}

QAccessibleInterface *TreeAccessible::item(const QModelIndex &index)
{
    // An index without a key gets no interface, so callers must expect nullptr.
    const auto key = m_tree->keyAt(index);
    if (!key)
        return nullptr;
    return m_items.get(*key, [&] { return new TreeItemAccessible(this, m_tree, index, *key); });
}

QAccessibleInterface *TreeAccessible::child(int index) const
{
    // item() may add to the cache and so is not const, while the overridden method has to be.
    return const_cast<TreeAccessible *>(this)->item(
        view()->model()->index(index, 0, view()->rootIndex()));
}

int TreeAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || child->role() != QAccessible::TreeItem || child->parent() != this)
        return -1;
    return static_cast<const TreeItemAccessible *>(child)->index().row();
}

QAccessibleInterface *TreeAccessible::childAt(int x, int y) const
{
    // The point comes in screen coordinates, but indexAt() expects those of the viewport.
    const QModelIndex at = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
    if (!at.isValid())
        return nullptr;
    // The top-level item that holds the one under the point.
    QModelIndex top = at;
    // Only a direct child may be returned: for a point over C in A > B > C, the walk goes up
    // through B and ends at A.
    while (top.parent().isValid())
        top = top.parent();
    return const_cast<TreeAccessible *>(this)->item(top);
}

// Unlike childAt(), this returns the current item itself at any depth, and only while the view has
// the keyboard focus.
QAccessibleInterface *TreeAccessible::focusChild() const
{
    const QModelIndex current = view()->currentIndex();
    if (!view()->hasFocus() || !current.isValid())
        return nullptr;
    return const_cast<TreeAccessible *>(this)->item(current);
}

} // namespace accessibility
