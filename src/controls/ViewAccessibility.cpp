#include "controls/ViewAccessibility.h"

#include "controls/ListControl.h"
#include "controls/PostOnce.h"
#include "controls/TreeControl.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>

namespace {

QHash<const QObject *, TreeControl *> &trees()
{
    static QHash<const QObject *, TreeControl *> registry;
    return registry;
}

QHash<const QObject *, ListControl *> &lists()
{
    static QHash<const QObject *, ListControl *> registry;
    return registry;
}

// Plain widgets read in a role of their own.
QHash<const QObject *, QAccessible::Role> &roles()
{
    static QHash<const QObject *, QAccessible::Role> registry;
    return registry;
}

QSet<const QObject *> &menuButtons()
{
    static QSet<const QObject *> registry;
    return registry;
}

// An item of a view or a menu that offers actions of its own.
class ActingItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
            ? static_cast<QAccessibleActionInterface *>(this)
            : nullptr;
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QHash<const QObject *, QString> &namedActions()
{
    static QHash<const QObject *, QString> registry;
    return registry;
}

// An entry of a menu or a menu bar read by a name of its own rather than by its text.
class NamedActionAccessible : public ActingItem
{
public:
    explicit NamedActionAccessible(QAction *action)
        : m_action(action)
    {
    }

    bool isValid() const override { return m_action && holder(); }
    QObject *object() const override { return m_action; }
    QWindow *window() const override
    {
        return holder() ? holder()->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return holder() ? QAccessible::queryAccessibleInterface(holder()) : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!m_action)
            return {};
        if (t == QAccessible::Name)
            return namedActions().value(m_action);
        if (t == QAccessible::Accelerator)
            return m_action->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        QWidget *in = holder();
        if (!in)
            return {};
        QRect at;
        if (auto *menu = qobject_cast<QMenu *>(in))
            at = menu->actionGeometry(m_action);
        else if (auto *bar = qobject_cast<QMenuBar *>(in))
            at = bar->actionGeometry(m_action);
        return at.isValid() ? QRect(in->mapToGlobal(at.topLeft()), at.size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.disabled = !m_action->isEnabled();
        s.invisible = !m_action->isVisible() || !holder()->isVisible();
        s.focusable = true;
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        if (auto *menu = qobject_cast<QMenu *>(holder()))
            s.focused = menu->activeAction() == m_action;
        return s;
    }
    QStringList actionNames() const override
    {
        return m_action && m_action->isEnabled() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && m_action && m_action->isEnabled())
            m_action->trigger();
    }

private:
    // The menu or menu bar that shows the entry.
    QWidget *holder() const
    {
        if (!m_action)
            return nullptr;
        for (QObject *o : m_action->associatedObjects())
            if (qobject_cast<QMenu *>(o) || qobject_cast<QMenuBar *>(o))
                return static_cast<QWidget *>(o);
        return nullptr;
    }

    QPointer<QAction> m_action;
};

