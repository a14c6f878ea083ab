#include "catalogue/CommandFilter.h"
#include "controls/Prompts.h"
#include "core/NodeKey.h"
#include "core/frmMain.h"

#include <algorithm>

namespace {
// Every node in the order the tree shows them: each menu, then its items.
std::vector<QString> treeOrder(const TreeControl &tree, const QString &root)
{
    std::vector<QString> order;
    std::vector<QString> pending;
    for (auto top = tree.firstSibling(root); top; top = tree.next(*top))
        pending.push_back(*top);
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        QString key = std::move(pending.back());
        pending.pop_back();
        const std::vector<QString> children = tree.childKeys(key);
        pending.insert(pending.end(), children.rbegin(), children.rend());
        order.push_back(std::move(key));
    }
    return order;
}

// A command item is found by its command's name and code as well as by its caption.
bool itemMatches(const TreeControl &tree, const QString &key, const CommandFilter &filter)
{
    const QString caption = tree.text(key).value_or(QString());
    if (nodekey::kindOf(key) != NodeKind::Command)
        return filter.matches(caption, {}, {});
    const QString tag = nodekey::itemTag(key);
    const qsizetype comma = tag.indexOf(u',');
    return filter.matches(caption, QStringView(tag).left(comma), QStringView(tag).mid(comma + 1));
}
} // namespace

void frmMain::mnuEditFindInMenu_Click()
{
    const auto text = prompts().input(QStringLiteral("Find in the menu:"), m_findText);
    if (!text || CommandFilter(*text).isEmpty())
        return;
    m_findText = *text;
    FindInMenu(true);
}

void frmMain::mnuEditFindNext_Click()
{
    if (CommandFilter(m_findText).isEmpty())
        mnuEditFindInMenu_Click();
    else
        FindInMenu(true);
}

void frmMain::mnuEditFindPrevious_Click()
{
    if (CommandFilter(m_findText).isEmpty())
        mnuEditFindInMenu_Click();
    else
        FindInMenu(false);
}

bool frmMain::FindInMenu(bool forward)
{
    const CommandFilter filter(m_findText);
    const std::vector<QString> order = treeOrder(*TreeView1, RootNode);
    const size_t count = order.size();
    const auto selected = std::find(order.begin(), order.end(), SelectedNode);
    // With no selection, the search starts at the top (or the bottom) of the tree.
    const size_t start = selected != order.end() ? size_t(selected - order.begin())
        : forward                                ? count - 1
                                                 : 0;
    for (size_t step = 1; step <= count; ++step) {
        const size_t at = forward ? (start + step) % count : (start + count - step) % count;
        const QString &key = order[at];
        if (!itemMatches(*TreeView1, key, filter))
            continue;
        // A node too deep to be shown stays inside its closed menu, selected all the same.
        TreeView1->ensureVisible(key);
        TreeView1->setSelected(key);
        TreeView1_NodeClick(key);
        return true;
    }
    prompts().beep();
    return false;
}
