/*
 * Gathers the tree's changes and later sends them to accessibility tools in one batch. The note
 * methods only fill sets of keys or set flags, then call post(), which schedules tell(). That
 * empties the sets in a fixed order: removals, additions, expansions, texts, then selection and
 * focus. Keys are stored instead of indexes, and each is looked up again when told, since the tree
 * may have changed in between. followChanges() ties the control's signals to the note methods.
 */
#include "controls/PostOnce.h"
#include "controls/TreeAccessible.h"
#include "controls/WorkProgress.h"

// What the tree tells tools as it changes.
namespace accessibility {

// With 64 keys gathered, the next call sets m_reset instead of storing its key, and later
// additions are not stored until tell() has cleared the flag.
void TreeAccessible::noteAdded(const QString &key)
{
    // Past this many items, as after a clear, the top level stands for them all.
    if (!m_reset && m_added.size() < 64)
        m_added.insert(key);
    else
        m_reset = true;
    post();
}

// The key noted is that of the parent, because the removed item can no longer be looked up. At the
// top level there is no such key, so the whole level is told anew.
void TreeAccessible::noteGone(const std::optional<QString> &parent)
{
    if (parent)
        m_goneFrom.insert(*parent);
    else
        m_reset = true;
    post();
}

void TreeAccessible::noteItem(const QString &key)
{
    m_texts.insert(key);
    post();
}

void TreeAccessible::noteExpanded(const QString &key)
{
    m_expanded.insert(key);
    post();
}

// Nothing is stored: tell() finds the change by comparing the current index with m_announced.
void TreeAccessible::noteCurrent()
{
    post();
}

void TreeAccessible::noteFocus()
{
    // Makes tell() announce the focus even when the current item is the same as last time.
    m_focusEntered = true;
    post();
}

void TreeAccessible::post()
{
    // The view as a widget, and nothing told while long work lets its dialog
    // take events: asking the control for its view would end a reset it holds
    // back until a bulk change is done.
    postOnce(widget(), m_posted, [this] {
        if (WorkProgress::underWay())
            WorkProgress::afterWork(widget(), [this] { tell(); });
        else
            tell();
    });
}

QAccessibleInterface *TreeAccessible::itemOf(const QString &key)
{
    // A key whose item has gone since it was noted gives nullptr.
    const QModelIndex index = m_tree->modelIndex(key);
    return index.isValid() ? item(index) : nullptr;
}

void TreeAccessible::tell()
{
    m_items.prune();
    // A reset replaces the single additions and removals, but expansions and texts are still told
    // below. Each exchange empties its member before the events go out, so a note made during a
    // loop cannot alter the set being walked.
    if (std::exchange(m_reset, false)) {
        m_added.clear();
        m_goneFrom.clear();
        GoneChild::tell(this, QAccessible::TreeItem);
        for (int i = 0; i < childCount(); ++i)
            send(child(i), QAccessible::ObjectCreated);
    }
    // Removals go before additions, so a moved item leaves its old parent before it appears under
    // the new one.
    for (const QString &key : std::exchange(m_goneFrom, {}))
        GoneChild::tell(itemOf(key), QAccessible::TreeItem);
    for (const QString &key : std::exchange(m_added, {}))
        send(itemOf(key), QAccessible::ObjectCreated);
    for (const QString &key : std::exchange(m_expanded, {})) {
        // The view reports a collapse of an item without children too.
        QAccessibleInterface *at = itemOf(key);
        if (!at || !view()->model()->hasChildren(m_tree->modelIndex(key)))
            continue;
        // In this event a set bit means that the state changed, not that it is now on, so both are
        // set for an expansion and a collapse alike. The present value comes from the item's
        // state().
        QAccessible::State changed;
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent event(at, changed);
        accessibility::send(&event);
        // Its items come into sight, or go out of it.
        if (at->childCount() > 0)
            send(at->child(0), QAccessible::ObjectCreated);
        else
            GoneChild::tell(at, QAccessible::TreeItem);
    }
    for (const QString &key : std::exchange(m_texts, {})) {
        send(itemOf(key), QAccessible::NameChanged);
        send(itemOf(key), QAccessible::DescriptionChanged);
    }
    const QModelIndex current = view()->currentIndex();
    const bool entered = std::exchange(m_focusEntered, false);
    if (current == m_announced && !entered)
        return;
    if (current != m_announced) {
        // m_announced is persistent and turns invalid when its item is removed, in which case
        // there is nothing left to deselect.
        if (m_announced.isValid())
            send(item(m_announced), QAccessible::SelectionRemove);
        if (current.isValid())
            send(item(current), QAccessible::SelectionAdd);
        m_announced = current;
    }
    // Reached when the current item changed or the focus came in; without focus in the view only
    // the selection is told.
    if (current.isValid() && view()->hasFocus())
        send(item(current), QAccessible::Focus);
}

void followChanges(TreeControl *tree)
{
    QObject *view = tree->widget();
    QObject::connect(tree, &TreeControl::changed, tree, [view](const TreeControl::Change &c) {
        // The interface is looked up at each signal; while there is none, the change is dropped.
        auto *iface = ours<TreeAccessible>(view);
        if (!iface)
            return;
        switch (c.kind) {
        case TreeControl::Change::Added:
            iface->noteAdded(c.key);
            break;
        case TreeControl::Change::Removed:
            iface->noteGone(c.from.parent);
            break;
        // A move is told as a removal from the old parent and an addition at the new place.
        case TreeControl::Change::Moved:
            iface->noteGone(c.from.parent);
            iface->noteAdded(c.key);
            break;
        // Takes the same path as a removal at the top level, which ends in a reset.
        case TreeControl::Change::Cleared:
            iface->noteGone(std::nullopt);
            break;
        // These all lead to one note, for which tell() sends both a name and a description change.
        case TreeControl::Change::Text:
        case TreeControl::Change::Image:
        case TreeControl::Change::ToolTip:
        case TreeControl::Change::Greyed:
        case TreeControl::Change::Italic:
            iface->noteItem(c.key);
            break;
        }
    });
    const auto expansion = [tree, view](const QModelIndex &index) {
        auto *iface = ours<TreeAccessible>(view);
        if (const auto key = tree->keyAt(index); iface && key)
            iface->noteExpanded(*key);
    };
    // One handler serves both signals, since tell() reads the state as it is by then. Expanding
    // and collapsing an item before tell() runs is told once, as collapsed.
    QObject::connect(tree->widget(), &QTreeView::expanded, tree, expansion);
    QObject::connect(tree->widget(), &QTreeView::collapsed, tree, expansion);
}

} // namespace accessibility
