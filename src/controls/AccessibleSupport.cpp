/*
 * Holds the registries that tie views to their controls, the helpers for geometry and windows, and
 * the notice that a child has gone. Each registry is built on first use and stores plain pointers
 * it does not own.
 */
#include "controls/AccessibleSupport.h"

#include <QAbstractItemView>
#include <QWidget>
#include <QWindow>

namespace accessibility {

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

QRect globalRect(const QAbstractItemView *view, QRect inViewport)
{
    if (!inViewport.isValid())
        return {};
    // Only the corner is mapped; the size stays as it was.
    inViewport.moveTopLeft(view->viewport()->mapToGlobal(inViewport.topLeft()));
    return inViewport;
}

QWindow *windowOf(const QWidget *widget)
{
    const QWidget *top = widget->window();
    return top ? top->windowHandle() : nullptr;
}

void GoneChild::tell(QAccessibleInterface *parent, QAccessible::Role role)
{
    if (!parent)
        return;
    auto *gone = new GoneChild(parent, role);
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(gone);
    QAccessibleEvent event(gone, QAccessible::ObjectDestroyed);
    accessibility::send(&event);
    QAccessible::deleteAccessibleInterface(id);
}

QAccessible::State GoneChild::state() const
{
    QAccessible::State s;
    s.invisible = true;
    return s;
}

} // namespace accessibility
