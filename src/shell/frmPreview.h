#pragma once

#include <QWidget>

class frmMain;
class QMenu;
class QMenuBar;

// The menu as the file manager will show it: a live menu bar in a tool window
// of its own, built from the tree. Submenus are filled when they open, so an
// edit costs one pass over the top-level items however large the menu.
class frmPreview : public QWidget
{
    Q_OBJECT
public:
    explicit frmPreview(frmMain &owner);

    QMenuBar *bar() const { return m_bar; }
    // Builds the bar again once the current event is done: an edit may make many changes.
    void scheduleRebuild();
    void rebuild();
    // Puts a submenu's items in, unless they are there already.
    void fill(QMenu *menu);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    template<typename Target> void addItem(Target *target, const QString &key);

    frmMain &m_owner;
    QMenuBar *m_bar;
    bool m_pending = false;
};