// A button with a drop-down beside it: pressing it, its default action, does
// what a click does; showing its drop-down is the second action.
class MenuButtonAccessible : public QAccessibleWidget
{
public:
    explicit MenuButtonAccessible(QToolButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QToolButton *button() const { return static_cast<QToolButton *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->toolTip();
        if (t == QAccessible::Description && button()->accessibleDescription().isEmpty())
            return button()->toolTip();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.hasPopup = true;
        s.pressed = button()->isDown();
        return s;
    }
    int childCount() const override { return button()->menu() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && button()->menu()
            ? QAccessible::queryAccessibleInterface(button()->menu())
            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && button()->menu() && child->object() == button()->menu() ? 0 : -1;
    }
    QStringList actionNames() const override
    {
        if (!button()->isEnabled())
            return {};
        return {pressAction(), showMenuAction()};
    }
    void doAction(const QString &name) override
    {
        if (!button()->isEnabled())
            return;
        if (name == pressAction())
            button()->click();
        else if (name == showMenuAction())
            button()->showMenu();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QRect globalRect(const QAbstractItemView *view, QRect inViewport)
{
    if (!inViewport.isValid())
        return {};
    inViewport.moveTopLeft(view->viewport()->mapToGlobal(inViewport.topLeft()));
    return inViewport;
}

QWindow *windowOf(const QWidget *widget)
{
    const QWidget *top = widget->window();
    return top ? top->windowHandle() : nullptr;
}

accessibility::Listener &listener()
{
    static accessibility::Listener heard;
    return heard;
}

bool listening()
{
    return QAccessible::isActive() || listener();
}

void send(QAccessibleInterface *to, QAccessible::Event type)
{
    if (!to)
        return;
    QAccessibleEvent event(to, type);
    accessibility::send(&event);
}

// Interfaces made for items are registered once and handed out again while
// their item lives, so that a tool sees one object for one item.
template<typename Key> class ItemCache
{
public:
    ~ItemCache() { clear(); }

    template<typename Make> QAccessibleInterface *get(const Key &key, Make make)
    {
        const auto found = m_ids.constFind(key);
        if (found != m_ids.constEnd()) {
            QAccessibleInterface *known = QAccessible::accessibleInterface(*found);
            if (known && known->isValid())
                return known;
            QAccessible::deleteAccessibleInterface(*found);
            m_ids.remove(key);
        }
        QAccessibleInterface *made = make();
        m_ids.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    // Drops the interfaces of items that are gone.
    void prune()
    {
        for (auto it = m_ids.begin(); it != m_ids.end();) {
            QAccessibleInterface *known = QAccessible::accessibleInterface(*it);
            if (known && known->isValid()) {
                ++it;
                continue;
            }
            QAccessible::deleteAccessibleInterface(*it);
            it = m_ids.erase(it);
        }
    }

    void clear()
    {
        for (const QAccessible::Id id : std::as_const(m_ids))
            QAccessible::deleteAccessibleInterface(id);
        m_ids.clear();
    }

private:
    QHash<Key, QAccessible::Id> m_ids;
};

// Stands for a child that went, for as long as its parent's tools are told:
// Qt's bridge to AT-SPI tells a parent of a child going only while the child
// still reads as valid, and the bridge's own notice of a changed set of
// children is malformed in the Qt versions at hand.
class GoneChild : public QAccessibleInterface
{
public:
    GoneChild(QAccessibleInterface *parent, QAccessible::Role role)
        : m_parent(parent)
        , m_role(role)
    {
    }
    // Tells the parent's tools that a child of it went.
    static void tell(QAccessibleInterface *parent, QAccessible::Role role)
    {
        if (!parent)
            return;
        auto *gone = new GoneChild(parent, role);
        const QAccessible::Id id = QAccessible::registerAccessibleInterface(gone);
        QAccessibleEvent event(gone, QAccessible::ObjectDestroyed);
        accessibility::send(&event);
        QAccessible::deleteAccessibleInterface(id);
    }

    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_parent->window(); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return m_parent; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return m_role; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = true;
        return s;
    }

private:
    QAccessibleInterface *m_parent;
    QAccessible::Role m_role;
};

// ---- the tree ----

class TreeAccessible;

class TreeItemAccessible : public ActingItem
{
public:
    TreeItemAccessible(TreeAccessible *owner, TreeControl *tree, const QModelIndex &index,
                       const QString &key)
        : m_owner(owner)
        , m_tree(tree)
        , m_index(index)
        , m_key(key)
    {
    }

    bool isValid() const override { return m_index.isValid() && m_tree->exists(m_key); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return windowOf(view()); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override
    {
        return isValid() && view()->isExpanded(m_index) ? view()->model()->rowCount(m_index) : 0;
    }
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return m_tree->accessibleName(m_key);
        if (t == QAccessible::Description)
            return m_tree->description(m_key);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        return isValid() ? globalRect(view(), view()->visualRect(m_index)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const QRect shown = view()->visualRect(m_index);
        s.invisible = !shown.isValid();
        s.offscreen = !shown.intersects(view()->viewport()->rect());
        s.focusable = true;
        s.selectable = true;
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

    QStringList actionNames() const override
    {
        if (isValid() && view()->model()->hasChildren(m_index))
            return {toggleAction()};
        return {};
    }
    void doAction(const QString &name) override
    {
        if (name == toggleAction() && isValid())
            view()->setExpanded(m_index, !view()->isExpanded(m_index));
    }

    QModelIndex index() const { return m_index; }

private:
    QTreeView *view() const { return m_tree->widget(); }

    TreeAccessible *m_owner;
    TreeControl *m_tree;
    QPersistentModelIndex m_index;
    QString m_key;
};

class TreeAccessible : public QAccessibleWidget
{
public:
    explicit TreeAccessible(TreeControl *tree)
        : QAccessibleWidget(tree->widget(), QAccessible::Tree)
        , m_tree(tree)
    {
    }

    QAccessibleInterface *item(const QModelIndex &index)
    {
        const auto key = m_tree->keyAt(index);
        if (!key)
            return nullptr;
        return m_items.get(*key, [&] { return new TreeItemAccessible(this, m_tree, index, *key); });
    }

    int childCount() const override { return view()->model()->rowCount(view()->rootIndex()); }
    QAccessibleInterface *child(int index) const override
    {
        return const_cast<TreeAccessible *>(this)->item(
            view()->model()->index(index, 0, view()->rootIndex()));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || child->role() != QAccessible::TreeItem || child->parent() != this)
            return -1;
        return static_cast<const TreeItemAccessible *>(child)->index().row();
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QModelIndex at = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        if (!at.isValid())
            return nullptr;
        // The top-level item that holds the one under the point.
        QModelIndex top = at;
        while (top.parent().isValid())
            top = top.parent();
        return const_cast<TreeAccessible *>(this)->item(top);
    }
    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex current = view()->currentIndex();
        if (!view()->hasFocus() || !current.isValid())
            return nullptr;
        return const_cast<TreeAccessible *>(this)->item(current);
    }

    // What changed is told to the tools once the event loop runs again, so that
    // a command tells them its outcome, not every step on the way.
    void noteAdded(const QString &key)
    {
        // Past this many items, as after a clear, the top level stands for them all.
        if (!m_reset && m_added.size() < 64)
            m_added.insert(key);
        else
            m_reset = true;
        post();
    }
    // A child of the menu went; nullopt for the top level.
    void noteGone(const std::optional<QString> &parent)
    {
        if (parent)
            m_goneFrom.insert(*parent);
        else
            m_reset = true;
        post();
    }
    void noteItem(const QString &key)
    {
        m_texts.insert(key);
        post();
    }
    void noteExpanded(const QString &key)
    {
        m_expanded.insert(key);
        post();
    }
    void noteCurrent() { post(); }
    void noteFocus()
    {
        m_focusEntered = true;
        post();
    }

private:
    QTreeView *view() const { return m_tree->widget(); }
    void post()
    {
        postOnce(view(), m_posted, [this] { tell(); });
    }
    QAccessibleInterface *itemOf(const QString &key)
    {
        const QModelIndex index = m_tree->modelIndex(key);
        return index.isValid() ? item(index) : nullptr;
    }
    void tell()
    {
        m_items.prune();
        if (std::exchange(m_reset, false)) {
            m_added.clear();
            m_goneFrom.clear();
            GoneChild::tell(this, QAccessible::TreeItem);
            for (int i = 0; i < childCount(); ++i)
                send(child(i), QAccessible::ObjectCreated);
        }
        for (const QString &key : std::exchange(m_goneFrom, {}))
            GoneChild::tell(itemOf(key), QAccessible::TreeItem);
        for (const QString &key : std::exchange(m_added, {}))
            send(itemOf(key), QAccessible::ObjectCreated);
        for (const QString &key : std::exchange(m_expanded, {})) {
            // The view reports a collapse of an item without children too.
            QAccessibleInterface *at = itemOf(key);
            if (!at || !view()->model()->hasChildren(m_tree->modelIndex(key)))
                continue;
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
            if (m_announced.isValid())
                send(item(m_announced), QAccessible::SelectionRemove);
            if (current.isValid())
                send(item(current), QAccessible::SelectionAdd);
            m_announced = current;
        }
        if (current.isValid() && view()->hasFocus())
            send(item(current), QAccessible::Focus);
    }

    TreeControl *m_tree;
    ItemCache<QString> m_items;
    bool m_posted = false;
    bool m_reset = false;
    bool m_focusEntered = false;
    QSet<QString> m_added;
    QSet<QString> m_goneFrom;
    QSet<QString> m_expanded;
    QSet<QString> m_texts;
    QPersistentModelIndex m_announced;
};

QAccessibleInterface *TreeItemAccessible::parent() const
{
    const QModelIndex up = m_index.parent();
    return up.isValid() ? m_owner->item(up) : m_owner;
}

QAccessibleInterface *TreeItemAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return m_owner->item(view()->model()->index(index, 0, m_index));
}

int TreeItemAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || child->role() != QAccessible::TreeItem || child->parent() != this)
        return -1;
    return static_cast<const TreeItemAccessible *>(child)->index().row();
}

