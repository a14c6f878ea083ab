/*
 * Decides which accessible interface Qt gets for the program's trees, lists, plain widgets, menu
 * buttons and named actions. Each expose function enters its object in a registry keyed by
 * pointer, and the factory installed with Qt looks objects up there. The entry has to exist before
 * an interface is replaced or queried, since the factory recognises an object by it. Entries are
 * removed when their object is destroyed, so a later object at the same address is not mistaken
 * for it. A separate helper finds where a context menu opened by keyboard belongs.
 */
#include "controls/ViewAccessibility.h"

#include "controls/ActionAccessible.h"
#include "controls/ListAccessible.h"
#include "controls/TreeAccessible.h"

#include <QKeyEvent>

namespace {

using namespace accessibility;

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

// The class name is ignored, because only registered objects are treated specially, not every
// object of a class. Returning nullptr lets Qt go on to its other factories.
QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (TreeControl *tree = trees().value(object))
        return new TreeAccessible(tree);
    if (ListControl *list = lists().value(object))
        return new ListAccessible(list);
    // The cast holds because exposeAs(), which fills this registry, accepts only widgets.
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
    // The initializer of a static local runs once, so every expose function can call this without
    // keeping count.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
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
    // Whichever of the two is destroyed first removes the entry; the second removal finds nothing
    // and does no harm.
    QObject::connect(view, &QObject::destroyed, [view] { trees().remove(view); });
    replaceEarlierInterface<TreeAccessible>(view);
    followChanges(tree);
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
    // The first role stays: a later call with another role changes nothing, and no second cleanup
    // is connected.
    if (roles().contains(widget))
        return;
    roles().insert(widget, role);
    QObject::connect(widget, &QObject::destroyed, [widget] { roles().remove(widget); });
    // An interface Qt already kept from before the registration has the old role, so it is deleted
    // and the next query goes through the factory. One made by this very query already has the
    // right role and stays.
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
    // Modifiers must match exactly: Ctrl+Menu or plain F10 is no request for a menu.
    const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
    const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
    if (!menuKey && !shiftF10)
        return std::nullopt;
    const QRect item = view->visualRect(view->currentIndex());
    const QRect shown = view->viewport()->rect();
    // Half a row height in from the left, on the item's bottom edge: an item at left 20, top 100
    // and 18 high gives (29, 117). With no current item, or one scrolled out of sight, the
    // viewport's centre serves.
    const QPoint at = item.isValid() && shown.intersects(item)
        ? QPoint(item.left() + item.height() / 2, item.bottom())
        : shown.center();
    return view->viewport()->mapToGlobal(at);
}

void exposeMenuButton(QToolButton *button)
{
    installFactory();
    // Entered before the replacement below, as the factory knows the button only by this set.
    menuButtons().insert(button);
    QObject::connect(button, &QObject::destroyed, [button] { menuButtons().remove(button); });
    replaceEarlierInterface<MenuButtonAccessible>(button);
}

void nameAction(QAction *action, const QString &name)
{
    installFactory();
    // Read before the insertion, which would make every action look known.
    const bool known = namedActions().contains(action);
    if (known && namedActions().value(action) == name)
        return;
    namedActions().insert(action, name);
    // Only the first naming connects the cleanup and replaces the interface; a later one just
    // stores the new name and announces it if a tool listens.
    if (!known) {
        QObject::connect(action, &QObject::destroyed, [action] { namedActions().remove(action); });
        replaceEarlierInterface<NamedActionAccessible>(action);
    } else if (listening()) {
        QAccessibleEvent event(action, QAccessible::NameChanged);
        send(&event);
    }
}

} // namespace accessibility
