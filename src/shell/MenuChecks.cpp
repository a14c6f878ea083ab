/*
 * Gathers the edited menu for the checks, leads from a problem back to its item, and opens the
 * preview and check windows. The tree is flattened into a list in which an item refers to its
 * parent by position; the checks answer with positions too, and a parallel list of keys turns
 * these back into tree items.
 */
#include "controls/WorkProgress.h"
#include "core/frmMain.h"
#include "rules/MenuCheck.h"
#include "rules/NodeKey.h"
#include "shell/frmCheckMenu.h"
#include "shell/frmPreview.h"

#include <QAction>

std::vector<std::pair<QString, QString>> frmMain::menuProblems() const
{
    std::vector<CheckNode> nodes;
    std::vector<QString> keys;
    if (TreeView1->exists(RootNode)) {
        // Depth first with a stack of its own, so that no nesting exhausts the stack.
        std::vector<std::pair<QString, int>> stack;
        const auto top = TreeView1->childKeys(RootNode);
        // Pushed in reverse, so that the first item is popped first and the list follows the
        // menu's order. Top items get -1 as parent.
        for (auto it = top.rbegin(); it != top.rend(); ++it)
            stack.emplace_back(*it, -1);
        while (!stack.empty()) {
            WorkProgress::step(0);
            auto [key, parent] = std::move(stack.back());
            stack.pop_back();
            CheckNode node;
            node.kind = nodekey::kindOf(key);
            node.caption = TreeView1->text(key).value_or(QString());
            node.parent = parent;
            CheckedCommand command = checkedCommand(node.kind, nodekey::itemTag(key));
            node.command = std::move(command.command);
            node.pseudoCommand = command.pseudoCommand;
            // The item's own position, which its children take as parent. If menu A holds A1 and
            // A2 and B follows it, the list is A, A1, A2, B with parents -1, 0, 0, -1.
            const int at = int(nodes.size());
            nodes.push_back(std::move(node));
            if (nodes.back().kind == NodeKind::Menu) {
                const auto children = TreeView1->childKeys(key);
                for (auto it = children.rbegin(); it != children.rend(); ++it)
                    stack.emplace_back(*it, at);
            }
            // Last, because the key is moved from here and its children are looked up by it above.
            // Keys and nodes must grow together, one for one.
            keys.push_back(std::move(key));
        }
    }
    std::vector<std::pair<QString, QString>> problems;
    for (MenuProblem &problem : checkMenu(nodes))
        problems.emplace_back(keys[size_t(problem.node)], std::move(problem.message));
    return problems;
}

void frmMain::showNode(const QString &key)
{
    // A caller may hold a key whose item has since left the tree; nothing is selected then.
    if (!TreeView1->exists(key))
        return;
    TreeView1->ensureVisible(key);
    TreeView1->setSelected(key);
    TreeView1_NodeClick(key);
}

void frmMain::mnuViewPreview_Click()
{
    if (m_preview) {
        // The handler connected below does the rest: it clears the pointer and the menu's check
        // mark, however the window comes to be closed.
        m_preview->close();
        return;
    }
    m_preview = new frmPreview(*this);
    m_preview->setAttribute(Qt::WA_DeleteOnClose);
    // Gone at once for the editor, though Qt deletes the window later.
    connect(m_preview, &frmPreview::closed, this, [this] {
        m_preview = nullptr;
        mnuViewPreview->setChecked(false);
    });
    mnuViewPreview->setChecked(true);
    m_preview->show();
    // The keys go to the window just opened, as F1 sends them to the help.
    m_preview->activateWindow();
}

void frmMain::mnuFileCheckMenu_Click()
{
    if (!m_checkMenu) {
        m_checkMenu = new frmCheckMenu(*this);
        m_checkMenu->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        // A window already open is brought up to date before it comes to the front.
        m_checkMenu->refresh();
    }
    m_checkMenu->show();
    m_checkMenu->raise();
    m_checkMenu->activateWindow();
}

frmPreview *frmMain::previewWindow() const
{
    return m_preview;
}

frmCheckMenu *frmMain::checkMenuWindow() const
{
    return m_checkMenu;
}
