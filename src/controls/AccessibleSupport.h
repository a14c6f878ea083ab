#pragma once

#include "controls/ViewAccessibility.h"

#include <QAccessible>
#include <QHash>

class ListControl;
class QAbstractItemView;
class QObject;
class QWidget;
class QWindow;
class TreeControl;

// What the interfaces of the tree, the list and the menus share.
namespace accessibility {

// The controls whose views read through our interfaces.
QHash<const QObject *, TreeControl *> &trees();
QHash<const QObject *, ListControl *> &lists();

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

QRect globalRect(const QAbstractItemView *view, QRect inViewport);
QWindow *windowOf(const QWidget *widget);

// Whether a tool or a listener hears what the program sends.
bool listening();
void send(QAccessibleInterface *to, QAccessible::Event type);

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
    static void tell(QAccessibleInterface *parent, QAccessible::Role role);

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
    QAccessible::State state() const override;

private:
    QAccessibleInterface *m_parent;
    QAccessible::Role m_role;
};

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

} // namespace accessibility
