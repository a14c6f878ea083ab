#pragma once

#include "controls/AccessibleSupport.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QToolButton>

// What tools read of menu entries and buttons that need more than Qt gives them.
namespace accessibility {

// Menu entries read by a name of their own.
QHash<const QObject *, QString> &namedActions();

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
    QWindow *window() const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &name) override;

private:
    // The menu or menu bar that shows the entry.
    QWidget *holder() const;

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

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override { return button()->menu() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

} // namespace accessibility