// ---- the list ----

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
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (header()) {
            if (t == QAccessible::Name)
                return m_list->columnCaption(m_column + 1).value_or(QString());
            if (t == QAccessible::Description) {
                const int icon = m_list->columnIcon(m_column + 1).value_or(0);
                return icon == 3 ? QStringLiteral("Sorted ascending")
                    : icon == 4  ? QStringLiteral("Sorted descending")
                                 : QString();
            }
            return {};
        }
        if (t == QAccessible::Name)
            return m_column == 0 ? m_list->accessibleName(m_row)
                                 : m_list->cellText(m_row, m_column).value_or(QString());
        if (t == QAccessible::Description)
            return m_list->description(m_row);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        const QTableView *view = m_list->widget();
        if (header()) {
            const QHeaderView *top = view->horizontalHeader();
            const QRect at(top->sectionViewportPosition(m_column), 0, top->sectionSize(m_column),
                           top->height());
            return at.isValid() ? QRect(top->viewport()->mapToGlobal(at.topLeft()), at.size())
                                : QRect();
        }
        const int row = modelRow();
        return row < 0 ? QRect()
                       : globalRect(view, view->visualRect(view->model()->index(row, m_column)));
    }
    QAccessible::Role role() const override
    {
        return header() ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override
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
        s.offscreen = !shown.isValid()
            || !QRect(view->viewport()->mapToGlobal(QPoint()), view->viewport()->size())
                    .intersects(shown);
        s.focusable = true;
        s.selectable = true;
        const bool selected = m_list->selectedRow() == m_row;
        s.selected = selected;
        s.focused = selected && view->hasFocus() && view->currentIndex().column() == m_column;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface && !header())
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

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
    QList<int> shown() const
    {
        QList<int> columns;
        const QTableView *view = m_list->widget();
        for (int c = 0; c < view->model()->columnCount(); ++c)
            if (!view->isColumnHidden(c))
                columns.append(c);
        return columns;
    }

    QAccessibleInterface *cell(ListControl::RowId row, int column)
    {
        return m_cells.get(row * 64 + quint64(column),
                           [&] { return new ListCellAccessible(this, m_list, row, column); });
    }

    // The cell at a model row, in a model column (a hidden one stands for the first shown).
    QAccessibleInterface *cellAtModel(int row, int column)
    {
        const QList<int> columns = shown();
        const auto id = m_list->shownRow(row);
        if (!id || columns.isEmpty())
            return nullptr;
        return cell(*id, columns.contains(column) ? column : columns.first());
    }

    // Widgets shown above the column headers, such as a filter box; they come first.
    QList<QWidget *> extras() const
    {
        QList<QWidget *> out;
        const QHeaderView *top = m_list->widget()->horizontalHeader();
        for (QWidget *w : top->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w != top->viewport() && w->isVisible())
                out.append(w);
        return out;
    }

    int childCount() const override
    {
        const auto columns = int(shown().size());
        return int(extras().size()) + columns * (1 + m_list->shownCount());
    }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> above = extras();
        if (index >= 0 && index < above.size())
            return QAccessible::queryAccessibleInterface(above[index]);
        index -= int(above.size());
        const QList<int> columns = shown();
        const auto width = int(columns.size());
        if (index < 0 || width == 0 || index >= width * (1 + m_list->shownCount()))
            return nullptr;
        auto *self = const_cast<ListAccessible *>(this);
        if (index < width)
            return self->cell(0, columns[index]);
        const auto id = m_list->shownRow((index - width) / width);
        return id ? self->cell(*id, columns[(index - width) % width]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        const QList<QWidget *> above = extras();
        if (child->object())
            return int(above.indexOf(qobject_cast<QWidget *>(child->object())));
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
        return row < 0 ? -1 : first + width * (row + 1) + column;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QTableView *view = m_list->widget();
        const QModelIndex at = view->indexAt(view->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() ? const_cast<ListAccessible *>(this)->cellAtModel(at.row(), at.column())
                            : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        const QTableView *view = m_list->widget();
        const QModelIndex current = view->currentIndex();
        if (!view->hasFocus() || !current.isValid())
            return nullptr;
        return const_cast<ListAccessible *>(this)->cellAtModel(current.row(), current.column());
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        const QList<int> columns = shown();
        if (column < 0 || column >= columns.size())
            return nullptr;
        const auto id = m_list->shownRow(row);
        return id ? const_cast<ListAccessible *>(this)->cell(*id, columns[column]) : nullptr;
    }
    QString columnDescription(int column) const override
    {
        const QList<int> columns = shown();
        if (column < 0 || column >= columns.size())
            return {};
        return m_list->columnCaption(columns[column] + 1).value_or(QString());
    }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return int(shown().size()); }
    int rowCount() const override { return m_list->shownCount(); }
    int selectedCellCount() const override { return selectedRowCount() * columnCount(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return m_list->selectedRow() ? 1 : 0; }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        const auto row = m_list->selectedRow();
        if (!row)
            return cells;
        for (int c : shown())
            cells.append(const_cast<ListAccessible *>(this)->cell(*row, c));
        return cells;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override
    {
        const auto row = m_list->selectedRow();
        const auto place = row ? m_list->shownPlace(*row) : std::nullopt;
        if (!place)
            return {};
        return {*place};
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override
    {
        const auto id = m_list->selectedRow();
        return id && m_list->shownPlace(*id) == row;
    }
    // The editor decides what a chosen row means; tools only read the list.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *event) override
    {
        if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset
            || event->modelChangeType() == QAccessibleTableModelChangeEvent::RowsRemoved)
            m_cells.prune();
    }

    int shownColumn(int modelColumn) const { return int(shown().indexOf(modelColumn)); }

    // As for the tree, the tools hear of the changes once the event loop runs again.
    void noteRow(ListControl::RowId row)
    {
        // Past this many rows, one reset says it in fewer words.
        if (!m_reset && m_rows.size() < 64)
            m_rows.insert(row);
        else
            m_reset = true;
        post();
    }
    void noteReset()
    {
        m_reset = true;
        post();
    }
    void noteCurrent() { post(); }
    void noteFocus()
    {
        m_focusEntered = true;
        post();
    }

private:
    void post()
    {
        postOnce(m_list->widget(), m_posted, [this] { tell(); });
    }
    void tell()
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
        for (const ListControl::RowId row : std::exchange(m_rows, {}))
            if (m_list->shownPlace(row))
                for (const int c : columns) {
                    send(cell(row, c), QAccessible::NameChanged);
                    send(cell(row, c), QAccessible::DescriptionChanged);
                }
        const auto current = m_list->selectedRow();
        const bool entered = std::exchange(m_focusEntered, false);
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

    ListControl *m_list;
    ItemCache<quint64> m_cells;
    bool m_posted = false;
    bool m_reset = false;
    bool m_focusEntered = false;
    QSet<ListControl::RowId> m_rows;
    std::optional<ListControl::RowId> m_announced;
};

