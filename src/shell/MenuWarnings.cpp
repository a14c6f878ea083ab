#include "shell/MenuWarnings.h"

#include "controls/WorkProgress.h"
#include "core/frmMain.h"
#include "rules/MenuCheck.h"
#include "rules/NodeKey.h"

#include <algorithm>

void frmMain::attachMenuWarnings()
{
    new MenuWarnings(*this);
}

MenuWarnings::MenuWarnings(frmMain &owner)
    : QObject(&owner)
    , m_owner(owner)
{
    connect(owner.TreeView1, &TreeControl::changed, this, &MenuWarnings::follow);
    owner.TreeView1->setWarningMaker([this](const QString &key, quint8 flags) {
        const TreeControl &tree = *m_owner.TreeView1;
        const auto children = tree.childTexts(tree.parent(key).value_or(QString()));
        const auto at = std::find_if(children.begin(), children.end(),
                                     [&](const auto &child) { return child.first == key; });
        if (at == children.end())
            return QString();
        return problemTexts(items(children), size_t(at - children.begin()), flags).join(u'\n');
    });
    schedule();
}

std::vector<SiblingItem>
MenuWarnings::items(const std::vector<std::pair<QString, QString>> &children)
{
    std::vector<SiblingItem> items;
    items.reserve(children.size());
    for (const auto &[key, text] : children) {
        SiblingItem item;
        item.kind = nodekey::kindOf(key);
        item.caption = text;
        CheckedCommand command = checkedCommand(item.kind, nodekey::itemTag(key));
        item.command = std::move(command.command);
        item.pseudoCommand = command.pseudoCommand;
        items.push_back(std::move(item));
    }
    return items;
}

void MenuWarnings::follow(const TreeControl::Change &change)
{
    const TreeControl &tree = *m_owner.TreeView1;
    switch (change.kind) {
    case TreeControl::Change::Cleared:
        m_all = true;
        break;
    case TreeControl::Change::Added:
        if (m_all)
            break;
        touch(change.to.parent.value_or(QString()));
        // A subtree put back brings menus whose items were never checked here.
        for (const TreeControl::NodeRecord &node : change.nodes)
            if (nodekey::kindOf(node.key) == NodeKind::Menu)
                touch(node.key);
        m_markers |= countMarkers(change.nodes, true);
        break;
    case TreeControl::Change::Removed:
        if (m_all)
            break;
        touch(change.from.parent.value_or(QString()));
        m_markers |= countMarkers(change.nodes, false);
        break;
    case TreeControl::Change::Moved:
        touch(change.from.parent.value_or(QString()));
        touch(change.to.parent.value_or(QString()));
        break;
    case TreeControl::Change::Text:
    case TreeControl::Change::Greyed:
        touch(tree.parent(change.key).value_or(QString()));
        break;
    case TreeControl::Change::Image:
    case TreeControl::Change::ToolTip:
    case TreeControl::Change::Italic:
        return;
    }
    schedule();
}

bool MenuWarnings::countMarkers(const std::vector<TreeControl::NodeRecord> &nodes, bool added)
{
    bool changed = false;
    for (const TreeControl::NodeRecord &node : nodes) {
        const NodeKind kind = nodekey::kindOf(node.key);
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
    WorkProgress::afterWork(this, [this] {
        if (m_scheduled)
            flush();
    });
}

void MenuWarnings::flush()
{
    // The check after a large Open is work of its own, once the Open's is done.
    const BusyCursor busy;
    m_scheduled = false;
    if (m_all) {
        recheckAll();
        return;
    }
    while (!m_dirty.isEmpty()) {
        const QString menu = *m_dirty.cbegin();
        m_dirty.erase(m_dirty.cbegin());
        recheck(menu);
    }
    if (m_markers)
        recheckMarkers();
}

void MenuWarnings::recheck(const QString &menu)
{
    TreeControl &tree = *m_owner.TreeView1;
    if (!tree.exists(menu))
        return;
    const std::vector<SiblingItem> found = items(tree.childTexts(menu));
    std::vector<quint8> problems = siblingProblemFlags(found);
    for (size_t i = 0; i < found.size(); ++i) {
        const NodeKind kind = found[i].kind;
        if ((kind == NodeKind::StartMenu && m_startMenus.size() > 1)
            || (kind == NodeKind::HelpBreak && m_helpBreaks.size() > 1))
            problems[i] |= RepeatedMarker;
    }
    tree.setChildWarningFlags(menu, problems);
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
    m_dirty.clear();
    m_startMenus.clear();
    m_helpBreaks.clear();
    TreeControl &tree = *m_owner.TreeView1;
    // The markers first, so that each menu's check knows whether one is repeated.
    std::vector<QString> menus;
    tree.forEachNode([&](const QString &key) {
        switch (nodekey::kindOf(key)) {
        case NodeKind::Root:
        case NodeKind::Menu:
            menus.push_back(key);
            break;
        case NodeKind::StartMenu:
            m_startMenus.insert(key);
            break;
        case NodeKind::HelpBreak:
            m_helpBreaks.insert(key);
            break;
        default:
            break;
        }
    });
    for (const QString &menu : menus) {
        recheck(menu);
        BusyCursor::check();
    }
    m_dirty.clear();
}
