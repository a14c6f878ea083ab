/*
 * Answers what tools ask about menu entries with names of their own and about tool buttons with a
 * drop-down. An entry's interface keeps a guarded pointer to its action and looks up the menu or
 * bar holding it on every call, so it turns invalid by itself when either goes. The button's
 * interface builds on Qt's and adds the menu as its one child.
 */
#include "controls/ActionAccessible.h"

#include <QMenu>
#include <QMenuBar>

namespace accessibility {

QHash<const QObject *, QString> &namedActions()
{
    static QHash<const QObject *, QString> registry;
    return registry;
}

QWindow *NamedActionAccessible::window() const
{
    // A menu is a window of its own, so an entry in it reports the menu's window rather than the
    // main one; the handle is null until that window has been created.
    return holder() ? holder()->window()->windowHandle() : nullptr;
}

QAccessibleInterface *NamedActionAccessible::parent() const
{
    return holder() ? QAccessible::queryAccessibleInterface(holder()) : nullptr;
}

QString NamedActionAccessible::text(QAccessible::Text t) const
{
    if (!m_action)
        return {};
    if (t == QAccessible::Name)
        return namedActions().value(m_action);
    if (t == QAccessible::Accelerator)
        return m_action->shortcut().toString(QKeySequence::NativeText);
    return {};
}

QRect NamedActionAccessible::rect() const
{
    QWidget *in = holder();
    if (!in)
        return {};
    QRect at;
    if (auto *menu = qobject_cast<QMenu *>(in))
        at = menu->actionGeometry(m_action);
    else if (auto *bar = qobject_cast<QMenuBar *>(in))
        at = bar->actionGeometry(m_action);
    // An entry that is not laid out has no valid geometry; it gets an empty rectangle instead of
    // one moved to the holder's corner.
    return at.isValid() ? QRect(in->mapToGlobal(at.topLeft()), at.size()) : QRect();
}

QAccessible::State NamedActionAccessible::state() const
{
    QAccessible::State s;
    // A valid entry has both its action and a holder, which is why neither is tested for null
    // below.
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.disabled = !m_action->isEnabled();
    s.invisible = !m_action->isVisible() || !holder()->isVisible();
    s.focusable = m_action->isEnabled();
    s.checkable = m_action->isCheckable();
    s.checked = m_action->isChecked();
    // Entries do not take the keyboard focus themselves, so the highlighted one counts as focused.
    if (auto *menu = qobject_cast<QMenu *>(holder()))
        s.focused = menu->activeAction() == m_action;
    else if (auto *bar = qobject_cast<QMenuBar *>(holder()))
        s.focused = bar->activeAction() == m_action;
    return s;
}

QStringList NamedActionAccessible::actionNames() const
{
    return m_action && m_action->isEnabled() ? QStringList{pressAction()} : QStringList();
}

void NamedActionAccessible::doAction(const QString &name)
{
    if (name == pressAction() && m_action && m_action->isEnabled())
        m_action->trigger();
}

QWidget *NamedActionAccessible::holder() const
{
    if (!m_action)
        return nullptr;
    // An action may also sit on tool buttons or other widgets, which are passed over. The first
    // menu or bar found wins, so an action in two menus reports its place in one of them.
    for (QObject *o : m_action->associatedObjects())
        if (qobject_cast<QMenu *>(o) || qobject_cast<QMenuBar *>(o))
            return static_cast<QWidget *>(o);
    return nullptr;
}

QString MenuButtonAccessible::text(QAccessible::Text t) const
{
    // A button with neither an accessible name nor a description gives its tooltip for both.
    if (t == QAccessible::Name && button()->accessibleName().isEmpty())
        return button()->toolTip();
    if (t == QAccessible::Description && button()->accessibleDescription().isEmpty())
        return button()->toolTip();
    return QAccessibleWidget::text(t);
}

QAccessible::State MenuButtonAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.hasPopup = true;
    s.pressed = button()->isDown();
    return s;
}

QAccessibleInterface *MenuButtonAccessible::child(int index) const
{
    return index == 0 && button()->menu() ? QAccessible::queryAccessibleInterface(button()->menu())
                                          : nullptr;
}

int MenuButtonAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Compared by the object behind the interface, so that any interface of the menu is
    // recognised; null or another child gives -1.
    return child && button()->menu() && child->object() == button()->menu() ? 0 : -1;
}

QStringList MenuButtonAccessible::actionNames() const
{
    if (!button()->isEnabled())
        return {};
    return {pressAction(), showMenuAction()};
}

void MenuButtonAccessible::doAction(const QString &name)
{
    if (!button()->isEnabled())
        return;
    if (name == pressAction())
        button()->click();
    else if (name == showMenuAction())
        button()->showMenu();
}

} // namespace accessibility