QAccessibleInterface *ListCellAccessible::parent() const
{
    return m_owner;
}

int ListCellAccessible::columnIndex() const
{
    return m_owner->shownColumn(m_column);
}

QList<QAccessibleInterface *> ListCellAccessible::columnHeaderCells() const
{
    return {m_owner->cell(0, m_column)};
}

QAccessibleInterface *ListCellAccessible::table() const
{
    return m_owner;
}

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (TreeControl *tree = trees().value(object))
        return new TreeAccessible(tree);
    if (ListControl *list = lists().value(object))
        return new ListAccessible(list);
    if (const auto role = roles().constFind(object); role != roles().constEnd())
        return new QAccessibleWidget(static_cast<QWidget *>(object), *role);
    if (auto *action = qobject_cast<QAction *>(object); action && namedActions().contains(action))
        return new NamedActionAccessible(action);
    if (menuButtons().contains(object))
        return new MenuButtonAccessible(static_cast<QToolButton *>(object));
    return nullptr;
}

void installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

// A tool that was already listening may have asked for the view's interface while
// the view was being made, before it was registered here; that one is Qt's own.
template<typename Ours> void replaceEarlierInterface(QObject *view)
{
    QAccessibleInterface *known = QAccessible::queryAccessibleInterface(view);
    if (known && !dynamic_cast<Ours *>(known))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

// Our interface of a view, once a tool has asked for one; none while no tool listens.
template<typename Ours> Ours *ours(QObject *view)
{
    if (!listening())
        return nullptr;
    return dynamic_cast<Ours *>(QAccessible::queryAccessibleInterface(view));
}

} // namespace

