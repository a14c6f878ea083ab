#pragma once

#include "controls/AccessibleSupport.h"
#include "controls/TreeControl.h"

#include <QAccessibleWidget>
#include <QPersistentModelIndex>
#include <QSet>
#include <QTreeView>
#include <optional>

// What tools read of the tree: its items only, each with its own items while it is expanded.
namespace accessibility {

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
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &name) override;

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

    QAccessibleInterface *item(const QModelIndex &index);

    int childCount() const override { return view()->model()->rowCount(view()->rootIndex()); }
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    // What changed is told to the tools once the event loop runs again, so that
    // a command tells them its outcome, not every step on the way.
    void noteAdded(const QString &key);
    // A child of the menu went; nullopt for the top level.
    void noteGone(const std::optional<QString> &parent);
    void noteItem(const QString &key);
    void noteExpanded(const QString &key);
    void noteCurrent();
    void noteFocus();

private:
    QTreeView *view() const { return m_tree->widget(); }
    void post();
    QAccessibleInterface *itemOf(const QString &key);
    void tell();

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

// Has the tree's interface hear of each change the control reports and each expansion.
void followChanges(TreeControl *tree);

} // namespace accessibility
