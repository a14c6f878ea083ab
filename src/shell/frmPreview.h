#pragma once

#include "controls/TreeControl.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

class frmMain;
class QAction;
class QMenu;
class QMenuBar;

// The menu as the file manager will show it: a live menu bar in a tool window
// of its own, built from the tree. Submenus are filled when they open, and a
// change of the tree touches only the bar item or the open menu it concerns, so
// an edit costs the same however large the menu is.
class frmPreview : public QWidget
{
    Q_OBJECT
public:
    explicit frmPreview(frmMain &owner);

    QMenuBar *bar() const { return m_bar; }
    // Builds the whole bar again.
    void rebuild();
    // Puts a submenu's items in, unless they are there already.
    void fill(QMenu *menu);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Every text of the window, in the language of the moment.
    void retranslateUi();
    void follow(const TreeControl::Change &change);
    // A change among the children of a node: the bar's item of a top-level
    // node is made again, an opened menu is emptied to be filled anew.
    void childrenChanged(const QString &parent, const QString &key);
    void remakeTopLevel(const QString &key);
    void dropTopLevel(const QString &key);
    void empty(QMenu *menu);
    // The action that shows the node, owned by the widget it goes into.
    QAction *makeItem(QWidget *owner, const QString &key);

    frmMain &m_owner;
    QMenuBar *m_bar;
    // The bar's action of each top-level node, and the menu made for each menu node.
    QHash<QString, QAction *> m_topLevel;
    QHash<QString, QPointer<QMenu>> m_menus;
    // The menu nodes whose items are in their menu; a flag on the menu itself
    // would be a dynamic property, slow to look up.
    QSet<QString> m_filled;
    bool m_rebuildPending = false;
};