namespace accessibility {

void expose(TreeControl *tree)
{
    installFactory();
    QObject *view = tree->widget();
    trees().insert(view, tree);
    // The control goes before its view, which still reports its last focus change.
    QObject::connect(tree, &QObject::destroyed, [view] { trees().remove(view); });
    QObject::connect(view, &QObject::destroyed, [view] { trees().remove(view); });
    replaceEarlierInterface<TreeAccessible>(view);
    QObject::connect(tree, &TreeControl::changed, tree, [view](const TreeControl::Change &c) {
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
        case TreeControl::Change::Moved:
            iface->noteGone(c.from.parent);
            iface->noteAdded(c.key);
            break;
        case TreeControl::Change::Cleared:
            iface->noteGone(std::nullopt);
            break;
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
    QObject::connect(tree->widget(), &QTreeView::expanded, tree, expansion);
    QObject::connect(tree->widget(), &QTreeView::collapsed, tree, expansion);
}

void expose(ListControl *list)
{
    installFactory();
    QObject *view = list->widget();
    lists().insert(view, list);
    QObject::connect(list, &QObject::destroyed, [view] { lists().remove(view); });
    QObject::connect(view, &QObject::destroyed, [view] { lists().remove(view); });
    replaceEarlierInterface<ListAccessible>(view);
}

void exposeAs(QWidget *widget, QAccessible::Role role)
{
    installFactory();
    if (roles().contains(widget))
        return;
    roles().insert(widget, role);
    QObject::connect(widget, &QObject::destroyed, [widget] { roles().remove(widget); });
    if (QAccessibleInterface *known = QAccessible::queryAccessibleInterface(widget);
        known && known->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

void exposeBar(QWidget *bar)
{
    exposeAs(bar, QAccessible::Separator);
}

void exposeWindow(QWidget *window)
{
    exposeAs(window, QAccessible::Window);
}

std::optional<QPoint> keyboardContextMenu(const QAbstractItemView *view, const QKeyEvent *key)
{
    const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
    const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
    if (!menuKey && !shiftF10)
        return std::nullopt;
    const QRect item = view->visualRect(view->currentIndex());
    const QRect shown = view->viewport()->rect();
    const QPoint at = item.isValid() && shown.intersects(item)
        ? QPoint(item.left() + item.height() / 2, item.bottom())
        : shown.center();
    return view->viewport()->mapToGlobal(at);
}

void exposeMenuButton(QToolButton *button)
{
    installFactory();
    menuButtons().insert(button);
    QObject::connect(button, &QObject::destroyed, [button] { menuButtons().remove(button); });
    replaceEarlierInterface<MenuButtonAccessible>(button);
}

void nameAction(QAction *action, const QString &name)
{
    installFactory();
    const bool known = namedActions().contains(action);
    if (known && namedActions().value(action) == name)
        return;
    namedActions().insert(action, name);
    if (!known) {
        QObject::connect(action, &QObject::destroyed, [action] { namedActions().remove(action); });
        replaceEarlierInterface<NamedActionAccessible>(action);
    } else if (listening()) {
        QAccessibleEvent event(action, QAccessible::NameChanged);
        send(&event);
    }
}

void setListener(Listener heard)
{
    listener() = std::move(heard);
}

void send(QAccessibleEvent *event)
{
    if (QAccessible::isActive())
        QAccessible::updateAccessibility(event);
    if (listener())
        listener()(event);
}

void nameChanged(QObject *object)
{
    if (!listening())
        return;
    QAccessibleEvent event(object, QAccessible::NameChanged);
    send(&event);
}

void treeCurrentChanged(QWidget *treeView)
{
    if (auto *iface = ours<TreeAccessible>(treeView))
        iface->noteCurrent();
}

void listCurrentChanged(QWidget *listView)
{
    if (auto *iface = ours<ListAccessible>(listView))
        iface->noteCurrent();
}

void focusEntered(QWidget *view)
{
    if (!trees().contains(view) && !lists().contains(view))
        return;
    if (auto *tree = ours<TreeAccessible>(view))
        tree->noteFocus();
    else if (auto *list = ours<ListAccessible>(view))
        list->noteFocus();
}

void itemChanged(QWidget *treeView, const QString &key)
{
    if (auto *iface = ours<TreeAccessible>(treeView))
        iface->noteItem(key);
}

void rowChanged(QWidget *listView, quint64 row)
{
    if (auto *iface = ours<ListAccessible>(listView))
        iface->noteRow(row);
}

void rowsChanged(QWidget *listView)
{
    if (auto *iface = ours<ListAccessible>(listView))
        iface->noteReset();
}

} // namespace accessibility
