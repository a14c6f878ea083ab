/*
 * Keeps a set of warning flags on the tree's items and turns them into text on request. Changes in
 * the tree are noted as menus to recheck, or as a need to recheck everything, and one deferred
 * flush works through the notes. Problems among siblings are found menu by menu, but repeated
 * markers concern the whole tree, so their keys are kept in two sets that outlive a single check.
 * These sets have to be up to date before a menu's flags are written.
 */
#include "shell/MenuWarnings.h"

#include "controls/WorkProgress.h"
#include "core/frmMain.h"
#include "rules/MenuCheck.h"
#include "rules/NodeKey.h"

#include <algorithm>
#include <utility>

void frmMain::attachMenuWarnings()
{
    // Not lost: the constructor makes the window its QObject parent, which deletes it.
    new MenuWarnings(*this);
}

MenuWarnings::MenuWarnings(frmMain &owner)
    : QObject(&owner)
    , m_owner(owner)
{
    connect(owner.TreeView1, &TreeControl::changed, this, &MenuWarnings::follow);
    // The tree stores flags; the words are made here when asked for. The item's siblings are
    // collected again because problemTexts works on the whole list and the item's place in it.
    owner.TreeView1->setWarningMaker([this](const QString &key, quint8 flags) {
        const TreeControl &tree = *m_owner.TreeView1;
        std::vector<TreeControl::ChildText> children;
        tree.childTexts(tree.parent(key).value_or(QString()), children);
        const auto at = std::find_if(children.begin(), children.end(),
                                     [&](const auto &child) { return *child.key == key; });
        if (at == children.end())
            return QString();
        return problemTexts(items(children), size_t(at - children.begin()), flags).join(u'\n');
    });
    // m_all starts out true, so this first run checks the whole tree.
    schedule();
}

std::vector<SiblingItem> MenuWarnings::items(const std::vector<TreeControl::ChildText> &children)
{
    std::vector<SiblingItem> items;
    items.reserve(children.size());
    for (const TreeControl::ChildText &child : children) {
        WorkProgress::step(0);
        SiblingItem item;
        item.kind = nodekey::kindOf(*child.key);
        item.caption = *child.text;
        CheckedCommand command = checkedCommand(item.kind, nodekey::itemTag(*child.key));
        item.command = std::move(command.command);
        item.pseudoCommand = command.pseudoCommand;
        items.push_back(std::move(item));
    }
    return items;
}

NodeKind MenuWarnings::check(const TreeControl::ChildText &child)
{
    const QStringView tag = nodekey::tagIn(*child.key);
    const NodeKind kind = nodekey::kindOfTag(tag);
    m_check.add(kind, *child.text, kind == NodeKind::Command && namesPseudoCommand(tag));
    return kind;
}

bool MenuWarnings::repeated(NodeKind kind) const
{
    // Counts the keys in the sets, so the answer is right only once these hold all markers;
    // recheckAll therefore asks after its walk.
    return (kind == NodeKind::StartMenu && m_startMenus.size() > 1)
        || (kind == NodeKind::HelpBreak && m_helpBreaks.size() > 1);
}

void MenuWarnings::follow(const TreeControl::Change &change)
{
    const TreeControl &tree = *m_owner.TreeView1;
    switch (change.kind) {
    case TreeControl::Change::Cleared:
        m_all = true;
        break;
    case TreeControl::Change::Added:
        // A full check is due and will rebuild the marker sets itself, so single additions and
        // removals need no record.
        if (m_all)
            break;
        touch(change.to.parent.value_or(QString()));
        // The compound assignment always calls followNodes and keeps an earlier true; a
        // short-circuiting "or" would skip the call and leave the marker sets out of date.
        m_markers |= followNodes(change.nodes, true);
        break;
    case TreeControl::Change::Removed:
        if (m_all)
            break;
        touch(change.from.parent.value_or(QString()));
        m_markers |= followNodes(change.nodes, false);
        break;
    case TreeControl::Change::Moved:
        // Both menus have new neighbours among their items. The marker sets hold keys, not places,
        // so a move leaves them as they are.
        touch(change.from.parent.value_or(QString()));
        touch(change.to.parent.value_or(QString()));
        break;
    case TreeControl::Change::Text:
    case TreeControl::Change::Greyed:
        // The parent is rechecked and not just the item, since a new caption can also start or end
        // a clash with its siblings.
        touch(tree.parent(change.key).value_or(QString()));
        break;
    case TreeControl::Change::Image:
    case TreeControl::Change::ToolTip:
    case TreeControl::Change::Italic:
        // These do not enter into the checks, so no flush is scheduled.
        return;
    }
    schedule();
}

