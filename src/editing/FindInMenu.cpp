#include "editing/FindInMenu.h"
#include "controls/Prompts.h"
#include "controls/WorkProgress.h"
#include "core/frmMain.h"
#include "rules/CommandFilter.h"
#include "rules/NodeKey.h"

#include <algorithm>

namespace {
// Visits the nodes, with their kinds, in the order the tree shows them, each menu
// before its items, until visit returns false.
template<typename Visit> void walkTree(const TreeControl &tree, const QString &root, Visit visit)
{
    std::vector<QString> pending;
    for (auto top = tree.firstSibling(root); top; top = tree.next(*top))
        pending.push_back(*top);
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        WorkProgress::step(0);
        const QString key = std::move(pending.back());
        pending.pop_back();
        const NodeKind kind = nodekey::kindOf(key);
        if (!visit(key, kind))
            return;
        // Commands, separators and markers hold no items: no look-up for them.
        switch (kind) {
        case NodeKind::Command:
        case NodeKind::Separator:
        case NodeKind::StartMenu:
        case NodeKind::HelpBreak:
        case NodeKind::KeptLine:
        case NodeKind::Comment:
            break;
        default:
            const std::vector<QString> children = tree.childKeys(key);
            pending.insert(pending.end(), children.rbegin(), children.rend());
        }
    }
}

// A command item is found by its command's name and code as well as by its caption.
bool itemMatches(const TreeControl &tree, const QString &key, NodeKind kind,
                 const CommandFilter &filter)
{
    const QString caption = tree.text(key).value_or(QString());
    if (kind != NodeKind::Command)
        return filter.matches(caption, {}, {});
    const QString tag = nodekey::itemTag(key);
    return filter.matches(caption, nodekey::commandName(tag), nodekey::commandCode(tag));
}
} // namespace

bool MenuSearch::hasText() const
{
    return !CommandFilter(m_text).isEmpty();
}

bool MenuSearch::setText(const QString &text)
{
    if (CommandFilter(text).isEmpty())
        return false;
    m_text = text;
    return true;
}

std::optional<QString> MenuSearch::find(const TreeControl &tree, const QString &root,
                                        const QString &selected, bool forward) const
{
    const CommandFilter filter(m_text);
    // One walk from the top: forward, the first match after the selection, else
    // the first of all; backward, the last match before it, else the last of all.
    // The selection itself comes last, after the wrap.
    std::optional<QString> found, first, last;
    bool passed = false;
    walkTree(tree, root, [&](const QString &key, NodeKind kind) {
        const auto matches = [&] { return itemMatches(tree, key, kind, filter); };
        if (!passed && key == selected) {
            passed = true;
            if (!forward && last) {
                found = last;
                return false;
            }
            if (matches()) {
                if (!first)
                    first = key;
                last = key;
            }
            return true;
        }
        if (forward && first && !passed)
            return true;
        if (!matches())
            return true;
        if (forward && passed) {
            found = key;
            return false;
        }
        if (!first)
            first = key;
        last = key;
        return true;
    });
    return found ? found : (forward ? first : last);
}

void frmMain::mnuEditFindInMenu_Click()
{
    const auto text = prompts().input(tr("Find in the menu:"), m_search.text());
    if (!text || !m_search.setText(*text))
        return;
    FindInMenu(true);
}

void frmMain::mnuEditFindNext_Click()
{
    if (!m_search.hasText())
        mnuEditFindInMenu_Click();
    else
        FindInMenu(true);
}

void frmMain::mnuEditFindPrevious_Click()
{
    if (!m_search.hasText())
        mnuEditFindInMenu_Click();
    else
        FindInMenu(false);
}

bool frmMain::FindInMenu(bool forward)
{
    // F3 and Shift+F3 come from the keyboard alone, not through a menu's command.
    const BusyCursor busy;
    const std::optional<QString> found = m_search.find(*TreeView1, RootNode, SelectedNode, forward);
    if (!found) {
        prompts().beep();
        return false;
    }
    // A node too deep to be shown stays inside its closed menu, selected all the same.
    TreeView1->ensureVisible(*found);
    TreeView1->setSelected(*found);
    TreeView1_NodeClick(*found);
    return true;
}
