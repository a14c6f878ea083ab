#pragma once

#include "controls/TreeControl.h"
#include "rules/MenuCheck.h"

#include <QObject>
#include <QSet>

class frmMain;

// Keeps the checks' warnings on the tree's items. A change rechecks only the
// menus it touched, once the command that made it is done, so an edit costs
// the size of those menus and not of the whole tree.
class MenuWarnings : public QObject
{
    Q_OBJECT
public:
    explicit MenuWarnings(frmMain &owner);

    // Rechecks what changed now instead of when the event loop comes back.
    void flush();

private:
    void follow(const TreeControl::Change &change);
    void touch(const QString &menu);
    void schedule();
    void recheck(const QString &menu);
    // The items of these keys and texts, as the checks see them.
    static std::vector<SiblingItem> items(const std::vector<TreeControl::ChildText> &children);
    // Adds a child to the check of its menu; gives its kind.
    NodeKind check(const TreeControl::ChildText &child);
    // Whether the kind is a marker that the tree gives more than once.
    bool repeated(NodeKind kind) const;
    void recheckMarkers();
    void recheckAll();
    // Notes the menus that records which came bring; gives whether a marker
    // set changed, after records came or went.
    bool followNodes(const std::vector<TreeControl::NodeRecord> &nodes, bool added);

    frmMain &m_owner;
    QSet<QString> m_dirty;
    QSet<QString> m_startMenus;
    QSet<QString> m_helpBreaks;
    // Kept from one check to the next, so that a check allocates nothing an item.
    SiblingCheck m_check;
    std::vector<TreeControl::ChildText> m_children;
    bool m_all = true;
    bool m_markers = false;
    bool m_scheduled = false;
};