bool MenuWarnings::followNodes(const std::vector<TreeControl::NodeRecord> &nodes, bool added)
{
    bool changed = false;
    for (const TreeControl::NodeRecord &node : nodes) {
        const NodeKind kind = nodekey::kindOf(node.key);
        // A subtree put back brings menus whose items were never checked here.
        if (added && kind == NodeKind::Menu)
            touch(node.key);
        QSet<QString> *markers = kind == NodeKind::StartMenu ? &m_startMenus
            : kind == NodeKind::HelpBreak                    ? &m_helpBreaks
                                                             : nullptr;
        if (!markers)
            continue;
        changed = true;
        if (added)
            markers->insert(node.key);
        else
            markers->remove(node.key);
    }
    return changed;
}

void MenuWarnings::touch(const QString &menu)
{
    if (!menu.isEmpty())
        m_dirty.insert(menu);
}

void MenuWarnings::schedule()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    // If flush is called directly before this runs, the flag is down and the callback does
    // nothing. Several changes in one command share a single callback.
    WorkProgress::afterWork(this, [this] {
        if (m_scheduled)
            flush();
    });
}

void MenuWarnings::flush()
{
    // The check after a large Open is work of its own, once the Open's is done.
    const BusyCursor busy;
    // Lowered before the work, so that a change arriving during it can schedule another flush.
    m_scheduled = false;
    if (m_all) {
        recheckAll();
        return;
    }
    // Taken whole: erasing the first one each time would search the set from
    // its start again, a cost that grows with the square of the menus.
    for (const QString &menu : std::exchange(m_dirty, {}))
        recheck(menu);
    if (m_markers)
        recheckMarkers();
}

void MenuWarnings::recheck(const QString &menu)
{
    TreeControl &tree = *m_owner.TreeView1;
    // A menu noted as changed may have been removed before the flush.
    if (!tree.exists(menu))
        return;
    tree.childTexts(menu, m_children);
    m_check.clear();
    m_check.startMenu();
    for (size_t i = 0; i < m_children.size(); ++i)
        if (repeated(check(m_children[i])))
            m_check.flags()[i] |= RepeatedMarker;
    m_check.endMenu();
    tree.setChildWarningFlags(menu, m_check.flags());
}

void MenuWarnings::recheckMarkers()
{
    m_markers = false;
    TreeControl &tree = *m_owner.TreeView1;
    for (const QSet<QString> *markers : {&m_startMenus, &m_helpBreaks})
        for (const QString &key : *markers)
            tree.setWarningFlags(key, markers->size() > 1 ? RepeatedMarker : 0);
}

void MenuWarnings::recheckAll()
{
    m_all = false;
    // The full walk covers the menus noted one by one, and the marker sets are counted afresh.
    m_dirty.clear();
    m_startMenus.clear();
    m_helpBreaks.clear();
    TreeControl &tree = *m_owner.TreeView1;
    // Every menu's items in one walk, their problems one after another; each
    // menu with where its items begin. The markers are counted on the way,
    // and whether one is repeated is known only once the walk is done.
    m_check.clear();
    std::vector<std::pair<QString, size_t>> menus;
    std::vector<std::pair<size_t, NodeKind>> markers;
    tree.forEachFamily(
        [&](const QString *parent, const std::vector<TreeControl::ChildText> &children) {
            // The family without a parent is no menu: its members get no flags, though markers
            // among them would still be counted.
            const NodeKind kind = parent ? nodekey::kindOf(*parent) : NodeKind::Other;
            const bool menu = kind == NodeKind::Root || kind == NodeKind::Menu;
            if (menu) {
                // Where this menu's flags will begin. If the first menu has three items and the
                // next two, the entries are 0 and 3, and the loop at the end hands out flags 0 to
                // 2 and 3 to 4.
                menus.emplace_back(*parent, m_check.flags().size());
                m_check.startMenu();
            }
            for (const TreeControl::ChildText &child : children) {
                const NodeKind childKind = menu ? check(child) : nodekey::kindOf(*child.key);
                if (childKind == NodeKind::StartMenu)
                    m_startMenus.insert(*child.key);
                else if (childKind == NodeKind::HelpBreak)
                    m_helpBreaks.insert(*child.key);
                else
                    continue;
                if (menu)
                    markers.emplace_back(m_check.flags().size() - 1, childKind);
            }
            if (menu)
                m_check.endMenu();
            BusyCursor::check();
        });
    const std::span<quint8> flags = m_check.flags();
    for (const auto &[at, kind] : markers)
        if (repeated(kind))
            flags[at] |= RepeatedMarker;
    for (size_t i = 0; i < menus.size(); ++i) {
        const size_t from = menus[i].second;
        // A menu's flags end where the next menu's begin, and the last menu's at the end of the
        // list; this needs the menus in the order in which they were walked.
        const size_t to = i + 1 < menus.size() ? menus[i + 1].second : flags.size();
        tree.setChildWarningFlags(menus[i].first, flags.subspan(from, to - from));
        BusyCursor::check();
    }
    m_dirty.clear();
}
